#include "widgettestsupport.h"

#include "modalanswer.h"
#include "presetfit.h"
#include "resizedlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

namespace {

// The presets as the dialog stores them, larger number first.
const QList<QSize> storedPresets = {
    { 24, 19 }, { 22, 17 }, { 19, 13 }, { 17, 11 }, { 16, 11 }, { 16, 9 }, { 14, 11 },
    { 14, 9 },  { 13, 10 }, { 10, 7 },  { 8, 5 },   { 7, 5 },   { 7, 4 },   { 6, 5 },
    { 5, 4 },   { 5, 3 },   { 4, 3 },   { 3, 2 },   { 3, 1 },   { 1, 1 }
};

} // namespace

class TestResizeDlg : public QObject
{
    Q_OBJECT

private slots:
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

private:
    void prepare(const QSize &image, const QSize &minimum, const QSize &suggestion);
    QSize spinValues() const;
    int presetIndex(const QString &label) const;
    QPushButton *button(const QString &objectName) const;

    ResizeDlg *dlg = nullptr;
};

void TestResizeDlg::init()
{
    dlg = new ResizeDlg;
}

void TestResizeDlg::cleanup()
{
    delete dlg;
    dlg = nullptr;
}

// Prepares the dialog the way the main window does before each resize.
void TestResizeDlg::prepare(const QSize &image, const QSize &minimum, const QSize &suggestion)
{
    dlg->setTargetRange(TargetRange(image, minimum));
    dlg->setImageSize(image.width(), image.height());
    dlg->setSuggestedSize(suggestion.width(), suggestion.height());
}

QSize TestResizeDlg::spinValues() const
{
    return QSize(dlg->widthSpin->value(), dlg->heightSpin->value());
}

int TestResizeDlg::presetIndex(const QString &label) const
{
    return dlg->presetCombo->findText(label);
}

QPushButton *TestResizeDlg::button(const QString &objectName) const
{
    return dlg->findChild<QPushButton *>(objectName);
}

void TestResizeDlg::presetFitTable_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("preset");
    QTest::addColumn<bool>("maximize");
    QTest::addColumn<QSize>("expected");

    const QSize none(0, 0);
    QTest::newRow("landscape 16:9 maximize grows the width")
            << QSize(1000, 800) << none << QSize(16, 9) << true << QSize(1408, 800);
    QTest::newRow("landscape 16:9 minimize shrinks the height")
            << QSize(1000, 800) << none << QSize(16, 9) << false << QSize(1000, 558);
    QTest::newRow("portrait 9:16 maximize grows the height")
            << QSize(800, 1000) << none << QSize(16, 9) << true << QSize(800, 1408);
    QTest::newRow("portrait 9:16 minimize shrinks the width")
            << QSize(800, 1000) << none << QSize(16, 9) << false << QSize(558, 1000);
    QTest::newRow("1:1 minimize cuts the long side")
            << QSize(1000, 800) << none << QSize(1, 1) << false << QSize(800, 800);
    QTest::newRow("1:1 maximize grows the short side")
            << QSize(1000, 800) << none << QSize(1, 1) << true << QSize(1000, 1000);
    QTest::newRow("landscape 6:5 maximize grows the height")
            << QSize(1000, 800) << none << QSize(6, 5) << true << QSize(1000, 830);
    QTest::newRow("landscape 6:5 minimize shrinks the width")
            << QSize(1000, 800) << none << QSize(6, 5) << false << QSize(960, 800);
    // The width already fits 5:4 exactly: the height is trimmed to a multiple of 4.
    QTest::newRow("minimize with the long side already fitting")
            << QSize(1000, 803) << none << QSize(5, 4) << false << QSize(1000, 800);
    QTest::newRow("portrait 5:6 minimize shrinks the height")
            << QSize(800, 1000) << none << QSize(6, 5) << false << QSize(800, 960);
    QTest::newRow("portrait 1:3 maximize triples the width")
            << QSize(800, 1000) << none << QSize(3, 1) << true << QSize(800, 2400);
    QTest::newRow("square image counts as landscape, maximize")
            << QSize(500, 500) << none << QSize(16, 9) << true << QSize(880, 500);
    QTest::newRow("square image counts as landscape, minimize")
            << QSize(500, 500) << none << QSize(16, 9) << false << QSize(500, 279);
    QTest::newRow("minimize below important height falls back to important width")
            << QSize(1000, 800) << QSize(900, 700) << QSize(16, 9) << false << QSize(900, 504);
    QTest::newRow("portrait fallback uses important height")
            << QSize(800, 1000) << QSize(700, 900) << QSize(16, 9) << false << QSize(504, 900);
    QTest::newRow("minimize exactly at important height")
            << QSize(1000, 800) << QSize(900, 558) << QSize(16, 9) << false << QSize(1000, 558);
    QTest::newRow("minimize exactly at important width")
            << QSize(1000, 803) << QSize(960, 0) << QSize(6, 5) << false << QSize(960, 803);
    QTest::newRow("minimize one pixel short of important width")
            << QSize(1000, 803) << QSize(961, 0) << QSize(6, 5) << false << QSize(961, 800);
    QTest::newRow("maximize ignores the important bounds")
            << QSize(1000, 800) << QSize(900, 700) << QSize(16, 9) << true << QSize(1408, 800);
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
    QVERIFY(!(dlg->windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dlg->layout()->sizeConstraint(), QLayout::SetFixedSize);

    auto *group = dlg->findChild<QGroupBox *>();
    QVERIFY(group);
    QCOMPARE(group->title(), QString("Presets"));
    QVERIFY(group->isAncestorOf(dlg->presetCombo));

    QCOMPARE(button("maximizeBtn"), dlg->maximizeBtn);
    QCOMPARE(button("minimizeBtn"), dlg->minimizeBtn);
    QCOMPARE(dlg->maximizeBtn->text(), QString("Maximize"));
    QCOMPARE(dlg->minimizeBtn->text(), QString("Minimize"));
    for (QPushButton *b : { dlg->maximizeBtn, dlg->minimizeBtn }) {
        QVERIFY(b->isCheckable());
        QVERIFY(b->autoExclusive());
        QVERIFY(group->isAncestorOf(b));
    }

    auto *form = dlg->findChild<QFormLayout *>();
    QVERIFY(form);
    // Each spin box shares its field with the note on what the marks allow.
    const auto labelOf = [form](QWidget *field) -> QLabel * {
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
    QTest::newRow("square") << QSize(600, 600) << true;
    QTest::newRow("portrait") << QSize(800, 1000) << false;
}

void TestResizeDlg::presetLabels()
{
    QFETCH(QSize, image);
    QFETCH(bool, largerFirst);

    prepare(image, QSize(0, 0), image);

    QComboBox *combo = dlg->presetCombo;
    QCOMPARE(combo->count(), storedPresets.size() + 1);
    for (int i = 0; i < storedPresets.size(); ++i) {
        const QSize pair = storedPresets.at(i);
        const QSize shown = largerFirst ? pair : pair.transposed();
        QCOMPARE(combo->itemText(i), QString("%1:%2").arg(shown.width()).arg(shown.height()));
        QCOMPARE(combo->itemData(i).toSize(), pair);
    }
    QCOMPARE(combo->itemText(storedPresets.size()), QString("Custom"));
    QCOMPARE(combo->itemData(storedPresets.size()).toSize(), QSize(0, 0));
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

    const int index = presetIndex(preset);
    QVERIFY(index >= 0);
    dlg->presetCombo->setCurrentIndex(index);
    // Selecting a preset applies it the default way, Maximize.
    QVERIFY(dlg->maximizeBtn->isChecked());

    QPushButton *b = button(clicked);
    QVERIFY(b);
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
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, "1200");
    }
    QCOMPARE(spinValues(), QSize(1200, 1200));
    QCOMPARE(dlg->presetCombo->currentText(), QString("16:9"));

    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(b->isChecked());
    QCOMPARE(spinValues(), expected);
}

