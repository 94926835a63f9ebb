#include "widgettestsupport.h"

#include "modalanswer.h"

#include <QDialog>
#include <QElapsedTimer>

namespace {

class Question : public QDialog
{
    Q_OBJECT
};

class OtherQuestion : public QDialog
{
    Q_OBJECT
};

} // namespace

// The helper that answers modal dialogs: a test must get its answer however
// late the dialog comes, and must fail, not hang, when none can be given.
class ModalAnswerTest : public QObject
{
    Q_OBJECT

private slots:
    void answersADialogThatComesLate();
    void rejectsADialogItCannotAnswer();
    void rejectsADialogTheAnswerLeavesOpen();
    void answersADialogOpenedByAnAnswer();
    void rejectsADialogOpenedOverTheAnsweredOne();
    void armedWithoutADialog();
    void rejectsADialogNoAnswerAwaits();
    void answerEndsWithItsTestFunction();
};

void ModalAnswerTest::answersADialogThatComesLate()
{
    // The timeout is for a dialog that blocks; a busy machine may take any
    // time to bring the awaited one up.
    answerModal<Question>([](Question *dialog) { dialog->accept(); }, 20);
    Question dialog;
    int result = -1;
    QTimer::singleShot(500, [&] { result = dialog.exec(); });
    QTRY_COMPARE_WITH_TIMEOUT(result, int(QDialog::Accepted), 30000);
}

void ModalAnswerTest::rejectsADialogItCannotAnswer()
{
    answerModal<Question>([](Question *dialog) { dialog->accept(); }, 300);
    OtherQuestion blocking;
    QElapsedTimer clock;
    clock.start();
    QEXPECT_FAIL("", "an OtherQuestion keeps the test waiting for a Question", Continue);
    const int result = blocking.exec();
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(clock.elapsed() >= 300);
    QVERIFY(!blocking.isVisible());
}

void ModalAnswerTest::rejectsADialogTheAnswerLeavesOpen()
{
    bool answered = false;
    answerModal<Question>([&answered](Question *) { answered = true; }, 300);
    Question dialog;
    QEXPECT_FAIL("", "the answer does not close the dialog", Continue);
    const int result = dialog.exec();
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(answered);
}

void ModalAnswerTest::answersADialogOpenedByAnAnswer()
{
    // The first answer opens a second dialog over the first, which stays
    // open until the second is answered, later than the first answer's
    // timeout: the first dialog does not keep the test waiting meanwhile.
    int innerResult = -1;
    answerModal<Question>([&innerResult](Question *dialog) {
        answerModal<OtherQuestion>([](OtherQuestion *inner) {
            QTimer::singleShot(600, inner, &QDialog::accept);
        });
        OtherQuestion inner;
        innerResult = inner.exec();
        dialog->accept();
    }, 300);
    Question dialog;
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(innerResult, int(QDialog::Accepted));
}

void ModalAnswerTest::rejectsADialogNoAnswerAwaits()
{
    // A question the test never expected, after every answer was given (a
    // "save the marks?" on a second opening): rejected, and the test fails,
    // well before the test run's own time runs out.
    answerModal<Question>([](Question *dialog) { dialog->accept(); });
    Question expected;
    QCOMPARE(expected.exec(), int(QDialog::Accepted));
    OtherQuestion unexpected;
    QElapsedTimer clock;
    clock.start();
    QEXPECT_FAIL("", "nothing answers the OtherQuestion", Continue);
    const int result = unexpected.exec();
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(clock.elapsed() < 120000);
    QVERIFY(!unexpected.isVisible());
}

void ModalAnswerTest::rejectsADialogOpenedOverTheAnsweredOne()
{
    // The answer opens a dialog nobody answers (a question "replace the
    // file?" the test did not expect): it keeps the test waiting, and both
    // dialogs are rejected within the timeout.
    int innerResult = -1;
    answerModal<Question>([&innerResult](Question *dialog) {
        OtherQuestion inner;
        innerResult = inner.exec();
        dialog->accept();
    }, 300);
    Question dialog;
    QElapsedTimer clock;
    clock.start();
    QEXPECT_FAIL("", "an OtherQuestion nobody answers stays over the answered Question", Continue);
    const int result = dialog.exec();
    QCOMPARE(innerResult, int(QDialog::Rejected));
    QVERIFY(clock.elapsed() >= 300);
    QVERIFY(clock.elapsed() < ModalAnswerTimeout);
    Q_UNUSED(result)
}

void ModalAnswerTest::armedWithoutADialog()
{
    // No Question comes in this test function: the answer must not outlive it.
    answerModal<Question>([](Question *dialog) { dialog->reject(); });
}

void ModalAnswerTest::answerEndsWithItsTestFunction()
{
    answerModal<Question>([](Question *dialog) { dialog->accept(); });
    Question dialog;
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
}

MORPHANE_WIDGET_TEST_MAIN(ModalAnswerTest)
#include "tst_modalanswer.moc"
