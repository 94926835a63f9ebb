#ifndef PERCENTSPINBOX_H
#define PERCENTSPINBOX_H

#include <QSpinBox>

// A percentage to one decimal, which shows the decimal only where the value
// has one: "60 %", "60.5 %". The value is in tenths of a percent; being a
// spin box of whole numbers, it looks like the pixel fields beside it.
class PercentSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit PercentSpinBox(QWidget *parent = nullptr);

    double percent() const;
    // Rounded to a tenth and bounded by the range.
    void setPercent(double percent);

protected:
    QString textFromValue(int tenths) const override;
    int valueFromText(const QString &text) const override;
    QValidator::State validate(QString &input, int &pos) const override;

private:
    // The number typed, without the suffix.
    QString number(const QString &text) const;
};

#endif
