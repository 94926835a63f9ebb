#include "maskchangecommand.h"

#include "rawimage.h"
#include "scribblearea.h"

#include <QPainter>

#include <cstring>

MaskChangeCommand::MaskChangeCommand(ScribbleArea *canvas)
    : canvas(canvas)
    , importance(canvas->importance)
    , eraserMode(canvas->eraserMode)
    // Shared, not copied: painting the layer detaches it, so the snapshot
    // keeps the old pixels, and a lasso, which never paints before
    // setEditRect, copies nothing at all.
    , snapshot(*layer())
{
}

MaskChangeCommand::~MaskChangeCommand() = default;

QImage *MaskChangeCommand::layer() const
{
    return importance ? canvas->importantLayer : canvas->unimportantLayer;
}

void MaskChangeCommand::beginPainting(QPainter &painter) const
{
    painter.begin(layer());
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (eraserMode == 1)
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
}

void MaskChangeCommand::setEditRect(const QRect &rect)
{
    editRect = rect;
    canvas->clampToImage(editRect);
    // An outline left over from a larger image can lie wholly outside this
    // one; its inverted rectangle would stretch the bounds past the image.
    if (!editRect.isValid())
        editRect = QRect();
    previousBounds = importance ? canvas->importantBounds : canvas->unimportantBounds;
    // The bounds enclose every mark, so only their overlap can hold any. A
    // snapshot of a layer of another size (taken before the image was
    // replaced) says nothing about this one and must not be read.
    if (snapshot.size() == layer()->size() && editRect.intersects(previousBounds)
            && hasMarks(editRect & previousBounds))
        savedPixels = savePngPiece(snapshot, editRect);
    snapshot = QImage();
}

void MaskChangeCommand::restoreSnapshot(const QRect &rect)
{
    QImage *target = layer();
    if (snapshot.size() != target->size())
        return;
    QPainter painter(target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect area = rect & target->rect();
    painter.drawImage(area.topLeft(), snapshot, area);
}

bool MaskChangeCommand::hasMarks(const QRect &rect) const
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(snapshot.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (line[x])
                return true;
        }
    }
    return false;
}

void MaskChangeCommand::redo()
{
    if (importance)
        canvas->commitImportantEdit(editRect, eraserMode == 1);
    else
        canvas->commitUnimportantEdit(editRect, eraserMode == 1);
    canvas->updateImageRect(editRect);
    QUndoCommand::redo();
}

void MaskChangeCommand::undo()
{
    canvas->prepareMaskChange();
    QImage *target = layer();
    if (savedPixels) {
        restorePngPiece(*savedPixels, target, editRect.topLeft());
    } else {
        // Nothing saved: the layer had no marks here before the edit.
        const QRect area = editRect & target->rect();
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::memset(target->scanLine(y) + area.left() * sizeof(QRgb), 0, area.width() * sizeof(QRgb));
    }
    if (importance)
        canvas->setImportantBounds(previousBounds);
    else
        canvas->setUnimportantBounds(previousBounds);
    canvas->updateImageRect(editRect);
    QUndoCommand::undo();
}
