#ifndef SLIDERSPINBOX_H
#define SLIDERSPINBOX_H

#include <QWidget>

class QLabel;
class QSlider;
class QSpinBox;

// A caption, a slider and a spin box that always show the same value. The
// owners set it up and read it through the value interface; the parts are
// the widget's own.
class SliderSpinBox : public QWidget
{
    Q_OBJECT

public:
    explicit SliderSpinBox(QWidget *parent = nullptr);

    int value() const;
    // Bounded by the range; emits valueChanged once when the value changes.
    void setValue(int value);
    // Both parts get the range, the spin box first.
    void setRange(int minimum, int maximum);
    void setLabelText(const QString &text);

    QLabel *label;
    QSlider *slider;
    QSpinBox *spinBox;

signals:
    void valueChanged(int value);
};

#endif
