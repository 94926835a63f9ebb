#include "resizedlg.h"

#include "dialoglayout.h"
#include "percentspinbox.h"
#include "presetfit.h"
#include "sliderspinbox.h"
#include "targetrange.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

ResizeDlg::ResizeDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Enter new image size"));

    presets = { { 24, 19 }, { 22, 17 }, { 19, 13 }, { 17, 11 }, { 16, 11 },
                { 16, 9 },  { 14, 11 }, { 14, 9 },  { 13, 10 }, { 10, 7 },
                { 8, 5 },   { 7, 5 },   { 7, 4 },   { 6, 5 },   { 5, 4 },
                { 5, 3 },   { 4, 3 },   { 3, 2 },   { 3, 1 },   { 1, 1 } };

    presetCombo = new QComboBox;
    maximizeBtn = new QPushButton(tr("Maximize"));
    maximizeBtn->setObjectName("maximizeBtn");
    minimizeBtn = new QPushButton(tr("Minimize"));
    minimizeBtn->setObjectName("minimizeBtn");
    // Auto-exclusive buttons share one parent: exactly one is checked.
    for (QPushButton *button : { maximizeBtn, minimizeBtn }) {
        button->setCheckable(true);
        button->setAutoExclusive(true);
    }
    maximizeBtn->setChecked(true);

    auto *buttonLayout = new QHBoxLayout;
    buttonLayout->setSpacing(0);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->addWidget(maximizeBtn, 1);
    buttonLayout->addWidget(minimizeBtn, 1);

    auto *presetLayout = new QVBoxLayout;
    presetLayout->addWidget(presetCombo);
    presetLayout->addLayout(buttonLayout);
    auto *presetBox = new QGroupBox(tr("Presets"));
    presetBox->setLayout(presetLayout);

    widthSpin = new QSpinBox;
    heightSpin = new QSpinBox;
    connect(widthSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this] { sideTyped(Qt::Horizontal); });
    connect(heightSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this] { sideTyped(Qt::Vertical); });
    widthPercentSpin = new PercentSpinBox;
    widthPercentSpin->setObjectName("widthPercentSpin");
    heightPercentSpin = new PercentSpinBox;
    heightPercentSpin->setObjectName("heightPercentSpin");
    for (PercentSpinBox *spin : { widthPercentSpin, heightPercentSpin }) {
        spin->setRange(1, int(SizeEntry::largestPercent * 10));
        spin->hide();
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
                [this, spin] { percentTyped(spin); });
        // Once typed, the field shows what the pixels it set amount to.
        connect(spin, &QAbstractSpinBox::editingFinished, this, &ResizeDlg::showPercent);
    }
    unitCombo = new QComboBox;
    unitCombo->setObjectName("unitCombo");
    unitCombo->addItem(tr("Pixels"));
    //: The size in percent of the picture's size.
    unitCombo->addItem(tr("Percent"));
    connect(unitCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ResizeDlg::showUnit);
    keepProportionsBox = new QCheckBox(tr("Keep proportions"));
    keepProportionsBox->setObjectName("keepProportionsBox");
    keepProportionsBox->setToolTip(
            tr("Typing one side sets the other, in the proportions of the size shown"));
    connect(keepProportionsBox, &QCheckBox::toggled, this, &ResizeDlg::keepProportionsToggled);
    amountBox = new SliderSpinBox;
    amountBox->label->hide();
    amountBox->setRange(0, CarvingOptions::fullAmount);
    amountBox->spinBox->setSuffix(QStringLiteral(" %"));
    amountBox->setValue(CarvingOptions::fullAmount);
    amountBox->setToolTip(tr("The share of the size change made by seam carving; a smooth "
                             "scale makes the rest. 0 % is a plain scale."));
    connect(amountBox, &SliderSpinBox::valueChanged, this, &ResizeDlg::updateMarksNote);
    connect(amountBox, &SliderSpinBox::valueChanged, this, &ResizeDlg::carvingOptionsChanged);
    widthNote = new QLabel;
    widthNote->setObjectName("widthNote");
    heightNote = new QLabel;
    heightNote->setObjectName("heightNote");
    const auto withNote = [](QSpinBox *spin, PercentSpinBox *percentSpin, QLabel *note) {
        auto *row = new QHBoxLayout;
        row->addWidget(spin);
        row->addWidget(percentSpin);
        row->addWidget(note, 1);
        return row;
    };
    auto *sizeLayout = new QFormLayout;
    sizeLayout->addRow(tr("Width"), withNote(widthSpin, widthPercentSpin, widthNote));
    sizeLayout->addRow(tr("Height"), withNote(heightSpin, heightPercentSpin, heightNote));
    sizeLayout->addRow(tr("Unit"), unitCombo);
    sizeLayout->addRow(QString(), keepProportionsBox);
    sizeLayout->addRow(tr("Content-aware"), amountBox);

    scaleBelowMarksBox = new QCheckBox(tr("Carve as far as the marks allow, scale the rest"));
    scaleBelowMarksBox->setObjectName("scaleBelowMarksBox");
    connect(scaleBelowMarksBox, &QCheckBox::toggled, this, &ResizeDlg::updateMarksNote);
    connect(scaleBelowMarksBox, &QCheckBox::toggled, this, &ResizeDlg::carvingOptionsChanged);

    livePreviewBox = new QCheckBox(tr("Live preview"));
    livePreviewBox->setChecked(true);
    busyBar = new QProgressBar;
    busyBar->setRange(0, 0);
    busyBar->setTextVisible(false);
    busyBar->setMaximumSize(48, livePreviewBox->sizeHint().height() / 2);
    // Coming and going, it leaves its room: the dialog keeps its size.
    QSizePolicy keepRoom = busyBar->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    busyBar->setSizePolicy(keepRoom);
    busyBar->hide();
    auto *previewLayout = new QHBoxLayout;
    // The room a wide title leaves stays empty: a click there toggles nothing.
    previewLayout->addWidget(livePreviewBox, 1, Qt::AlignLeft);
    previewLayout->addWidget(busyBar);

    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    okButton = buttonBox->button(QDialogButtonBox::Ok);
    QList<QWidget *> buttonsShown;
    for (int i = 0; i < buttonBox->layout()->count(); ++i)
        if (QWidget *button = buttonBox->layout()->itemAt(i)->widget())
            buttonsShown.append(button);
    auto *buttonBoxLayout = new QHBoxLayout;
    buttonBoxLayout->addWidget(buttonBox);

    auto *layout = new QVBoxLayout;
    layout->addWidget(presetBox);
    layout->addLayout(sizeLayout);
    layout->addWidget(scaleBelowMarksBox);
    layout->addLayout(previewLayout);
    layout->addLayout(buttonBoxLayout);
    setFixedDialogLayout(this, layout);
    setTabChain(QList<QWidget *>{ presetCombo, maximizeBtn, minimizeBtn, widthSpin,
                                  widthPercentSpin, heightSpin, heightPercentSpin, unitCombo,
                                  keepProportionsBox, amountBox->slider, amountBox->spinBox,
                                  scaleBelowMarksBox, livePreviewBox }
                + buttonsShown);

    connect(buttonBox, SIGNAL(accepted()), this, SLOT(accept()));
    connect(buttonBox, SIGNAL(rejected()), this, SLOT(reject()));
    connect(presetCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(currentIndexChanged(int)));
    connect(maximizeBtn, SIGNAL(clicked()), this, SLOT(updateSize()));
    connect(minimizeBtn, SIGNAL(clicked()), this, SLOT(updateSize()));
    connect(livePreviewBox, SIGNAL(toggled(bool)), this, SIGNAL(livePreviewToggled(bool)));
    updateMarksNote();
}

