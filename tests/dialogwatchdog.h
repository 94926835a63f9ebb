#ifndef DIALOGWATCHDOG_H
#define DIALOGWATCHDOG_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// Keeps a test from hanging on a modal dialog it never asked to answer: one
// that stays the active modal widget without any answer of the running test
// awaiting it is rejected after a while, and the test fails naming it.
// Answers given through answerModal watch their own dialogs.
class DialogWatchdog
{
public:
    DialogWatchdog();

private:
    void check();

    QTimer timer;
    QPointer<QWidget> blocking;
    QByteArray blockedFunction;
    QElapsedTimer blockingSince;
};

#endif
