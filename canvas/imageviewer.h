#ifndef IMAGEVIEWER_H
#define IMAGEVIEWER_H

#include <QWidget>

#include <QImage>

struct PreviewPlacement;

// Shows the document image scaled by a zoom factor, centred and framed when
// it is smaller than the widget, and maps between widget and image pixels.
class ImageViewer : public QWidget
{
    Q_OBJECT

public:
    static constexpr float MinimumZoom = 0.0625f;
    static constexpr float MaximumZoom = 16.0f;

    explicit ImageViewer(QWidget *parent = nullptr);
    ~ImageViewer() override;

    // Takes ownership of image and deletes the previous one.
    virtual void setImage(QImage *image);
    QImage *image() const;

    float zoomFactor() const;
    // Clamps to [MinimumZoom, MaximumZoom]; does nothing without an image.
    virtual void setZoomFactor(float zoomFactor);

    // Shows picture in place of the image, stretched to shownSize image
    // pixels at the current zoom and centred as the image would be, until
    // clearPreview or a new image. The image itself stays as it is.
    void setPreview(const QImage &picture, const QSize &shownSize);
    void clearPreview();
    bool hasPreview() const;
    QImage preview() const;
    QSize previewShownSize() const;
    // The window over the canvas, in screen coordinates, that a preview
    // must not hide under.
    void setPreviewCover(const QRect &cover);
    // Where a preview of shownSize image pixels goes: at the zoom where the
    // image is when it fits there, else smaller, whole in view, beside the
    // cover.
    PreviewPlacement previewPlacement(const QSize &shownSize) const;

    // The image pixel under a widget position, always inside the image.
    QPoint mapToImage(const QPoint &pos) const;
    // The widget position of an image pixel's top-left corner.
    QPoint mapFromImage(const QPoint &pos) const;
    QRect mapRectFromImage(const QRect &rect) const;
    void clampToImage(QRect &rect) const;

signals:
    void zoomFactorChanged(float zoomFactor);
    void shownZoomChanged(float zoom);

protected:
    void enterEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

    // Where the image's top-left corner is painted: the offsets truncated.
    QPoint imageOrigin() const;

private:
    // Centring offsets of a picture of size image pixels, unrounded; 0 on an
    // axis the scaled picture fills.
    QPointF offset(const QSize &size) const;
    QPointF offset() const;
    void paintPicture(QPainter &painter, const QImage &picture, const QSize &size,
                      const PreviewPlacement &placement, bool framed) const;
    // The zoom of what is on screen: the preview's while there is one.
    void reportShownZoom();
    void reportShownZoom(float shown);

    float zoom;
    QImage *documentImage;
    QImage previewPicture;
    QSize previewSize;
    QRect previewCover;
    float reportedZoom;
};

#endif