ResizeDlg::~ResizeDlg()
{
    // Closing hides the dialog, which ends the editing of the field with the
    // focus: what it tells must not reach a dialog half destroyed.
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
}

// Tab follows the layout, top to bottom and left to right.
void ResizeDlg::setTabChain(const QList<QWidget *> &chain)
{
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
}

void ResizeDlg::setTargetRange(const TargetRange &targetRange)
{
    range = targetRange;
}

QSize ResizeDlg::minimumTargetSize() const
{
    return range.smallestAt(widthSpin->value());
}

void ResizeDlg::setImageSize(int width, int height)
{
    imageSize = QSize(width, height);

    // A size below the marks' limit may be typed: the dialog says what it
    // means instead of putting the old value back.
    const QSize largest = imageSize * 3;
    widthSpin->setRange(1, largest.width());
    heightSpin->setRange(1, largest.height());
    const QSize smallest = range.smallest();
    widthSpin->setToolTip(QString("Minimum: %1\nMaximum: %2")
                              .arg(smallest.width())
                              .arg(largest.width()));
    heightSpin->setToolTip(QString("Minimum: %1\nMaximum: %2")
                               .arg(smallest.height())
                               .arg(largest.height()));
    scaleBelowMarksBox->setChecked(false);
    entry = SizeEntry(imageSize);
    setSpinValues(imageSize);

    // The labels follow the image's orientation; the data stays larger first.
    const bool landscape = width >= height;
    presetCombo->clear();
    for (const QPair<int, int> &preset : qAsConst(presets)) {
        const int first = landscape ? preset.first : preset.second;
        const int second = landscape ? preset.second : preset.first;
        presetCombo->addItem(QString("%1:%2").arg(first).arg(second),
                             QSize(preset.first, preset.second));
    }
    presetCombo->addItem(tr("Custom"), QSize(0, 0));

    presetCombo->setCurrentIndex(presetCombo->count() - 1);
    maximizeBtn->setChecked(true);
}

