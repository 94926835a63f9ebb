/*
 * Drives a ResizeDlg through its widgets and reads the outcome back from its fields, signals and
 * target size. Every test starts with a new dialog from init(), and most then call prepare() with
 * an image size, the minimum the marks need and a suggested size before they touch a control.
 * Showing comes after that where a test needs clicks, focus or geometry. The tests with a _data
 * partner run once per row. The arithmetic behind the presets is also tested by itself, through
 * presetFit() without any widget, so a wrong size can be traced either to the calculation or to
 * the dialog.
 */
#include "widgettestsupport.h"

#include "modalanswer.h"
#include "percentspinbox.h"
#include "presetfit.h"
#include "resizedlg.h"
#include "sliderspinbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>

#include <cmath>

namespace {

// The presets as the dialog stores them, larger number first.
const QList<QSize> storedPresets = {
    { 24, 19 }, { 22, 17 }, { 19, 13 }, { 17, 11 }, { 16, 11 }, { 16, 9 }, { 14, 11 },
    { 14, 9 },  { 13, 10 }, { 10, 7 },  { 8, 5 },   { 7, 5 },   { 7, 4 },   { 6, 5 },
    { 5, 4 },   { 5, 3 },   { 4, 3 },   { 3, 2 },   { 3, 1 },   { 1, 1 }
};

// A number as the spin boxes show it in the test's locale.
QString localNumber(const QString &number)
{
    // The copy is needed because replace() changes the string in place. Typed text and expected
    // text both go through here, so with a decimal comma "33.3 %" becomes "33,3 %" on both sides
    // and the comparison still holds.
    return QString(number).replace('.', QLocale().decimalPoint());
}

// What a spin box shows, suffix and all.
QString shownText(QAbstractSpinBox *spin)
{
    // QAbstractSpinBox keeps its lineEdit() accessor protected, so the line edit is found as a
    // child. Its text is what the user sees, such as "60 %", while value() would give a bare
    // number.
    return spin->findChild<QLineEdit *>()->text();
}

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name ending in
// _data. Helpers must therefore stay in the plain private section, or they would be run as tests
// too.
class TestResizeDlg : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and also around each data row,
    // so no row sees the preset, unit or lock left by the row before.
    void init();
    void cleanup();

    void presetFitTable_data();
    void presetFitTable();

    void layoutAndTexts();
    void rangesAndToolTips_data();
    void rangesAndToolTips();
    void presetLabels_data();
    void presetLabels();
    void applyPreset_data();
    void applyPreset();
    void squarePresetPrefersMinimize();
    void customRestoresSuggestion();
    void checkedButtonResetsHandEdits_data();
    void checkedButtonResetsHandEdits();
    void reuseStartsFresh();
    void neverOffersAnEmptyImage_data();
    void neverOffersAnEmptyImage();
    void okAndCancel_data();
    void okAndCancel();
    void livePreviewBox();
    void tellsEachNewSize_data();
    void tellsEachNewSize();
    void busyIndicationKeepsTheSize();
    void growingKeepsTheDialogOnScreen();
    void firstFocusSelectsTheWidth_data();
    void firstFocusSelectsTheWidth();
    void tabFollowsTheLayout_data();
    void tabFollowsTheLayout();
    void percentAndProportions_data();
    void percentAndProportions();
    void presetsWithProportionsKept_data();
    void presetsWithProportionsKept();
    void lockKeepsTheSizeShown();
    void percentShowsThePixelRules();
    void unitAndLockStayForTheDialogsLife();

private:
    void showActive();
    // Types text into the field as a user does: all of it replaced.
    void typeInto(QAbstractSpinBox *field, const QString &text);
    QString nameOf(QWidget *widget) const;
    // The width and height fields of the unit chosen.
    QAbstractSpinBox *widthField() const;
    QAbstractSpinBox *heightField() const;
    void prepare(const QSize &image, const QSize &minimum, const QSize &suggestion);
    QSize spinValues() const;
    int presetIndex(const QString &label) const;
    QPushButton *button(const QString &objectName) const;

    // Owned by the test object: init() creates it and cleanup() deletes it. A test may replace it,
    // as unitAndLockStayForTheDialogsLife() does, provided it deletes the old dialog and leaves a
    // valid pointer behind.
    ResizeDlg *dlg = nullptr;
};

void TestResizeDlg::init()
{
    dlg = new ResizeDlg;
}

// This also runs after a failed check has ended a test early, so the tests need no clean-up of
// their own for the dialog.
void TestResizeDlg::cleanup()
{
    delete dlg;
    dlg = nullptr;
}

// Prepares the dialog the way the main window does before each resize.
void TestResizeDlg::prepare(const QSize &image, const QSize &minimum, const QSize &suggestion)
{
    // The suggestion is set last, and it is what the fields show afterwards: an image of 1000 x
    // 800 with a suggestion of 1000 x 700 reads 1000 x 700. Tests that must tell the two apart
    // pass a suggestion that differs from the image.
    dlg->setTargetRange(TargetRange(image, minimum));
    dlg->setImageSize(image.width(), image.height());
    dlg->setSuggestedSize(suggestion.width(), suggestion.height());
}

QSize TestResizeDlg::spinValues() const
{
    // Reads the pixel fields whichever unit is chosen, so it gives pixels and not percentages.
    return QSize(dlg->widthSpin->value(), dlg->heightSpin->value());
}

int TestResizeDlg::presetIndex(const QString &label) const
{
    // The labels follow the orientation of the image last prepared, so "16:9" is found for a
    // landscape image and "9:16" for a portrait one. The wrong one gives -1, and passing that to
    // setCurrentIndex() would leave the combo box with no selection.
    return dlg->presetCombo->findText(label);
}

QPushButton *TestResizeDlg::button(const QString &objectName) const
{
    // Looks a button up by object name so that data rows can name it as text. The result is null
    // if the dialog has no such child, which is why several callers check it before clicking.
    return dlg->findChild<QPushButton *>(objectName);
}

void TestResizeDlg::showActive()
{
    // Keyboard tests need the dialog to be the active window, because QApplication::focusWidget()
    // is null while the application has no active window.
    dlg->show();
    QApplication::setActiveWindow(dlg);
    // A failed QVERIFY leaves only this helper: the failure is recorded, but the calling test goes
    // on with its next statement.
    QVERIFY(QTest::qWaitForWindowActive(dlg));
}

