#ifndef DOCUMENTSNAPSHOT_H
#define DOCUMENTSNAPSHOT_H

#include "scribblearea.h"

#include <QImage>
#include <QStringList>
#include <QUndoStack>
#include <QWidget>

// Everything of the open document that the user would notice changed, read
// back as deep copies: what the canvas holds (its image, both mark layers
// and their bounds, its history) and the modified flag and title of the
// window that shows it. Compare with QCOMPARE(now.differences(before),
// QStringList()), so that a failure names what changed.
struct DocumentSnapshot
{
    QImage image;
    QImage important;
    QImage unimportant;
    QRect importantBounds;
    QRect unimportantBounds;
    int undoCount;
    bool modified;
    QString title;

    DocumentSnapshot(const ScribbleArea *canvas, const QWidget *window)
        : image(canvas->image()->copy()),
          important(canvas->layer(ScribbleArea::Important)->copy()),
          unimportant(canvas->layer(ScribbleArea::Unimportant)->copy()),
          importantBounds(canvas->bounds(ScribbleArea::Important)),
          unimportantBounds(canvas->bounds(ScribbleArea::Unimportant)),
          undoCount(canvas->undoStack()->count()),
          modified(window->isWindowModified()),
          title(window->windowTitle())
    {
    }

    // The parts that undo and redo bring back: the image, the marks and
    // their bounds. Names the parts that differ from other's.
    QStringList contentDifferences(const DocumentSnapshot &other) const
    {
        QStringList differ;
        if (image != other.image)
            differ << "image";
        if (important != other.important)
            differ << "important marks";
        if (unimportant != other.unimportant)
            differ << "unimportant marks";
        if (importantBounds != other.importantBounds)
            differ << "important bounds";
        if (unimportantBounds != other.unimportantBounds)
            differ << "unimportant bounds";
        return differ;
    }

    // Every part: the content, the history's length, the modified flag and
    // the title.
    QStringList differences(const DocumentSnapshot &other) const
    {
        QStringList differ = contentDifferences(other);
        if (undoCount != other.undoCount)
            differ << "undo steps";
        if (modified != other.modified)
            differ << "modified";
        if (title != other.title)
            differ << "title";
        return differ;
    }
};

#endif
