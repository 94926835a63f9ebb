/*
 * Holds the pieces of marks that were read and, once the caller has an image of the right size,
 * paints them into full layers at their bounds.
 */
#include "recoveryreading.h"

#include <QPainter>

namespace {

void paintPiece(QImage *layer, const QImage &piece, const QRect &bounds)
{
    if (piece.isNull())
        return;
    QPainter painter(layer);
    // Replaces the pixels, transparent ones included, instead of blending them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(bounds.topLeft(), piece);
}

} // namespace

bool RecoveryReading::hasMarks() const
{
    return !importantPiece.isNull() || !unimportantPiece.isNull();
}

std::optional<MarkLayers> RecoveryReading::marksFor(const QSize &imageSize) const
{
    if (status != Read || imageSize != size)
        return std::nullopt;
    MarkLayers marks = MarkLayers::empty(size);
    // Layers that could not be allocated cannot be painted on.
    if (marks.important.isNull() || marks.unimportant.isNull())
        return std::nullopt;
    paintPiece(&marks.important, importantPiece, importantBounds);
    paintPiece(&marks.unimportant, unimportantPiece, unimportantBounds);
    // Bounds without a piece would claim marks on an empty layer.
    marks.importantBounds = importantPiece.isNull() ? QRect() : importantBounds;
    marks.unimportantBounds = unimportantPiece.isNull() ? QRect() : unimportantBounds;
    return marks;
}

void RecoveryReading::setPiece(bool important, const QImage &piece, const QRect &bounds)
{
    (important ? importantPiece : unimportantPiece) = piece;
    (important ? importantBounds : unimportantBounds) = bounds;
}
