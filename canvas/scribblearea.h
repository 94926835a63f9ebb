#ifndef SCRIBBLEAREA_H
#define SCRIBBLEAREA_H

#include "imageviewer.h"
#include "marklayers.h"

#include <QRect>
#include <QRgb>

class AbstractTool;
class QUndoCommand;
class QUndoStack;

// The image viewer with the mask: an important and an unimportant layer of
// the image's size, each with the bounds of its marks. Mouse and key events
// go to the active tool; every mask edit is a command on the undo stack.
//
// Layers are ARGB32; a pixel holds 0 (unmarked), unimportantColor (only in
// the unimportant layer) or importantColor (only in the important layer).
// Bounds are inclusive image rectangles enclosing all marks of their layer,
// null when the layer is empty.
class ScribbleArea : public ImageViewer
{
    Q_OBJECT

public:
    static constexpr QRgb unimportantColor = MarkLayers::unimportantColor;
    static constexpr QRgb importantColor = MarkLayers::importantColor;
    // How strongly the marks and the tools show over the image.
    static constexpr qreal markOpacity = 0.6;

    // Which layer the tools work on (setImportance) and which layer a call
    // below means; any value but Unimportant means the important layer.
    enum Importance { Unimportant = 0, Important = 1 };
    // Whether the marker paints or erases (setEraserMode).
    enum EraserMode { Painting = 0, Erasing = 1 };

    explicit ScribbleArea(QWidget *parent = nullptr);
    ~ScribbleArea() override;

    // For the main window.
    void setTool(AbstractTool *tool);
    AbstractTool *tool() const;
    // Unimportant or Important choose the colour as well; other values
    // leave it as it is.
    void setImportance(int importance);
    void setEraserMode(int eraserMode);
    void setZoomFactor(float zoomFactor) override;
    // A new document: fresh empty layers and an empty history.
    void setImage(QImage *image) override;
    // A resize result or its undo/redo: fresh empty layers, history kept.
    void replaceImage(QImage *image);
    QUndoStack *undoStack() const;
    bool hasMarks() const;

    // What the tools and commands may do; the resize reads the layers and
    // bounds too.
    int importance() const;
    QRgb markColor() const;
    bool isErasing() const;
    QImage *layer(int importance) const;
    QRect bounds(int importance) const;
    void setBounds(int importance, const QRect &bounds);
    // Bookkeeping after a command has painted its edit into a layer: rect is
    // the edit rectangle, already clamped to the image; tighten after erasing.
    void commitEdit(int importance, const QRect &rect, bool tighten);
    // Records a finished edit as one undo step; the stack takes it.
    void pushEdit(QUndoCommand *command);
    // Repaints the widget area showing an image rectangle, whole pixels included.
    void updateImageRect(const QRect &rect);
    // Every mask command calls this before it changes a layer (an image
    // change goes through replaceImage instead): a stroke in progress was
    // begun on what is about to change, and the marker drops it first,
    // live marks and all, so that an undo or redo finds the layer as the
    // history left it.
    void prepareMaskChange();

public slots:
    void clearMask();

signals:
    void maskChanged(bool hasMarks);
    void ensureVisible(QPoint pos, QPoint globalPos);
    void zoomToFit();
    // Before the image is replaced (a new document, a resize, its undo or
    // redo) or closed, while the old layers are still there.
    void imageAboutToChange();
    // Before a mask command changes a layer: see prepareMaskChange.
    void maskAboutToChange();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Hands a pointer event over the image to the active tool.
    void passToTool(void (AbstractTool::*handle)(QMouseEvent *), QMouseEvent *event);
    void createLayers();
    void updateCursor();
    QRect tightBounds(QImage *layer, const QRect &rect);
    void removeOverlap(const QRect &rect);
    void emitMaskChanged();

    QRgb currentMarkColor;
    int eraserMode;
    int currentImportance;
    QRect unimportantBounds;
    QRect importantBounds;
    AbstractTool *activeTool;
    QUndoStack *history;
    QImage *unimportantLayer;
    QImage *importantLayer;
};

#endif
