/*
 * Drives a real main window through its test accessors and checks what a user would meet: action
 * texts and shortcuts, menus, toolbars, drawn colours, dropped files and key presses. Each test
 * case gets a fresh window from init(), which the fixture takes down again in cleanup(), so cases
 * share no window state. Tables of rows feed the data-driven tests, which look objects up by name
 * because the window does not exist yet when the rows are built. Tests that read visibility,
 * pixels or keys must first show the window and wait for it. Application-wide settings such as the
 * style sheet and translator outlive a window, so the tests that set them also reset them.
 */
#include "testsupport.h"
#include "windowfixture.h"

#include "application.h"
#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "modalanswer.h"
#include "scribblearea.h"
#include "sliderspinbox.h"
#include "welcomedlg.h"

#include <QAction>
#include <QLabel>
#include <QUndoStack>
#include <QMenuBar>
#include <QFileDialog>
#include <QFileOpenEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "standardkeys.h"
#include "storedsettings.h"

#include <QTranslator>
#include "stylesheet.h"

// The main window frame: actions, menus, toolbars, status bar, drops.
class MainWindowFrameTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every data row, not just around every test
    // function, so a row that gives the window an image cannot affect the next row.
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one of the same name ending in _data, so the two must be
    // renamed together.
    void actionTable_data();
    void actionTable();
    void undoRedoFollowStack();
    void menus();
    void toolBars();
    void toolButtonNames_data();
    void toolButtonNames();
    void imageStates();
    void disabledIconIsGrey();
    void styleSheetPaintsPanels();
    void drops_data();
    void drops();
    void dropOpensFirstLocalFile();
    void fileOpenEventLoads();
    void markerSizeControl();
    void minimumSize();
    void saveAsKey();
    void readmeKeysOnEveryDesktop_data();
    void readmeKeysOnEveryDesktop();
    void redoKeys_data();
    void redoKeys();
    void toolBarActionsReachable_data();
    void toolBarActionsReachable();

private:
    QAction *action(const QString &name) const;

};

void MainWindowFrameTest::init()
{
    openWindow();
}

void MainWindowFrameTest::cleanup()
{
    closeWindow();
}

// Turns the name in a data row into the live action of the current window. The map is rebuilt on
// each call because the window, and so every pointer in it, is replaced between rows. An unknown
// name gives nullptr, which actionTable() catches with QVERIFY; a new row in the table needs an
// entry here as well.
QAction *MainWindowFrameTest::action(const QString &name) const
{
    const QMap<QString, QAction *> actions = {
        {"openAct", inside(window).openAct()}, {"saveAct", inside(window).saveAct()},
        {"saveAsAct", inside(window).saveAsAct()}, {"closeAct", inside(window).closeAct()},
        {"saveMarksAct", inside(window).saveMarksAct()}, {"loadMarksAct", inside(window).loadMarksAct()},
        {"exitAct", inside(window).exitAct()}, {"copyAct", inside(window).copyAct()},
        {"pasteAct", inside(window).pasteAct()}, {"clearRecentFilesAct", inside(window).clearRecentFilesAct()},
        {"undoAct", inside(window).undoAct()}, {"redoAct", inside(window).redoAct()},
        {"preferencesAct", inside(window).preferencesAct()},
        {"clearSelectionAct", inside(window).clearSelectionAct()}, {"resizeAct", inside(window).resizeAct()},
        {"removeAct", inside(window).removeAct()},
        {"zoomInAct", inside(window).zoomInAct()}, {"normalSizeAct", inside(window).normalSizeAct()},
        {"zoomOutAct", inside(window).zoomOutAct()}, {"zoomToFitAct", inside(window).zoomToFitAct()},
        {"aboutAct", inside(window).aboutAct()}, {"helpAct", inside(window).helpAct()},
        {"welcomeAct", inside(window).welcomeAct()}, {"eraserAct", inside(window).eraserAct()},
        {"unimportantAct", inside(window).unimportantAct()}, {"importantAct", inside(window).importantAct()},
        {"markerAct", inside(window).markerAct()}, {"lassoAct", inside(window).lassoAct()},
        {"polygonalLassoAct", inside(window).polygonalLassoAct()}};
    return actions.value(name);
}

