#ifndef MODALANSWER_H
#define MODALANSWER_H

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// How long a modal dialog may keep the test waiting unanswered: far more
// than a busy two-core machine needs to answer one, short enough that a test
// that cannot answer fails within seconds instead of hanging.
constexpr int ModalAnswerTimeout = 20000;

namespace ModalAnswer {

// Rejects every open modal dialog, innermost first; returns their classes.
inline QString rejectOpenModals()
{
    QStringList closed;
    for (int i = 0; i < 16; ++i) {
        const QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        closed << QString::fromLatin1(modal->metaObject()->className());
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        // A dialog may refuse to be rejected; hiding ends its exec() all the same.
        if (modal && modal->isVisible())
            modal->hide();
    }
    return closed.join(QStringLiteral(", "));
}

// One answer waiting for its dialog, for as long as the test function that
// asked for it runs.
struct Watch
{
    QByteArray testFunction = QTest::currentTestFunction();
    QByteArray dataTag = QTest::currentDataTag();
    int timeout;
    // Once answered, only that dialog is watched: it must close.
    bool answered = false;
    QPointer<QWidget> answeredDialog;
    // The modal widget that has been keeping the test waiting, and since when.
    QPointer<QWidget> blocking;
    QElapsedTimer blockingSince;

    bool testStillRuns() const
    {
        return testFunction == QTest::currentTestFunction() && dataTag == QTest::currentDataTag();
    }

    // True when modal has kept the test waiting for longer than the timeout.
    bool blockedTooLong(QWidget *modal)
    {
        if (modal != blocking) {
            blocking = modal;
            blockingSince.start();
            return false;
        }
        return modal && blockingSince.elapsed() > timeout;
    }
};

// Rejects every open modal dialog and fails the running test function, as
// a failed check so that a test can expect it.
inline void giveUp(const QString &why)
{
    const QString message = why + QStringLiteral(": rejected ") + rejectOpenModals();
    QTest::qVerify(false, "answerModal", qPrintable(message), __FILE__, __LINE__);
}

template <typename T>
void poll(const std::shared_ptr<Watch> &watch, const std::function<void(T *)> &answer)
{
    if (!watch->testStillRuns())
        return;
    QWidget *modal = QApplication::activeModalWidget();
    const QString type = QLatin1String(T::staticMetaObject.className());

    if (!watch->answered) {
        if (auto *dialog = qobject_cast<T *>(modal)) {
            watch->answered = true;
            watch->answeredDialog = dialog;
            // Keep watching while the answer runs: it may open a dialog of its own.
            QTimer::singleShot(10, [watch, answer] { poll<T>(watch, answer); });
            answer(dialog);
            return;
        }
        if (watch->blockedTooLong(modal)) {
            giveUp(QStringLiteral("waiting to answer a %1, the test was kept waiting %2 ms by %3")
                           .arg(type)
                           .arg(watch->timeout)
                           .arg(QLatin1String(modal->metaObject()->className())));
        }
    } else {
        if (!watch->answeredDialog || !watch->answeredDialog->isVisible())
            return;
        // Only while the answered dialog is on top is it keeping the test
        // waiting; a dialog opened over it has an answer of its own.
        if (watch->blockedTooLong(modal == watch->answeredDialog ? modal : nullptr)) {
            giveUp(QStringLiteral("the answer left the %1 open for %2 ms")
                           .arg(type)
                           .arg(watch->timeout));
            return;
        }
    }
    QTimer::singleShot(10, [watch, answer] { poll<T>(watch, answer); });
}

} // namespace ModalAnswer

// A modal dialog blocks the test inside its own event loop, so the answer is
// given from a timer once a dialog of type T is the active modal widget; it
// may come at any time while the test function that asked for it runs.
//
// The test never hangs on a dialog: should another modal dialog keep it
// waiting for the timeout while no T has come, or should the answer leave
// its T open that long, every open modal dialog is rejected and the test
// fails, naming what could not be answered.
template <typename T>
void answerModal(std::function<void(T *)> answer, int timeout = ModalAnswerTimeout)
{
    auto watch = std::make_shared<ModalAnswer::Watch>();
    watch->timeout = timeout;
    QTimer::singleShot(10, [watch, answer] { ModalAnswer::poll<T>(watch, answer); });
}

#endif