void TestResizeDlg::typeInto(QAbstractSpinBox *field, const QString &text)
{
    // Ctrl+A selects the old text, so the first typed character replaces it. The closing Tab moves
    // the focus away, which ends the edit and lets the spin box tidy or restore its text. Callers
    // can thus check the final text, but the focus is then on the next widget.
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

QAbstractSpinBox *TestResizeDlg::widthField() const
{
    // The answer depends on the unit at the moment of the call. A pointer kept across a change of
    // unit refers to the field of the old unit, so ask again after switching.
    if (dlg->inPercent())
        return dlg->widthPercentSpin;
    return dlg->widthSpin;
}

QAbstractSpinBox *TestResizeDlg::heightField() const
{
    if (dlg->inPercent())
        return dlg->heightPercentSpin;
    return dlg->heightSpin;
}

QString TestResizeDlg::nameOf(QWidget *widget) const
{
    // The OK and Cancel buttons are not members of the dialog, so they are reached through the
    // button box.
    auto *buttons = dlg->findChild<QDialogButtonBox *>();
    const QList<QPair<QWidget *, QString>> names = {
        { dlg->presetCombo, "presets" },
        { dlg->maximizeBtn, "Maximize" },
        { dlg->minimizeBtn, "Minimize" },
        { dlg->widthSpin, "width" },
        { dlg->widthPercentSpin, "width %" },
        { dlg->heightSpin, "height" },
        { dlg->heightPercentSpin, "height %" },
        { dlg->unitCombo, "unit" },
        { dlg->keepProportionsBox, "Keep proportions" },
        { dlg->amountBox->slider, "amount slider" },
        { dlg->amountBox->spinBox, "amount" },
        { dlg->scaleBelowMarksBox, "scale the rest" },
        { dlg->livePreviewBox, "Live preview" },
        { buttons->button(QDialogButtonBox::Ok), "OK" },
        { buttons->button(QDialogButtonBox::Cancel), "Cancel" },
    };
    // Names make a failed comparison of tab orders readable. A widget missing from the table
    // yields its class name, and a null pointer yields "nothing", so an unexpected focus still
    // shows up in the output instead of crashing the test.
    for (const auto &name : names)
        if (name.first == widget)
            return name.second;
    return widget ? widget->metaObject()->className() : QString("nothing");
}

void TestResizeDlg::presetFitTable_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("preset");
    QTest::addColumn<bool>("maximize");
    QTest::addColumn<QSize>("expected");

    // A minimum of 0 x 0 stands for an image without important marks.
    const QSize none(0, 0);
    // The side that stays is divided by its preset number, rounded down, and multiplied by the
    // other number: 800 / 9 gives 88, and 88 x 16 is 1408. The side that stays is not trimmed, so
    // 800 remains although it is no multiple of 9.
    QTest::newRow("landscape 16:9 maximize grows the width")
            << QSize(1000, 800) << none << QSize(16, 9) << true << QSize(1408, 800);
    // Here the width stays: 1000 / 16 gives 62, and 62 x 9 is 558.
    QTest::newRow("landscape 16:9 minimize shrinks the height")
            << QSize(1000, 800) << none << QSize(16, 9) << false << QSize(1000, 558);
    // The preset is passed as 16:9 for portrait images as well. presetFit() turns it round by the
    // shape of the image, so the larger number goes with the height.
    QTest::newRow("portrait 9:16 maximize grows the height")
            << QSize(800, 1000) << none << QSize(16, 9) << true << QSize(800, 1408);
    QTest::newRow("portrait 9:16 minimize shrinks the width")
            << QSize(800, 1000) << none << QSize(16, 9) << false << QSize(558, 1000);
    QTest::newRow("1:1 minimize cuts the long side")
            << QSize(1000, 800) << none << QSize(1, 1) << false << QSize(800, 800);
    QTest::newRow("1:1 maximize grows the short side")
            << QSize(1000, 800) << none << QSize(1, 1) << true << QSize(1000, 1000);
    // Keeping the height would give 160 x 6 = 960, which is less than the present width. Maximize
    // must not shrink a side, so the width stays and the height becomes 166 x 5 = 830.
    QTest::newRow("landscape 6:5 maximize grows the height")
            << QSize(1000, 800) << none << QSize(6, 5) << true << QSize(1000, 830);
    // Keeping the width would need a height of 830, more than the 800 there are. Minimize must not
    // grow a side, so the height stays and the width becomes 800 / 5 x 6 = 960.
    QTest::newRow("landscape 6:5 minimize shrinks the width")
            << QSize(1000, 800) << none << QSize(6, 5) << false << QSize(960, 800);
    // The width already fits 5:4 exactly: the height is trimmed to a multiple of 4.
    QTest::newRow("minimize with the long side already fitting")
            << QSize(1000, 803) << none << QSize(5, 4) << false << QSize(1000, 800);
    QTest::newRow("portrait 5:6 minimize shrinks the height")
            << QSize(800, 1000) << none << QSize(6, 5) << false << QSize(800, 960);
    QTest::newRow("portrait 1:3 maximize triples the width")
            << QSize(800, 1000) << none << QSize(3, 1) << true << QSize(800, 2400);
    // With equal sides the larger preset number goes to the width: 500 / 9 gives 55, and 55 x 16
    // is 880.
    QTest::newRow("square image counts as landscape, maximize")
            << QSize(500, 500) << none << QSize(16, 9) << true << QSize(880, 500);
    QTest::newRow("square image counts as landscape, minimize")
            << QSize(500, 500) << none << QSize(16, 9) << false << QSize(500, 279);
    // The plain result, 1000 x 558, is lower than the important height of 700. The width is then
    // set to the important 900 and the height follows from it: 900 / 16 gives 56, and 56 x 9 is
    // 504. That is still below 700, so the result of presetFit() alone need not respect both
    // bounds.
    QTest::newRow("minimize below important height falls back to important width")
            << QSize(1000, 800) << QSize(900, 700) << QSize(16, 9) << false << QSize(900, 504);
    QTest::newRow("portrait fallback uses important height")
            << QSize(800, 1000) << QSize(700, 900) << QSize(16, 9) << false << QSize(504, 900);
    // The bound is inclusive: a height of 558 with 558 needed does not trigger the fallback.
    QTest::newRow("minimize exactly at important height")
            << QSize(1000, 800) << QSize(900, 558) << QSize(16, 9) << false << QSize(1000, 558);
    QTest::newRow("minimize exactly at important width")
            << QSize(1000, 803) << QSize(960, 0) << QSize(6, 5) << false << QSize(960, 803);
    // The height of 803 gives a width of 960, one less than needed, so the fallback starts from
    // 961: 961 / 6 gives 160, and 160 x 5 is 800. Together with the row above this pins both sides
    // of the limit.
    QTest::newRow("minimize one pixel short of important width")
            << QSize(1000, 803) << QSize(961, 0) << QSize(6, 5) << false << QSize(961, 800);
    // Maximize grows from the image size, so the minimum plays no part and the result equals that
    // of the first row.
    QTest::newRow("maximize ignores the important bounds")
            << QSize(1000, 800) << QSize(900, 700) << QSize(16, 9) << true << QSize(1408, 800);
    // A preset of 0 x 0 is the data of the Custom entry. It has to be caught before the
    // calculation, since the numbers of a preset serve as divisors.
    QTest::newRow("custom entry keeps the image size")
            << QSize(1000, 800) << none << QSize(0, 0) << true << QSize(1000, 800);
}

