#ifndef MASKCHANGECOMMAND_H
#define MASKCHANGECOMMAND_H

#include <QImage>
#include <QRect>
#include <QUndoCommand>

#include <memory>

class QPainter;
class HistoryFile;
class ScribbleArea;

// What every mask edit shares: the layer it works on (chosen by the canvas's
// importance when the command is made), the rectangle it may change and
// what was there before. Subclasses paint the edit in redo() and then call
// this redo(), which does the canvas bookkeeping.
class MaskChangeCommand : public QUndoCommand
{
public:
    explicit MaskChangeCommand(ScribbleArea *canvas);
    ~MaskChangeCommand() override;

    // Keeps the pixels rect may overwrite; call before the command is pushed.
    void setEditRect(const QRect &rect);
    // Puts the layer inside rect back as it was when the command was made:
    // for a stroke dropped before its release. Call before setEditRect.
    void restoreSnapshot(const QRect &rect);

    void redo() override;
    void undo() override;

protected:
    QImage *layer() const;
    // Opens painter on the layer, erasing in eraser mode.
    void beginPainting(QPainter &painter) const;

    ScribbleArea *canvas;
    int importance;
    bool erasing;

private:
    bool hasMarks(const QRect &rect) const;

    // The whole layer as it was when the command was made; kept only until
    // setEditRect knows which part of it matters.
    QImage snapshot;
    std::unique_ptr<HistoryFile> savedPixels;
    QRect editRect;
    QRect previousBounds;
};

#endif
