#ifndef MORPHANESTYLE_H
#define MORPHANESTYLE_H

#include <QProxyStyle>

// The desktop's own style, under the application's style sheet, with dialog
// buttons that carry their text only, as every other button of the program
// does: the style's standard button icons are small bitmaps, blurred at any
// scale above 1 and coloured among the program's white glyphs.
class MorphaneStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Over the given style, or over the desktop's default one.
    explicit MorphaneStyle(QStyle *base = nullptr);

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};

#endif