// Each row describes one action in two states: "enabled" is for a window without an image,
// "enabledWithImage" for the same window after an image is given. The remaining columns are
// compared once, before the image.
void MainWindowFrameTest::actionTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("statusTip");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("enabledWithImage");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("hasIcon");

    // Gives the first binding the platform has for a key. Where it has none, value(0) yields an
    // empty QKeySequence, which equals the shortcut of an action that has no key, so the row still
    // holds there.
    auto standard = [](QKeySequence::StandardKey key) {
        return QKeySequence::keyBindings(key).value(0);
    };
    QTest::newRow("open") << "openAct" << "&Open..." << "Open an existing file"
                          << standard(QKeySequence::Open) << true << true << false << true;
    QTest::newRow("save") << "saveAct" << "&Save" << "Save the image"
                          << standard(QKeySequence::Save) << false << true << false << false;
    // Where the platform has no standard Save As key, the one the README names.
    const QKeySequence saveAsKey = QKeySequence::keyBindings(QKeySequence::SaveAs).isEmpty()
        ? QKeySequence("Ctrl+Shift+S") : standard(QKeySequence::SaveAs);
    QTest::newRow("saveAs") << "saveAsAct" << "Save &As..." << "Save the image under a new name"
                            << saveAsKey << false << true << false << true;
    QTest::newRow("saveMarks") << "saveMarksAct" << "Save &Marks..." << "Save the marks in a file"
                               << QKeySequence() << false << true << false << false;
    QTest::newRow("loadMarks") << "loadMarksAct" << "&Load Marks..." << "Load marks from a file"
                               << QKeySequence() << false << true << false << false;
    QTest::newRow("close") << "closeAct" << "&Close" << "Close this image"
                           << standard(QKeySequence::Close) << false << true << false << false;
    QTest::newRow("exit") << "exitAct" << "E&xit" << "Exit the application"
                          << standard(QKeySequence::Quit) << true << true << false << false;
    QTest::newRow("copy") << "copyAct" << "&Copy to Clipboard" << "Copy image to clipboard"
                          << standard(QKeySequence::Copy) << false << true << false << false;
    QTest::newRow("paste") << "pasteAct" << "&Paste from Clipboard" << "Load the image from clipboard"
                           << standard(QKeySequence::Paste) << true << true << false << false;
    // Undo and redo stay disabled even with an image, as both follow the undo stack and a newly
    // given image leaves nothing on it. undoRedoFollowStack() covers the enabled state.
    QTest::newRow("undo") << "undoAct" << "&Undo" << "Undo the last action"
                          << standard(QKeySequence::Undo) << false << false << false << true;
    QTest::newRow("redo") << "redoAct" << "&Redo" << "Redo the previously undone action"
                          << standard(QKeySequence::Redo) << false << false << false << true;
    // The key comes from standardKeys(), not from the lambda above. That function puts the
    // desktop's own keys first, so value(0) is the desktop's key wherever it has one.
    QTest::newRow("preferences") << "preferencesAct" << "Pr&eferences"
                                 << "Changes the general program settings"
                                 << standardKeys(QKeySequence::Preferences).value(0) << true << true << false << true;
    // Disabled in both states, because an image alone brings no selection to clear.
    QTest::newRow("clearSelection") << "clearSelectionAct" << "C&lear Selection" << "Clear Selection"
                                    << QKeySequence() << false << false << false << true;
    QTest::newRow("resize") << "resizeAct" << "Re&size" << "Resize"
                            << QKeySequence("Ctrl+E") << false << true << false << true;
    // Enabled only once something is marked UnImportant.
    QTest::newRow("remove") << "removeAct" << "Remove &Marked"
                            << "Carve away everything marked UnImportant" << standard(QKeySequence::Delete) << false
                            << false << false << true;
    QTest::newRow("zoomIn") << "zoomInAct" << "Zoom &In" << "Zoom In"
                            << standard(QKeySequence::ZoomIn) << false << true << false << true;
    QTest::newRow("normalSize") << "normalSizeAct" << "&Normal View" << "Normal View"
                                << QKeySequence("Ctrl+0") << false << true << false << true;
    QTest::newRow("zoomOut") << "zoomOutAct" << "Zoom &Out" << "Zoom Out"
                             << standard(QKeySequence::ZoomOut) << false << true << false << true;
    QTest::newRow("zoomToFit") << "zoomToFitAct" << "Zoom to &Fit" << "Zoom to Fit"
                               << QKeySequence("Ctrl+Shift+J") << false << true << false << true;
    QTest::newRow("about") << "aboutAct" << "&About" << "Show the application's About box"
                           << QKeySequence() << true << true << false << true;
    QTest::newRow("help") << "helpAct" << "&Help" << "Show the application's Help"
                          << standard(QKeySequence::HelpContents) << true << true << false << true;
    // The space at the end of the status tip is part of the expected text; the comparison is
    // exact.
    QTest::newRow("welcome") << "welcomeAct" << "&Welcome" << "Show the application's Welcome "
                             << QKeySequence() << true << true << false << false;
    // The marking tools are enabled even without an image. What keeps them out of reach then is
    // that their toolbars are hidden, which imageStates() checks.
    QTest::newRow("eraser") << "eraserAct" << "Eraser" << "Erase markings"
                            << QKeySequence() << true << true << true << true;
    QTest::newRow("unimportant") << "unimportantAct" << "UnImportant" << "Mark Unimportant features"
                                 << QKeySequence() << true << true << true << true;
    QTest::newRow("important") << "importantAct" << "Important" << "Mark Important features"
                               << QKeySequence() << true << true << true << true;
    QTest::newRow("marker") << "markerAct" << "Marker" << "Paint over object you want to select"
                            << QKeySequence() << true << true << true << true;
    QTest::newRow("lasso") << "lassoAct" << "Lasso" << "Creates free-hand selection"
                           << QKeySequence() << true << true << true << true;
    QTest::newRow("polygon") << "polygonalLassoAct" << "Polygonal Lasso" << "Creates polygonal selection."
                             << QKeySequence() << true << true << true << true;
}

