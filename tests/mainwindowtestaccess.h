/*
 * Opens a MainWindow's inner members to tests through a thin wrapper that holds nothing but a
 * pointer to the window. A test calls inside(window) and chains an accessor onto the temporary, as
 * in inside(window).resizeAct()->trigger(). Widgets and actions come back as the window's own
 * pointers, while settings and resize values come back as references that a test can overwrite in
 * place. The methods at the end forward to the window's own functions. Nothing is cached, so a
 * call sees the window as it is at that moment.
 */
#ifndef MAINWINDOWTESTACCESS_H
#define MAINWINDOWTESTACCESS_H

// The tests' one way to the main window's insides, for what its public
// face does not show: its parts, its settings mirrors and the resize
// worker's inputs and output; the document's through document(). The
// window befriends this class alone.

#include "documenttestaccess.h"
#include "mainwindow.h"

// Declarations are enough to pass these pointers along. A test that calls into one of the classes
// includes its header itself, as marksanswers.h does with scribblearea.h and resizethread.h.
class AboutDlg;
class DraggableScrollArea;
class HelpWindow;
class QAction;
class QLabel;
class QMenu;
class QProgressDialog;
class QToolBar;
class QualityDlg;
class RemoveDlg;
class ResizeThread;
class ScribbleArea;
class SliderSpinBox;
class WelcomeDlg;

// Const on these methods covers only the stored pointer, not the window behind it, which is why
// they can hand out non-const references and call functions that change the window.
class MainWindowTestAccess
{
public:
    explicit MainWindowTestAccess(MainWindow *window) : window(window) {}

    // After a resize, resizeThroughWindow waits for this widget to be enabled again before it
    // compares the image size; the thread's finished signal alone is not enough for it.
    ScribbleArea *canvas() const { return window->canvas; }
    DocumentTestAccess document() const { return DocumentTestAccess(window->document); }
    DraggableScrollArea *scrollArea() const { return window->scrollArea; }
    SliderSpinBox *markerSizeBox() const { return window->markerSizeBox; }
    AboutDlg *aboutDlg() const { return window->aboutDlg; }
    QualityDlg *qualityDlg() const { return window->qualityDlg; }
    WelcomeDlg *welcomeDlg() const { return window->welcomeDlg; }
    HelpWindow *helpWindow() const { return window->helpWindow; }
    QProgressDialog *progressDialog() const { return window->progressDialog; }

    // Where triggering an action opens a modal dialog, the answer has to be armed first, because
    // the dialog blocks inside its own event loop: loadMarksThroughWindow calls answerFileDialog
    // before loadMarksAct()->trigger().
    QAction *openAct() const { return window->openAct; }
    QAction *saveAct() const { return window->saveAct; }
    QAction *saveAsAct() const { return window->saveAsAct; }
    QAction *saveMarksAct() const { return window->saveMarksAct; }
    QAction *loadMarksAct() const { return window->loadMarksAct; }
    QAction *closeAct() const { return window->closeAct; }
    QAction *exitAct() const { return window->exitAct; }
    QAction *copyAct() const { return window->copyAct; }
    QAction *pasteAct() const { return window->pasteAct; }
    // The index goes straight to recentFileActs, counting from 0, so the caller keeps it within
    // range.
    QAction *recentFileAct(int index) const { return window->recentFileActs[index]; }
    QAction *clearRecentFilesAct() const { return window->clearRecentFilesAct; }
    QAction *undoAct() const { return window->undoAct; }
    QAction *redoAct() const { return window->redoAct; }
    QAction *preferencesAct() const { return window->preferencesAct; }
    QAction *clearSelectionAct() const { return window->clearSelectionAct; }
    QAction *resizeAct() const { return window->resizeAct; }
    QAction *removeAct() const { return window->removeAct; }
    QAction *markFacesAct() const { return window->markFacesAct; }
    QAction *zoomInAct() const { return window->zoomInAct; }
    QAction *normalSizeAct() const { return window->normalSizeAct; }
    QAction *zoomOutAct() const { return window->zoomOutAct; }
    QAction *zoomToFitAct() const { return window->zoomToFitAct; }
    QAction *aboutAct() const { return window->aboutAct; }
    QAction *helpAct() const { return window->helpAct; }
    QAction *welcomeAct() const { return window->welcomeAct; }
    QAction *eraserAct() const { return window->eraserAct; }
    QAction *unimportantAct() const { return window->unimportantAct; }
    QAction *importantAct() const { return window->importantAct; }
    QAction *markerAct() const { return window->markerAct; }
    QAction *lassoAct() const { return window->lassoAct; }
    QAction *polygonalLassoAct() const { return window->polygonalLassoAct; }

