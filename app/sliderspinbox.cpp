/*
 * Joins a slider and a spin box into one control with a single value. The slider holds that value:
 * value() and setValue() go to it, and the connections made in the constructor carry a change on
 * either side to the other.
 */
#include "sliderspinbox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

SliderSpinBox::SliderSpinBox(QWidget *parent)
    : QWidget(parent)
{
    label = new QLabel(this);
    label->setWordWrap(true);
    slider = new QSlider(Qt::Horizontal, this);
    spinBox = new QSpinBox(this);
    // Both need the same range, or one side would clamp what the other passes on.
    spinBox->setRange(slider->minimum(), slider->maximum());

    // The slider is the one source of the signal: a spin-box change comes
    // back through it once, and the echo to the spin box changes nothing.
    connect(slider, SIGNAL(valueChanged(int)), this, SIGNAL(valueChanged(int)));
    connect(slider, SIGNAL(valueChanged(int)), spinBox, SLOT(setValue(int)));
    connect(spinBox, SIGNAL(valueChanged(int)), slider, SLOT(setValue(int)));

    auto *controls = new QHBoxLayout;
    controls->addWidget(slider, 0);
    controls->addWidget(spinBox, 0);

    auto *layout = new QHBoxLayout;
    layout->addWidget(label);
    layout->addLayout(controls);
    // Left and right margins stay as the style sets them; top and bottom go.
    QMargins margins = layout->contentsMargins();
    margins.setTop(0);
    margins.setBottom(0);
    layout->setContentsMargins(margins);
    setLayout(layout);
}

void SliderSpinBox::setLabelText(const QString &text)
{
    label->setText(text);
}

void SliderSpinBox::setRange(int minimum, int maximum)
{
    // A value outside the new range is moved to its nearest end: going from 0 to 99 to a range of
    // 10 to 50, a value of 5 becomes 10 in the spin box, which passes it to the slider.
    spinBox->setRange(minimum, maximum);
    slider->setRange(minimum, maximum);
}

int SliderSpinBox::value() const
{
    return slider->value();
}

void SliderSpinBox::setValue(int value)
{
    // The slider clamps the value to its range and emits valueChanged only if the value differs
    // from the current one.
    slider->setValue(value);
}