// Checks one action before and after the window has an image. The order matters: the first
// isEnabled() comparison is only meaningful while no image has been given.
void MainWindowFrameTest::actionTable()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, statusTip);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, enabled);
    QFETCH(bool, enabledWithImage);
    QFETCH(bool, checkable);
    QFETCH(bool, hasIcon);

    QAction *act = action(name);
    QVERIFY(act);
    QCOMPARE(act->text(), text);
    QCOMPARE(act->statusTip(), statusTip);
    QCOMPARE(act->shortcut(), shortcut);
    QCOMPARE(act->isEnabled(), enabled);
    QCOMPARE(act->isCheckable(), checkable);
    QCOMPARE(!act->icon().isNull(), hasIcon);

    // The size is arbitrary for this test; only the presence of an image changes the enabled state
    // being compared.
    giveImage(200, 100);
    QCOMPARE(act->isEnabled(), enabledWithImage);
}

// Works on the canvas's stack directly, without any real edit. Pushing a command runs it and hands
// its ownership to the stack, so undo becomes available; undoing it moves availability to redo.
void MainWindowFrameTest::undoRedoFollowStack()
{
    QUndoStack *stack = inside(window).canvas()->undoStack();
    stack->push(new QUndoCommand);
    QVERIFY(inside(window).undoAct()->isEnabled());
    // The command was made without a text, so the action must show its bare label, with no command
    // name or stray space after it.
    QCOMPARE(inside(window).undoAct()->text(), QString("&Undo"));
    stack->undo();
    QVERIFY(!inside(window).undoAct()->isEnabled());
    QVERIFY(inside(window).redoAct()->isEnabled());
    QCOMPARE(inside(window).redoAct()->text(), QString("&Redo"));
}

