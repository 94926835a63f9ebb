#ifndef MODALANSWER_H
#define MODALANSWER_H

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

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
    // The class of the dialog this watch answers.
    const char *awaited;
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

// Every watch alive; a watch dies once its test function has ended or its
// dialog has closed.
inline std::vector<std::weak_ptr<Watch>> &watches()
{
    static std::vector<std::weak_ptr<Watch>> all;
    return all;
}

// True when a watch other than self answers modal or has answered it: then
// modal is that watch's to time out, not self's. Any other dialog on top
// keeps self's test waiting, nested over self's answered dialog or not.
inline bool answeredElsewhere(QWidget *modal, const Watch *self)
{
    if (!modal)
        return false;
    for (const std::weak_ptr<Watch> &entry : watches()) {
        const std::shared_ptr<Watch> other = entry.lock();
        if (!other || other.get() == self || !other->testStillRuns())
            continue;
        if (other->answered ? other->answeredDialog == modal : modal->inherits(other->awaited))
            return true;
    }
    return false;
}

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
        if (watch->blockedTooLong(answeredElsewhere(modal, watch.get()) ? nullptr : modal)) {
            giveUp(QStringLiteral("waiting to answer a %1, the test was kept waiting %2 ms by %3")
                           .arg(type)
                           .arg(watch->timeout)
                           .arg(QLatin1String(modal->metaObject()->className())));
        }
    } else {
        if (!watch->answeredDialog || !watch->answeredDialog->isVisible())
            return;
        // The answered dialog, or one opened over it that nobody answers,
        // keeps the test waiting; one with an answer of its own does not.
        if (watch->blockedTooLong(answeredElsewhere(modal, watch.get()) ? nullptr : modal)) {
            giveUp(QStringLiteral("the answer left the %1 open for %2 ms, with %3 on top")
                           .arg(type)
                           .arg(watch->timeout)
                           .arg(QLatin1String(modal->metaObject()->className())));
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
// The test never hangs on a dialog: should another modal dialog that no
// answer of the test awaits keep it waiting for the timeout, before a T has
// come or over the answered one, or should the answer leave its T open that
// long, every open modal dialog is rejected and the test fails, naming what
// could not be answered.
template <typename T>
void answerModal(std::function<void(T *)> answer, int timeout = ModalAnswerTimeout)
{
    auto watch = std::make_shared<ModalAnswer::Watch>();
    watch->awaited = T::staticMetaObject.className();
    watch->timeout = timeout;
    auto &watches = ModalAnswer::watches();
    watches.erase(std::remove_if(watches.begin(), watches.end(),
                                 [](const std::weak_ptr<ModalAnswer::Watch> &entry) { return entry.expired(); }),
                  watches.end());
    watches.push_back(watch);
    QTimer::singleShot(10, [watch, answer] { ModalAnswer::poll<T>(watch, answer); });
}

#endif