void TestResizeDlg::presetFitTable()
{
    QFETCH(QSize, image);
    QFETCH(QSize, minimum);
    QFETCH(QSize, preset);
    QFETCH(bool, maximize);
    QFETCH(QSize, expected);

    // presetFit() takes its whole input from the request and touches no dialog state, so this test
    // needs neither prepare() nor a visible window.
    PresetFitRequest request;
    request.imageSize = image;
    request.minimumSize = minimum;
    request.preset = preset;
    request.maximize = maximize;
    QCOMPARE(presetFit(request), expected);
}

void TestResizeDlg::layoutAndTexts()
{
    prepare(QSize(1000, 800), QSize(0, 0), QSize(1000, 800));

    QCOMPARE(dlg->windowTitle(), QString("Enter new image size"));
    // On Windows, Qt 5 gives dialogs a question mark button in the title bar unless this flag is
    // cleared.
    QVERIFY(!(dlg->windowFlags() & Qt::WindowContextHelpButtonHint));
    // With SetFixedSize the dialog follows its size hint, so it grows by itself when a note
    // appears. The tests of the busy indication and of staying on screen depend on this.
    QCOMPARE(dlg->layout()->sizeConstraint(), QLayout::SetFixedSize);

    auto *group = dlg->findChild<QGroupBox *>();
    QVERIFY(group);
    QCOMPARE(group->title(), QString("Presets"));
    QVERIFY(group->isAncestorOf(dlg->presetCombo));

    QCOMPARE(button("maximizeBtn"), dlg->maximizeBtn);
    QCOMPARE(button("minimizeBtn"), dlg->minimizeBtn);
    QCOMPARE(dlg->maximizeBtn->text(), QString("Maximize"));
    QCOMPARE(dlg->minimizeBtn->text(), QString("Minimize"));
    // autoExclusive keeps one of the two checked, but it works only among buttons with the same
    // parent. Moving one of them to another container would break the pairing.
    for (QPushButton *b : { dlg->maximizeBtn, dlg->minimizeBtn }) {
        QVERIFY(b->isCheckable());
        QVERIFY(b->autoExclusive());
        QVERIFY(group->isAncestorOf(b));
    }

    auto *form = dlg->findChild<QFormLayout *>();
    QVERIFY(form);
    // Each spin box shares its field with the note on what the marks allow.
    const auto labelOf = [form](QWidget *field) -> QLabel * {
        // Looks for the row whose field cell is the widget itself or a layout holding it, and
        // returns the label of that row. A row without a field item is skipped, and a field that
        // is in no row gives null, which the check after the calls catches.
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem *item = form->itemAt(row, QFormLayout::FieldRole);
            if (item && (item->widget() == field || (item->layout() && item->layout()->indexOf(field) >= 0)))
                return qobject_cast<QLabel *>(form->itemAt(row, QFormLayout::LabelRole)->widget());
        }
        return nullptr;
    };
    auto *widthLabel = labelOf(dlg->widthSpin);
    auto *heightLabel = labelOf(dlg->heightSpin);
    QVERIFY(widthLabel && heightLabel);
    QCOMPARE(widthLabel->text(), QString("Width"));
    QCOMPARE(heightLabel->text(), QString("Height"));

    auto *buttons = dlg->findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QVERIFY(buttons->button(QDialogButtonBox::Ok));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString("Cancel"));
}

void TestResizeDlg::rangesAndToolTips_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("offeredMinimum");
    QTest::addColumn<QString>("widthTip");
    QTest::addColumn<QString>("heightTip");

    // The carver cannot make an image without pixels.
    QTest::newRow("no marks") << QSize(1000, 800) << QSize(0, 0) << QSize(1, 1)
                              << "Minimum: 1\nMaximum: 3000" << "Minimum: 1\nMaximum: 2400";
    QTest::newRow("important marks") << QSize(1000, 800) << QSize(900, 700) << QSize(900, 700)
                                     << "Minimum: 900\nMaximum: 3000"
                                     << "Minimum: 700\nMaximum: 2400";
}

void TestResizeDlg::rangesAndToolTips()
{
    QFETCH(QSize, image);
    QFETCH(QSize, minimum);
    QFETCH(QSize, offeredMinimum);
    QFETCH(QString, widthTip);
    QFETCH(QString, heightTip);

    prepare(image, minimum, image);

    // A smaller size may be typed: the dialog then says what the marks allow.
    QCOMPARE(dlg->minimumTargetSize(), offeredMinimum);
    QCOMPARE(dlg->widthSpin->minimum(), 1);
    QCOMPARE(dlg->heightSpin->minimum(), 1);
    // The upper limit is three times the image side, so 1000 x 800 allows up to 3000 x 2400.
    QCOMPARE(dlg->widthSpin->maximum(), 3 * image.width());
    QCOMPARE(dlg->heightSpin->maximum(), 3 * image.height());
    QCOMPARE(dlg->widthSpin->toolTip(), widthTip);
    QCOMPARE(dlg->heightSpin->toolTip(), heightTip);
    QCOMPARE(spinValues(), image);
}

void TestResizeDlg::presetLabels_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<bool>("largerFirst");

    QTest::newRow("landscape") << QSize(1000, 800) << true;
    // A square image keeps the larger number first, in line with presetFit(), which treats it as
    // landscape.
    QTest::newRow("square") << QSize(600, 600) << true;
    QTest::newRow("portrait") << QSize(800, 1000) << false;
}

void TestResizeDlg::presetLabels()
{
    QFETCH(QSize, image);
    QFETCH(bool, largerFirst);

    prepare(image, QSize(0, 0), image);

    QComboBox *combo = dlg->presetCombo;
    // The 20 presets are followed by Custom, which makes 21 entries, with Custom at index 20.
    QCOMPARE(combo->count(), storedPresets.size() + 1);
    for (int i = 0; i < storedPresets.size(); ++i) {
        const QSize pair = storedPresets.at(i);
        const QSize shown = largerFirst ? pair : pair.transposed();
        QCOMPARE(combo->itemText(i), QString("%1:%2").arg(shown.width()).arg(shown.height()));
        // Only the label turns with the image. The data stays larger number first, because
        // presetFit() expects that form and does the turning itself; turning the data too would
        // swap the sides twice.
        QCOMPARE(combo->itemData(i).toSize(), pair);
    }
    QCOMPARE(combo->itemText(storedPresets.size()), QString("Custom"));
    QCOMPARE(combo->itemData(storedPresets.size()).toSize(), QSize(0, 0));
    // Preparing the dialog leaves Custom selected, so the suggestion stands until the user picks a
    // preset.
    QCOMPARE(combo->currentIndex(), storedPresets.size());
}