// Compares whole menus as ordered lists, so an entry that is added, moved or renamed anywhere
// fails here. Separators are written as "-" to pin the grouping too.
void MainWindowFrameTest::menus()
{
    QStringList titles;
    for (QAction *entry : window->menuBar()->actions())
        titles << (entry->isSeparator() ? QString("-") : entry->text());
    QCOMPARE(titles, QStringList({"&File", "&Edit", "&View", "-", "&Help"}));

    // Lists a menu's entries as the user sees them: hidden actions are left out, but a separator
    // is listed without regard to its visibility.
    auto texts = [](QMenu *menu) {
        QStringList result;
        for (QAction *entry : menu->actions()) {
            if (entry->isSeparator())
                result << "-";
            else if (entry->isVisible())
                result << entry->text();
        }
        return result;
    };
    QCOMPARE(texts(inside(window).fileMenu()),
             QStringList({"&Open...", "&Save", "Save &As...", "Save &Marks...", "&Load Marks...", "-",
                          "&Recent Files", "-", "&Close", "E&xit"}));
    QCOMPARE(texts(inside(window).editMenu()),
             QStringList({"&Undo", "&Redo", "-", "&Copy to Clipboard", "&Paste from Clipboard", "-",
                          "C&lear Selection", "Re&size", "Remove &Marked", "Mark &Faces", "Pr&eferences"}));
    QCOMPARE(texts(inside(window).viewMenu()),
             QStringList({"Zoom &In", "Zoom &Out", "&Normal View", "Zoom to &Fit"}));
    QCOMPARE(texts(inside(window).helpMenu()), QStringList({"&About", "&Welcome", "&Help"}));
    // Unlike texts(), this counts every action in the menu, hidden entries and separators
    // included, so it stays 7 while there are no recent files to show.
    QCOMPARE(inside(window).recentFilesMenu()->actions().size(), 7);
    QVERIFY(!inside(window).clearRecentFilesAct()->isEnabled());
}

void MainWindowFrameTest::toolBars()
{
    // This list and the titles below are matched by index, so a toolbar must be added at the same
    // position in both.
    const QList<QToolBar *> top = {inside(window).fileToolBar(), inside(window).editToolBar(), inside(window).viewToolBar(),
                                   inside(window).resizeToolBar(), inside(window).helpToolBar(), inside(window).markerToolBar()};
    const QStringList titles = {"File", "Edit", "View", "Resize", "Help", "Marker"};
    // A temporary toolbar supplies the style's default icon size, so the expected size follows the
    // platform the test runs on.
    const int defaultWidth = QToolBar().iconSize().width();
    // Rounds the default width up to a multiple of 8, then adds one more step of 8. A default of
    // 20 gives 8 * (27 / 8) + 8 = 8 * 3 + 8 = 32, and 24 also gives 32, because the integer
    // division leaves an exact multiple unchanged.
    const int side = 8 * ((defaultWidth + 7) / 8) + 8;
    for (int i = 0; i < top.size(); ++i) {
        QCOMPARE(top[i]->windowTitle(), titles[i]);
        QCOMPARE(window->toolBarArea(top[i]), Qt::TopToolBarArea);
        QVERIFY(!top[i]->isMovable());
        // The marker toolbar is held to the title, area and movability checks but not to this icon
        // size.
        if (top[i] != inside(window).markerToolBar())
            QCOMPARE(top[i]->iconSize(), QSize(side, side));
    }
    QCOMPARE(window->toolBarArea(inside(window).toolsToolBar()), Qt::LeftToolBarArea);
    QCOMPARE(window->toolBarArea(inside(window).maskToolBar()), Qt::LeftToolBarArea);
    QCOMPARE(inside(window).resizeToolBar()->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(window->contextMenuPolicy(), Qt::NoContextMenu);
}

// The object names do not follow the action texts: maskBtn carries "Important", donorBtn
// "UnImportant" and inpaintBtn "Re&size". The rows pin these pairings, so swapping the actions of
// two buttons shows up.
void MainWindowFrameTest::toolButtonNames_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("actionText");
    QTest::newRow("marker") << "markerBtn" << "Marker";
    QTest::newRow("lasso") << "lassoBtn" << "Lasso";
    QTest::newRow("polygon") << "polygonalLassoBtn" << "Polygonal Lasso";
    QTest::newRow("eraser") << "eraserBtn" << "Eraser";
    QTest::newRow("important") << "maskBtn" << "Important";
    QTest::newRow("unimportant") << "donorBtn" << "UnImportant";
    QTest::newRow("resize") << "inpaintBtn" << "Re&size";
    QTest::newRow("remove") << "removeBtn" << "Remove &Marked";
}

