#ifndef TOOLDRIVER_H
#define TOOLDRIVER_H

// Drives the marking tools of a real main window with mouse and key events
// that take the platform's way in, and reads back the layers and what the
// window shows. Shared by the tool tests.

#include "sliderspinbox.h"
#include "windowfixture.h"

#include <QAction>
#include <QScreen>
#include <QtTest>
#include <QWindow>

#include <cmath>

enum class Tool { Marker, Eraser, Lasso, Polygon };
Q_DECLARE_METATYPE(Tool)

inline QAction *toolAction(MainWindow *window, Tool tool)
{
    switch (tool) {
    case Tool::Marker:
        return inside(window).markerAct();
    case Tool::Eraser:
        return inside(window).eraserAct();
    case Tool::Lasso:
        return inside(window).lassoAct();
    case Tool::Polygon:
        return inside(window).polygonalLassoAct();
    }
    return nullptr;
}

inline bool marked(const QImage *layer, const QPoint &pixel)
{
    return layer->pixel(pixel) != 0;
}

// The smallest rectangle holding every mark, or one at (-1, -1) when a mark
// has another colour than the layer's.
inline QRect markedBox(const QImage &layer, QRgb colour, int *count = nullptr)
{
    QRect box;
    int found = 0;
    for (int y = 0; y < layer.height(); ++y) {
        for (int x = 0; x < layer.width(); ++x) {
            const QRgb value = layer.pixel(x, y);
            if (!value)
                continue;
            if (value != colour)
                return QRect(-1, -1, 1, 1);
            box |= QRect(x, y, 1, 1);
            ++found;
        }
    }
    if (count)
        *count = found;
    return box;
}

inline bool isClear(const QImage &layer)
{
    for (int y = 0; y < layer.height(); ++y) {
        for (int x = 0; x < layer.width(); ++x) {
            if (layer.pixel(x, y))
                return false;
        }
    }
    return true;
}

inline bool isDark(QRgb pixel)
{
    return qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel))) < 80;
}

inline bool isWhite(QRgb pixel)
{
    return qMin(qRed(pixel), qMin(qGreen(pixel), qBlue(pixel))) > 190;
}

// The zooms the tools are tried at. Tests use images and points four times
// larger at zoom 0.25 (scale()), where one screen pixel shows four image pixels.
inline void addZoomRows()
{
    QTest::addColumn<float>("zoom");
    QTest::newRow("zoom 1") << 1.0f;
    QTest::newRow("zoom 4") << 4.0f;
    QTest::newRow("zoom 0.25") << 0.25f;
}

inline int scale(float zoom)
{
    return zoom < 1.0f ? 4 : 1;
}

