#include "document.h"

#include "scribblearea.h"

#include <QWidget>

Document::Document(ScribbleArea *canvas, QWidget *window)
    : QObject(window), canvas(canvas), window(window)
{
}

Document::~Document() = default;

Document::Snapshot Document::snapshot() const
{
    Snapshot snapshot;
    const QImage *image = canvas->image();
    if (!image)
        return snapshot;
    snapshot.image = *image;
    snapshot.marks.important = *canvas->layer(ScribbleArea::Important);
    snapshot.marks.unimportant = *canvas->layer(ScribbleArea::Unimportant);
    snapshot.marks.importantBounds = canvas->bounds(ScribbleArea::Important);
    snapshot.marks.unimportantBounds = canvas->bounds(ScribbleArea::Unimportant);
    return snapshot;
}
