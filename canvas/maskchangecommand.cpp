#include "maskchangecommand.h"

#include "rawimage.h"
#include "scribblearea.h"
#include "strokepainting.h"

#include <QPainter>

#include <cstring>

MaskChangeCommand::MaskChangeCommand(ScribbleArea *canvas)
    : canvas(canvas)
    , importance(canvas->importance())
    , erasing(canvas->isErasing())
    // Shared, not copied: painting the layer detaches it, so the snapshot
    // keeps the old pixels, and a lasso, which never paints before
    // setEditRect, copies nothing at all.
    , snapshot(*layer())
{
}

MaskChangeCommand::~MaskChangeCommand() = default;

QImage *MaskChangeCommand::layer() const
{
    return canvas->layer(importance);
}

void MaskChangeCommand::beginPainting(QPainter &painter) const
{
    beginLayerPainting(painter, layer(), erasing);
}

void MaskChangeCommand::setEditRect(const QRect &rect)
{
    editRect = rect;
    canvas->clampToImage(editRect);
    // An outline left over from a larger image can lie wholly outside this
    // one; its inverted rectangle would stretch the bounds past the image.
    if (!editRect.isValid())
        editRect = QRect();
    previousBounds = canvas->bounds(importance);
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
    canvas->commitEdit(importance, editRect, erasing);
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
    canvas->setBounds(importance, previousBounds);
    canvas->updateImageRect(editRect);
    QUndoCommand::undo();
}