void MainWindowFrameTest::toolButtonNames()
{
    QFETCH(QString, objectName);
    QFETCH(QString, actionText);
    // findChild() searches the whole tree under the window, so the test does not depend on which
    // toolbar holds the button.
    auto *button = window->findChild<QToolButton *>(objectName);
    QVERIFY(button);
    QCOMPARE(button->defaultAction()->text(), actionText);
}

// Walks one window through three states: freshly opened, with an image, and with the image taken
// away. The first and last differ: the zoom label is visible at the start but hidden once an image
// has been removed.
void MainWindowFrameTest::imageStates()
{
    // isVisible() is false for every child of a window that is not shown, so without this the
    // negative checks would pass for the wrong reason.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(!inside(window).toolsToolBar()->isVisible());
    QVERIFY(!inside(window).maskToolBar()->isVisible());
    QVERIFY(!inside(window).markerToolBar()->isVisible());
    QVERIFY(inside(window).zoomLabel()->isVisible());

    giveImage(300, 200);
    QVERIFY(inside(window).toolsToolBar()->isVisible());
    QVERIFY(inside(window).maskToolBar()->isVisible());
    QVERIFY(inside(window).markerToolBar()->isVisible());
    QVERIFY(inside(window).zoomLabel()->isVisible());
    QVERIFY(inside(window).spareLabel()->isVisible());

    inside(window).canvas()->setImage(nullptr);
    // The test changes the canvas behind the window's back, so it asks for the refresh itself
    // before looking at toolbars, labels and actions.
    inside(window).updateActions();
    QVERIFY(!inside(window).toolsToolBar()->isVisible());
    QVERIFY(!inside(window).zoomLabel()->isVisible());
    QVERIFY(!inside(window).spareLabel()->isVisible());
    QVERIFY(!inside(window).resizeAct()->isEnabled());
    QCOMPARE(window->statusBar()->currentMessage(), QString("Ready"));
}

// Counts pixels that match the colour exactly, alpha included. Blended pixels along an icon's
// edges therefore count for neither grey nor white, which is why callers ask for more than 20
// matches and not for a full icon's worth.
static int countColour(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    }
    return count;
}

void MainWindowFrameTest::disabledIconIsGrey()
{
    // Read the button as the toolbar draws it, at the toolbar's icon size.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The widget is looked up once and reused below; it belongs to the toolbar and stays the same
    // when the action becomes enabled.
    QWidget *button = inside(window).viewToolBar()->widgetForAction(inside(window).zoomInAct());
    const QColor grey("#969696");
    const QColor white("#FFFFFF");
    QVERIFY(!inside(window).zoomInAct()->isEnabled());
    QImage drawn = button->grab().toImage();
    QVERIFY(countColour(drawn, grey) > 20);
    QCOMPARE(countColour(drawn, white), 0);

    // Giving an image enables Zoom In. The same button must then swap its colours completely:
    // white present, and not one grey pixel left over.
    giveImage(300, 200);
    QVERIFY(inside(window).zoomInAct()->isEnabled());
    drawn = button->grab().toImage();
    QVERIFY(countColour(drawn, white) > 20);
    QCOMPARE(countColour(drawn, grey), 0);
}

// Renders the whole window with the embedded style sheet and samples one pixel each from the menu
// bar and the status bar. Widget coordinates are used directly as image coordinates, which matches
// at a device pixel ratio of 1.
void MainWindowFrameTest::styleSheetPaintsPanels()
{
    qApp->setStyleSheet(embeddedStyleSheet());
    // The qualified call picks QWidget's own resize() whatever MainWindow declares under that
    // name.
    window->QWidget::resize(900, 600);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QImage grab = window->grab().toImage();
    const QRect menuBar = window->menuBar()->geometry();
    // Far right of the menu bar holds no item: only the panel colour.
    QCOMPARE(QColor(grab.pixel(menuBar.right() - 5, menuBar.center().y())), QColor("#2B2B2B"));
    const QRect status = window->statusBar()->geometry();
    QCOMPARE(QColor(grab.pixel(status.center().x(), status.center().y())), QColor("#2B2B2B"));
    // The style sheet belongs to the application, not to the window, so it would otherwise stay in
    // force for the tests that run after this one.
    qApp->setStyleSheet(QString());
}

