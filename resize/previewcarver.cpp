/*
 * Turns a request into a scaled-down picture: render rebuilds the proxy when the source differs,
 * carves the width, then the height out of that result, and finishes with the marks and the
 * remaining scale. The carvings go through carve, which decides whether a kept carver still fits
 * and how many seams to find. Source keys tie a carver to the picture it was made from, so a
 * replaced width carver outdates the height carver built on it. sketch and prepareSketches load no
 * source and carve no height; they need the state that a render at the full width left behind.
 */
#include "previewcarver.h"

#include "carverbuffers.h"
#include "carvingcancel.h"
#include "liquidresizer.h"
#include "previewpass.h"
#include "previewrequest.h"
#include "seamcarving.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

void ignoreProgress(double)
{
}

// The scale that brings size within maximumPixels; never above 1.
double boundedScale(const QSize &size, qint64 maximumPixels)
{
    // The product is taken in double, as it can pass the range of int. The root spreads the
    // reduction over both sides: 4000 x 3000 within 750000 pixels gives sqrt(0.0625) = 0.25, so
    // 1000 x 750.
    const double pixels = double(size.width()) * double(size.height());
    return std::min(1.0, std::sqrt(double(maximumPixels) / pixels));
}

QSize scaledSize(const QSize &size, double scale)
{
    // At least one pixel a side, or a very long and thin picture would round to an empty one.
    return QSize(qMax(1, qRound(size.width() * scale)), qMax(1, qRound(size.height() * scale)));
}

} // namespace

double PreviewCarver::proxyScale(const QSize &imageSize, const QSize &viewport)
{
    double scale = boundedScale(imageSize, maximumProxyPixels);
    if (!viewport.isEmpty()) {
        // The smallest of the three scales fits both sides and the pixel limit: 4000 x 3000 in a
        // viewport of 800 x 800 has 0.25 from the pixels, 0.2 from the width and about 0.27 from
        // the height, so the proxy is 800 x 600.
        scale = std::min({scale, double(viewport.width()) / imageSize.width(),
                          double(viewport.height()) / imageSize.height()});
    }
    return scale;
}

double PreviewCarver::sketchScale(const QSize &tall)
{
    return boundedScale(tall, maximumSketchPixels);
}

bool PreviewCarver::KeptCarver::holds(qint64 picture) const
{
    // A carver that was never made, or was let go, has a null carving, so that test must come
    // first.
    return carving && carving->isValid() && source == picture;
}

PreviewCarver::PreviewCarver() = default;

PreviewCarver::~PreviewCarver() = default;

bool PreviewCarver::hasSource(const PreviewRequest &request) const
{
    // Cache keys compare the images without reading their pixels; a changed image gets a new key.
    // The target and the mark opacity are left out on purpose: they may change while the proxy and
    // its carvers stay in use.
    return !proxy.image.isNull() && request.image.cacheKey() == imageKey
           && request.marks.important.cacheKey() == importantKey
           && request.marks.unimportant.cacheKey() == unimportantKey
           && request.viewport == viewport && request.marks.importantBounds == importantBounds
           && request.marked == marked && request.options.energy == energy;
}

void PreviewCarver::setSource(const PreviewRequest &request)
{
    // Comes before the null check, so that a request without an image also drops the old proxy;
    // render then returns a frame without a picture.
    clear();
    if (request.image.isNull())
        return;
    imageKey = request.image.cacheKey();
    importantKey = request.marks.important.cacheKey();
    unimportantKey = request.marks.unimportant.cacheKey();
    viewport = request.viewport;
    importantBounds = request.marks.importantBounds;
    marked = request.marked;
    energy = request.options.energy;
    fullSize = request.image.size();
    // The full resize's step: a ratio of the sizes, the same at any scale.
    enlargementStep = LiquidResizer::enlargementStep(fullSize, importantBounds);

    proxy = scaled({request.image, request.marks.important, request.marks.unimportant},
                   scaledSize(fullSize, proxyScale(fullSize, viewport)));
    // The proxy is carved at 8 bits a channel, whatever the source's depth:
    // the frame is composed at 8 bits, and the carving at OK is the full one.
    proxy.image = eightBitCarvableImage(proxy.image);
    // Must follow the proxy and fullSize, since proxyTarget divides by the one and multiplies by
    // the other.
    floorSize = proxyTarget(importantBounds.size());
}