void TestResizeDlg::applyPreset_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QSize>("expected");

    QTest::newRow("landscape maximize") << QSize(1000, 800) << QSize(0, 0) << "16:9"
                                        << "maximizeBtn" << QSize(1408, 800);
    QTest::newRow("landscape minimize") << QSize(1000, 800) << QSize(0, 0) << "16:9"
                                        << "minimizeBtn" << QSize(1000, 558);
    QTest::newRow("portrait maximize") << QSize(800, 1000) << QSize(0, 0) << "9:16"
                                       << "maximizeBtn" << QSize(800, 1408);
    QTest::newRow("portrait minimize") << QSize(800, 1000) << QSize(0, 0) << "9:16"
                                       << "minimizeBtn" << QSize(558, 1000);
    // The fallback asks for 900 x 504; the height spin box raises it.
    QTest::newRow("important bounds raise the height")
            << QSize(1000, 800) << QSize(900, 700) << "16:9" << "minimizeBtn" << QSize(900, 700);
    // presetFit() gives 504 x 900 here, and the width ends at the 700 the marks need. A preset is
    // thus held to the marks, whereas a typed width may go lower, since the field itself accepts
    // values from 1.
    QTest::newRow("important bounds raise the width")
            << QSize(800, 1000) << QSize(700, 900) << "9:16" << "minimizeBtn" << QSize(700, 900);
}

void TestResizeDlg::applyPreset()
{
    QFETCH(QSize, image);
    QFETCH(QSize, minimum);
    QFETCH(QString, preset);
    QFETCH(QString, clicked);
    QFETCH(QSize, expected);

    prepare(image, minimum, image);
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg));

    // The label in the row must suit the orientation of the image, "9:16" for portrait, or the
    // lookup gives -1 and the test stops here.
    const int index = presetIndex(preset);
    QVERIFY(index >= 0);
    dlg->presetCombo->setCurrentIndex(index);
    // Selecting a preset applies it the default way, Maximize.
    QVERIFY(dlg->maximizeBtn->isChecked());

    QPushButton *b = button(clicked);
    QVERIFY(b);
    // In the maximize rows the button is already checked, so the click has to leave both the check
    // mark and the size as they were.
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(b->isChecked());
    QCOMPARE(dlg->maximizeBtn->isChecked(), !dlg->minimizeBtn->isChecked());
    QCOMPARE(spinValues(), expected);
    QCOMPARE(dlg->presetCombo->currentText(), preset);
}

void TestResizeDlg::squarePresetPrefersMinimize()
{
    prepare(QSize(1000, 800), QSize(0, 0), QSize(1000, 800));
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg));

    // 1:1 sits right above Custom in the list.
    QTest::keyClick(dlg->presetCombo, Qt::Key_Up);
    QCOMPARE(dlg->presetCombo->currentText(), QString("1:1"));
    QVERIFY(dlg->minimizeBtn->isChecked());
    QVERIFY(!dlg->maximizeBtn->isChecked());
    QCOMPARE(spinValues(), QSize(800, 800));

    QTest::mouseClick(dlg->maximizeBtn, Qt::LeftButton);
    QVERIFY(dlg->maximizeBtn->isChecked());
    QVERIFY(!dlg->minimizeBtn->isChecked());
    QCOMPARE(spinValues(), QSize(1000, 1000));
}

void TestResizeDlg::customRestoresSuggestion()
{
    // The suggestion differs from the image on purpose. If Custom went back to the image size, the
    // last check would read 1000 x 800 instead of 1000 x 700.
    prepare(QSize(1000, 800), QSize(0, 0), QSize(1000, 700));
    QCOMPARE(spinValues(), QSize(1000, 700));
    QCOMPARE(dlg->presetCombo->currentText(), QString("Custom"));

    dlg->presetCombo->setCurrentIndex(presetIndex("16:9"));
    QCOMPARE(spinValues(), QSize(1408, 800));

    dlg->presetCombo->setCurrentIndex(presetIndex("Custom"));
    QCOMPARE(spinValues(), QSize(1000, 700));
}

void TestResizeDlg::checkedButtonResetsHandEdits_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QSize>("expected");

    QTest::newRow("maximize") << "maximizeBtn" << QSize(1408, 800);
    QTest::newRow("minimize") << "minimizeBtn" << QSize(1000, 558);
}

void TestResizeDlg::checkedButtonResetsHandEdits()
{
    QFETCH(QString, clicked);
    QFETCH(QSize, expected);

    prepare(QSize(1000, 800), QSize(0, 0), QSize(1000, 800));
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    dlg->presetCombo->setCurrentIndex(presetIndex("16:9"));
    QPushButton *b = button(clicked);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(spinValues(), expected);

    // Typed values stand; they do not change the selected preset.
    for (QSpinBox *spin : { dlg->widthSpin, dlg->heightSpin }) {
        // Typing goes through real key events, and 1200 lies within both ranges, up to 3000 and
        // 2400. A larger image side is not needed for the values to stand.
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, "1200");
    }
    QCOMPARE(spinValues(), QSize(1200, 1200));
    QCOMPARE(dlg->presetCombo->currentText(), QString("16:9"));

    // The button is checked already, and a click on the checked button of an exclusive pair does
    // not change its state. The preset must therefore be applied on the click and not on a change
    // of the check mark.
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(b->isChecked());
    QCOMPARE(spinValues(), expected);
}

void TestResizeDlg::reuseStartsFresh()
{
    // The first round leaves its traces on purpose: a preset chosen, Minimize checked and marks
    // that hold the size to 900 x 700. The second prepare() must clear them.
    prepare(QSize(1000, 800), QSize(900, 700), QSize(1000, 800));
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    dlg->presetCombo->setCurrentIndex(presetIndex("16:9"));
    QTest::mouseClick(dlg->minimizeBtn, Qt::LeftButton);
    QCOMPARE(spinValues(), QSize(900, 700));
    dlg->hide();

    // The next image is a portrait one without marks.
    prepare(QSize(800, 1000), QSize(0, 0), QSize(800, 900));
    QCOMPARE(dlg->presetCombo->currentText(), QString("Custom"));
    // Preparing again brings back Maximize, although Minimize was checked when the dialog was
    // hidden.
    QVERIFY(dlg->maximizeBtn->isChecked());
    QVERIFY(!dlg->minimizeBtn->isChecked());
    QCOMPARE(spinValues(), QSize(800, 900));
    QCOMPARE(dlg->widthSpin->minimum(), 1);
    QCOMPARE(dlg->widthSpin->maximum(), 2400);
    QCOMPARE(dlg->heightSpin->minimum(), 1);
    QCOMPARE(dlg->heightSpin->maximum(), 3000);
    QCOMPARE(dlg->presetCombo->itemText(presetIndex("9:16")), QString("9:16"));
    // The labels were rebuilt for the portrait image, so the landscape spelling can no longer be
    // found.
    QCOMPARE(presetIndex("16:9"), -1);

    dlg->presetCombo->setCurrentIndex(presetIndex("9:16"));
    // 800 / 9 gives 88, and 88 x 16 is 1408. The old minimum of 900 for the width no longer
    // applies, or 800 could not stand.
    QCOMPARE(spinValues(), QSize(800, 1408));
}

