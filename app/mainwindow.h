#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "carvingoptions.h"
#include "historyfolder.h"
#include "recentfiles.h"

#include <QMainWindow>
#include <QPoint>

#include <atomic>
#include <memory>

class AboutDlg;
class Document;
class DraggableScrollArea;
class HelpWindow;
class LassoTool;
class MarkerTool;
class PolygonalLassoTool;
struct PictureMetadata;
class QualityDlg;
class RecoveryOffer;
class RecoveryReading;
class RemoveDlg;
class QAction;
class QActionGroup;
class QImage;
class QLabel;
class QMenu;
class QProgressDialog;
class QTimer;
class QToolBar;
class ResizeDlg;
class ResizeThread;
class ScribbleArea;
class SettingsDlg;
class SliderSpinBox;
class WelcomeDlg;
struct ResizeChoice;

namespace Exiv2 {
class ExifData;
}

// The one top-level window: it owns the canvas and the document around it,
// the tools, the dialogs and the resize thread, wires them and shows what
// the document reports. Its members are implemented by topic in
// mainwindow_<topic>.cpp beside it; the subsystems below never see the
// window, but for the resize worker, which runs resizeImage.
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
    // The worker routine; runs on resizeThread and hands the carving to the
    // document.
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
    void settings();
    void welcome();
    void zoomFactorChanged(float zoomFactor);
    void showZoom(float zoom);
    void resizeFinished();
    void resizeProgress(int value);
    void resizeCanceled();
    void requestPreview(const QSize &size);
    void livePreviewToggled(bool on);
    void markFaces();
    void removeMarked();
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
    // How the size in the resize dialog is reached, with the chosen energy.
    CarvingOptions resizeOptions() const;
    // The dialog's choice, of size, for the document's preview.
    ResizeChoice resizeChoice(const QSize &size) const;
    void placeResizeDlg();
    // The progress dialog over the busy document, or its end.
    void showBusy();
    // The dialog shows after delay ms, if the worker still runs then.
    void showProgress(const QString &label, int percentDone = 0, int delay = 0);
    void showStatus(const QString &text, int timeout);

    // Recovery after a crash.
    void offerRecovered(HistoryFolder::Claim &claim, const RecoveryReading &reading);
    bool restore(const RecoveryOffer &offer, const PictureMetadata &metadata);
    void reportUnusableHistory();

    ScribbleArea *canvas;
    // The open photo's life around the canvas.
    Document *document;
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
    HelpWindow *helpWindow = nullptr;

    // Resize: the worker's inputs and output; the document carves.
    ResizeThread *resizeThread;
    QProgressDialog *progressDialog;
    int targetWidth = 0;
    int targetHeight = 0;
    // Stored last by the worker: its release orders the carving's results
    // before the finish reads them, in a way ThreadSanitizer sees (it cannot
    // see the ordering of Qt's own locks).
    std::atomic<QImage *> resultImage{nullptr};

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
