#ifndef DOCUMENT_H
#define DOCUMENT_H

#include "carvingcancel.h"
#include "carvingoptions.h"
#include "marklayers.h"
#include "objectremover.h"
#include "resizechoice.h"
#include "seamcarving.h"

#include <QImage>
#include <QObject>
#include <QPolygon>
#include <QSize>
#include <QVector>

#include <functional>

class BackgroundResizer;
class FaceWorker;
class ImageChangeCommand;
class PreviewWorker;
class QTimer;
class QWidget;
class RecoveryWriter;
class RemovalWorker;
class ScribbleArea;
struct PreviewFrame;
struct RecoveryState;
struct RemovalResult;

// The open photo, below the window that shows it: what its jobs read of it,
// its one busy state, its carvings (a resize, with the result carved in the
// background while the resize dialog is open, and a removal), its face
// search, its live preview, and what brings it back after a crash. The
// canvas holds its image, its marks and
// its undo history; the window's file path and modified mark say which file
// it is and whether it was changed. It shows no dialog: it tells the window
// through its signals, and answers the window's calls with values.
//
// Its members are implemented by topic in document_<topic>.cpp beside it.
class Document : public QObject
{
    Q_OBJECT

public:
    // What a worker does with the document. While one reads it, nothing may
    // change it: not its image, its marks or its history, nor which document
    // is open. A resize or removal stays busy after a cancel until its end
    // is handled, since the worker may still be winding down.
    enum class Busy { Idle, Resizing, Removing, FindingFaces };
    Q_ENUM(Busy)

    // What a resize made of its run; only Resized leaves a result.
    enum class ResizeOutcome { Resized, Canceled, Failed };

    // What a job reads of the document, taken at once: shallow copies,
    // which stay as they were should the document change meanwhile.
    struct Snapshot
    {
        QImage image;
        MarkLayers marks;
    };

    // window carries the document's file path and modified mark
    // (QWidget::windowFilePath, QWidget::isWindowModified).
    Document(ScribbleArea *canvas, QWidget *window);
    // Joins the workers.
    ~Document() override;

    // The image and both layers with their bounds as they are now; null
    // images when there is no image.
    Snapshot snapshot() const;

    Busy busy() const { return state; }
    bool isBusy() const { return state != Busy::Idle; }

    // A resize begins and ends on the GUI thread; carve runs on the resize
    // thread in between.
    //
    // Records the image for the undo of a resize to target, carved with
    // options, and freezes the document. False, after a message, when the
    // history has no room for it: then nothing changed.
    bool beginResize(const QSize &target, const CarvingOptions &options);
    // Whether the resize begun takes over the result carved in the
    // background, and how far that carving has come in percent.
    bool handsOver() const { return handingOver; }
    int handOverPercent() const;
    // On the resize thread: the carved image, or null when the resize was
    // cancelled or failed. Reads the document before the carving starts.
    QImage *carve(const QSize &target, const CarvingProgress &progress);
    // Installs result (taken; null: none) as one undo step with the clearing
    // of the marks, or leaves the document as it was. Returns the text to
    // show, if any.
    QString finishResize(QImage *result);

    // Carves away what is marked UnImportant on the removal's worker, with
    // options' energy; its result comes back by itself. False, after a
    // message, when the history has no room for the change.
    bool beginRemoval(RemovalDirection direction, bool restoreSize, const CarvingOptions &options);

    // Looks for the faces on the face worker and marks them Important as
    // one step. Marks found for a photo as it opens (onOpen) are part of it
    // as opened: closing it does not ask to save them.
    void findFaces(bool onOpen);

    // For a close: a removal or a face search is cancelled, waited for and
    // ended as cancelled. The resize thread is the window's, which waits
    // for it itself.
    void stop();

    // What keeps the document recoverable in this process's history folder,
    // told as the window installs, saves, restores and closes it. The image
    // was read from the current file (fromFile) or came from elsewhere.
    void opened(bool fromFile);
    void saved();
    // After the window installed the image of a recovered state: its marks
    // as one undo step; fromSource, its image is the source file as read.
    void restore(const RecoveryState &state, bool fromSource);
    // Closed, or saved away for good: what was kept for a recovery goes.
    void closed();

