#ifndef ABSTRACTLASSOTOOL_H
#define ABSTRACTLASSOTOOL_H

#include "abstracttool.h"

#include <QPen>
#include <QPolygon>

// What the free-hand and the polygonal lasso share: an outline in image
// pixels, drawn dashed at about two screen pixels whatever the zoom, and
// filled into the current layer as one LassoCommand when it is complete.
class AbstractLassoTool : public AbstractTool
{
    Q_OBJECT

public:
    explicit AbstractLassoTool(ScribbleArea *canvas);

public slots:
    // Forgets the outline in progress and its drawing on screen.
    void dropUnfinished() override;

protected:
    QPoint imagePoint(QMouseEvent *event) const;
    QPen outlinePen() const;
    // Repaints the screen over an image rectangle and the outline pen's
    // reach around it.
    void repaintArea(const QRect &rect) const;
    // Pushes the outline as one undo step and ends it. drawnArea is the image
    // rectangle of everything the tool drew on screen, which the command's own
    // repaint of the outline's bounding box does not all cover.
    void fillOutline(const QRect &drawnArea);

    bool drawing;
    QPolygon outline;

private:
    int penWidth() const;
};

#endif
