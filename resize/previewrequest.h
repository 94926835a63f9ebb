#ifndef PREVIEWREQUEST_H
#define PREVIEWREQUEST_H

#include "carvingoptions.h"
#include "marklayers.h"

#include <QImage>
#include <QSize>

// What the preview is asked to show: the document as it is, and the size the
// user is considering. Taken by value: the images are shallow copies, which
// stay as they were should the document change meanwhile.
struct PreviewRequest
{
    QImage image;
    // Of the image's size, as the resize takes them.
    MarkLayers marks;
    // Whether the marks are carried along and shown over the picture;
    // unmarked images skip carrying them.
    bool marked = false;
    // The area the image is fitted into on screen.
    QSize viewport;
    // The full-size target, and how the resize gets there.
    QSize target;
    CarvingOptions options;
    // How strongly the marks show over the picture, as on the canvas.
    qreal markOpacity = 1.0;
    // Numbers the requests, so that a frame tells which one it answers.
    quint64 serial = 0;

    // The full size the seams carve to; the scale does the rest.
    QSize carvedTarget() const { return options.carvedSize(image.size(), target); }
};

#endif
