/*
 * Builds the main window around one canvas and keeps its menus, tool bars and status bar in step
 * with the picture. The constructor makes the canvas, the document, the tools and the dialogs
 * first, then the actions, then the menus and bars that hold them. User commands arrive as
 * triggered actions and go to slots of the window or the canvas, while workers report back through
 * signals. updateActions derives what is enabled and visible from two facts: whether the canvas
 * has an image and whether the document is busy. The destructor ends the threads before it frees
 * what they may still use.
 */
#include "mainwindow.h"

#include "aboutdlg.h"
#include "document.h"
#include "draggablescrollarea.h"
#include "historyfolder.h"
#include "lassotool.h"
#include "markertool.h"
#include "picturemetadata.h"
#include "polygonallassotool.h"
#include "qualitydlg.h"
#include "removedlg.h"
#include "resizedlg.h"
#include "resizethread.h"
#include "scribblearea.h"
#include "settingsdlg.h"
#include "standardkeys.h"
#include "sliderspinbox.h"
#include "welcomedlg.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressDialog>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>

MainWindow::MainWindow()
{
    // QMainWindow's own context menu would let the user hide tool bars, whose visibility is
    // decided in updateActions.
    setContextMenuPolicy(Qt::NoContextMenu);

    canvas = new ScribbleArea;
    canvas->setBackgroundRole(QPalette::Base);
    // With the Ignored policy the canvas's size hint has no say, so the scroll area, which is set
    // to resize its widget, can stretch or shrink the canvas to fit its viewport.
    canvas->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    document = new Document(canvas, this);

    // The window holds these three for its whole life and deletes them itself in the destructor.
    markerTool = new MarkerTool(canvas);
    lassoTool = new LassoTool(canvas);
    polygonalLassoTool = new PolygonalLassoTool(canvas);

    mainWindowInstance = this;
    // storedExif points into the object that storedMetadata owns. Whoever replaces that object
    // must set storedExif again, or it is left dangling.
    storedMetadata = std::make_unique<PictureMetadata>();
    storedExif = &storedMetadata->exif;

    resizeThread = new ResizeThread(this);
    connect(resizeThread, SIGNAL(finished()), this, SLOT(resizeFinished()));
    // The window listens to its own signal: when progress is emitted from another thread, the
    // automatic connection queues the call, and resizeProgress runs in the window's thread, where
    // widgets may be touched.
    connect(this, SIGNAL(progress(int)), this, SLOT(resizeProgress(int)));

    // A closed window deletes itself, so it has to be created with new, and a pointer to it kept
    // elsewhere can outlive it.
    setAttribute(Qt::WA_DeleteOnClose);

    progressDialog = new QProgressDialog(tr("Resizing..."), tr("Cancel"), 0, 100, this);
    progressDialog->setWindowFlags(progressDialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Created hidden: without this the dialog would pop up by itself after
    // its minimum duration.
    progressDialog->reset();
    // resizeCanceled is reached from two signals of the dialog and, without any condition, from
    // the destructor. It has to cope with being called twice or while nothing is being resized.
    connect(progressDialog, SIGNAL(canceled()), this, SLOT(resizeCanceled()));
    // Escape closes the dialog of a face search without its canceled().
    connect(progressDialog, SIGNAL(rejected()), this, SLOT(resizeCanceled()));
    // Once started, the timer shows the dialog half a second later unless it is stopped first, so
    // short work need not flash a dialog on the screen.
    busyDelay = new QTimer(this);
    busyDelay->setSingleShot(true);
    busyDelay->setInterval(500);
    connect(busyDelay, &QTimer::timeout, progressDialog, &QWidget::show);

    // What the document's workers report.
    connect(document, &Document::busyChanged, this, &MainWindow::showBusy);
    // The document's workers and the resize thread report through the same slot, so both kinds of
    // work share the one progress dialog.
    connect(document, SIGNAL(progress(int)), this, SLOT(resizeProgress(int)));
    connect(document, &Document::message, this, &MainWindow::showMessage);
    connect(document, &Document::statusMessage, this, &MainWindow::showStatus);

    // The dialogs are made once as children of the window and are destroyed with it, so what they
    // hold lasts from one showing to the next.
    aboutDlg = new AboutDlg(this);
    settingsDlg = new SettingsDlg(this);
    qualityDlg = new QualityDlg(this);
    resizeDlg = new ResizeDlg(this);
    connect(resizeDlg, SIGNAL(targetSizeChanged(QSize)), this, SLOT(requestPreview(QSize)));
    connect(resizeDlg, SIGNAL(livePreviewToggled(bool)), this, SLOT(livePreviewToggled(bool)));
    // This signal brings no size with it, so the preview is asked for again at the target size the
    // dialog holds at that moment.
    connect(resizeDlg, &ResizeDlg::carvingOptionsChanged, this,
            [this] { requestPreview(resizeDlg->targetSize()); });
    connect(resizeDlg, &ResizeDlg::frameChanged, canvas, &ScribbleArea::setPreviewCover);
    connect(document, &Document::previewBusyChanged, resizeDlg, &ResizeDlg::setPreviewBusy);
    removeDlg = new RemoveDlg(this);
    welcomeDlg = new WelcomeDlg(this);

    // Has to agree with markerAct, which createActions checks as the tool chosen at the start.
    canvas->setTool(markerTool);

    scrollArea = new DraggableScrollArea;
    scrollArea->setBackgroundRole(QPalette::Dark);
    // The scroll area takes ownership of the canvas, and the window takes the scroll area below as
    // its central widget. The canvas therefore lives until the window's children are destroyed,
    // after the destructor's body.
    scrollArea->setWidget(canvas);
    scrollArea->setWidgetResizable(true);
    // Two filters at two levels: the scroll area sees the canvas's events before the canvas does,
    // and this window sees the viewport's events before the viewport does.
    canvas->installEventFilter(scrollArea);
    scrollArea->viewport()->installEventFilter(this);

    setMinimumSize(900, 600);
    setCentralWidget(scrollArea);

    markerSizeBox = new SliderSpinBox(this);
    markerSizeBox->setLabelText(tr("Marker\nSize"));
    markerSizeBox->setRange(1, 500);
    // Connected before readSettings runs, so a size put into the box from there on reaches
    // markerTool as well.
    connect(markerSizeBox, SIGNAL(valueChanged(int)), markerTool, SLOT(setMarkerSize(int)));

    auto *decreaseShortcut = new QShortcut(QKeySequence("["), this);
    connect(decreaseShortcut, SIGNAL(activated()), this, SLOT(decreaseMarkerSize()));
    auto *increaseShortcut = new QShortcut(QKeySequence("]"), this);
    connect(increaseShortcut, SIGNAL(activated()), this, SLOT(increaseMarkerSize()));

    setAcceptDrops(true);

    // The order matters. createActions needs the canvas for its undo stack and signals, the menus
    // and bars need the actions, and createToolBars also places markerSizeBox. updateActions uses
    // the bars and the status bar's labels, so it must not run before createStatusBar has
    // returned.
    createActions();
    createMenus();
    createToolBars();
    createStatusBar();
    readSettings();

    // Connected only now that the zoom actions and the zoom label exist, so that no signal from
    // the canvas finds them missing.
    connect(canvas, SIGNAL(zoomFactorChanged(float)), this, SLOT(zoomFactorChanged(float)));
    connect(canvas, &ScribbleArea::shownZoomChanged, this, &MainWindow::showZoom);
    connect(canvas, SIGNAL(ensureVisible(QPoint,QPoint)), this, SLOT(ensureVisible(QPoint,QPoint)));
    connect(canvas, SIGNAL(zoomToFit()), this, SLOT(zoomToFit()));

    setCurrentFile(QString());
}

// Does by hand what depends on order: first the resize thread is stopped, then the document goes,
// then what is left without another owner. Child widgets, with the canvas among them, follow when
// the base classes are destroyed.
MainWindow::~MainWindow()
{
    // The thread has no parent; it must not be destroyed while it runs.
    resizeCanceled();
    // Blocks until the thread has finished, so closing the window takes as long as the thread
    // needs to notice the cancellation. It returns at once when the thread is not running.
    resizeThread->wait();
    // Its workers join, and it stops keeping the history recoverable,
    // before the canvas, deleted after this body, clears the history.
    delete document;
    delete resizeThread;
    // Loaded after the thread has ended, so a result stored at the last moment is freed too.
    // Deleting a null pointer does nothing, so the case without a result needs no test.
    delete resultImage.load();
    delete markerTool;
    delete lassoTool;
    delete polygonalLassoTool;
    // A window made later would have put itself here, and its entry must survive the end of this
    // one.
    if (mainWindowInstance == this)
        mainWindowInstance = nullptr;
}

// The grey glyph is added as a file: the SVG icon engine uses an added
// pixmap only at that pixmap's exact size and would otherwise derive a
// washed-out disabled glyph from the white one.
static QIcon iconWithDisabled(const QString &name)
{
    // One name stands for two resource files: "undo" loads :/img/undo.svg and
    // :/img/undo-disabled.svg. A new icon used through this function needs both.
    QIcon icon(QStringLiteral(":/img/%1.svg").arg(name));
    icon.addFile(QStringLiteral(":/img/%1-disabled.svg").arg(name), QSize(), QIcon::Disabled,
                 QIcon::Off);
    return icon;
}

static QAction *newAction(QObject *parent, const QString &text, const QString &statusTip)
{
    auto *action = new QAction(text, parent);
    // The main window shows this text in its status bar while the pointer rests on the action's
    // menu entry or button.
    action->setStatusTip(statusTip);
    return action;
}

// An action on the document, triggering a slot of the window: off until
// there is a document, its glyph grey meanwhile.
static QAction *newDocumentAction(QObject *window, const QString &text, const QString &statusTip,
                                  const QString &iconName, const char *slot)
{
    QAction *action = newAction(window, text, statusTip);
    action->setIcon(iconWithDisabled(iconName));
    action->setEnabled(false);
    // slot is the string made by the SLOT macro and is looked up at run time. A misspelt or
    // renamed slot still compiles; Qt prints a warning and the action does nothing.
    QObject::connect(action, SIGNAL(triggered()), window, slot);
    return action;
}

// Leaves the action enabled and unconnected. The caller connects it, and updateActions turns it
// off only while the document is busy, since choosing a tool needs no picture.
static QAction *newCheckableAction(QObject *parent, const QString &text, const QString &statusTip,
                                   const QString &iconFile)
{
    QAction *action = newAction(parent, text, statusTip);
    action->setIcon(QIcon(iconFile));
    action->setCheckable(true);
    return action;
}

// Menus and tool bars share these action objects, so one setEnabled call reaches the menu entry,
// the button and the shortcut together. A shortcut works only after its action has been added to a
// widget, which createMenus does for the actions that have one here.
void MainWindow::createActions()
{
    openAct = newAction(this, tr("&Open..."), tr("Open an existing file"));
    openAct->setIcon(QIcon(":/img/open.svg"));
    openAct->setShortcuts(QKeySequence::Open);
    connect(openAct, SIGNAL(triggered()), this, SLOT(open()));

    saveAct = newAction(this, tr("&Save"), tr("Save the image"));
    saveAct->setShortcuts(QKeySequence::Save);
    // Off until updateActions finds a picture, like the other actions disabled in this function.
    saveAct->setEnabled(false);
    connect(saveAct, SIGNAL(triggered()), this, SLOT(save()));

    saveAsAct = newDocumentAction(this, tr("Save &As..."), tr("Save the image under a new name"),
                                  "save", SLOT(saveAs()));
    saveAsAct->setShortcuts(standardKeys(QKeySequence::SaveAs));

    saveMarksAct = newAction(this, tr("Save &Marks..."), tr("Save the marks in a file"));
    saveMarksAct->setEnabled(false);
    connect(saveMarksAct, SIGNAL(triggered()), this, SLOT(saveMarks()));

    loadMarksAct = newAction(this, tr("&Load Marks..."), tr("Load marks from a file"));
    loadMarksAct->setEnabled(false);
    connect(loadMarksAct, SIGNAL(triggered()), this, SLOT(loadMarks()));

    closeAct = newAction(this, tr("&Close"), tr("Close this image"));
    // Takes only the first of the platform's keys for Close. On an empty list value(0) gives an
    // empty key sequence, which leaves the action without a shortcut instead of reading past the
    // end.
    closeAct->setShortcut(QKeySequence::keyBindings(QKeySequence::Close).value(0));
    closeAct->setEnabled(false);
    connect(closeAct, SIGNAL(triggered()), this, SLOT(closeImage()));

    exitAct = newAction(this, tr("E&xit"), tr("Exit the application"));
    exitAct->setShortcuts(QKeySequence::Quit);
    // Closing the windows instead of quitting directly lets each window handle its close event,
    // and a window that refuses to close keeps the program running.
    connect(exitAct, SIGNAL(triggered()), qApp, SLOT(closeAllWindows()));

    copyAct = newAction(this, tr("&Copy to Clipboard"), tr("Copy image to clipboard"));
    copyAct->setShortcuts(QKeySequence::Copy);
    copyAct->setEnabled(false);
    connect(copyAct, SIGNAL(triggered()), this, SLOT(copyToClipboard()));

    pasteAct = newAction(this, tr("&Paste from Clipboard"), tr("Load the image from clipboard"));
    pasteAct->setShortcuts(QKeySequence::Paste);
    connect(pasteAct, SIGNAL(triggered()), this, SLOT(openFromClipboard()));

    // The loop variable is a reference to the array's pointer, so the assignment fills the array
    // itself. The entries share one slot and the signal does not say which was chosen, so the slot
    // has to find that out from its sender.
    for (QAction *&action : recentFileActs) {
        action = new QAction(this);
        action->setVisible(false);
        connect(action, SIGNAL(triggered()), this, SLOT(openRecentFile()));
    }

    clearRecentFilesAct = new QAction(tr("&Clear List"), this);
    connect(clearRecentFilesAct, SIGNAL(triggered()), this, SLOT(clearRecentFilesList()));

    // The undo stack switches this action on and off itself and adds the text of the command to be
    // undone after the given prefix. updateActions overrules the switch while a worker runs.
    undoAct = canvas->undoStack()->createUndoAction(this, tr("&Undo"));
    undoAct->setStatusTip(tr("Undo the last action"));
    undoAct->setIcon(iconWithDisabled("undo"));
    undoAct->setShortcuts(QKeySequence::Undo);

    redoAct = canvas->undoStack()->createRedoAction(this, tr("&Redo"));
    redoAct->setStatusTip(tr("Redo the previously undone action"));
    redoAct->setIcon(iconWithDisabled("redo"));
    redoAct->setShortcuts(standardKeys(QKeySequence::Redo));

    preferencesAct = newAction(this, tr("Pr&eferences"), tr("Changes the general program settings"));
    preferencesAct->setIcon(QIcon(":/img/preferences.png"));
    preferencesAct->setShortcuts(standardKeys(QKeySequence::Preferences));
    connect(preferencesAct, SIGNAL(triggered()), this, SLOT(settings()));

    clearSelectionAct = newAction(this, tr("C&lear Selection"), tr("Clear Selection"));
    clearSelectionAct->setIcon(iconWithDisabled("clear"));
    clearSelectionAct->setEnabled(false);
    // Goes straight to the canvas, so newDocumentAction, which connects to a slot of the window,
    // does not fit here.
    connect(clearSelectionAct, SIGNAL(triggered()), canvas, SLOT(clearMask()));

    resizeAct = newDocumentAction(this, tr("Re&size"), tr("Resize"), "run", SLOT(resize()));
    // The tool button shows this text and the menu shows the one above, so each can have its own
    // translation.
    resizeAct->setIconText(tr("Resize"));
    // KolourPaint's key for Resize / Scale; Qt has no standard one.
    resizeAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));

    removeAct = newDocumentAction(this, tr("Remove &Marked"),
                                  tr("Carve away everything marked UnImportant"), "remove",
                                  SLOT(removeMarked()));
    // The desktop's key for deleting what is selected; the removal asks first.
    removeAct->setShortcuts(QKeySequence::Delete);

    markFacesAct = newDocumentAction(this, tr("Mark &Faces"),
                                     tr("Find the faces in the photo and mark them Important"),
                                     "faces", SLOT(markFaces()));
    markFacesAct->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));

    zoomInAct = newDocumentAction(this, tr("Zoom &In"), tr("Zoom In"), "zoom-in", SLOT(zoomIn()));
    zoomInAct->setShortcuts(QKeySequence::ZoomIn);

    normalSizeAct = newDocumentAction(this, tr("&Normal View"), tr("Normal View"), "normal-view",
                                      SLOT(normalSize()));
    // KDE's Actual Size and GNOME's Normal Size, beside Ctrl++ and Ctrl+-.
    normalSizeAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));

    zoomOutAct = newDocumentAction(this, tr("Zoom &Out"), tr("Zoom Out"), "zoom-out", SLOT(zoomOut()));
    zoomOutAct->setShortcuts(QKeySequence::ZoomOut);

    zoomToFitAct = newDocumentAction(this, tr("Zoom to &Fit"), tr("Zoom to Fit"), "zoom-to-fit",
                                     SLOT(zoomToFit()));
    // GIMP's Fit Image in Window; KDE names no key for it.
    zoomToFitAct->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J));

    aboutAct = newAction(this, tr("&About"), tr("Show the application's About box"));
    aboutAct->setIcon(QIcon(":/img/information.svg"));
    connect(aboutAct, SIGNAL(triggered()), this, SLOT(about()));

    helpAct = newAction(this, tr("&Help"), tr("Show the application's Help"));
    helpAct->setIcon(QIcon(":/img/help.svg"));
    helpAct->setShortcuts(QKeySequence::HelpContents);
    connect(helpAct, SIGNAL(triggered()), this, SLOT(help()));

    welcomeAct = newAction(this, tr("&Welcome"), tr("Show the application's Welcome "));
    connect(welcomeAct, SIGNAL(triggered()), this, SLOT(welcome()));

    eraserAct = newCheckableAction(this, tr("Eraser"), tr("Erase markings"), ":/img/eraser.svg");
    connect(eraserAct, SIGNAL(triggered()), this, SLOT(setEraser()));

    unimportantAct = newCheckableAction(this, tr("UnImportant"), tr("Mark Unimportant features"),
                                        ":/img/red.svg");
    connect(unimportantAct, SIGNAL(triggered()), this, SLOT(setUnimportant()));

    importantAct = newCheckableAction(this, tr("Important"), tr("Mark Important features"),
                                      ":/img/green.svg");
    // Only sets the mark: setChecked emits toggled but not triggered, so setImportant does not run
    // at start-up.
    importantAct->setChecked(true);
    connect(importantAct, SIGNAL(triggered()), this, SLOT(setImportant()));

    markerAct = newCheckableAction(this, tr("Marker"), tr("Paint over object you want to select"),
                                   ":/img/marker.svg");
    // For the same reason setMarker does not run here; the constructor hands the marker to the
    // canvas itself.
    markerAct->setChecked(true);
    connect(markerAct, SIGNAL(triggered()), this, SLOT(setMarker()));

    lassoAct = newCheckableAction(this, tr("Lasso"), tr("Creates free-hand selection"),
                                  ":/img/lasso.svg");
    connect(lassoAct, SIGNAL(triggered()), this, SLOT(setLasso()));

    polygonalLassoAct = newCheckableAction(this, tr("Polygonal Lasso"), tr("Creates polygonal selection."),
                                           ":/img/polygon.svg");
    connect(polygonalLassoAct, SIGNAL(triggered()), this, SLOT(setPolygon()));

    // An action group is exclusive by default, so checking one kind of mark unchecks the other.
    maskGroup = new QActionGroup(this);
    maskGroup->addAction(importantAct);
    maskGroup->addAction(unimportantAct);

    toolGroup = new QActionGroup(this);
    toolGroup->addAction(markerAct);
    toolGroup->addAction(lassoAct);
    toolGroup->addAction(polygonalLassoAct);
    // The eraser belongs with the tools and not with the kinds of mark. Choosing it unchecks the
    // marker or lasso but leaves Important or UnImportant checked.
    toolGroup->addAction(eraserAct);

    // Marks come and go between two calls of updateActions, so the two actions that depend on them
    // also follow the canvas directly.
    connect(canvas, SIGNAL(maskChanged(bool)), clearSelectionAct, SLOT(setEnabled(bool)));
    connect(canvas, SIGNAL(maskChanged(bool)), this, SLOT(updateRemoveAct()));
}