void TestResizeDlg::neverOffersAnEmptyImage_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QSize>("expected");

    // The spin box refuses the 0 and keeps its value.
    QTest::newRow("typed 0") << QSize(300, 200) << "Custom" << "0" << QSize(300, 200);
    // 24:19 fits no column into two rows.
    QTest::newRow("preset fits no columns") << QSize(20, 2) << "24:19" << QString() << QSize(1, 2);
    // 2 / 3 rounds down to 0, so the height would come out as 0. The dialog raises it to 1, as it
    // raises the width of 0 in the row above.
    QTest::newRow("3:1 on a sliver") << QSize(2, 1) << "3:1" << QString() << QSize(2, 1);
}

void TestResizeDlg::neverOffersAnEmptyImage()
{
    QFETCH(QSize, image);
    QFETCH(QString, preset);
    QFETCH(QString, typed);
    QFETCH(QSize, expected);

    prepare(image, QSize(0, 0), image);
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    dlg->presetCombo->setCurrentIndex(presetIndex(preset));
    QTest::mouseClick(dlg->minimizeBtn, Qt::LeftButton);
    // An empty text means that the row tests the preset alone. With a text, the Tab ends the edit,
    // and the field then goes back to its last accepted value.
    if (!typed.isEmpty()) {
        dlg->heightSpin->selectAll();
        QTest::keyClicks(dlg->heightSpin, typed);
        QTest::keyClick(dlg->heightSpin, Qt::Key_Tab);
    }
    QCOMPARE(spinValues(), expected);
}

void TestResizeDlg::okAndCancel_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("result");

    // The column holds an int, and Qt Test checks that the type streamed into a row matches its
    // column, so the enum value needs the cast.
    QTest::newRow("OK") << true << int(QDialog::Accepted);
    QTest::newRow("Cancel") << false << int(QDialog::Rejected);
}

void TestResizeDlg::okAndCancel()
{
    QFETCH(bool, ok);
    QFETCH(int, result);

    prepare(QSize(1000, 800), QSize(0, 0), QSize(1000, 800));
    dlg->presetCombo->setCurrentIndex(presetIndex("16:9"));

    QWidget *modal = nullptr;
    // The answer has to be arranged before exec(), which blocks in its own event loop until the
    // dialog closes. The lambda captures local variables by reference, which works because exec()
    // returns before they go out of scope.
    answerModal<QDialog>([&](QDialog *shown) {
        modal = shown;
        auto *buttons = shown->findChild<QDialogButtonBox *>();
        // Without a button box nothing could be clicked and exec() would not return. Closing with
        // -1, which is neither Accepted nor Rejected, turns that case into a failed comparison
        // instead of a hanging test.
        if (buttons)
            QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok
                                                 : QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        else
            shown->done(-1);
    });
    QCOMPARE(dlg->exec(), result);
    // QCOMPARE needs both arguments to be of the same type, hence the cast of the dialog pointer.
    QCOMPARE(modal, static_cast<QWidget *>(dlg));
    // The main window reads the chosen size after the dialog has closed.
    QCOMPARE(spinValues(), QSize(1408, 800));
    QCOMPARE(dlg->targetSize(), QSize(1408, 800));
}

void TestResizeDlg::livePreviewBox()
{
    prepare(QSize(1000, 800), QSize(0, 0), QSize(1000, 800));
    QCOMPARE(dlg->livePreviewBox->text(), QString("Live preview"));
    QVERIFY(dlg->livePreview());
    QVERIFY(dlg->isAncestorOf(dlg->livePreviewBox));

    // The spy is created before the click, so it counts just the changes made from here on: one by
    // the user and one by setLivePreview(). Setting the state from code is reported as well.
    QSignalSpy toggled(dlg, SIGNAL(livePreviewToggled(bool)));
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    QTest::mouseClick(dlg->livePreviewBox, Qt::LeftButton);
    QVERIFY(!dlg->livePreview());
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0).at(0).toBool(), false);
    dlg->setLivePreview(true);
    QVERIFY(dlg->livePreviewBox->isChecked());
    QCOMPARE(toggled.count(), 2);
}

void TestResizeDlg::tellsEachNewSize_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QList<QSize>>("told");

    // 1000 x 800 suggesting 900 x 800.
    QTest::newRow("width step") << "width down" << QList<QSize>{QSize(899, 800)};
    // Only the height changes, but the signal carries both sides, so a receiver need not ask for
    // the other one.
    QTest::newRow("height step") << "height up" << QList<QSize>{QSize(900, 801)};
    // A preset is worked out from the image of 1000 x 800 and not from the suggestion, which is
    // why the width becomes 1408 and the suggested 900 plays no part.
    QTest::newRow("preset sets both at once") << "16:9" << QList<QSize>{QSize(1408, 800)};
    // The first size comes from selecting the preset, which applies Maximize. The click on
    // Minimize then changes both width and height, yet one signal is expected: an intermediate
    // 1000 x 800 or 1408 x 558 would add an entry to the list and fail the row.
    QTest::newRow("minimize") << "16:9 minimize"
                              << QList<QSize>{QSize(1408, 800), QSize(1000, 558)};
    // Custom is already selected after prepare(), so choosing it again changes nothing and no
    // signal is due.
    QTest::newRow("custom, as it was") << "custom" << QList<QSize>{};
    // Each keystroke is a new value, starting with 9 because the old text is selected first. Sizes
    // far below the final one are reported on the way, so a receiver must cope with them.
    QTest::newRow("typed") << "typed 950" << QList<QSize>{QSize(9, 800), QSize(95, 800),
                                                          QSize(950, 800)};
}

void TestResizeDlg::tellsEachNewSize()
{
    QFETCH(QString, change);
    QFETCH(QList<QSize>, told);

    prepare(QSize(1000, 800), QSize(0, 0), QSize(900, 800));
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    // The spy starts after prepare() and show(), which keeps signals from the preparation out of
    // the list.
    QSignalSpy sizes(dlg, SIGNAL(targetSizeChanged(QSize)));
    if (change == "width down") {
        dlg->widthSpin->stepDown();
    } else if (change == "height up") {
        dlg->heightSpin->stepUp();
    } else if (change.startsWith("16:9")) {
        dlg->presetCombo->setCurrentIndex(presetIndex("16:9"));
        if (change.endsWith("minimize"))
            QTest::mouseClick(dlg->minimizeBtn, Qt::LeftButton);
    } else if (change == "custom") {
        dlg->presetCombo->setCurrentIndex(presetIndex("Custom"));
    } else {
        dlg->widthSpin->setFocus();
        dlg->widthSpin->selectAll();
        QTest::keyClicks(dlg->widthSpin, "950");
    }
    QList<QSize> seen;
    // qAsConst keeps the loop from detaching, and thus copying, the list that the spy is built on.
    for (const QList<QVariant> &arguments : qAsConst(sizes))
        seen.append(arguments.at(0).toSize());
    QCOMPARE(seen, told);
    // The size that can be asked for must agree with the last one told, or with the suggestion if
    // nothing was told.
    QCOMPARE(dlg->targetSize(), told.isEmpty() ? QSize(900, 800) : told.last());
}

