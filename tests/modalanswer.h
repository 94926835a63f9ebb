#ifndef MODALANSWER_H
#define MODALANSWER_H

#include <QApplication>
#include <QTimer>

#include <functional>

// A modal dialog blocks the test inside its own event loop, so the answer is
// given from a timer once a dialog of type T is the active modal widget.
// Gives up after about five seconds; the test then sees the missing answer.
template <typename T>
void answerModal(std::function<void(T *)> answer, int attemptsLeft = 500)
{
    QTimer::singleShot(10, [answer, attemptsLeft] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget()))
            answer(dialog);
        else if (attemptsLeft > 0)
            answerModal<T>(answer, attemptsLeft - 1);
    });
}

#endif
