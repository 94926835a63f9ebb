#include "previewcarver.h"

#include "carverlink.h"
#include "liquidresizer.h"
#include "previewcarve.h"
#include "previewrequest.h"
#include "seamcarving.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

LqrRetVal ignoreProgress(gdouble)
{
    return LQR_OK;
}

} // namespace

double PreviewCarver::proxyScale(const QSize &imageSize, const QSize &viewport)
{
    const double pixels = double(imageSize.width()) * double(imageSize.height());
    double scale = std::min(1.0, std::sqrt(double(maximumProxyPixels) / pixels));
    if (!viewport.isEmpty()) {
        scale = std::min({scale, double(viewport.width()) / imageSize.width(),
                          double(viewport.height()) / imageSize.height()});
    }
    return scale;
}

PreviewCarver::PreviewCarver() = default;

PreviewCarver::~PreviewCarver() = default;

bool PreviewCarver::hasSource(const PreviewRequest &request) const
{
    return !proxy.image.isNull() && request.image.cacheKey() == imageKey
           && request.importantLayer.cacheKey() == importantKey
           && request.unimportantLayer.cacheKey() == unimportantKey
           && request.viewport == viewport && request.importantBounds == importantBounds
           && request.marked == marked;
}

void PreviewCarver::setSource(const PreviewRequest &request)
{
    clear();
    if (request.image.isNull())
        return;
    imageKey = request.image.cacheKey();
    importantKey = request.importantLayer.cacheKey();
    unimportantKey = request.unimportantLayer.cacheKey();
    viewport = request.viewport;
    importantBounds = request.importantBounds;
    marked = request.marked;
    fullSize = request.image.size();
    // The full resize's step: a ratio of the sizes, the same at any scale.
    enlargementStep = LiquidResizer::enlargementStep(fullSize, importantBounds);

    const double scale = proxyScale(fullSize, viewport);
    const QSize size(qMax(1, qRound(fullSize.width() * scale)),
                     qMax(1, qRound(fullSize.height() * scale)));
    if (size == fullSize) {
        proxy = {request.image, request.importantLayer, request.unimportantLayer};
    } else {
        // Smooth for the picture; the marks keep their exact colours.
        proxy.image = request.image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        proxy.importantLayer = request.importantLayer.scaled(size).convertToFormat(
            QImage::Format_ARGB32);
        proxy.unimportantLayer = request.unimportantLayer.scaled(size).convertToFormat(
            QImage::Format_ARGB32);
    }
    floorSize = proxyTarget(importantBounds.size());
}

QSize PreviewCarver::proxyTarget(const QSize &fullTarget) const
{
    const QSize size = proxy.image.size();
    return QSize(qMax(1, qRound(double(fullTarget.width()) * size.width() / fullSize.width())),
                 qMax(1, qRound(double(fullTarget.height()) * size.height() / fullSize.height())));
}

int PreviewCarver::fullLength(int proxyLength, bool alongWidth) const
{
    // The shortest full length that proxyTarget rounds to proxyLength or more.
    const double ratio = alongWidth ? double(fullSize.width()) / proxy.image.width()
                                    : double(fullSize.height()) / proxy.image.height();
    return int(std::ceil((proxyLength - 0.5) * ratio));
}

void PreviewCarver::clear()
{
    widthCarver = Kept();
    heightCarver = Kept();
    proxy = Picture();
    imageKey = importantKey = unimportantKey = 0;
}

PreviewFrame PreviewCarver::render(const PreviewRequest &request, CarverLink &link,
                                   const Announce &announce)
{
    if (!hasSource(request))
        setSource(request);
    PreviewFrame frame;
    frame.target = request.target;
    frame.serial = request.serial;
    if (proxy.image.isNull())
        return frame;

    const QSize proxySize = proxy.image.size();
    const QSize target = proxyTarget(request.target);
    PreviewCarve step;
    step.imageSize = fullSize;
    step.target = request.target;

    // Read back only what is carved further or shown.
    const bool widthChanges = target.width() != proxySize.width();
    const auto wide = [&] { return widthChanges ? read(widthCarver) : proxy; };
    qint64 source = target.width();
    if (widthChanges) {
        step.alongWidth = true;
        if (!carve(widthCarver, [&] { return proxy; }, proxySize,
                   QSize(target.width(), proxySize.height()), 0, step, link, announce))
            return frame;
        source |= widthCarver.number << 32;
    }
    if (target.height() == proxySize.height()) {
        frame.picture = compose(wide(), request.markOpacity);
        return frame;
    }
    step.alongWidth = false;
    if (!carve(heightCarver, wide, QSize(target.width(), proxySize.height()), target, source,
               step, link, announce))
        return frame;
    frame.picture = compose(read(heightCarver), request.markOpacity);
    return frame;
}

bool PreviewCarver::carve(Kept &kept, const std::function<Picture()> &from, const QSize &fromSize,
                          const QSize &target, qint64 source, PreviewCarve step, CarverLink &link,
                          const Announce &announce)
{
    const int length = step.alongWidth ? fromSize.width() : fromSize.height();
    const int size = step.alongWidth ? target.width() : target.height();
    const int floor = step.alongWidth ? floorSize.width() : floorSize.height();
    const auto sized = [&](int along) {
        return step.alongWidth ? QSize(along, fromSize.height()) : QSize(fromSize.width(), along);
    };

    step.enlarging = size > length;
    step.fresh = !kept.carving || !kept.carving->isValid() || kept.source != source
                 || kept.enlarging != step.enlarging || (step.enlarging && kept.reached != size);
    step.covered = fullLength(step.fresh ? length : kept.reached, step.alongWidth);
    announce(step);
    if (step.fresh) {
        const Picture picture = from();
        kept.carving = std::make_unique<SeamCarving>(
            picture.image, picture.importantLayer, picture.unimportantLayer, enlargementStep,
            marked ? SeamCarving::CarryMarks : SeamCarving::DropMarks);
        kept.source = source;
        kept.enlarging = step.enlarging;
        kept.reached = length;
        kept.number = ++carversMade;
    }

    // A carver that a cancel stopped while it carved is spent; one that the
    // cancel stopped before it began keeps its seams.
    const auto resize = [&](int along) {
        if (kept.carving->resize(sized(along), ignoreProgress, link))
            return true;
        if (!kept.carving->isValid())
            kept = Kept();
        return false;
    };
    // New seams only where the kept ones do not reach; narrowing finds a
    // quarter of the length more, for the steps that usually follow.
    if (step.enlarging ? step.fresh : size < kept.reached) {
        const int depth = step.enlarging ? size : qMin(size, qMax(floor, size - length / 4));
        if (!resize(depth))
            return false;
        kept.reached = depth;
    }
    return resize(size);
}

PreviewCarver::Picture PreviewCarver::read(const Kept &kept)
{
    return {kept.carving->image(), kept.carving->importantLayer(),
            kept.carving->unimportantLayer()};
}

QImage PreviewCarver::compose(const Picture &picture, qreal markOpacity) const
{
    QImage composed = picture.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (marked && !composed.isNull()) {
        QPainter painter(&composed);
        painter.setOpacity(markOpacity);
        painter.drawImage(0, 0, picture.unimportantLayer);
        painter.drawImage(0, 0, picture.importantLayer);
    }
    return composed;
}