void MainWindowFrameTest::drops_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("expectedTitle");

    QTest::newRow("no urls") << QList<QUrl>() << QString();
    QTest::newRow("remote url") << QList<QUrl>({QUrl("https://example.com/a.jpg")}) << QString();
}

// A drag is accepted on entry whatever it carries, and the decision falls at the drop. With plain
// text or a remote address the drop must leave the canvas without an image and the window's file
// path as the row expects.
void MainWindowFrameTest::drops()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, expectedTitle);

    // Both events only point to this data, so it has to live until the drop has been handled; the
    // events do not delete it.
    auto *data = new QMimeData;
    if (!urls.isEmpty())
        data->setUrls(urls);
    else
        data->setText("plain text");
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    QVERIFY(!inside(window).canvas()->image());
    QCOMPARE(window->windowFilePath(), expectedTitle);
    delete data;
}

// Drops two local files at once and expects just the first to be opened. The images differ in
// width so that the result tells which one was loaded.
void MainWindowFrameTest::dropOpensFirstLocalFile()
{
    QStringList paths;
    for (const char *name : {"first.png", "second.png"}) {
        // The list is still empty for the first file, so that one is 30 pixels wide and the second
        // 50.
        QImage image(paths.isEmpty() ? 30 : 50, 20, QImage::Format_RGB32);
        image.fill(Qt::darkRed);
        paths << folder.filePath(name);
        QVERIFY(image.save(paths.last()));
    }

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(paths[0]), QUrl::fromLocalFile(paths[1])});
    // A drop always follows the drag entering the window.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);

    QVERIFY(inside(window).canvas()->image());
    QCOMPARE(inside(window).canvas()->image()->width(), 30);
    // The expected path is canonical, because a temporary directory may be reached through a
    // symbolic link and the two spellings would then differ.
    QCOMPARE(window->windowFilePath(), QFileInfo(paths[0]).canonicalFilePath());
}

// Sends the event to the application object, which has to pass the file on to the window held in
// its mainWindow member. The test sets that member by hand, so it is also the test that clears it
// again.
void MainWindowFrameTest::fileOpenEventLoads()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("opened.png");
    QImage image(24, 12, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(path));

    // The cast succeeds only if the test program runs on the project's own Application class; a
    // plain QApplication would stop the test here.
    auto *application = qobject_cast<Application *>(qApp);
    QVERIFY(application);
    application->mainWindow = window;
    QFileOpenEvent event(path);
    QVERIFY(QCoreApplication::sendEvent(qApp, &event));
    application->mainWindow = nullptr;

    QVERIFY(inside(window).canvas()->image());
    QCOMPARE(inside(window).canvas()->image()->size(), QSize(24, 12));

    // A file-open event after the window has gone is dropped, not delivered
    // to a deleted window.
    auto *closed = new MainWindow;
    // The member is deliberately not reset after the delete, so the application itself has to
    // notice that the window is gone. The event must still be reported as handled.
    application->mainWindow = closed;
    delete closed;
    QFileOpenEvent late(path);
    QVERIFY(QCoreApplication::sendEvent(qApp, &late));
}

// The slider and the spin box are two views of one value. Each clamps to its own range, so unequal
// limits would let one show a size the other cannot.
void MainWindowFrameTest::markerSizeControl()
{
    SliderSpinBox *box = inside(window).markerSizeBox();
    QCOMPARE(box->slider->minimum(), 1);
    QCOMPARE(box->slider->maximum(), 500);
    QCOMPARE(box->spinBox->minimum(), 1);
    QCOMPARE(box->spinBox->maximum(), 500);
    QCOMPARE(box->label->text(), QString("Marker\nSize"));
}

// The width here is the narrowest one tried in toolBarActionsReachable_data(). If the minimum
// changes, the widths there should follow.
void MainWindowFrameTest::minimumSize()
{
    QCOMPARE(window->minimumSize(), QSize(900, 600));
}