void TestResizeDlg::busyIndicationKeepsTheSize()
{
    prepare(QSize(1000, 800), QSize(0, 0), QSize(1000, 800));
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    QVERIFY(!dlg->previewBusy());
    const QSize size = dlg->size();
    dlg->setPreviewBusy(true);
    QVERIFY(dlg->previewBusy());
    // A layout reacts to a changed size hint through posted events. Without handling them here,
    // the size would be compared before the dialog had a chance to resize, and the check would
    // prove nothing.
    QCoreApplication::processEvents();
    QCOMPARE(dlg->size(), size);
    dlg->setPreviewBusy(false);
    QVERIFY(!dlg->previewBusy());
    QCoreApplication::processEvents();
    QCOMPARE(dlg->size(), size);
}

// Placed against the screen's corner, beside a picture there, the dialog
// grows with the note on the marks and stays whole on the screen.
void TestResizeDlg::growingKeepsTheDialogOnScreen()
{
    prepare(QSize(1000, 800), QSize(900, 700), QSize(1000, 800));
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    const QRect available = dlg->screen()->availableGeometry();
    const QRect before = dlg->frameGeometry();
    // Shifts the dialog by the distance between the two bottom right corners, so its frame ends
    // exactly in the corner of the free screen area. Any growth from there would run off the
    // screen unless the dialog also moves.
    dlg->move(dlg->pos() + available.bottomRight() - before.bottomRight());
    // The window system may carry out a move later, so the position is polled until it arrives.
    QTRY_COMPARE(dlg->frameGeometry().bottomRight(), available.bottomRight());

    dlg->widthSpin->setFocus();
    dlg->widthSpin->selectAll();
    // 500 is below the 900 the marks need, which brings up the note and makes the dialog larger.
    QTest::keyClicks(dlg->widthSpin, "500");
    QVERIFY(dlg->widthNote->isVisible());
    QTRY_VERIFY(dlg->frameGeometry().width() > before.width());
    QVERIFY(dlg->frameGeometry().height() > before.height());
    QTRY_VERIFY(available.contains(dlg->frameGeometry()));
}

void TestResizeDlg::firstFocusSelectsTheWidth_data()
{
    QTest::addColumn<bool>("percent");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QSize>("size");

    // The selected text is the bare number, without the suffix in percent. Typing straight away
    // thus replaces the value: 50 on a width of 1000 gives 500, and the height stays at 700.
    QTest::newRow("pixels") << false << "1000" << "800" << QSize(800, 700);
    QTest::newRow("percent") << true << "100" << "50" << QSize(500, 700);
}

void TestResizeDlg::firstFocusSelectsTheWidth()
{
    QFETCH(bool, percent);
    QFETCH(QString, selected);
    QFETCH(QString, typed);
    QFETCH(QSize, size);

    dlg->unitCombo->setCurrentIndex(percent ? 1 : 0);
    QAbstractSpinBox *width = widthField();
    // Each opening starts there, wherever the focus was left the time before.
    for (int opening = 0; opening < 2; ++opening) {
        // The second pass prepares the same image again, which brings back the full size after the
        // first pass has typed a smaller one.
        prepare(QSize(1000, 700), QSize(0, 0), QSize(1000, 700));
        showActive();
        QCOMPARE(nameOf(QApplication::focusWidget()), nameOf(width));
        QCOMPARE(width->findChild<QLineEdit *>()->selectedText(), selected);
        // The keys go to whichever widget has the focus, with no selecting beforehand, so the size
        // comes out right only if the dialog selected the text itself.
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QCOMPARE(dlg->targetSize(), size);
        // Moves the focus off the width before hiding, otherwise the second opening would start
        // there even if the dialog did nothing about it.
        dlg->livePreviewBox->setFocus();
        dlg->hide();
    }
}

void TestResizeDlg::tabFollowsTheLayout_data()
{
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<bool>("minimize");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QStringList>("order");

    // The chain starts at the width field and wraps round, which puts the presets group at its end
    // although it is not where the focus begins.
    const QStringList tail = { "unit", "Keep proportions", "amount slider", "amount" };
    const QStringList end = { "Live preview", "OK", "Cancel", "presets", "Maximize", "Minimize" };
    QTest::newRow("pixels") << QSize(0, 0) << false << false << "1000"
                            << QStringList{ "width", "height" } + tail + end;
    // Either way of applying a preset checked, both buttons are in the chain.
    QTest::newRow("minimize checked") << QSize(0, 0) << false << true << "1000"
                                      << QStringList{ "width", "height" } + tail + end;
    QTest::newRow("percent") << QSize(0, 0) << true << false << "100"
                             << QStringList{ "width %", "height %" } + tail + end;
    // The offer to scale below the marks joins the chain where it shows.
    QTest::newRow("below the marks")
            << QSize(900, 700) << false << false << "800"
            << QStringList{ "width", "height" } + tail + QStringList{ "scale the rest" } + end;
}