    // While the resize dialog is open: the live preview of the size chosen,
    // and the plain resize of it carved at full size in the background,
    // once the size has stayed the same for a moment, within the budget.
    void startPreview(const ResizeChoice &choice);
    // The size or how it is reached changed.
    void requestPreview(const ResizeChoice &choice);
    // The preview was switched on or off.
    void setLivePreview(const ResizeChoice &choice);
    // Ends the preview; keepPicture leaves its picture on the canvas for the
    // resize that follows, and the background's result for it to take over.
    void stopPreview(bool keepPicture);

public slots:
    // What brings the document back if the program dies now; after every
    // finished edit, load and save. Nothing without an image.
    void keepRecoverable();
    // The one cancel of whatever the document is busy with; the progress
    // dialog's, from its button, its close button or Escape.
    void cancel();
    // A frame of the live preview; frames of any request but the latest are
    // stale.
    void showPreview(const PreviewFrame &frame);

signals:
    void busyChanged(Document::Busy busy);
    // The completed percent of the running carving's pass.
    void progress(int percent);
    // A text for the message dialog.
    void message(const QString &text);
    // A text for the status bar, shown for timeout ms (0: until replaced);
    // an empty text clears it.
    void statusMessage(const QString &text, int timeout);
    // Whether a preview frame is on its way.
    void previewBusyChanged(bool busy);

private slots:
    void removalFinished(const RemovalResult &result);
    void headsFound(const QVector<QPolygon> &heads);
    void startBackgroundResize();
    void showFullDetail(const QSize &target, const QImage &image);

private:
    // The tests' way to the workers (tests/documenttestaccess.h).
    friend class DocumentTestAccess;

    void setBusy(Busy busy);
    // The image before a resize or removal, kept for its undo; null, after
    // a message, when it cannot be kept anywhere and the change must not be
    // made.
    ImageChangeCommand *beginImageChange();
    // The end of a resize or removal: with a result (not null) whose undo
    // data pendingChange can keep, install installs it through
    // pendingChange, which becomes one undo step with the clearing of the
    // marks; otherwise pendingChange is dropped. False when a result was
    // refused for want of room. Only a result changes the document; a
    // cancel or a failure leaves it, its marks and its modified mark as
    // they were.
    bool finishCarving(const QImage *result, const std::function<void()> &install);
    QString noHistoryRoomMessage() const;
    // Stops the preview's frames, stale from now on; the picture shown stays.
    void stopPreviewFrames();
    // Back to the document, as it was all along.
    void hidePreview();

    ScribbleArea *canvas;
    QWidget *window;
    Busy state = Busy::Idle;

    // The image before the resize or removal in progress.
    ImageChangeCommand *pendingChange = nullptr;

    // Resize: only the resize thread touches the engine; a cancel from the
    // GUI thread raises resizeCancel, which the carving looks at between
    // two seams.
    CarvingCancel resizeCancel;
    CarvingOptions resizeOptions;
    bool handingOver = false;
    ResizeOutcome resizeOutcome = ResizeOutcome::Failed;

    // Removal: the worker takes its job by value and hands its result back
    // by a queued signal.
    RemovalWorker *removalWorker;

    // Face search: the worker looks at a copy of the image; the marks are
    // painted when its result arrives, unless the search was cancelled.
    FaceWorker *faceWorker;
    bool faceSearchDropped = false;
    bool facesOnOpen = false;

    // Live preview: the worker carves a small copy of the document; the
    // canvas shows its frames without touching the document.
    PreviewWorker *previewWorker;
    bool previewing = false;
    quint64 previewSerial = 0;
    // The dialog's choice as last told.
    ResizeChoice dialogChoice;
    // Resize in the background: the size in the dialog carved at full size
    // once it has stayed the same for a moment, unless that would take more
    // memory than the budget; the resize takes its result over.
    BackgroundResizer *backgroundResizer;
    QTimer *backgroundDelay;
    qint64 backgroundBudget = 0;
    // The size whose full-size result the canvas shows, if any, and how it
    // was reached.
    QSize fullDetailShown;
    CarvingOptions fullDetailOptions;

    // Keeps the document recoverable in this process's history folder. The
    // image needs no copy while it is the one read from the current file,
    // which this key tells (0: none).
    RecoveryWriter *recoveryWriter;
    qint64 sourceImageKey = 0;
};

#endif
