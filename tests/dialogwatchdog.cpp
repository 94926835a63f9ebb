#include "dialogwatchdog.h"

#include "modalanswer.h"

namespace {

// Far longer than any answer of a test takes to come, so that a dialog a
// test drives by hand is never taken for one nobody answers.
constexpr int unansweredTimeout = 3 * ModalAnswerTimeout;

} // namespace

DialogWatchdog::DialogWatchdog()
{
    timer.setInterval(100);
    QObject::connect(&timer, &QTimer::timeout, [this] { check(); });
    timer.start();
}

void DialogWatchdog::check()
{
    QWidget *modal = QApplication::activeModalWidget();
    const char *function = QTest::currentTestFunction();
    if (!modal || !function || ModalAnswer::answeredElsewhere(modal, nullptr)) {
        blocking = nullptr;
        return;
    }
    if (modal != blocking || blockedFunction != function) {
        blocking = modal;
        blockedFunction = function;
        blockingSince.start();
        return;
    }
    if (blockingSince.elapsed() > unansweredTimeout) {
        blocking = nullptr;
        ModalAnswer::giveUp(QStringLiteral("a %1 that no answer of the test awaits kept it waiting %2 ms")
                                    .arg(QLatin1String(modal->metaObject()->className()))
                                    .arg(unansweredTimeout));
    }
}
