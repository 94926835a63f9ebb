#ifndef DOCUMENTTESTACCESS_H
#define DOCUMENTTESTACCESS_H

// The tests' one way to the document's insides, for what its public face
// does not show: its workers and recovery writer, the resize's outcome, and
// the background's budget and delay. The document befriends this class
// alone.

#include "document.h"

class BackgroundResizer;
class FaceWorker;
class PreviewWorker;
class QTimer;
class RecoveryWriter;
class RemovalWorker;

class DocumentTestAccess
{
public:
    explicit DocumentTestAccess(Document *document) : document(document) {}

    Document *operator->() const { return document; }
    Document *get() const { return document; }

    using ResizeOutcome = Document::ResizeOutcome;
    ResizeOutcome &resizeOutcome() const { return document->resizeOutcome; }
    PreviewWorker *previewWorker() const { return document->previewWorker; }
    RemovalWorker *removalWorker() const { return document->removalWorker; }
    BackgroundResizer *backgroundResizer() const { return document->backgroundResizer; }
    qint64 &backgroundBudget() const { return document->backgroundBudget; }
    QTimer *backgroundDelay() const { return document->backgroundDelay; }
    FaceWorker *faceWorker() const { return document->faceWorker; }
    RecoveryWriter *recoveryWriter() const { return document->recoveryWriter; }

private:
    Document *document;
};

inline DocumentTestAccess inside(Document *document)
{
    return DocumentTestAccess(document);
}

inline DocumentTestAccess inside(Document &document)
{
    return DocumentTestAccess(&document);
}

#endif
