#ifndef MARKERCOMMAND_H
#define MARKERCOMMAND_H

#include "maskchangecommand.h"

#include <QPoint>
#include <QRgb>
#include <QVector>

// One marker stroke. Made at the press, so that the layer is captured before
// the stroke is painted live; the marker fills in the points and the width,
// calls setEditRect and pushes it at the release.
class MarkerCommand : public MaskChangeCommand
{
public:
    explicit MarkerCommand(ScribbleArea *canvas);

    void redo() override;

    QVector<QPoint> strokePolyline;
    QRgb markValue;
    int strokeWidth = 1;
};

#endif
