/*
 * Holds tenths of a percent in the integer value, so 60.5 % is 605, and converts at the edges:
 * textFromValue formats for display, while validate and valueFromText both strip the suffix
 * through number() and parse with the widget's locale.
 */
#include "percentspinbox.h"

#include <QRegularExpression>

#include <cmath>

PercentSpinBox::PercentSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
    setSuffix(QStringLiteral(" %"));
    // The arrows step by whole percent.
    setSingleStep(10);
}

double PercentSpinBox::percent() const
{
    return value() / 10.0;
}

void PercentSpinBox::setPercent(double percent)
{
    // Truncating instead could lose a tenth when the product lands just under a whole number.
    setValue(int(std::lround(percent * 10)));
}

QString PercentSpinBox::textFromValue(int tenths) const
{
    if (tenths % 10 == 0)
        return locale().toString(tenths / 10);
    return locale().toString(tenths / 10.0, 'f', 1);
}

QString PercentSpinBox::number(const QString &text) const
{
    QString typed = text.trimmed();
    const QString sign = suffix().trimmed();
    if (typed.endsWith(sign))
        typed.chop(sign.size());
    return typed.trimmed();
}

int PercentSpinBox::valueFromText(const QString &text) const
{
    return int(std::lround(locale().toDouble(number(text)) * 10));
}

QValidator::State PercentSpinBox::validate(QString &input, int &) const
{
    const QString typed = number(input);
    if (typed.isEmpty())
        return QValidator::Intermediate;
    // Digits with at most one decimal.
    const QRegularExpression form(QStringLiteral("^\\d*(%1\\d?)?$")
                                          .arg(QRegularExpression::escape(locale().decimalPoint())));
    if (!form.match(typed).hasMatch())
        return QValidator::Invalid;
    bool ok = false;
    const double percent = locale().toDouble(typed, &ok);
    // A lone decimal point fits the pattern but is no number yet.
    if (!ok)
        return QValidator::Intermediate;
    const long tenths = std::lround(percent * 10);
    // More digits make it larger still.
    if (tenths > maximum())
        return QValidator::Invalid;
    // Too small may still grow: with a minimum of 100 tenths, "5" gives 50 and can become "50",
    // which gives 500.
    return tenths < minimum() ? QValidator::Intermediate : QValidator::Acceptable;
}
