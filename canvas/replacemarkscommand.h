#ifndef REPLACEMARKSCOMMAND_H
#define REPLACEMARKSCOMMAND_H

#include "savedmarks.h"

#include <QUndoCommand>

class ScribbleArea;
struct MarkLayers;

// Replaces both mask layers and their bounds, as one undo step: by marks read
// from a file, or by the marks with the faces added. Undo brings back both
// layers as they were before.
class ReplaceMarksCommand : public QUndoCommand
{
public:
    // marks: layers of the size of the canvas's image.
    ReplaceMarksCommand(ScribbleArea *canvas, const MarkLayers &marks);

    void redo() override;
    void undo() override;

private:
    ScribbleArea *canvas;
    const SavedMarks before;
    const SavedMarks after;
};

#endif
