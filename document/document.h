#ifndef DOCUMENT_H
#define DOCUMENT_H

#include "marklayers.h"

#include <QImage>
#include <QObject>

class ScribbleArea;
class QWidget;

// The open photo, below the window that shows it: what a job reads of it,
// and the life of it that the window only shows. The canvas holds its
// image, its marks and its undo history; the window's file path and
// modified mark say which file it is and whether it was changed. It shows
// no dialog: it tells the window through its signals and answers.
class Document : public QObject
{
    Q_OBJECT

public:
    // What a job reads of the document, taken at once: shallow copies,
    // which stay as they were should the document change meanwhile.
    struct Snapshot
    {
        QImage image;
        MarkLayers marks;
    };

    // window carries the document's file path and modified mark
    // (QWidget::windowFilePath, QWidget::isWindowModified).
    Document(ScribbleArea *canvas, QWidget *window);
    ~Document() override;

    // The image and both layers with their bounds as they are now; null
    // images when there is no image.
    Snapshot snapshot() const;

private:
    ScribbleArea *canvas;
    QWidget *window;
};

#endif
