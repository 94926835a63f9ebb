/*
 * Owns the document image and its zoom, paints either that image or a preview standing in for it,
 * and converts between widget and image pixels. The centring offsets are worked out afresh from
 * the widget's size and the zoom, so painting and mapping agree without stored state. Changes to
 * the image, zoom or preview end in a repaint request and in reportShownZoom, which signals only
 * when the zoom on screen differs from the last one reported.
 */
#include "imageviewer.h"

#include "previewplacement.h"

#include <QImage>
#include <QPainter>
#include <QStyleOption>

// reportedZoom starts at 0, below MinimumZoom, so the first image set is sure to have its zoom
// announced.
ImageViewer::ImageViewer(QWidget *parent)
    : QWidget(parent)
    , zoom(1.0f)
    , documentImage(nullptr)
    , reportedZoom(0.0f)
{
    setAttribute(Qt::WA_StaticContents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

ImageViewer::~ImageViewer()
{
    delete documentImage;
}

// The held image is deleted before the pointer is replaced, so image must be a different object.
// The zoom carries over to the new image.
void ImageViewer::setImage(QImage *image)
{
    // Dropped first, so that the report below gives the plain zoom and not the old preview's.
    previewPicture = QImage();
    delete documentImage;
    documentImage = image;
    if (!image) {
        // The minimum goes before the resize, which cannot shrink a widget below it.
        setMinimumSize(0, 0);
        resize(QSize(0, 0));
        unsetCursor();
    }
    reportShownZoom();
    update();
}

QImage *ImageViewer::image() const
{
    return documentImage;
}

float ImageViewer::zoomFactor() const
{
    return zoom;
}

void ImageViewer::setZoomFactor(float zoomFactor)
{
    if (!documentImage)
        return;
    // Dropping the minimum first lets the widget shrink back to the viewport.
    setMinimumSize(0, 0);
    zoom = qBound(MinimumZoom, zoomFactor, MaximumZoom);
    if (parentWidget())
        resize(parentWidget()->size());
    // A minimum larger than the parent makes the widget outgrow it: a 1000 x 500 image at zoom 2
    // needs 2000 x 1000, even in an 800 x 600 parent.
    setMinimumSize(int(documentImage->width() * zoom), int(documentImage->height() * zoom));
    emit zoomFactorChanged(zoom);
    reportShownZoom();
    update();
}

void ImageViewer::setPreview(const QImage &picture, const QSize &shownSize)
{
    previewPicture = picture;
    previewSize = shownSize;
    reportShownZoom();
    update();
}

void ImageViewer::clearPreview()
{
    if (previewPicture.isNull())
        return;
    previewPicture = QImage();
    reportShownZoom();
    update();
}

bool ImageViewer::hasPreview() const
{
    return !previewPicture.isNull();
}

QImage ImageViewer::preview() const
{
    return previewPicture;
}

QSize ImageViewer::previewShownSize() const
{
    return hasPreview() ? previewSize : QSize();
}

void ImageViewer::setPreviewCover(const QRect &cover)
{
    previewCover = cover;
    // A moved cover can change the zoom at which the preview fits.
    reportShownZoom();
    update();
}

PreviewPlacement ImageViewer::previewPlacement(const QSize &shownSize) const
{
    const QPointF o = offset(shownSize);
    // Truncated as in imageOrigin, so a preview that fits lands on the same pixel as the image
    // would.
    const QPointF usualOrigin(int(o.x()), int(o.y()));
    // Off screen, nothing is hidden: the preview goes where the image is.
    QRect visible = visibleRegion().boundingRect();
    if (visible.isEmpty())
        visible = rect();
    // Only the corner needs mapping; the size is the same in screen and widget coordinates.
    const QRect cover(mapFromGlobal(previewCover.topLeft()), previewCover.size());
    return placePreview(shownSize, zoom, usualOrigin, visible, cover);
}

void ImageViewer::reportShownZoom()
{
    if (documentImage)
        reportShownZoom(hasPreview() ? previewPlacement(previewSize).zoom : zoom);
}

void ImageViewer::reportShownZoom(float shown)
{
    // Without this test each repaint of a preview would emit the signal again, as paintEvent
    // reports too.
    if (shown != reportedZoom) {
        reportedZoom = shown;
        emit shownZoomChanged(shown);
    }
}

// In a widget 800 wide, a picture of 301 pixels at zoom 1 gets x = 249.5, which imageOrigin cuts
// to 249; one of 1000 pixels gets 0.
QPointF ImageViewer::offset(const QSize &size) const
{
    const float scaledWidth = float(size.width()) * zoom;
    const float scaledHeight = float(size.height()) * zoom;
    const float x = float(width()) > scaledWidth ? (width() - scaledWidth) * 0.5f : 0.0f;
    const float y = float(height()) > scaledHeight ? (height() - scaledHeight) * 0.5f : 0.0f;
    return QPointF(x, y);
}

QPointF ImageViewer::offset() const
{
    return offset(documentImage->size());
}

QPoint ImageViewer::imageOrigin() const
{
    const QPointF o = offset();
    return QPoint(int(o.x()), int(o.y()));
}

// With a 200 pixel wide image at zoom 2 in a widget 800 wide, the offset is 200: x = 305 gives 52,
// while 100 gives -50, clamped to 0, and 700 gives 250, clamped to 199.
QPoint ImageViewer::mapToImage(const QPoint &pos) const
{
    if (!documentImage)
        return QPoint(0, 0);
    const QPointF o = offset();
    const int x = int((pos.x() - float(o.x())) / zoom);
    const int y = int((pos.y() - float(o.y())) / zoom);
    return QPoint(qBound(0, x, documentImage->width() - 1),
                  qBound(0, y, documentImage->height() - 1));
}

// Not clamped: a point outside the image maps to a place outside its painted area.
QPoint ImageViewer::mapFromImage(const QPoint &pos) const
{
    if (!documentImage)
        return QPoint(0, 0);
    const QPointF o = offset();
    return QPoint(int(pos.x() * zoom + float(o.x())), int(pos.y() * zoom + float(o.y())));
}

// The right and bottom edges come from the last pixel's top-left corner: at zoom 4 without
// offsets, columns 0 to 9 become 0 to 36.
QRect ImageViewer::mapRectFromImage(const QRect &rect) const
{
    return QRect(mapFromImage(rect.topLeft()), mapFromImage(rect.bottomRight()));
}

// Needs an image. A rectangle wholly outside comes out inverted, so test isValid afterwards:
// columns 120 to 130 in an image 100 wide become 120 to 99.
void ImageViewer::clampToImage(QRect &rect) const
{
    rect.setLeft(qMax(rect.left(), 0));
    rect.setTop(qMax(rect.top(), 0));
    rect.setRight(qMin(rect.right(), documentImage->width() - 1));
    rect.setBottom(qMin(rect.bottom(), documentImage->height() - 1));
}

void ImageViewer::enterEvent(QEvent *event)
{
    // Keys (Space to drag, Escape for the polygon) work as soon as the pointer is over the image.
    setFocus(Qt::OtherFocusReason);
    QWidget::enterEvent(event);
}

void ImageViewer::paintEvent(QPaintEvent *)
{
    // Lets the style sheet paint the background.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    if (!documentImage)
        return;
    const QSize size = hasPreview() ? previewSize : documentImage->size();
    const QPointF o = offset(size);
    const bool centred = o.x() > 0 || o.y() > 0;
    if (hasPreview()) {
        const PreviewPlacement placement = previewPlacement(size);
        // A preview shrunk or shifted away from the usual place has room around it even when both
        // centring offsets are 0, so it is framed too.
        const bool moved = placement.zoom != zoom
                           || placement.rect.topLeft() != QPointF(int(o.x()), int(o.y()));
        paintPicture(painter, previewPicture, size, placement, centred || moved);
        // Scrolling or a resize of the window may have changed where it fits.
        reportShownZoom(placement.zoom);
    } else {
        paintPicture(painter, *documentImage, size, {QRectF(imageOrigin(), QSizeF(size) * zoom), zoom},
                     centred);
    }
}

void ImageViewer::paintPicture(QPainter &painter, const QImage &picture, const QSize &size,
                               const PreviewPlacement &placement, bool framed) const
{
    const int dx = int(placement.rect.x());
    const int dy = int(placement.rect.y());
    const float scale = placement.zoom;
    // The translation and scale must be undone before the frame, which is drawn in widget pixels
    // and stays one pixel wide at any zoom.
    painter.save();
    painter.translate(dx, dy);
    painter.scale(scale, scale);
    if (picture.size() == size) {
        painter.drawImage(QPointF(0, 0), picture);
    } else {
        // A preview is a small copy standing for the full size: smoothed
        // rather than blocky.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), picture);
    }
    painter.restore();

    // The frame, one pixel outside the image, only where there is room around it.
    if (framed) {
        painter.setPen(Qt::black);
        // drawRect's right line falls one pixel past the rectangle: for 100 columns at dx = 10 and
        // scale 1 the corners are 9 and 109, the lines fall on 9 and 110, and the image fills 10
        // to 109.
        painter.drawRect(QRect(QPoint(dx - 1, dy - 1),
                               QPoint(dx - 2 + int(size.width() * scale + 1),
                                      dy - 2 + int(size.height() * scale + 1))));
    }
}

void ImageViewer::resizeEvent(QResizeEvent *)
{
    // With WA_StaticContents a resize repaints only the newly exposed parts, but the centring
    // moves the whole picture.
    update();
}

void ImageViewer::moveEvent(QMoveEvent *)
{
    // Scrolled: a preview fitted to the view moves with it.
    if (hasPreview())
        update();
}
