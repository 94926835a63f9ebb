#ifndef DOCUMENTFIXTURE_H
#define DOCUMENTFIXTURE_H

// A document around a canvas, without the main window: a plain top-level
// widget carries the file path and the modified mark the window would. And
// the resize's worker side, run on a thread of the test's, as the window's
// resize thread runs it.

#include "document.h"
#include "documenttestaccess.h"
#include "scribblearea.h"

#include <QThread>
#include <QWidget>
#include <QtTest>

#include <atomic>
#include <memory>

class DocumentFixture
{
protected:
    void openDocument()
    {
        window = std::make_unique<QWidget>();
        canvas = new ScribbleArea(window.get());
        document = new Document(canvas, window.get());
    }

    // The document first, as the window does: it stops its workers and lets
    // go of the history before the canvas clears it.
    void closeDocument()
    {
        delete document;
        document = nullptr;
        canvas = nullptr;
        window.reset();
    }

    // image as a new document, read from no file.
    void giveImage(const QImage &image)
    {
        canvas->setImage(new QImage(image));
        document->opened(false);
    }

    std::unique_ptr<QWidget> window;
    ScribbleArea *canvas = nullptr;
    Document *document = nullptr;
};

// One resize carved on a thread of its own; the test waits for it and takes
// its result.
class CarvingRun
{
public:
    CarvingRun(Document *document, const QSize &target)
        : thread(QThread::create([this, document, target] {
              result.reset(document->carve(target, [this](double) { ++reports; }));
          }))
    {
        thread->start();
    }

    ~CarvingRun() { thread->wait(); }

    bool wait(unsigned long msecs = 60000) { return thread->wait(msecs); }
    // The progress reports so far; any thread.
    int progressReports() const { return reports; }
    // Once the run has ended.
    QImage *take() { return result.release(); }
    const QImage *image() const { return result.get(); }

private:
    std::atomic<int> reports{0};
    std::unique_ptr<QImage> result;
    std::unique_ptr<QThread> thread;
};

#endif