QSize PreviewCarver::proxyTarget(const QSize &fullTarget) const
{
    const QSize size = proxy.image.size();
    return QSize(qMax(1, qRound(double(fullTarget.width()) * size.width() / fullSize.width())),
                 qMax(1, qRound(double(fullTarget.height()) * size.height() / fullSize.height())));
}

int PreviewCarver::fullLength(int length, bool alongWidth, const QSize &picture) const
{
    // The shortest full length that rounds to length or more at that scale.
    const double ratio = alongWidth ? double(fullSize.width()) / picture.width()
                                    : double(fullSize.height()) / picture.height();
    // A full length rounds to length once its scaled value reaches length - 0.5. With 4000 shown
    // as 1000, a length of 600 gives 599.5 * 4 = 2398: 2398 scales to 599.5 and rounds to 600,
    // while 2397 still rounds to 599.
    return int(std::ceil((length - 0.5) * ratio));
}

void PreviewCarver::clear()
{
    widthCarver = KeptCarver();
    heightCarver = KeptCarver();
    proxyHeightCarver = KeptCarver();
    sketchCarver = KeptCarver();
    sketchPicture = Picture();
    sketchPictureSource = 0;
    proxy = Picture();
    // carversMade is not reset, so the numbers that go into the source keys keep growing from one
    // source to the next.
    imageKey = importantKey = unimportantKey = 0;
}

qint64 PreviewCarver::heightSource(const QSize &target) const
{
    if (target.width() == proxy.image.width())
        return target.width();
    // The shift binds before the or: the carver's number fills the upper 32 bits and the width the
    // lower. Width 600 from carver 3 gives 3 * 2^32 + 600. A width carver made anew has another
    // number, so a height carver of the same width no longer matches. For a new frame the key is
    // therefore taken after the width is carved.
    return target.width() | widthCarver.number << 32;
}

PreviewFrame PreviewCarver::emptyFrame(const PreviewRequest &request) const
{
    PreviewFrame frame;
    frame.target = request.target;
    frame.serial = request.serial;
    return frame;
}

QImage PreviewCarver::finished(const Picture &picture, const PreviewRequest &request) const
{
    // The share of the change left to the scale, after the carving.
    return LiquidResizer::scaledRest(compose(picture, request.markOpacity),
                                     proxyTarget(request.target));
}

PreviewFrame PreviewCarver::render(const PreviewRequest &request, const CarvingCancel &cancel,
                                   const Announce &announce)
{
    if (!hasSource(request))
        setSource(request);
    PreviewFrame frame = emptyFrame(request);
    if (proxy.image.isNull())
        return frame;

    const QSize proxySize = proxy.image.size();
    const QSize carvedTarget = request.carvedTarget();
    const QSize target = proxyTarget(carvedTarget);
    PreviewPass pass;
    pass.imageSize = fullSize;
    pass.target = carvedTarget;

    // Read back only what is carved further or shown.
    const bool widthChanges = target.width() != proxySize.width();
    // Called at once when the height stays, otherwise from carve when a new height carver needs
    // its picture; a kept one saves the reading.
    const auto wide = [&] { return widthChanges ? read(widthCarver) : proxy; };
    if (widthChanges) {
        pass.alongWidth = true;
        // The source can be a constant 0, because this carver takes no picture but the proxy and
        // clear drops the two together.
        if (!carve(widthCarver, [&] { return proxy; }, proxySize,
                   QSize(target.width(), proxySize.height()), 0, pass, cancel, announce))
            return frame;
    }
    if (target.height() == proxySize.height()) {
        frame.picture = finished(wide(), request);
        return frame;
    }
    // Two carvers, so that carving a height at another width does not push out the one at the full
    // width, which the sketches build on.
    KeptCarver &high = widthChanges ? heightCarver : proxyHeightCarver;
    pass.alongWidth = false;
    if (!carve(high, wide, QSize(target.width(), proxySize.height()), target,
               heightSource(target), pass, cancel, announce))
        return frame;
    const Picture carved = read(high);
    frame.picture = finished(carved, request);
    // Read now, the sketches' picture, the full width carved to this height,
    // costs the first sketch nothing.
    if (!widthChanges && sketches(target) && !sketchCarver.holds(sketchSource())) {
        sketchPicture = scaled(carved, sketchSize());
        sketchPictureSource = sketchSource();
    }
    return frame;
}

