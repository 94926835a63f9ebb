#ifndef LASSOCOMMAND_H
#define LASSOCOMMAND_H

#include "maskchangecommand.h"

#include <QPolygon>
#include <QRgb>

// One filled lasso or polygon. Areas a self-crossing outline encloses an even
// number of times stay unfilled; the outline's own pixels are always marked.
class LassoCommand : public MaskChangeCommand
{
public:
    LassoCommand(ScribbleArea *canvas, const QPolygon &outline);

    void redo() override;

private:
    QPolygon polygon;
    QRgb markValue;
};

#endif
