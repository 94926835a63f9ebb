#ifndef WINDOWFIXTURE_H
#define WINDOWFIXTURE_H

// The main window as the window tests use it: a new one for each test,
// kept when the user closes it so that the test can still read it, and
// deleted after the test.

#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "scribblearea.h"
#include "welcomedlg.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

class WindowFixture
{
protected:
    void openWindow();
    // On screen, without the welcome screen in front of it.
    void showWindow();
    // Shown and active, so that keys and the mouse reach it as the user's do.
    void activateWindow();
    void closeWindow();
    // The picture written as name into folder and opened the way the user
    // opens a file.
    void loadPicture(const QImage &picture, const QString &name = QStringLiteral("picture.png"));
    // A grey picture of the given size handed to the canvas directly, at zoom 1.
    void giveImage(int width, int height);

    QTemporaryDir folder;
    MainWindow *window = nullptr;
    ScribbleArea *canvas = nullptr;
};

inline void WindowFixture::openWindow()
{
    window = new MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    canvas = inside(window).canvas();
}

inline void WindowFixture::showWindow()
{
    inside(window).welcomeDlg()->setShowOnStartup(false);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

inline void WindowFixture::activateWindow()
{
    showWindow();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

inline void WindowFixture::closeWindow()
{
    delete window;
    window = nullptr;
    canvas = nullptr;
}

inline void WindowFixture::loadPicture(const QImage &picture, const QString &name)
{
    const QString path = folder.filePath(name);
    QVERIFY(picture.save(path));
    window->loadFile(path);
    QVERIFY(canvas->image());
}

inline void WindowFixture::giveImage(int width, int height)
{
    auto *image = new QImage(width, height, QImage::Format_RGB32);
    image->fill(Qt::gray);
    canvas->setImage(image);
    canvas->setZoomFactor(1.0f);
    inside(window).updateActions();
}

#endif
