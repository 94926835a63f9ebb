#include "imageviewer.h"

#include <QImage>
#include <QPainter>
#include <QStyleOption>

ImageViewer::ImageViewer(QWidget *parent)
    : QWidget(parent)
    , zoom(1.0f)
    , documentImage(nullptr)
{
    setAttribute(Qt::WA_StaticContents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

ImageViewer::~ImageViewer()
{
    delete documentImage;
}

void ImageViewer::setImage(QImage *image)
{
    previewPicture = QImage();
    delete documentImage;
    documentImage = image;
    if (!image) {
        setMinimumSize(0, 0);
        resize(QSize(0, 0));
        unsetCursor();
    }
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
    setMinimumSize(int(documentImage->width() * zoom), int(documentImage->height() * zoom));
    emit zoomFactorChanged(zoom);
    update();
}

void ImageViewer::setPreview(const QImage &picture, const QSize &shownSize)
{
    previewPicture = picture;
    previewSize = shownSize;
    update();
}

void ImageViewer::clearPreview()
{
    if (previewPicture.isNull())
        return;
    previewPicture = QImage();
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

QPoint ImageViewer::mapFromImage(const QPoint &pos) const
{
    if (!documentImage)
        return QPoint(0, 0);
    const QPointF o = offset();
    return QPoint(int(pos.x() * zoom + float(o.x())), int(pos.y() * zoom + float(o.y())));
}

QRect ImageViewer::mapRectFromImage(const QRect &rect) const
{
    return QRect(mapFromImage(rect.topLeft()), mapFromImage(rect.bottomRight()));
}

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
    if (hasPreview())
        paintPicture(painter, previewPicture, previewSize);
    else
        paintPicture(painter, *documentImage, documentImage->size());
}

void ImageViewer::paintPicture(QPainter &painter, const QImage &picture, const QSize &size) const
{
    const QPointF o = offset(size);
    const bool centred = o.x() > 0 || o.y() > 0;
    const int dx = int(o.x());
    const int dy = int(o.y());
    painter.save();
    painter.translate(dx, dy);
    painter.scale(zoom, zoom);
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
    if (centred) {
        painter.setPen(Qt::black);
        painter.drawRect(QRect(QPoint(dx - 1, dy - 1),
                               QPoint(dx - 2 + int(size.width() * zoom + 1),
                                      dy - 2 + int(size.height() * zoom + 1))));
    }
}

void ImageViewer::resizeEvent(QResizeEvent *)
{
    update();
}
