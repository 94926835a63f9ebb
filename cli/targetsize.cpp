/*
 * Turns a text such as "800x75%" into two sides, and these into pixels once a source is known.
 * Parsing settles each side as pixels, a percentage or neither; resolving reads only that and the
 * source's size, so one parsed size serves pictures of different sizes.
 */
#include "targetsize.h"

#include <QStringList>
#include <QtMath>

bool TargetSize::parse(const QString &text)
{
    // Keeping empty parts makes "800x" two sides, the second empty, so the height stays the
    // source's.
    const QStringList sides = text.trimmed().split(QLatin1Char('x'), Qt::KeepEmptyParts,
                                                  Qt::CaseInsensitive);
    Side parsedWidth, parsedHeight;
    if (sides.size() != 2 || !parseSide(sides[0], parsedWidth)
        || !parseSide(sides[1], parsedHeight))
        return false;
    // parseSide accepts an empty side, so a bare "x" gets this far.
    if (sides[0].isEmpty() && sides[1].isEmpty())
        return false;
    width = parsedWidth;
    height = parsedHeight;
    return true;
}

QSize TargetSize::resolve(const QSize &source) const
{
    return QSize(width.resolve(source.width()), height.resolve(source.height()));
}

bool TargetSize::parseSide(const QString &text, Side &side)
{
    side = Side();
    if (text.isEmpty())
        return true;
    // Plain decimal digits only: no sign, no exponent, no blanks inside.
    QString number = text;
    const bool percent = number.endsWith(QLatin1Char('%'));
    if (percent)
        number.chop(1);
    for (const QChar c : number) {
        if (!(c.isDigit() && c.unicode() < 128) && !(percent && c == QLatin1Char('.')))
            return false;
    }
    bool ok = false;
    if (percent) {
        side.percent = number.toDouble(&ok);
        return ok && side.percent > 0.0 && qIsFinite(side.percent);
    }
    side.pixels = number.toInt(&ok);
    return ok && side.pixels > 0;
}

int TargetSize::Side::resolve(int source) const
{
    if (pixels > 0)
        return pixels;
    if (percent > 0.0) {
        // Far beyond any source a later check accepts, but still an int.
        const double scaled = qMin(source * percent / 100.0, 1e9);
        // 75% of 1001 is 750.75 and gives 751; 1% of 30 is 0.3, which rounds to 0 and is raised to
        // 1.
        return qMax(1, qRound(scaled));
    }
    return source;
}
