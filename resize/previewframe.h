#ifndef PREVIEWFRAME_H
#define PREVIEWFRAME_H

#include <QImage>
#include <QMetaType>
#include <QSize>

// A finished preview: the carved proxy with its marks laid over it, standing
// for an image of the full-size target.
struct PreviewFrame
{
    QImage picture;
    QSize target;
    // The serial of the request it answers.
    quint64 serial = 0;
    // A stand-in, carved sooner by another way, until the frame comes.
    bool sketch = false;
};

Q_DECLARE_METATYPE(PreviewFrame)

#endif