void MainWindow::createMenus()
{
    fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->addAction(openAct);
    fileMenu->addAction(saveAct);
    fileMenu->addAction(saveAsAct);
    fileMenu->addAction(saveMarksAct);
    fileMenu->addAction(loadMarksAct);
    fileMenu->addSeparator();
    recentFilesMenu = fileMenu->addMenu(tr("&Recent Files"));
    // The entries go in at once, still hidden from createActions, so the list can change later
    // without the menu being rebuilt.
    for (QAction *action : recentFileActs)
        recentFilesMenu->addAction(action);
    recentFilesMenu->addSeparator();
    recentFilesMenu->addAction(clearRecentFilesAct);
    fileMenu->addSeparator();
    fileMenu->addAction(closeAct);
    fileMenu->addAction(exitAct);
    updateRecentFileActions();

    editMenu = menuBar()->addMenu(tr("&Edit"));
    editMenu->addAction(undoAct);
    editMenu->addAction(redoAct);
    editMenu->addSeparator();
    editMenu->addAction(copyAct);
    editMenu->addAction(pasteAct);
    editMenu->addSeparator();
    editMenu->addAction(clearSelectionAct);
    editMenu->addAction(resizeAct);
    editMenu->addAction(removeAct);
    editMenu->addAction(markFacesAct);
    editMenu->addAction(preferencesAct);

    viewMenu = menuBar()->addMenu(tr("&View"));
    viewMenu->addAction(zoomInAct);
    viewMenu->addAction(zoomOutAct);
    viewMenu->addAction(normalSizeAct);
    viewMenu->addAction(zoomToFitAct);

    menuBar()->addSeparator();

    helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->addAction(aboutAct);
    helpMenu->addAction(welcomeAct);
    helpMenu->addAction(helpAct);

    // F10 opens the first menu, as on GNOME and in KDE's programs; Qt's own
    // menu bar answers only to Alt and the menus' letters. A menu bar the
    // desktop draws itself has its own key.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        if (!menuBar()->isNativeMenuBar())
            menuBar()->setActiveAction(fileMenu->menuAction());
    });
}