    QMenu *fileMenu() const { return window->fileMenu; }
    QMenu *recentFilesMenu() const { return window->recentFilesMenu; }
    QMenu *editMenu() const { return window->editMenu; }
    QMenu *viewMenu() const { return window->viewMenu; }
    QMenu *helpMenu() const { return window->helpMenu; }

    QToolBar *fileToolBar() const { return window->fileToolBar; }
    QToolBar *editToolBar() const { return window->editToolBar; }
    QToolBar *viewToolBar() const { return window->viewToolBar; }
    QToolBar *resizeToolBar() const { return window->resizeToolBar; }
    QToolBar *helpToolBar() const { return window->helpToolBar; }
    QToolBar *markerToolBar() const { return window->markerToolBar; }
    QToolBar *toolsToolBar() const { return window->toolsToolBar; }
    QToolBar *maskToolBar() const { return window->maskToolBar; }
    QLabel *spareLabel() const { return window->spareLabel; }
    QLabel *zoomLabel() const { return window->zoomLabel; }

    // Assigning through one of these references sets the window's field itself and runs none of
    // the window's other code.
    int &defaultQuality() const { return window->defaultQuality; }
    bool &autoAdjustMarkerSize() const { return window->autoAdjustMarkerSize; }
    bool &livePreview() const { return window->livePreview; }
    bool &askToSaveMarks() const { return window->askToSaveMarks; }
    bool &markFacesOnOpen() const { return window->markFacesOnOpen; }
    QString &localeName() const { return window->localeName; }
    QString &rememberedFolder() const { return window->rememberedFolder; }
    // Dereferences storedExif, so it must be set by the time of the call.
    Exiv2::ExifData &storedExif() const { return *window->storedExif; }

    // The resize worker's inputs and output.
    ResizeThread *resizeThread() const { return window->resizeThread; }
    int &targetWidth() const { return window->targetWidth; }
    int &targetHeight() const { return window->targetHeight; }
    // Returned by reference because an atomic cannot be copied; a test loads or stores the very
    // pointer the window holds.
    std::atomic<QImage *> &resultImage() const { return window->resultImage; }
    RemoveDlg *removeDlg() const { return window->removeDlg; }

    void updateActions() const { window->updateActions(); }
    void installImage(QImage *image) const { window->installImage(image); }
    bool saveFile(const QString &path, int quality) const { return window->saveFile(path, quality); }
    void showMessage(const QString &text) const { window->showMessage(text); }
    bool maybeSave() const { return window->maybeSave(); }
    void updateRecentFileActions() const { window->updateRecentFileActions(); }
    void writeSettings() const { window->writeSettings(); }

private:
    // Not owned: the window must be non-null and outlive this object, since the accessors
    // dereference it unchecked.
    MainWindow *window;
};

// Inline, so that several test sources can include this header without defining the function
// twice.
inline MainWindowTestAccess inside(MainWindow *window)
{
    return MainWindowTestAccess(window);
}

// For a window held by value, such as a local in a test; it wraps the address, so no window is
// copied.
inline MainWindowTestAccess inside(MainWindow &window)
{
    return MainWindowTestAccess(&window);
}

#endif
