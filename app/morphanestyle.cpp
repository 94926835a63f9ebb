/*
 * Answers the hint for icons on dialog buttons itself and leaves every other hint to the base
 * style.
 */
#include "morphanestyle.h"

MorphaneStyle::MorphaneStyle(QStyle *base)
    : QProxyStyle(base)
{
}

int MorphaneStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                             QStyleHintReturn *returnData) const
{
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