void ResizeDlg::setSuggestedSize(int width, int height)
{
    suggestedSize = QSize(width, height);
    // The values are written here because selecting Custom emits nothing when it is already
    // current. If a ratio was current, the next line writes the same size again and
    // spinValueChanged drops the repeat.
    setSpinValues(suggestedSize);
    presetCombo->setCurrentIndex(presetCombo->count() - 1);
}

QSize ResizeDlg::targetSize() const
{
    return QSize(widthSpin->value(), heightSpin->value());
}

int ResizeDlg::amount() const
{
    return amountBox->value();
}

void ResizeDlg::setAmount(int percent)
{
    amountBox->setValue(percent);
}

CarvingOptions ResizeDlg::carvingOptions() const
{
    CarvingOptions options;
    options.amount = amount();
    if (belowMarks() && scaleBelowMarksBox->isChecked())
        options.marksLimit = range;
    return options;
}

bool ResizeDlg::belowMarks() const
{
    return !scaleBelowMarksBox->isHidden();
}

void ResizeDlg::updateMarksNote()
{
    CarvingOptions options;
    options.amount = amount();
    const QSize carved = options.carvedSize(imageSize, targetSize());
    const QSize smallest = range.smallestAt(carved.width());
    // Before the first image there is no size to judge.
    const bool sized = imageSize.isValid();
    const bool narrower = sized && carved.width() < smallest.width();
    const bool lower = sized && carved.height() < smallest.height();
    // A hidden note holds no text, which would name no size.
    widthNote->setText(narrower ? tr("The marks allow down to %1 px").arg(smallest.width())
                                : QString());
    heightNote->setText(lower ? tr("The marks allow down to %1 px").arg(smallest.height())
                              : QString());
    widthNote->setVisible(narrower);
    heightNote->setVisible(lower);
    scaleBelowMarksBox->setVisible(narrower || lower);
    okButton->setEnabled(!(narrower || lower) || scaleBelowMarksBox->isChecked());
}

void ResizeDlg::setLivePreview(bool on)
{
    livePreviewBox->setChecked(on);
}

bool ResizeDlg::livePreview() const
{
    return livePreviewBox->isChecked();
}

void ResizeDlg::setPreviewBusy(bool busy)
{
    busyBar->setVisible(busy);
}

bool ResizeDlg::previewBusy() const
{
    // isHidden tells whether the bar itself was hidden. isVisible would also be false while the
    // dialog is not on screen.
    return !busyBar->isHidden();
}

bool ResizeDlg::inPercent() const
{
    return unitCombo->currentIndex() == 1;
}

bool ResizeDlg::keepsProportions() const
{
    return keepProportionsBox->isChecked();
}

void ResizeDlg::showUnit()
{
    const bool percent = inPercent();
    const QList<QPair<QWidget *, QWidget *>> fields = { { widthSpin, widthPercentSpin },
                                                        { heightSpin, heightPercentSpin } };
    for (const auto &field : fields) {
        QWidget *shown = percent ? field.second : field.first;
        QWidget *hidden = percent ? field.first : field.second;
        shown->show();
        if (hidden->hasFocus())
            shown->setFocus();
        hidden->hide();
    }
    showPercent();
}

void ResizeDlg::keepProportionsToggled(bool on)
{
    if (on)
        entry.setProportions(targetSize());
}

void ResizeDlg::sideTyped(Qt::Orientation side)
{
    if (settingValues)
        return;
    if (keepsProportions()) {
        settingValues = true;
        if (side == Qt::Horizontal)
            heightSpin->setValue(entry.heightForWidth(widthSpin->value()));
        else
            widthSpin->setValue(entry.widthForHeight(heightSpin->value()));
        settingValues = false;
    }
    spinValueChanged();
}

void ResizeDlg::percentTyped(PercentSpinBox *percentSpin)
{
    // Rewriting the field typed in would move the cursor under the user's hands.
    typedPercent = percentSpin;
    if (percentSpin == widthPercentSpin)
        widthSpin->setValue(entry.widthFromPercent(percentSpin->percent()));
    else
        heightSpin->setValue(entry.heightFromPercent(percentSpin->percent()));
    typedPercent = nullptr;
}

