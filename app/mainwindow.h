#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "carvingcancel.h"
#include "carvingoptions.h"
#include "historyfolder.h"
#include "recentfiles.h"

#include <QMainWindow>
#include <QPoint>

#include <functional>
#include <memory>

class AboutDlg;
class BackgroundResizer;
class DesktopOpener;
class DraggableScrollArea;
class FaceWorker;
class HelpWindow;
class ImageChangeCommand;
class LassoTool;
class MarkerTool;
class PolygonalLassoTool;
struct PictureMetadata;
class PreviewWorker;
class QualityDlg;
class RecoveryOffer;
class RecoveryReading;
class RecoveryWriter;
class RemovalWorker;
class RemoveDlg;
class QAction;
class QActionGroup;
class QImage;
class QLabel;
class QPolygon;
class QMenu;
class QProgressDialog;
class QTimer;
class QToolBar;
class QUrl;
class ResizeDlg;
class ResizeThread;
class ScribbleArea;
class SettingsDlg;
class SliderSpinBox;
class WelcomeDlg;
struct PreviewFrame;
struct RemovalResult;

namespace Exiv2 {
class ExifData;
}

// The one top-level window and the hub of the document: it owns the canvas,
// the tools, the dialogs and the resize thread. Its members are implemented
// by topic in mainwindow_<topic>.cpp beside it; the subsystems below never
// see the window, but for the resize worker, which runs resizeImage.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    // What the program does once the window exists: shows it maximized,
    // says once when the undo history has no folder, offers the work of
    // instances that died, and opens path unless it is empty.
    void start(const QString &path);
    void loadFile(const QString &path);
    // Offers the work of instances that died for restoring, once each.
    void offerRecovery();
    // The worker routine; runs on resizeThread.
    void resizeImage();

signals:
    void progress(int value);

