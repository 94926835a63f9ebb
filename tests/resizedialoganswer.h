#ifndef RESIZEDIALOGANSWER_H
#define RESIZEDIALOGANSWER_H

// Runs a test's work inside the window's resize dialog, as a user who
// opens it with the Resize action.

#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "modalanswer.h"
#include "resizedlg.h"

#include <QAction>
#include <QScopeGuard>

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

#endif