// Presses the real key instead of triggering the action, so the shortcut's route through the
// window is tested as well.
void MainWindowFrameTest::saveAsKey()
{
    inside(window).welcomeDlg()->setShowOnStartup(false);
    window->show();
    // Shortcuts reach only an active window, so waiting for exposure, as the drawing tests do, is
    // not enough here.
    QVERIFY(QTest::qWaitForWindowActive(window));
    giveImage(300, 200);
    const QList<QKeySequence> standard = QKeySequence::keyBindings(QKeySequence::SaveAs);
    const QKeySequence key = standard.isEmpty() ? QKeySequence("Ctrl+Shift+S") : standard.first();

    QString caption;
    // The answer has to be arranged before the key is pressed, since a modal dialog holds up the
    // code that opens it until it is closed. The title is copied before reject(). If no dialog
    // appears, the caption stays empty and the last comparison fails.
    answerModal<QFileDialog>([&caption](QFileDialog *dialog) {
        caption = dialog->windowTitle();
        dialog->reject();
    });
    QTest::keySequence(window, key);
    QCOMPARE(caption, QString("Save As"));
}

// The keys the README's table names hold whatever the desktop's keyboard
// scheme: its own keys come first, the missing ones are added. The lists are
// Qt's standard keys under each scheme.
void MainWindowFrameTest::readmeKeysOnEveryDesktop_data()
{
    // The desktop's key list is part of the row, so one machine can check every keyboard scheme.
    // The key itself travels as an int and is cast back in the test.
    QTest::addColumn<int>("standard");
    QTest::addColumn<QList<QKeySequence>>("platform");
    QTest::addColumn<QList<QKeySequence>>("promised");
    const QKeySequence ctrlY("Ctrl+Y");
    const QKeySequence ctrlShiftZ("Ctrl+Shift+Z");
    const QKeySequence ctrlShiftS("Ctrl+Shift+S");
    const QList<QKeySequence> redo = {ctrlShiftZ, ctrlY};
    QTest::newRow("redo, plain X11") << int(QKeySequence::Redo) << QList<QKeySequence>{ctrlShiftZ} << redo;
    QTest::newRow("redo, GNOME") << int(QKeySequence::Redo) << QList<QKeySequence>{ctrlShiftZ} << redo;
    QTest::newRow("redo, KDE") << int(QKeySequence::Redo) << QList<QKeySequence>{ctrlShiftZ} << redo;
    QTest::newRow("redo, Windows")
        << int(QKeySequence::Redo)
        << QList<QKeySequence>{ctrlY, QKeySequence("Alt+Shift+Backspace"), ctrlShiftZ} << redo;
    QTest::newRow("save as, plain X11") << int(QKeySequence::SaveAs) << QList<QKeySequence>()
                                        << QList<QKeySequence>{ctrlShiftS};
    QTest::newRow("save as, GNOME") << int(QKeySequence::SaveAs) << QList<QKeySequence>{ctrlShiftS}
                                    << QList<QKeySequence>{ctrlShiftS};
    QTest::newRow("undo, plain X11") << int(QKeySequence::Undo) << QList<QKeySequence>{QKeySequence("Ctrl+Z")}
                                     << QList<QKeySequence>{QKeySequence("Ctrl+Z")};
}

// Checks two rules of standardKeys(): the platform's list comes first and in its own order, and
// each promised key occurs exactly once. For the Windows redo row both promised keys are already
// among the three given, so adding one again would make its count 2. For plain X11's Save As the
// list is empty, so the first check holds trivially and Ctrl+Shift+S must have been added.
void MainWindowFrameTest::readmeKeysOnEveryDesktop()
{
    QFETCH(int, standard);
    QFETCH(QList<QKeySequence>, platform);
    QFETCH(QList<QKeySequence>, promised);
    const QList<QKeySequence> keys = standardKeys(QKeySequence::StandardKey(standard), platform);
    QCOMPARE(keys.mid(0, platform.size()), platform);
    for (const QKeySequence &key : promised)
        QVERIFY2(keys.count(key) == 1, qPrintable(key.toString()));
}

void MainWindowFrameTest::redoKeys_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("Ctrl+Shift+Z") << QKeySequence("Ctrl+Shift+Z");
    QTest::newRow("Ctrl+Y") << QKeySequence("Ctrl+Y");
}