void TestResizeDlg::reuseStartsFresh()
{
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
    QVERIFY(dlg->maximizeBtn->isChecked());
    QVERIFY(!dlg->minimizeBtn->isChecked());
    QCOMPARE(spinValues(), QSize(800, 900));
    QCOMPARE(dlg->widthSpin->minimum(), 1);
    QCOMPARE(dlg->widthSpin->maximum(), 2400);
    QCOMPARE(dlg->heightSpin->minimum(), 1);
    QCOMPARE(dlg->heightSpin->maximum(), 3000);
    QCOMPARE(dlg->presetCombo->itemText(presetIndex("9:16")), QString("9:16"));
    QCOMPARE(presetIndex("16:9"), -1);

    dlg->presetCombo->setCurrentIndex(presetIndex("9:16"));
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
    answerModal<QDialog>([&](QDialog *shown) {
        modal = shown;
        auto *buttons = shown->findChild<QDialogButtonBox *>();
        if (buttons)
            QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok
                                                 : QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        else
            shown->done(-1);
    });
    QCOMPARE(dlg->exec(), result);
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
    QTest::newRow("height step") << "height up" << QList<QSize>{QSize(900, 801)};
    QTest::newRow("preset sets both at once") << "16:9" << QList<QSize>{QSize(1408, 800)};
    QTest::newRow("minimize") << "16:9 minimize"
                              << QList<QSize>{QSize(1408, 800), QSize(1000, 558)};
    QTest::newRow("custom, as it was") << "custom" << QList<QSize>{};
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
    for (const QList<QVariant> &arguments : qAsConst(sizes))
        seen.append(arguments.at(0).toSize());
    QCOMPARE(seen, told);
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
    dlg->move(dlg->pos() + available.bottomRight() - before.bottomRight());
    QTRY_COMPARE(dlg->frameGeometry().bottomRight(), available.bottomRight());

    dlg->widthSpin->setFocus();
    dlg->widthSpin->selectAll();
    QTest::keyClicks(dlg->widthSpin, "500");
    QVERIFY(dlg->widthNote->isVisible());
    QTRY_VERIFY(dlg->frameGeometry().width() > before.width());
    QVERIFY(dlg->frameGeometry().height() > before.height());
    QTRY_VERIFY(available.contains(dlg->frameGeometry()));
}

MORPHANE_WIDGET_TEST_MAIN(TestResizeDlg)
#include "tst_resizedlg.moc"