bool PreviewCarver::sketches(const QSize &target) const
{
    const QSize proxySize = proxy.image.size();
    const KeptCarver &high = proxyHeightCarver;
    // The carver must stand at this very height now; having seams that reach it is not enough,
    // because the sketch's picture is read from its current state. sketchSize and sketchSource use
    // its carving without a check, so this has to be true before they are called.
    return target.width() <= proxySize.width() && target.height() < proxySize.height()
           && high.carving && high.carving->isValid()
           && high.carving->size() == QSize(proxySize.width(), target.height());
}

QSize PreviewCarver::sketchSize() const
{
    const QSize tall = proxyHeightCarver.carving->size();
    return scaledSize(tall, sketchScale(tall));
}

qint64 PreviewCarver::sketchSource() const
{
    return proxyHeightCarver.carving->size().height() | proxyHeightCarver.number << 32;
}

PreviewCarver::Picture PreviewCarver::scaled(const Picture &picture, const QSize &size)
{
    if (size == picture.image.size())
        return picture;
    // The layers use the default fast transformation, which picks pixels and does not blend them;
    // smoothing would mix the mark colours with their surroundings at the edges.
    return {picture.image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
            picture.importantLayer.scaled(size).convertToFormat(QImage::Format_ARGB32),
            picture.unimportantLayer.scaled(size).convertToFormat(QImage::Format_ARGB32)};
}

int PreviewCarver::sketchWidth(int proxyWidth) const
{
    // For a proxy of 1000 x 750 carved to height 600, the sketch's picture is 483 x 290, and a
    // proxy width of 700 becomes 700 * 483 / 1000, rounded to 338.
    return qMax(1, qRound(double(proxyWidth) * sketchSize().width() / proxy.image.width()));
}

PreviewFrame PreviewCarver::sketch(const PreviewRequest &request, const CarvingCancel &cancel,
                                   const Announce &announce)
{
    PreviewFrame frame = emptyFrame(request);
    if (!hasSource(request))
        return frame;
    const QSize carvedTarget = request.carvedTarget();
    const QSize target = proxyTarget(carvedTarget);
    // Narrowing both sides, the frame's height carver yet to be made, and
    // the proxy's own at the height, as the last height at the full width
    // leaves it: a height of its own at another width is carved as it is.
    if (target.width() == proxy.image.width() || !sketches(target)
        || heightCarver.holds(heightSource(target)))
        return frame;

    PreviewPass pass;
    pass.imageSize = fullSize;
    pass.target = carvedTarget;
    if (!carveSketch(sketchWidth(target.width()), pass, cancel, announce))
        return frame;
    frame.picture = finished(read(sketchCarver), request);
    frame.sketch = true;
    return frame;
}

void PreviewCarver::prepareSketches(const PreviewRequest &request, const CarvingCancel &cancel,
                                    const Announce &announce)
{
    if (!hasSource(request))
        return;
    const QSize carvedTarget = request.carvedTarget();
    const QSize target = proxyTarget(carvedTarget);
    if (!sketches(target))
        return;
    // Serves the narrower widths at this height.
    const int width = qMin(sketchWidth(target.width()), sketchSize().width() - 1);
    PreviewPass pass;
    pass.imageSize = fullSize;
    pass.target = QSize(qMin(carvedTarget.width(), fullSize.width() - 1), carvedTarget.height());
    carveSketch(width, pass, cancel, announce);
}

bool PreviewCarver::carveSketch(int width, const PreviewPass &pass, const CarvingCancel &cancel,
                                const Announce &announce)
{
    const qint64 source = sketchSource();
    const auto picture = [&] {
        // The saved picture counts only if its key matches; otherwise it is read again from the
        // height carver, as after a cancelled pass, which drops the saved one too.
        return sketchPictureSource == source ? sketchPicture
                                             : scaled(read(proxyHeightCarver), sketchSize());
    };
    PreviewPass sketchPass = pass;
    sketchPass.alongWidth = true;
    sketchPass.sketch = true;
    const QSize small = sketchSize();
    const bool carved = carve(sketchCarver, picture, small, QSize(width, small.height()), source,
                              sketchPass, cancel, announce);
    // Its carver holds it now, or one of the same source does.
    sketchPicture = Picture();
    sketchPictureSource = 0;
    return carved;
}