void ResizeDlg::showPercent()
{
    for (PercentSpinBox *spin : { widthPercentSpin, heightPercentSpin }) {
        if (spin == typedPercent)
            continue;
        const QSignalBlocker quiet(spin);
        spin->setPercent(spin == widthPercentSpin ? entry.widthPercent(widthSpin->value())
                                                  : entry.heightPercent(heightSpin->value()));
    }
}

void ResizeDlg::currentIndexChanged(int index)
{
    // Emptying the combo box reports index -1, which has no data.
    const QSize preset = presetCombo->itemData(index).toSize();
    if (preset.width() < 0 || preset.height() < 0)
        return;
    // Squaring an image usually means giving up part of its long side.
    if (preset == QSize(1, 1))
        minimizeBtn->setChecked(true);
    // This comes last because updateSize reads the buttons. Checking Minimize for 1:1 has
    // unchecked Maximize by then, and it stays so for later ratios until the user clicks Maximize
    // or setImageSize resets it.
    updateSize();
}

void ResizeDlg::updateSize()
{
    const QSize preset = presetCombo->currentData().toSize();
    if (preset.isNull()) { // Custom
        setSpinValues(suggestedSize);
        return;
    }

    PresetFitRequest request;
    request.imageSize = imageSize;
    request.minimumSize = range.marksMinimum();
    request.preset = preset;
    request.maximize = maximizeBtn->isChecked();
    setSpinValues(presetFit(request));
}

void ResizeDlg::setSpinValues(const QSize &size)
{
    // What the dialog writes stays within what the marks allow, and the
    // spin boxes bound it to their own range. Setting both is one change:
    // the width alone would be a size nobody asked for.
    const QSize bounded = range.raisedToMarks(size);
    settingValues = true;
    widthSpin->setValue(bounded.width());
    heightSpin->setValue(bounded.height());
    settingValues = false;
    // The proportions kept are those of the size the dialog shows whole.
    entry.setProportions(targetSize());
    spinValueChanged();
}

void ResizeDlg::spinValueChanged()
{
    if (settingValues)
        return;
    showPercent();
    updateMarksNote();
    if (targetSize() == shownSize)
        return;
    shownSize = targetSize();
    emit targetSizeChanged(shownSize);
}

bool ResizeDlg::focusNextPrevChild(bool next)
{
    // Qt takes the unchecked one of auto-exclusive buttons out of the Tab
    // chain, as for radio buttons, whenever it sees fit; Maximize and
    // Minimize are push buttons, each reached by Tab.
    for (QPushButton *button : { maximizeBtn, minimizeBtn })
        button->setFocusPolicy(Qt::StrongFocus);
    return QDialog::focusNextPrevChild(next);
}

void ResizeDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The open list draws its entries with margins and room for a tick, as
    // the style sheet has it: wider than the closed box for the same texts.
    QAbstractItemView *units = unitCombo->view();
    int widest = 0;
    for (int index = 0; index < unitCombo->count(); ++index)
        widest = qMax(widest, units->sizeHintForIndex(unitCombo->model()->index(index, 0)).width());
    units->setMinimumWidth(widest + 2 * units->frameWidth());
    // Typing starts a new width at once.
    QAbstractSpinBox *width = inPercent() ? static_cast<QAbstractSpinBox *>(widthPercentSpin)
                                          : widthSpin;
    width->setFocus(Qt::TabFocusReason);
    width->selectAll();
    emit frameChanged(frameGeometry());
}

void ResizeDlg::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    emit frameChanged(frameGeometry());
}

void ResizeDlg::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Placed beside the picture, often at the edge of the screen, the dialog
    // grows with the note on the marks: it moves back onto the screen rather
    // than show half its note and buttons.
    keepOnScreen();
    emit frameChanged(frameGeometry());
}

void ResizeDlg::keepOnScreen()
{
    const QScreen *shownOn = isVisible() ? screen() : nullptr;
    if (!shownOn)
        return;
    const QRect available = shownOn->availableGeometry();
    const QRect frame = frameGeometry();
    QPoint shift(std::min(0, available.right() - frame.right()),
                 std::min(0, available.bottom() - frame.bottom()));
    // A dialog larger than the screen keeps its title bar in view.
    shift.rx() = std::max(shift.x(), available.left() - frame.left());
    shift.ry() = std::max(shift.y(), available.top() - frame.top());
    if (!shift.isNull())
        move(pos() + shift);
}
