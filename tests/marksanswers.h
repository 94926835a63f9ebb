#ifndef MARKSANSWERS_H
#define MARKSANSWERS_H

// Answers to the dialogs around marks files and the resize, as a user gives
// them: the file dialogs of Save Marks and Load Marks, the prompts, the
// resize dialog. For every test that drives marks or a resize through the
// window.

#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "messagedlg.h"
#include "modalanswer.h"
#include "resizedlg.h"
#include "resizethread.h"
#include "scribblearea.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

#include <functional>

// Types the name into the next file dialog and presses its Save or Open
// button; the dialog's name field and folder before typing go to offered.
inline void answerFileDialog(const QString &path, QString *offered = nullptr)
{
    answerModal<QFileDialog>([=](QFileDialog *dialog) {
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        if (offered)
            *offered = QDir(dialog->directory()).filePath(name->text());
        name->setText(path);
        auto *buttons = dialog->findChild<QDialogButtonBox *>("buttonBox");
        const bool saving = dialog->acceptMode() == QFileDialog::AcceptSave;
        buttons->button(saving ? QDialogButtonBox::Save : QDialogButtonBox::Open)->click();
    });
}

inline void cancelFileDialog()
{
    answerModal<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
}

// Answers the next message dialog with the button of that text, or the
// Escape key for "Escape"; its text goes to texts; then calls next, which may
// wait for the dialog that follows.
inline void answerMessage(const QString &answer, QStringList *texts,
                          const std::function<void()> &next = {})
{
    answerModal<MessageDlg>([=](MessageDlg *dialog) {
        if (texts)
            texts->append(dialog->label->text());
        if (answer == "Escape") {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text() == answer) {
                    button->click();
                    break;
                }
            }
        }
        if (next)
            next();
    });
}

inline void saveMarksThroughWindow(MainWindow *window, const QString &path)
{
    answerFileDialog(path);
    QVERIFY(window->saveMarks());
}

inline void loadMarksThroughWindow(MainWindow *window, const QString &path)
{
    answerFileDialog(path);
    inside(window).loadMarksAct()->trigger();
}

// Resizes the window's document to size with the Resize action and waits
// for the result.
inline void resizeThroughWindow(MainWindow *window, const QSize &size)
{
    QSignalSpy finished(inside(window).resizeThread(), SIGNAL(finished()));
    answerModal<ResizeDlg>([size](ResizeDlg *dialog) {
        dialog->widthSpin->setValue(size.width());
        dialog->heightSpin->setValue(size.height());
        dialog->accept();
    });
    inside(window).resizeAct()->trigger();
    QVERIFY(finished.count() || finished.wait(60000));
    QTRY_VERIFY(inside(window).canvas()->isEnabled());
    QCOMPARE(inside(window).canvas()->image()->size(), size);
}

#endif