bool PreviewCarver::carve(KeptCarver &kept, const std::function<Picture()> &from,
                          const QSize &fromSize, const QSize &target, qint64 source,
                          PreviewPass pass, const CarvingCancel &cancel, const Announce &announce)
{
    const int length = pass.alongWidth ? fromSize.width() : fromSize.height();
    const int size = pass.alongWidth ? target.width() : target.height();
    // The floor at the scale of the picture carved.
    const int proxyLength = pass.alongWidth ? proxy.image.width() : proxy.image.height();
    const int floorLength = pass.alongWidth ? floorSize.width() : floorSize.height();
    // The same as floorLength for a picture of the proxy's length. For a sketch 483 wide of a
    // proxy 1000 wide, a floor of 300 becomes 145.
    const int floor = qMax(1, qRound(double(floorLength) * length / proxyLength));
    const auto sized = [&](int along) {
        return pass.alongWidth ? QSize(along, fromSize.height()) : QSize(fromSize.width(), along);
    };

    pass.enlarging = size > length;
    // A narrowing carver serves further lengths, an enlarging one just the size it reached, and
    // neither can turn round.
    pass.fresh = !kept.holds(source) || kept.enlarging != pass.enlarging
                 || (pass.enlarging && kept.reached != size);
    pass.covered = fullLength(pass.fresh ? length : kept.reached, pass.alongWidth, fromSize);
    // Told before the costly part, the making of a carver included, so that the listener can still
    // cancel this pass.
    announce(pass);
    if (pass.fresh) {
        const Picture picture = from();
        kept.carving = std::make_unique<SeamCarving>(
            picture.image, picture.importantLayer, picture.unimportantLayer, enlargementStep,
            marked ? SeamCarving::CarryMarks : SeamCarving::DropMarks, energy);
        kept.source = source;
        kept.enlarging = pass.enlarging;
        // No seams yet: any shorter length is below reached and starts a search further down.
        kept.reached = length;
        kept.number = ++carversMade;
    }

    // A carver that a cancel stopped while it carved is spent; one that the
    // cancel stopped before it began keeps its seams.
    const auto resize = [&](int along) {
        if (kept.carving->resize(sized(along), ignoreProgress, cancel))
            return true;
        // Letting go here makes the next request start a fresh carver; one that is still valid
        // stays with its old reached.
        if (!kept.carving->isValid())
            kept = KeptCarver();
        return false;
    };
    // New seams only where the kept ones do not reach; narrowing finds a
    // quarter of the length more, for the steps that usually follow, or an
    // eighth for the sketch, whose passes a step waits for.
    if (pass.enlarging ? pass.fresh : size < kept.reached) {
        const int ahead = length / (pass.sketch ? 8 : 4);
        // Length 1000 and size 900 aim at 650; a floor of 700 stops it there, and a later 800
        // needs no new seams. The outer qMin covers a size below the floor: with a floor of 950,
        // 900 is still carved to 900.
        const int depth = pass.enlarging ? size : qMin(size, qMax(floor, size - ahead));
        if (!resize(depth))
            return false;
        // Set only after success, since reached promises seams that later requests read without
        // searching.
        kept.reached = depth;
    }
    // Comes back from the depth to the size asked for, along seams already found.
    return resize(size);
}

PreviewCarver::Picture PreviewCarver::read(const KeptCarver &kept)
{
    return {kept.carving->image(), kept.carving->importantLayer(),
            kept.carving->unimportantLayer()};
}

QImage PreviewCarver::compose(const Picture &picture, qreal markOpacity) const
{
    // Painting happens on a picture of its own, so the proxy and the carvers' results stay free of
    // marks. The opacity enters here alone, and a change of it needs no carving.
    QImage composed = picture.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (marked && !composed.isNull()) {
        QPainter painter(&composed);
        painter.setOpacity(markOpacity);
        painter.drawImage(0, 0, picture.unimportantLayer);
        // Drawn last, so important marks lie on top where the two layers overlap.
        painter.drawImage(0, 0, picture.importantLayer);
    }
    return composed;
}
