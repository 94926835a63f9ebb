#ifndef CLEARCOMMAND_H
#define CLEARCOMMAND_H

#include "layerpiece.h"

#include <QUndoCommand>

class ScribbleArea;

// Clears both mask layers; the marks inside each layer's bounds are kept in
// a temporary file so that undo can bring them back.
class ClearCommand : public QUndoCommand
{
public:
    explicit ClearCommand(ScribbleArea *canvas);
    ~ClearCommand() override;

    void redo() override;
    void undo() override;

private:
    void clearLayer(int importance, const QRect &bounds);

    ScribbleArea *canvas;
    LayerPiece unimportantPiece;
    LayerPiece importantPiece;
};

#endif