// An object name lets a style sheet address a single button. The action must already be in the
// bar, because widgetForAction returns null for one that is not.
static void nameButton(QToolBar *toolBar, QAction *action, const char *objectName)
{
    toolBar->widgetForAction(action)->setObjectName(QLatin1String(objectName));
}

void MainWindow::createToolBars()
{
    fileToolBar = addToolBar(tr("File"));
    // Round the style's default icon size up to a multiple of 8 and add 8,
    // so the glyphs keep some air inside the buttons.
    const int defaultWidth = fileToolBar->iconSize().width();
    // A default of 16 gives 2 steps of 8 and a side of 24; a default of 22 gives 2.75, rounded up
    // to 3 steps, and a side of 32. Dividing by 8.0 matters: whole-number division would drop the
    // remainder before ceil sees it.
    const int side = 8 * int(std::ceil(defaultWidth / 8.0)) + 8;
    const QSize iconSize(side, side);

    editToolBar = addToolBar(tr("Edit"));
    viewToolBar = addToolBar(tr("View"));
    resizeToolBar = addToolBar(QStringLiteral("Resize"));
    helpToolBar = addToolBar(tr("Help"));
    markerToolBar = addToolBar(QStringLiteral("Marker"));

    // The bars made above from a title stand in the top area in the order of their creation. These
    // two go down the left side, tools before kinds of mark.
    toolsToolBar = new QToolBar(this);
    maskToolBar = new QToolBar(this);
    addToolBar(Qt::LeftToolBarArea, toolsToolBar);
    addToolBar(Qt::LeftToolBarArea, maskToolBar);

    for (QToolBar *toolBar : {fileToolBar, editToolBar, viewToolBar, resizeToolBar, helpToolBar,
                              markerToolBar, toolsToolBar, maskToolBar}) {
        toolBar->setMovable(false);
        // This bar holds the size slider instead of icon buttons.
        if (toolBar != markerToolBar)
            toolBar->setIconSize(iconSize);
    }

    fileToolBar->addAction(openAct);
    fileToolBar->addAction(saveAsAct);

    editToolBar->addAction(undoAct);
    editToolBar->addAction(redoAct);

    viewToolBar->addAction(zoomInAct);
    viewToolBar->addAction(zoomOutAct);
    viewToolBar->addAction(normalSizeAct);
    viewToolBar->addAction(zoomToFitAct);

    resizeToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    resizeToolBar->addAction(resizeAct);
    // Some object names differ from what their buttons do: resizeAct's button is inpaintBtn, and
    // further down importantAct has maskBtn and unimportantAct has donorBtn. Code or style sheets
    // that look a button up must use these names.
    nameButton(resizeToolBar, resizeAct, "inpaintBtn");
    resizeToolBar->addAction(removeAct);
    nameButton(resizeToolBar, removeAct, "removeBtn");
    resizeToolBar->addAction(markFacesAct);
    nameButton(resizeToolBar, markFacesAct, "markFacesBtn");

    helpToolBar->addAction(clearSelectionAct);
    helpToolBar->addAction(helpAct);

    markerToolBar->addWidget(markerSizeBox);
    // This bar and the two on the left start hidden, and updateActions shows them once there is a
    // picture. The other bars stay in view with their unusable buttons grey.
    markerToolBar->hide();

    toolsToolBar->addAction(markerAct);
    toolsToolBar->addAction(lassoAct);
    toolsToolBar->addAction(polygonalLassoAct);
    toolsToolBar->addAction(eraserAct);
    nameButton(toolsToolBar, markerAct, "markerBtn");
    nameButton(toolsToolBar, lassoAct, "lassoBtn");
    nameButton(toolsToolBar, polygonalLassoAct, "polygonalLassoBtn");
    nameButton(toolsToolBar, eraserAct, "eraserBtn");
    toolsToolBar->hide();

    maskToolBar->addAction(importantAct);
    maskToolBar->addAction(unimportantAct);
    nameButton(maskToolBar, importantAct, "maskBtn");
    nameButton(maskToolBar, unimportantAct, "donorBtn");
    maskToolBar->hide();
}

