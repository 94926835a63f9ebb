/*
 * Shows one quality control above a row with OK and Cancel. The buttons only accept or reject the
 * dialog and leave the number alone, so a caller reads quality() after acceptance and calls
 * setQuality first if a cancelled change should not linger.
 */
#include "qualitydlg.h"

#include "dialoglayout.h"
#include "sliderspinbox.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

QualityDlg::QualityDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Quality"));

    qualityBox = new SliderSpinBox(this);
    qualityBox->setLabelText(tr("Quality"));
    qualityBox->setRange(10, 100);
    qualityBox->setValue(80);
    connect(qualityBox, SIGNAL(valueChanged(int)), this, SLOT(valueChanged(int)));

    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttonBox, SIGNAL(accepted()), this, SLOT(accept()));
    connect(buttonBox, SIGNAL(rejected()), this, SLOT(reject()));

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(buttonBox);

    auto *layout = new QVBoxLayout;
    layout->addWidget(qualityBox);
    layout->addLayout(buttonRow);
    setFixedDialogLayout(this, layout);
}

void QualityDlg::setVisible(bool visible)
{
    // Only a showing moves the focus. It is asked for while the dialog is still hidden, and Qt
    // grants it once the window appears.
    if (visible) {
        qualityBox->spinBox->setFocus(Qt::OtherFocusReason);
        qualityBox->spinBox->selectAll();
    }
    QDialog::setVisible(visible);
}

int QualityDlg::quality() const
{
    return qualityBox->value();
}

void QualityDlg::setQuality(int quality)
{
    qualityBox->setValue(quality);
}

void QualityDlg::valueChanged(int)
{
}