public slots:
    void open();
    bool save();
    bool saveAs();
    bool saveMarks();
    void loadMarks();
    void zoomIn();
    void zoomOut();
    void zoomToFit();
    void normalSize();
    // The Resize action's slot; it hides QWidget::resize, which is reached through QWidget.
    void resize();
    void about();
    void help();
    // The user's guide in the program's own window, when no browser opened it.
    void showHelpWindow(const QUrl &page);
    void settings();
    void welcome();
    void zoomFactorChanged(float zoomFactor);
    void showZoom(float zoom);
    void resizeFinished();
    void resizeProgress(int value);
    void resizeCanceled();
    void requestPreview(const QSize &size);
    void startBackgroundResize();
    void showFullDetail(const QSize &target, const QImage &image);
    void showPreview(const PreviewFrame &frame);
    void livePreviewToggled(bool on);
    void markFaces();
    void headsFound(const QVector<QPolygon> &heads);
    void faceSearchCanceled();
    void removeMarked();
    void removalFinished(const RemovalResult &result);
    void removalCanceled();
    void updateRemoveAct();
    void ensureVisible(QPoint pos, QPoint globalPos);
    void copyToClipboard();
    void openFromClipboard();
    void openRecentFile();
    void clearRecentFilesList();
    bool closeImage();
    void increaseMarkerSize();
    void decreaseMarkerSize();
    void setImportant();
    void setUnimportant();
    void setMarker();
    void setLasso();
    void setPolygon();
    void setEraser();
    void keepRecoverable();

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The tests' one way to the window's insides (tests/mainwindowtestaccess.h).
    friend class MainWindowTestAccess;

    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    bool documentBusy() const;
    void updateActions();
    void readSettings();
    void writeSettings();

    // Document lifecycle and recent files.
    enum class Answer { Save, Discard, Keep };
    Answer askBeforeDiscarding(const QString &text, const QString &saveText,
                               const QString &discardText);
    bool maybeSave();
    bool maybeSaveMarks();
    bool marksUnsaved() const;
    bool closingAsks() const;
    void setCurrentFile(const QString &path);
    void updateRecentFileActions();
    static QString strippedName(const QString &fullFileName);

    // Files.
    void installImage(QImage *image);
    bool saveFile(const QString &path, int quality);
    // "Cannot write file %1." with the reason, where there is one, below it.
    void showWriteFailure(const QString &path, const QString &reason);
    void showMessage(const QString &text);

    void setZoomKeepingView(float zoomFactor);
    // The factor the last fit chose. While the view still shows it, the
    // user has not zoomed, and a new viewport size is fitted again: the
    // window may get its final size only after the first image is shown.
    float fittedZoom = 0.0f;

    // Resize.
    bool resizeRunning() const;
    // How the size in the resize dialog is reached, with the chosen energy.
    CarvingOptions resizeOptions() const;
    void placeResizeDlg();
    // Freezes the document behind the progress dialog while a worker reads it.
    // The dialog shows after delay ms, if the worker still runs then.
    void showBusy(const QString &label, int percentDone = 0, int delay = 0);
    // The end of a resize or removal: with a result (not null) whose undo
    // data pending can keep, installResult installs it through pending, which
    // becomes one undo step with the clearing of the marks; otherwise pending
    // is dropped. False when a result was refused for want of room.
    bool finishCarving(ImageChangeCommand *&pending, const QImage *result,
                       const std::function<void()> &installResult);
    // For a close during a resize or removal: cancels it, waits for it and
    // ends it as cancelled.
    void stopCarving();
    ImageChangeCommand *beginImageChange();
    QString noHistoryRoomMessage() const;

    // Removal of the marked content.
    bool removalRunning() const;

    // Face search: the worker looks at a copy of the image; the marks are
    // painted when its result arrives, unless the search was cancelled.
    bool faceSearchRunning() const;
    void startFaceSearch(bool onOpen);
    // For a close during a search: waits for it and drops its result.
    void stopFaceSearch();
    // Recovery after a crash.
    void offerRecovered(HistoryFolder::Claim &claim, const RecoveryReading &reading);
    bool restore(const RecoveryOffer &offer, const PictureMetadata &metadata);
    void reportUnusableHistory();

    // Live preview, while the resize dialog is open.
    void startPreview();
    // Ends the preview; keepPicture leaves its picture on the canvas for the
    // resize that follows.
    void stopPreview(bool keepPicture);
    void hidePreview();

    ScribbleArea *canvas;
    DraggableScrollArea *scrollArea;
    MarkerTool *markerTool;
    LassoTool *lassoTool;
    PolygonalLassoTool *polygonalLassoTool;
    SliderSpinBox *markerSizeBox;

    AboutDlg *aboutDlg;
    SettingsDlg *settingsDlg;
    QualityDlg *qualityDlg;
    ResizeDlg *resizeDlg;
    RemoveDlg *removeDlg;
    WelcomeDlg *welcomeDlg;
    HelpWindow *helpWindow;
    DesktopOpener *desktopOpener;

    // Resize: the worker's inputs and output. Only the worker touches the
    // engine; a cancel from the GUI thread raises resizeCancel, which the
    // worker passes on to the engine between two seams.
    ResizeThread *resizeThread;
    QProgressDialog *progressDialog;
    ImageChangeCommand *pendingCommand = nullptr;
    CarvingCancel resizeCancel;
    int targetWidth = 0;
    int targetHeight = 0;
    CarvingOptions targetOptions;
    QImage *resultImage = nullptr;
    // What the worker made of its run; only Resized leaves a resultImage.
    enum class ResizeOutcome { Resized, Canceled, Failed };
    ResizeOutcome resizeOutcome = ResizeOutcome::Failed;

    // Removal: the worker takes its job by value and hands its result back
    // by a queued signal; the pending command holds the image before.
    RemovalWorker *removalWorker;
    ImageChangeCommand *pendingRemoval = nullptr;

    FaceWorker *faceWorker;
    bool searchingFaces = false;
    bool faceSearchDropped = false;
    bool facesOnOpen = false;

    // Live preview: the worker carves a small copy of the document; the
    // canvas shows its frames without touching the document. Frames of any
    // request but the latest are stale.
    PreviewWorker *previewWorker;
    bool previewing = false;
    quint64 previewSerial = 0;

    // Keeps the document recoverable in this process's history folder. The
    // image needs no copy while it is the one read from the current file,
    // which this key tells (0: none).
    RecoveryWriter *recoveryWriter;
    qint64 sourceImageKey = 0;
    // Resize in the background: the size in the dialog carved at full size
    // once it has stayed the same for a moment, unless that would take more
    // memory than the budget; at OK the resize takes its result over.
    BackgroundResizer *backgroundResizer;
    QTimer *backgroundDelay;
    qint64 backgroundBudget = 0;
    bool handingOver = false;
    // The size whose full-size result the canvas shows, if any, and how it
    // was reached.
    QSize fullDetailShown;
    CarvingOptions fullDetailOptions;
    // Shows the progress dialog of a hand-over that takes a while.
    QTimer *busyDelay;

    // Mirrors of the settings.
    int defaultQuality = 85;
    bool autoAdjustMarkerSize = true;
    bool livePreview = true;
    bool askToSaveMarks = true;
    bool markFacesOnOpen = false;
    SeamEnergy seamEnergy = SeamEnergy::Sobel;
    QString localeName;
    QString rememberedFolder;

    // The metadata of the loaded file, carried into every save. Never null;
    // held by pointer so that includers of this header need no Exiv2.
    std::unique_ptr<PictureMetadata> storedMetadata;
    // Its EXIF block.
    Exiv2::ExifData *storedExif;

    QAction *openAct;
    QAction *saveAct;
    QAction *saveAsAct;
    QAction *saveMarksAct;
    QAction *loadMarksAct;
    QAction *closeAct;
    QAction *exitAct;
    QAction *copyAct;
    QAction *pasteAct;
    QAction *recentFileActs[RecentFiles::maximum];
    QAction *clearRecentFilesAct;
    QAction *undoAct;
    QAction *redoAct;
    QAction *preferencesAct;
    QAction *clearSelectionAct;
    QAction *resizeAct;
    QAction *removeAct;
    QAction *markFacesAct;
    QAction *zoomInAct;
    QAction *normalSizeAct;
    QAction *zoomOutAct;
    QAction *zoomToFitAct;
    QAction *aboutAct;
    QAction *helpAct;
    QAction *welcomeAct;
    QAction *eraserAct;
    QAction *unimportantAct;
    QAction *importantAct;
    QAction *markerAct;
    QAction *lassoAct;
    QAction *polygonalLassoAct;
    QActionGroup *maskGroup;
    QActionGroup *toolGroup;

    QMenu *fileMenu;
    QMenu *recentFilesMenu;
    QMenu *editMenu;
    QMenu *viewMenu;
    QMenu *helpMenu;

    QToolBar *fileToolBar;
    QToolBar *editToolBar;
    QToolBar *viewToolBar;
    QToolBar *resizeToolBar;
    QToolBar *helpToolBar;
    QToolBar *markerToolBar;
    QToolBar *toolsToolBar;
    QToolBar *maskToolBar;

    QLabel *spareLabel;
    QLabel *zoomLabel;
};

#endif
