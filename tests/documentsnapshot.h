#ifndef DOCUMENTSNAPSHOT_H
#define DOCUMENTSNAPSHOT_H

#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "scribblearea.h"

#include <QImage>
#include <QUndoStack>

// Everything of the open document that the user would notice changed: its
// image, both mark layers, its history, its modified flag and title, read
// back as deep copies.
struct DocumentSnapshot
{
    QImage image;
    QImage important;
    QImage unimportant;
    int undoCount;
    bool modified;
    QString title;

    explicit DocumentSnapshot(MainWindow *window)
        : image(inside(window).canvas()->image()->copy()),
          important(inside(window).canvas()->layer(ScribbleArea::Important)->copy()),
          unimportant(inside(window).canvas()->layer(ScribbleArea::Unimportant)->copy()),
          undoCount(inside(window).canvas()->undoStack()->count()),
          modified(window->isWindowModified()),
          title(window->windowTitle())
    {
    }

    bool operator==(const DocumentSnapshot &other) const
    {
        return image == other.image && important == other.important
               && unimportant == other.unimportant && undoCount == other.undoCount
               && modified == other.modified && title == other.title;
    }
};

#endif
