#ifndef LOADMARKSCOMMAND_H
#define LOADMARKSCOMMAND_H

#include "savedmarks.h"

#include <QUndoCommand>

class ScribbleArea;
struct MarkLayers;

// Replaces both mask layers and their bounds by marks read from a file, as
// one undo step; undo brings back the marks that were there before.
class LoadMarksCommand : public QUndoCommand
{
public:
    // marks: layers of the size of the canvas's image.
    LoadMarksCommand(ScribbleArea *canvas, const MarkLayers &marks);

    void redo() override;
    void undo() override;

private:
    ScribbleArea *canvas;
    const SavedMarks before;
    const SavedMarks after;
};

#endif
