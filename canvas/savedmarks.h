#ifndef SAVEDMARKS_H
#define SAVEDMARKS_H

#include <QRect>

#include <memory>

class HistoryFile;
class QImage;
class ScribbleArea;

// Both mask layers kept in the undo history: a PNG piece of each layer
// inside its bounds, nothing for an empty layer, so that no pixels stay in
// memory and no file stays open.
class SavedMarks
{
public:
    SavedMarks(const QImage &importantLayer, const QRect &importantBounds,
               const QImage &unimportantLayer, const QRect &unimportantBounds);
    ~SavedMarks();
    SavedMarks(const SavedMarks &) = delete;
    SavedMarks &operator=(const SavedMarks &) = delete;

    // Puts these marks on the canvas in place of its own, layers and bounds.
    void restore(ScribbleArea *canvas) const;

private:
    void restoreLayer(ScribbleArea *canvas, int importance, const HistoryFile *piece,
                      const QRect &bounds) const;

    std::unique_ptr<HistoryFile> importantPiece;
    std::unique_ptr<HistoryFile> unimportantPiece;
    QRect importantBounds;
    QRect unimportantBounds;
};

#endif