void MainWindow::createStatusBar()
{
    spareLabel = new QLabel(this);
    zoomLabel = new QLabel(this);
    // Permanent widgets sit at the right end, where a passing message does not cover them. A
    // stretch of 0 gives them no share of the spare width.
    statusBar()->addPermanentWidget(spareLabel, 0);
    statusBar()->addPermanentWidget(zoomLabel, 0);
    statusBar()->showMessage(tr("Ready"));
}

void MainWindow::showStatus(const QString &text, int timeout)
{
    // An empty text takes the current message away whatever the timeout. Otherwise the timeout is
    // in milliseconds, and 0 keeps the message until it is cleared or replaced.
    if (text.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(text, timeout);
}

// Called whenever the document comes or goes and whenever a worker starts or
// ends reading it.
void MainWindow::updateActions()
{
    const bool hasImage = canvas->image() != nullptr;
    const bool busy = document->isBusy();
    // With a picture and a running worker this is false: saving, resizing and marking go grey,
    // while the bars and labels, which follow hasImage alone, stay where they are.
    const bool editable = hasImage && !busy;
    spareLabel->setVisible(hasImage);
    zoomLabel->setVisible(hasImage);
    // These make sense without a picture, so only a worker turns them off.
    for (QAction *action : {openAct, exitAct, pasteAct, markerAct, lassoAct, polygonalLassoAct,
                            eraserAct, importantAct, unimportantAct})
        action->setEnabled(!busy);
    // These need a picture that no worker is using. Disabling an action also silences its
    // shortcut, so the keys are blocked along with the buttons.
    for (QAction *action : {copyAct, closeAct, saveAct, saveAsAct, saveMarksAct, loadMarksAct,
                            resizeAct, markFacesAct})
        action->setEnabled(editable);
    clearSelectionAct->setEnabled(editable && canvas->hasMarks());
    updateRemoveAct();
    // The stack is asked again on each call because setEnabled overwrites the state it had given
    // the action. When a worker ends, undo returns only if there is something to undo.
    undoAct->setEnabled(!busy && canvas->undoStack()->canUndo());
    redoAct->setEnabled(!busy && canvas->undoStack()->canRedo());
    updateRecentFileActions();
    // The view does not change the document: a worker leaves the zoom
    // actions as zoomFactorChanged set them.
    if (!busy) {
        for (QAction *action : {zoomInAct, zoomOutAct, zoomToFitAct, normalSizeAct})
            action->setEnabled(hasImage);
    }
    // Tied to the picture and not to the worker, so the bars do not vanish and return, shifting
    // the canvas, around each piece of work.
    toolsToolBar->setVisible(hasImage);
    maskToolBar->setVisible(hasImage);
    // The marker size serves the marker and the eraser, not the lassos.
    markerToolBar->setVisible(hasImage && canvas->tool() == markerTool);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Accepts a drag whatever it carries; dropEvent sorts out what can be loaded.
    event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Dragged text, for instance, may carry no addresses at all, and first() must not be called on
    // an empty list.
    if (urls.isEmpty())
        return;
    // Of several dropped files only the first is loaded. An address that is not a local file, such
    // as a web page's, gives an empty path and is ignored.
    const QString path = urls.first().toLocalFile();
    if (!path.isEmpty())
        loadFile(path);
}
