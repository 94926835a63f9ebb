#ifndef IMAGEVIEWER_H
#define IMAGEVIEWER_H

#include <QWidget>

class QImage;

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

    // The image pixel under a widget position, always inside the image.
    QPoint mapToImage(const QPoint &pos) const;
    // The widget position of an image pixel's top-left corner.
    QPoint mapFromImage(const QPoint &pos) const;
    QRect mapRectFromImage(const QRect &rect) const;
    void clampToImage(QRect &rect) const;

signals:
    void zoomFactorChanged(float zoomFactor);

protected:
    void enterEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // Where the image's top-left corner is painted: the offsets truncated.
    QPoint imageOrigin() const;

private:
    // Centring offsets, unrounded; 0 on an axis the scaled image fills.
    QPointF offset() const;

    float zoom;
    QImage *documentImage;
};

#endif