void TestResizeDlg::tabFollowsTheLayout()
{
    QFETCH(QSize, minimum);
    QFETCH(bool, percent);
    QFETCH(bool, minimize);
    QFETCH(QString, width);
    QFETCH(QStringList, order);

    dlg->unitCombo->setCurrentIndex(percent ? 1 : 0);
    prepare(QSize(1000, 800), minimum, QSize(1000, 800));
    showActive();
    // Qt takes tab focus away from the unchecked buttons of an exclusive group when the checked
    // one changes. Clicking Minimize here tests that Maximize stays reachable all the same.
    if (minimize)
        QTest::mouseClick(dlg->minimizeBtn, Qt::LeftButton);
    QCOMPARE(dlg->minimizeBtn->isChecked(), minimize);
    // In the rows without marks this types the value that is already shown, so the size stays as
    // it was. In the row with marks, 800 is less than 900, which makes belowMarks() true.
    typeInto(widthField(), width);
    QCOMPARE(dlg->belowMarks(), !minimum.isNull());
    // OK waits for the choice below the marks.
    dlg->scaleBelowMarksBox->setChecked(dlg->belowMarks());
    dlg->setFocus();
    dlg->adjustSize();
    // Back to the first field, then round the whole chain both ways.
    widthField()->setFocus(Qt::TabFocusReason);
    QStringList forward;
    // The name is taken before the key press, so the first entry is the starting field and the
    // last press has to lead back to it.
    for (int i = 0; i < order.size(); ++i) {
        forward.append(nameOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(forward, order);
    QCOMPARE(nameOf(QApplication::focusWidget()), order.first());

    QStringList backward;
    for (int i = 0; i < order.size(); ++i) {
        // Here the key comes first: the step back from the width lands on the last entry,
        // Minimize. Putting each name at the front makes the list comparable with the same order
        // as before.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        backward.prepend(nameOf(QApplication::focusWidget()));
    }
    QCOMPARE(backward, order);
}

void TestResizeDlg::percentAndProportions_data()
{
    QTest::addColumn<bool>("percent");
    QTest::addColumn<bool>("lock");
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("widthShown");
    QTest::addColumn<QString>("heightShown");

    // On a 1920 x 1280 picture.
    QTest::newRow("percent, width alone")
            << true << false << "width" << "60" << QSize(1152, 1280) << "60 %" << "100 %";
    // Without the lock the other side keeps its pixels: 60 % of 1280 is 768, and the width stays
    // at 1920.
    QTest::newRow("percent, height alone")
            << true << false << "height" << "60" << QSize(1920, 768) << "100 %" << "60 %";
    QTest::newRow("percent, width kept in proportion")
            << true << true << "width" << "60" << QSize(1152, 768) << "60 %" << "60 %";
    // 33.3 % of 1280 is 426.24 and of 1920 is 639.36, which round to 426 and 639.
    QTest::newRow("percent, height kept in proportion")
            << true << true << "height" << "33.3" << QSize(639, 426) << "33.3 %" << "33.3 %";
    // 50.5 % of 1920 is 969.6, so the result is rounded to the nearest pixel, 970, and not cut off
    // at 969.
    QTest::newRow("percent, a decimal")
            << true << false << "width" << "50.5" << QSize(970, 1280) << "50.5 %" << "100 %";
    // The second decimal is not taken, which leaves 33.3 and a width of 639. Rounding the typed
    // number would have shown 33.4 instead.
    QTest::newRow("percent, one decimal at most")
            << true << false << "width" << "33.35" << QSize(639, 1280) << "33.3 %" << "100 %";
    // 300 % is the same upper limit as in pixels, three times the image side, and the lock takes
    // the height to its own limit of 3840 along with it.
    QTest::newRow("percent, three times at most")
            << true << true << "width" << "300" << QSize(5760, 3840) << "300 %" << "300 %";
    QTest::newRow("pixels, width kept in proportion")
            << false << true << "width" << "960" << QSize(960, 640) << "960" << "640";
    QTest::newRow("pixels, height kept in proportion")
            << false << true << "height" << "1000" << QSize(1500, 1000) << "1500" << "1000";
    // 1001 x 1280 / 1920 is 667.33, which gives 667.
    QTest::newRow("pixels, to the nearest pixel")
            << false << true << "width" << "1001" << QSize(1001, 667) << "1001" << "667";
    QTest::newRow("pixels, width alone")
            << false << false << "width" << "960" << QSize(960, 1280) << "960" << "1280";
}

void TestResizeDlg::percentAndProportions()
{
    QFETCH(bool, percent);
    QFETCH(bool, lock);
    QFETCH(QString, side);
    QFETCH(QString, typed);
    QFETCH(QSize, size);
    QFETCH(QString, widthShown);
    QFETCH(QString, heightShown);

    prepare(QSize(1920, 1280), QSize(0, 0), QSize(1920, 1280));
    showActive();
    // Chosen by keyboard: Tab from the width to the unit and the lock.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dlg->unitCombo);
    if (percent)
        QTest::keyClick(dlg->unitCombo, Qt::Key_Down);
    QCOMPARE(dlg->inPercent(), percent);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dlg->keepProportionsBox);
    if (lock)
        QTest::keyClick(dlg->keepProportionsBox, Qt::Key_Space);
    QCOMPARE(dlg->keepsProportions(), lock);

    // Created after the unit and the lock are set, so the last signal stems from the typing. Every
    // row must change the size from 1920 x 1280, because last() on an empty list is not allowed.
    QSignalSpy sizes(dlg, SIGNAL(targetSizeChanged(QSize)));
    QAbstractSpinBox *width = widthField();
    QAbstractSpinBox *height = heightField();
    QVERIFY(width->isVisible() && height->isVisible());
    // The pixel and percent fields are separate widgets that swap visibility, so exactly one width
    // field is on view in either unit.
    QCOMPARE(dlg->widthSpin->isVisible(), !percent);
    QCOMPARE(dlg->widthPercentSpin->isVisible(), percent);
    typeInto(side == "width" ? width : height, localNumber(typed));

    QCOMPARE(dlg->targetSize(), size);
    QCOMPARE(sizes.last().at(0).toSize(), size);
    QCOMPARE(shownText(width), localNumber(widthShown));
    QCOMPARE(shownText(height), localNumber(heightShown));

    // The other unit shows the same size.
    dlg->unitCombo->setCurrentIndex(percent ? 0 : 1);
    // Changing the unit must not recalculate the pixels. The shown percentage is rounded, so
    // working back from it could shift a size that was typed in pixels: 1001 of 1920 shows as 52.1
    // %, which would come back as 1000.
    QCOMPARE(dlg->targetSize(), size);
    // Gives the percentage with one decimal: 1000 x 639 / 1920 is 332.8, rounded to 333, then
    // divided by 10 to 33.3.
    QCOMPARE(dlg->widthPercentSpin->percent(), std::round(1000.0 * size.width() / 1920) / 10);
    QCOMPARE(dlg->heightPercentSpin->percent(), std::round(1000.0 * size.height() / 1280) / 10);
}

void TestResizeDlg::presetsWithProportionsKept_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QSize>("presetSize");
    QTest::addColumn<QString>("side");
    QTest::addColumn<int>("typed");
    QTest::addColumn<QSize>("size");

    // On a 1000 x 800 picture suggesting 900 x 800.
    QTest::newRow("16:9 maximize, width typed")
            << "16:9" << "maximizeBtn" << QSize(1408, 800) << "width" << 704 << QSize(704, 400);
    // Typing the height works the other way round: 279 is half of 558, so the width is half of
    // 1000.
    QTest::newRow("16:9 minimize, height typed")
            << "16:9" << "minimizeBtn" << QSize(1000, 558) << "height" << 279 << QSize(500, 279);
    QTest::newRow("1:1, width typed")
            << "1:1" << "minimizeBtn" << QSize(800, 800) << "width" << 500 << QSize(500, 500);
    // Custom brings back the suggestion of 900 x 800, so 450 leads to 400. By the proportions of
    // the image, 1000 x 800, it would be 360.
    QTest::newRow("custom, the suggestion's")
            << "Custom" << "maximizeBtn" << QSize(900, 800) << "width" << 450 << QSize(450, 400);
}

