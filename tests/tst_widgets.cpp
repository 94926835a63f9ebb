/*
 * Exercises two small widgets on their own: a slider coupled to a spin box, and a modal dialog
 * whose exec() returns the role of the pressed button. A slider test drives one part by value or
 * by key, then compares the other part and the valueChanged signals a spy has recorded. The dialog
 * test registers its answer first and only then enters exec(), which blocks until the dialog
 * closes. Each test builds its own widget on the stack, so none depends on the order they run in.
 */
#include "widgettestsupport.h"

#include "messagedlg.h"
#include "modalanswer.h"
#include "sliderspinbox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>

// The small building blocks: the slider-spin box and the message dialog.
class WidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    void sliderDrivesSpinBox();
    void typingDrivesSlider();
    void equalValueEmitsNothing();
    void captionWraps();
    void valueInterface();
    void messageRoles_data();
    void messageRoles();
    void messageHasNoHelpButton();
};

void WidgetsTest::sliderDrivesSpinBox()
{
    SliderSpinBox box;
    // Both ranges must reach past 120 before it is set: the spin box ends at 99 by default and
    // would clamp it.
    box.spinBox->setRange(1, 500);
    box.slider->setRange(1, 500);
    QSignalSpy spy(&box, SIGNAL(valueChanged(int)));

    box.slider->setValue(120);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.takeFirst().at(0).toInt(), 120);
    QCOMPARE(box.spinBox->value(), 120);
}

void WidgetsTest::typingDrivesSlider()
{
    SliderSpinBox box;
    box.spinBox->setRange(10, 100);
    box.slider->setRange(10, 100);
    box.show();
    QSignalSpy spy(&box, SIGNAL(valueChanged(int)));

    // With the old text selected the typed digits replace it; otherwise they would join the digits
    // already there.
    box.spinBox->findChild<QLineEdit *>()->selectAll();
    QTest::keyClicks(box.spinBox->findChild<QLineEdit *>(), "75");
    QCOMPARE(box.slider->value(), 75);
    // "7" is below the range and not accepted; "75" is one change.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().at(0).toInt(), 75);

    QTest::keyClick(box.spinBox, Qt::Key_Up);
    QCOMPARE(box.slider->value(), 76);
    QCOMPARE(spy.count(), 2);
}

void WidgetsTest::equalValueEmitsNothing()
{
    SliderSpinBox box;
    // Set before the spy listens, so that this first change is not counted.
    box.slider->setValue(30);
    QSignalSpy spy(&box, SIGNAL(valueChanged(int)));
    box.slider->setValue(30);
    box.spinBox->setValue(30);
    QCOMPARE(spy.count(), 0);
}

void WidgetsTest::captionWraps()
{
    SliderSpinBox box;
    QVERIFY(box.label->wordWrap());
    QCOMPARE(box.slider->orientation(), Qt::Horizontal);
    QCOMPARE(box.spinBox->maximum(), 99);
    QCOMPARE(box.layout()->contentsMargins().top(), 0);
    QCOMPARE(box.layout()->contentsMargins().bottom(), 0);
}

// What the owners use: the caption, one range for both parts, the value.
void WidgetsTest::valueInterface()
{
    SliderSpinBox box;
    box.setLabelText("Marker\nSize");
    box.setRange(1, 500);
    QCOMPARE(box.label->text(), QString("Marker\nSize"));
    QCOMPARE(box.slider->minimum(), 1);
    QCOMPARE(box.slider->maximum(), 500);
    QCOMPARE(box.spinBox->minimum(), 1);
    QCOMPARE(box.spinBox->maximum(), 500);

    QSignalSpy spy(&box, SIGNAL(valueChanged(int)));
    box.setValue(120);
    QCOMPARE(box.value(), 120);
    QCOMPARE(box.spinBox->value(), 120);
    QCOMPARE(spy.count(), 1);
    box.setValue(120);
    QCOMPARE(spy.count(), 1);
    // 900 is clamped to 500, which still differs from 120, so a second signal is due.
    box.setValue(900);
    QCOMPARE(box.value(), 500);
    QCOMPARE(spy.count(), 2);

    box.spinBox->setValue(7);
    QCOMPARE(box.value(), 7);
}

void WidgetsTest::messageRoles_data()
{
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("result");
    QTest::newRow("yes") << int(QDialogButtonBox::YesRole) << int(QDialogButtonBox::YesRole);
    QTest::newRow("no") << int(QDialogButtonBox::NoRole) << int(QDialogButtonBox::NoRole);
    QTest::newRow("cancel") << int(QDialogButtonBox::RejectRole) << int(QDialogButtonBox::RejectRole);
    // -1 stands for the Escape key, not a button: QDialog then rejects with 0, whereas the cancel
    // button yields RejectRole, which is 1.
    QTest::newRow("escape") << -1 << 0;
}

void WidgetsTest::messageRoles()
{
    QFETCH(int, pressed);
    QFETCH(int, result);

    MessageDlg dialog;
    dialog.label->setText("First line\nSecond line");
    QMap<int, QPushButton *> buttons;
    for (int role : {QDialogButtonBox::YesRole, QDialogButtonBox::NoRole, QDialogButtonBox::RejectRole})
        buttons[role] = dialog.addButton(QString::number(role), role);

    // Registered before exec() blocks; the captured locals stay alive because exec() returns
    // inside this function.
    answerModal<MessageDlg>([&](MessageDlg *shown) {
        if (pressed < 0)
            QTest::keyClick(shown, Qt::Key_Escape);
        else
            buttons[pressed]->click();
    });
    QCOMPARE(dialog.exec(), result);
}

void WidgetsTest::messageHasNoHelpButton()
{
    MessageDlg dialog;
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
}

MORPHANE_WIDGET_TEST_MAIN(WidgetsTest)
#include "tst_widgets.moc"
