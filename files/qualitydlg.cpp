/*
 * Puts one slider and spin box control for a quality from 10 to 100, starting at 80, above an OK
 * and Cancel row. The class has no accessor, so the number is read from the public control.
 */
#include "qualitydlg.h"

#include "sliderspinbox.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

QualityDlg::QualityDlg(QWidget *parent)
    : QDialog(parent)
{
    qualityBox = new SliderSpinBox(this);
    qualityBox->label->setText(tr("Quality"));
    qualityBox->spinBox->setRange(10, 100);
    // The slider and the spin box each keep their own range, so the two must be changed together.
    qualityBox->slider->setRange(10, 100);
    // A slider clamps to its current range, so the value comes after the range.
    qualityBox->slider->setValue(80);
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
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(layout);

    setWindowTitle(tr("Quality"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void QualityDlg::valueChanged(int)
{
}