// A preset sets both sides as it does without the lock; the lock then keeps
// the preset's proportions.
void TestResizeDlg::presetsWithProportionsKept()
{
    QFETCH(QString, preset);
    QFETCH(QString, clicked);
    QFETCH(QSize, presetSize);
    QFETCH(QString, side);
    QFETCH(int, typed);
    QFETCH(QSize, size);

    prepare(QSize(1000, 800), QSize(0, 0), QSize(900, 800));
    showActive();
    QTest::mouseClick(dlg->keepProportionsBox, Qt::LeftButton);
    QVERIFY(dlg->keepsProportions());
    // Another preset is chosen first so that the next selection is a real change even for Custom,
    // which is selected from the start. The lock also holds the 3:2 proportions at that point and
    // has to give them up for the new ones.
    dlg->presetCombo->setCurrentIndex(presetIndex("3:2"));
    dlg->presetCombo->setCurrentIndex(presetIndex(preset));
    QTest::mouseClick(button(clicked), Qt::LeftButton);
    QCOMPARE(dlg->targetSize(), presetSize);

    typeInto(side == "width" ? dlg->widthSpin : dlg->heightSpin, QString::number(typed));
    QCOMPARE(dlg->targetSize(), size);
    // Typing a size, even with the lock on, leaves the selected preset alone.
    QCOMPARE(dlg->presetCombo->currentText(), preset);
}

void TestResizeDlg::lockKeepsTheSizeShown()
{
    prepare(QSize(1000, 800), QSize(0, 0), QSize(1000, 800));
    showActive();
    // Gives the dialog a 1:1 size that differs from the image's 5:4, so the checks below can tell
    // which proportions the lock uses.
    typeInto(dlg->heightSpin, "1000");
    QCOMPARE(dlg->targetSize(), QSize(1000, 1000));

    QTest::mouseClick(dlg->keepProportionsBox, Qt::LeftButton);
    QCOMPARE(dlg->targetSize(), QSize(1000, 1000));
    typeInto(dlg->widthSpin, "600");
    // With the proportions of the image, a width of 600 would have given a height of 480.
    QCOMPARE(dlg->targetSize(), QSize(600, 600));
    // The proportions stay those of the size shown when the lock went on.
    typeInto(dlg->heightSpin, "1");
    typeInto(dlg->heightSpin, "750");
    QCOMPARE(dlg->targetSize(), QSize(750, 750));

    QTest::mouseClick(dlg->keepProportionsBox, Qt::LeftButton);
    typeInto(dlg->widthSpin, "400");
    // With the lock off again, the height keeps the 750 that it got while locked.
    QCOMPARE(dlg->targetSize(), QSize(400, 750));
}

// Presets, the marks' limit and its note act on the pixels under the
// percent fields.
void TestResizeDlg::percentShowsThePixelRules()
{
    // The unit is chosen before prepare(), so the percent fields must pick up the new image size
    // while they are the ones in use.
    dlg->unitCombo->setCurrentIndex(1);
    prepare(QSize(1000, 800), QSize(900, 700), QSize(1000, 800));
    showActive();
    QCOMPARE(shownText(dlg->widthPercentSpin), QString("100 %"));

    dlg->presetCombo->setCurrentIndex(presetIndex("16:9"));
    QCOMPARE(dlg->targetSize(), QSize(1408, 800));
    QCOMPARE(shownText(dlg->widthPercentSpin), localNumber("140.8 %"));
    QCOMPARE(shownText(dlg->heightPercentSpin), QString("100 %"));
    QTest::mouseClick(dlg->minimizeBtn, Qt::LeftButton);
    // 16:9 with Minimize gives 900 x 504, and the marks raise the height to 700. Of the 800 pixels
    // that is 87.5 %, so the percent field shows the raised value and not the 63 % of the plain
    // result.
    QCOMPARE(dlg->targetSize(), QSize(900, 700));
    QCOMPARE(shownText(dlg->widthPercentSpin), QString("90 %"));
    QCOMPARE(shownText(dlg->heightPercentSpin), localNumber("87.5 %"));

    typeInto(dlg->widthPercentSpin, "50");
    QCOMPARE(dlg->targetSize(), QSize(500, 700));
    QVERIFY(dlg->belowMarks());
    QVERIFY(dlg->widthNote->isVisible());
    // The note names the limit in pixels even while the fields show percent.
    QCOMPARE(dlg->widthNote->text(), QString("The marks allow down to 900 px"));
    // OK stays disabled below the marks until the user ticks the box to scale the rest, which this
    // test leaves unchecked.
    QVERIFY(!dlg->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());

    // The percent field can name no size the pixel field would refuse.
    typeInto(dlg->widthPercentSpin, "0");
    QCOMPARE(dlg->targetSize(), QSize(500, 700));
    QCOMPARE(shownText(dlg->widthPercentSpin), QString("50 %"));
}

// The dialog lives as long as the window: the choices stay from one opening
// to the next, whatever the picture; a new dialog starts in pixels, unlocked.
void TestResizeDlg::unitAndLockStayForTheDialogsLife()
{
    QVERIFY(!dlg->inPercent());
    QVERIFY(!dlg->keepsProportions());
    QCOMPARE(dlg->unitCombo->currentText(), QString("Pixels"));
    QCOMPARE(dlg->unitCombo->itemText(1), QString("Percent"));
    QCOMPARE(dlg->keepProportionsBox->text(), QString("Keep proportions"));

    prepare(QSize(1000, 800), QSize(0, 0), QSize(1000, 800));
    showActive();
    dlg->unitCombo->setCurrentIndex(1);
    QTest::mouseClick(dlg->keepProportionsBox, Qt::LeftButton);
    dlg->hide();

    // The second image has other proportions on purpose. The lock itself stays on, but what it
    // keeps has to come from the new size: 50 % of 600 x 900 is 300 x 450, while the old 5:4 would
    // give a height of 240.
    prepare(QSize(600, 900), QSize(0, 0), QSize(600, 900));
    showActive();
    QVERIFY(dlg->inPercent());
    QVERIFY(dlg->keepsProportions());
    QCOMPARE(shownText(dlg->widthPercentSpin), QString("100 %"));
    typeInto(dlg->widthPercentSpin, "50");
    QCOMPARE(dlg->targetSize(), QSize(300, 450));
    dlg->hide();

    delete dlg;
    // The new dialog goes into the same member, so cleanup() deletes it like any other.
    dlg = new ResizeDlg;
    QVERIFY(!dlg->inPercent());
    QVERIFY(!dlg->keepsProportions());
}

// The moc include has to follow the class, since a class with Q_OBJECT that is declared in a
// source file gets its meta-object code compiled as part of that same file.
MORPHANE_WIDGET_TEST_MAIN(TestResizeDlg)
#include "tst_resizedlg.moc"
