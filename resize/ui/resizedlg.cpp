/*
 * Lets the user set a width and a height, and keeps the two spin boxes as the one place where the
 * chosen size lives. A ratio or a click on Maximize or Minimize leads to updateSize, which
 * computes a size and writes it through setSpinValues. Typed values and computed ones both end in
 * spinValueChanged, which announces a size only when it differs from the last one announced. The
 * ranges depend on the minimum size, and choosing Custom brings back the suggested size, so a use
 * sets the minimum first, then the image size, then the suggestion.
 */
#include "resizedlg.h"

#include "dialoglayout.h"
#include "presetfit.h"
#include "targetrange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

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
    for (QSpinBox *spin : { widthSpin, heightSpin })
        connect(spin, SIGNAL(valueChanged(int)), this, SLOT(spinValueChanged()));
    auto *sizeLayout = new QFormLayout;
    sizeLayout->addRow(tr("Width"), widthSpin);
    sizeLayout->addRow(tr("Height"), heightSpin);

    livePreviewBox = new QCheckBox(tr("Live preview"));
    livePreviewBox->setChecked(true);
    busyBar = new QProgressBar;
    // An empty range makes the bar a moving busy indicator without a percentage.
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
    auto *buttonBoxLayout = new QHBoxLayout;
    buttonBoxLayout->addWidget(buttonBox);

    auto *layout = new QVBoxLayout;
    layout->addWidget(presetBox);
    layout->addLayout(sizeLayout);
    layout->addLayout(previewLayout);
    layout->addLayout(buttonBoxLayout);
    setFixedDialogLayout(this, layout);

    connect(buttonBox, SIGNAL(accepted()), this, SLOT(accept()));
    connect(buttonBox, SIGNAL(rejected()), this, SLOT(reject()));
    connect(presetCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(currentIndexChanged(int)));
    // clicked comes from the user only. The setChecked calls in this class do not emit it, so they
    // cannot start a second updateSize.
    connect(maximizeBtn, SIGNAL(clicked()), this, SLOT(updateSize()));
    connect(minimizeBtn, SIGNAL(clicked()), this, SLOT(updateSize()));
    connect(livePreviewBox, SIGNAL(toggled(bool)), this, SIGNAL(livePreviewToggled(bool)));
}

void ResizeDlg::setMinimumTargetSize(const QSize &size)
{
    minimumTargetSize = size;
}

void ResizeDlg::setImageSize(int width, int height)
{
    imageSize = QSize(width, height);

    const TargetRange range(imageSize, minimumTargetSize);
    widthSpin->setRange(range.smallest.width(), range.largest.width());
    heightSpin->setRange(range.smallest.height(), range.largest.height());
    for (QSpinBox *spin : { widthSpin, heightSpin }) {
        spin->setToolTip(QString("Minimum: %1\nMaximum: %2")
                                 .arg(spin->minimum())
                                 .arg(spin->maximum()));
    }
    // The ranges must be set before this, because a spin box cuts a value to its range: with the
    // default upper limit of 99, a width of 4000 would become 99.
    setSpinValues(imageSize);

    // The labels follow the image's orientation; the data stays larger first.
    const bool landscape = width >= height;
    // Clearing and refilling moves the current index, so currentIndexChanged runs during the
    // rebuild: with -1 for the empty box, then with 0 when the first ratio is added.
    presetCombo->clear();
    for (const QPair<int, int> &preset : qAsConst(presets)) {
        const int first = landscape ? preset.first : preset.second;
        const int second = landscape ? preset.second : preset.first;
        // For an image of 600x800 the pair 4, 3 reads "3:4", while its data remains QSize(4, 3).
        presetCombo->addItem(QString("%1:%2").arg(first).arg(second),
                             QSize(preset.first, preset.second));
    }
    // Zero by zero marks Custom. It passes the test for negative sizes in currentIndexChanged, and
    // updateSize recognizes it with isNull.
    presetCombo->addItem(tr("Custom"), QSize(0, 0));

    // Custom is the last entry. Selecting it runs updateSize, which writes the suggested size
    // still held from before, so setSuggestedSize has to follow.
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
        // With Custom selected, a click on Maximize or Minimize also ends here and replaces typed
        // values with the suggested size.
        setSpinValues(suggestedSize);
        return;
    }

    PresetFitRequest request;
    request.imageSize = imageSize;
    request.minimumSize = minimumTargetSize;
    request.preset = preset;
    request.maximize = maximizeBtn->isChecked();
    setSpinValues(presetFit(request));
}

void ResizeDlg::setSpinValues(const QSize &size)
{
    // The spin boxes bound each value to their own range. Setting both is
    // one change: the width alone would be a size nobody asked for.
    settingValues = true;
    widthSpin->setValue(size.width());
    heightSpin->setValue(size.height());
    settingValues = false;
    // The signals of both boxes were ignored while the flag was set, so the new pair is announced
    // here. Going from 800x600 to 400x300 reports 400x300 once, and never 400x600.
    spinValueChanged();
}

void ResizeDlg::spinValueChanged()
{
    // shownSize starts out invalid, so the first real size always counts as new.
    if (settingValues || targetSize() == shownSize)
        return;
    shownSize = targetSize();
    emit targetSizeChanged(shownSize);
}

void ResizeDlg::showEvent(QShowEvent *event)
{
    // The base class goes first because it may still move the dialog to its place over the parent,
    // and the frame is read after that.
    QDialog::showEvent(event);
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
    emit frameChanged(frameGeometry());
}
