#ifndef SLIDERSPINBOX_H
#define SLIDERSPINBOX_H

#include <QWidget>

class QLabel;
class QSlider;
class QSpinBox;

// A caption, a slider and a spin box that always show the same value. The
// owners configure the parts directly.
class SliderSpinBox : public QWidget
{
    Q_OBJECT

public:
    explicit SliderSpinBox(QWidget *parent = nullptr);

    QLabel *label;
    QSlider *slider;
    QSpinBox *spinBox;

signals:
    void valueChanged(int value);
};

#endif
