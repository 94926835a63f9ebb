#ifndef RESIZEDIALOGANSWER_H
#define RESIZEDIALOGANSWER_H

// Runs a test's work inside the window's resize dialog, as a user who
// opens it with the Resize action.

#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "modalanswer.h"
#include "resizedlg.h"
#include "resizethread.h"
#include "scribblearea.h"
#include "signalrecorder.h"

#include <QAction>
#include <QImage>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QSpinBox>

#include <functional>

// Opens the resize dialog and runs work in it; the dialog is rejected
// afterwards unless work closed it. False when the dialog never opened.
inline bool inResizeDialog(MainWindow *window, const std::function<void(ResizeDlg *)> &work)
{
    bool answered = false;
    answerModal<ResizeDlg>([&](ResizeDlg *dialog) {
        answered = true;
        const auto closing = qScopeGuard([dialog] {
            if (dialog->isVisible())
                dialog->reject();
        });
        work(dialog);
    });
    inside(window).resizeAct()->trigger();
    return answered;
}

// Resizes the document to size as a user does: the Resize action, the size
// typed into the dialog, OK; returns once the result is shown.
inline void resizeWithDialog(MainWindow *window, const QSize &size)
{
    answerModal<ResizeDlg>([size](ResizeDlg *dialog) {
        dialog->widthSpin->setValue(size.width());
        dialog->heightSpin->setValue(size.height());
        dialog->accept();
    });
    SignalRecorder finished(inside(window).resizeThread());
    inside(window).resizeAct()->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QTRY_VERIFY(!inside(window).progressDialog()->isVisible());
    QCOMPARE(inside(window).canvas()->image()->size(), size);
}

#endif