class ToolDriver : protected WindowFixture
{
protected:
    // A grey image loaded and shown at zoom.
    void showImage(int width, int height, float zoom);
    void choose(Tool tool);
    void chooseKind(bool important);
    void setMarkerSize(int size);
    // At zooms below 1 not every image pixel lies under a screen pixel:
    // the nearest one that does.
    QPoint snap(const QPoint &pixel) const;
    bool mouse(QTest::MouseAction action, Qt::MouseButton button, const QPoint &pixel,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    bool press(const QPoint &pixel, Qt::MouseButton button = Qt::LeftButton);
    bool release(const QPoint &pixel, Qt::MouseButton button = Qt::LeftButton);
    bool move(const QPoint &pixel, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    bool click(const QPoint &pixel);
    bool markArea(Tool tool, const QRect &area);
    void clickKey(int key);
    void pressKey(int key);
    void releaseKey(int key);
    // What the window shows of the canvas right now, without repainting it.
    QImage shown() const;
    QPoint onScreen(const QPoint &pixel) const;
    bool shownNear(const QImage &screen, const QPoint &pixel, int reach, bool (*test)(QRgb)) const;
    // Inside the image nothing dark (an outline) or white (a closing target) is shown.
    bool imageShownClean(const QImage &screen) const;
};

inline void ToolDriver::showImage(int width, int height, float zoom)
{
    auto *image = new QImage(width, height, QImage::Format_RGB32);
    image->fill(qRgb(128, 128, 128));
    // As after loading a file: the marker in Important mode.
    inside(window).installImage(image);
    canvas->setZoomFactor(zoom);
    QCOMPARE(canvas->zoomFactor(), zoom);
}

inline void ToolDriver::choose(Tool tool)
{
    toolAction(window, tool)->trigger();
}

inline void ToolDriver::chooseKind(bool important)
{
    (important ? inside(window).importantAct() : inside(window).unimportantAct())->trigger();
}

inline void ToolDriver::setMarkerSize(int size)
{
    inside(window).markerSizeBox()->setValue(size);
}

inline QPoint ToolDriver::snap(const QPoint &pixel) const
{
    if (canvas->zoomFactor() >= 1.0f)
        return pixel;
    return canvas->mapToImage(canvas->mapFromImage(pixel) + QPoint(1, 1));
}

inline bool ToolDriver::mouse(QTest::MouseAction action, Qt::MouseButton button, const QPoint &pixel,
                              Qt::KeyboardModifiers modifiers)
{
    // Tool changes show and hide a toolbar; let the canvas settle first.
    QCoreApplication::processEvents();
    const QPoint corner = canvas->mapFromImage(pixel);
    const int reach = int(std::ceil(canvas->zoomFactor())) + 1;
    for (int dy = -1; dy <= reach; ++dy) {
        for (int dx = -1; dx <= reach; ++dx) {
            const QPoint pos = corner + QPoint(dx, dy);
            if (canvas->mapToImage(pos) == pixel) {
                QTest::mouseEvent(action, window->windowHandle(), button, modifiers,
                                  canvas->mapTo(window, pos));
                return true;
            }
        }
    }
    qWarning("No screen pixel shows image pixel %d,%d", pixel.x(), pixel.y());
    return false;
}

inline bool ToolDriver::press(const QPoint &pixel, Qt::MouseButton button)
{
    return mouse(QTest::MousePress, button, pixel);
}

inline bool ToolDriver::release(const QPoint &pixel, Qt::MouseButton button)
{
    return mouse(QTest::MouseRelease, button, pixel);
}

inline bool ToolDriver::move(const QPoint &pixel, Qt::KeyboardModifiers modifiers)
{
    return mouse(QTest::MouseMove, Qt::NoButton, pixel, modifiers);
}

inline bool ToolDriver::click(const QPoint &pixel)
{
    return mouse(QTest::MouseClick, Qt::LeftButton, pixel);
}

// Marks roughly the given rectangle with the tool; the marker paints a
// capsule of the rectangle's height along its middle.
inline bool ToolDriver::markArea(Tool tool, const QRect &area)
{
    choose(tool);
    switch (tool) {
    case Tool::Marker:
    case Tool::Eraser: {
        const int size = area.height();
        setMarkerSize(size);
        const QPoint from(area.left() + size / 2, area.center().y());
        const QPoint to(area.right() - size / 2, area.center().y());
        return press(from) && move(to) && release(to);
    }
    case Tool::Lasso:
        return press(area.topLeft()) && move(area.topRight()) && move(area.bottomRight())
                && move(area.bottomLeft()) && release(area.bottomLeft());
    case Tool::Polygon:
        return click(area.topLeft()) && click(area.topRight()) && click(area.bottomRight())
                && click(area.bottomLeft()) && click(area.topLeft());
    }
    return false;
}

// Keys go where the user's keys go: to the focus widget of the active window.
inline void ToolDriver::clickKey(int key)
{
    QTest::keyClick(window->windowHandle(), Qt::Key(key));
}

inline void ToolDriver::pressKey(int key)
{
    QTest::keyPress(window->windowHandle(), Qt::Key(key));
}

inline void ToolDriver::releaseKey(int key)
{
    QTest::keyRelease(window->windowHandle(), Qt::Key(key));
}

inline QImage ToolDriver::shown() const
{
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

inline QPoint ToolDriver::onScreen(const QPoint &pixel) const
{
    const int half = int(canvas->zoomFactor() / 2);
    return canvas->mapTo(window, canvas->mapFromImage(pixel) + QPoint(half, half));
}

inline bool ToolDriver::shownNear(const QImage &screen, const QPoint &pixel, int reach,
                                  bool (*test)(QRgb)) const
{
    const QPoint centre = onScreen(pixel);
    for (int y = centre.y() - reach; y <= centre.y() + reach; ++y) {
        for (int x = centre.x() - reach; x <= centre.x() + reach; ++x) {
            if (test(screen.pixel(x, y)))
                return true;
        }
    }
    return false;
}

inline bool ToolDriver::imageShownClean(const QImage &screen) const
{
    const QImage *image = canvas->image();
    const QSize size(int(image->width() * canvas->zoomFactor()), int(image->height() * canvas->zoomFactor()));
    const QRect area = QRect(canvas->mapTo(window, canvas->mapFromImage(QPoint(0, 0))), size)
            .adjusted(1, 1, -1, -1);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isDark(screen.pixel(x, y)) || isWhite(screen.pixel(x, y)))
                return false;
        }
    }
    return true;
}

#endif
