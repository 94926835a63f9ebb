#ifndef LAYERPIECE_H
#define LAYERPIECE_H

#include <QRect>

#include <memory>

class HistoryFile;
class QImage;
class ScribbleArea;

// The marks of one mask layer inside their bounds, kept in a history file
// for a command to put back. Bounds that are not valid mean an empty layer:
// nothing is kept and nothing put back.
class LayerPiece
{
public:
    LayerPiece();
    LayerPiece(const QImage &layer, const QRect &bounds);
    ~LayerPiece();
    LayerPiece(LayerPiece &&) noexcept;
    LayerPiece &operator=(LayerPiece &&) noexcept;

    QRect bounds() const;
    // Copies the marks into the canvas's layer at their place, gives the
    // layer these bounds and repaints them. A piece that cannot be read
    // leaves the pixels as they are; the bounds are set all the same.
    void restore(ScribbleArea *canvas, int importance) const;

private:
    std::unique_ptr<HistoryFile> file;
    QRect markBounds;
};

#endif