// Follows the stack index through real key presses. The push runs the command and gives 1, undo()
// gives 0, the redo key under test must bring back 1, and the platform's first undo key 0 again.
void MainWindowFrameTest::redoKeys()
{
    QFETCH(QKeySequence, key);
    inside(window).welcomeDlg()->setShowOnStartup(false);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QUndoStack *stack = inside(window).canvas()->undoStack();
    stack->push(new QUndoCommand(QStringLiteral("edit")));
    stack->undo();
    QCOMPARE(stack->index(), 0);
    QTest::keySequence(window, key);
    QCOMPARE(stack->index(), 1);
    QTest::keySequence(window, QKeySequence::keyBindings(QKeySequence::Undo).value(0));
    QCOMPARE(stack->index(), 0);
}

void MainWindowFrameTest::toolBarActionsReachable_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("width");
    // German and Norwegian have the longest texts beside the icons.
    for (const char *lang : {"en", "de", "nb_NO", "fr", "ru"}) {
        for (int width : {900, 1000, 1200})
            QTest::addRow("%s, %d px", lang, width) << QString(lang) << width;
    }
}

// At every width down to the smallest the window allows, each action of the
// top toolbars is on screen or behind its toolbar's extension arrow.
void MainWindowFrameTest::toolBarActionsReachable()
{
    QFETCH(QString, lang);
    QFETCH(int, width);
    QTranslator translator;
    // English is the source language, so its translator stays empty. For the others a translation
    // that fails to load ends the row, as untranslated texts would otherwise pass in its place.
    if (lang != "en")
        QVERIFY(loadTranslation(translator, lang));
    QCoreApplication::installTranslator(&translator);
    qApp->setStyleSheet(embeddedStyleSheet());
    // A window built in the language under test.
    closeWindow();
    openWindow();
    window->QWidget::resize(width, 700);
    showWindow();
    giveImage(300, 200);
    inside(window).markerAct()->trigger();
    QCoreApplication::processEvents();
    // Guards the measurement: if the layout had forced the window wider than asked, the row would
    // be checking a different width from the one it names.
    QCOMPARE(window->width(), width);

    const QRect shown = window->rect();
    // True only if the widget lies wholly inside the window, so a button cut off at the edge does
    // not count. A null widget gives false, which covers an action without a widget and a toolbar
    // without an extension button.
    auto onScreen = [&](QWidget *widget) {
        return widget && widget->isVisible()
            && shown.contains(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
    };
    // An extension arrow drawn in the toolbar's own colour is as good as none.
    auto arrowSeen = [&](QWidget *extension) {
        if (!onScreen(extension))
            return false;
        const QImage drawn = window->grab(QRect(extension->mapTo(window, QPoint(0, 0)), extension->size())).toImage();
        // The background is sampled at the left edge, halfway down. With a background lightness of
        // 43, a pixel must reach at least 124 to count as part of the arrow, and ten such pixels
        // are needed.
        const QColor background = drawn.pixelColor(0, drawn.height() / 2);
        int marked = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                marked += qAbs(drawn.pixelColor(x, y).lightness() - background.lightness()) > 80;
        }
        return marked >= 10;
    };
    QStringList unreachable;
    for (QToolBar *toolBar : window->findChildren<QToolBar *>()) {
        // Hidden toolbars and those in other areas are passed over, so the result speaks only for
        // the top area.
        if (window->toolBarArea(toolBar) != Qt::TopToolBarArea || !toolBar->isVisible())
            continue;
        // This is the object name Qt itself gives a toolbar's overflow button. One visible arrow
        // vouches for all the actions of its toolbar that do not fit.
        auto *extension = toolBar->findChild<QToolButton *>("qt_toolbar_ext_button");
        for (QAction *action : toolBar->actions()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            if (!onScreen(toolBar->widgetForAction(action)) && !arrowSeen(extension))
                unreachable << toolBar->windowTitle() + ": " + action->text() + action->objectName();
        }
    }
    // Failures are collected, not checked inside the loop, because a failing QVERIFY2 returns at
    // once. This way the translator and style sheet are removed first, and the message names every
    // unreachable action.
    QCoreApplication::removeTranslator(&translator);
    qApp->setStyleSheet(QString());
    QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(", ")));
}

MORPHANE_TEST_MAIN(MainWindowFrameTest)
#include "tst_mainwindow.moc"
