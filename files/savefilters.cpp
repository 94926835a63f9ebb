/*
 * Holds the Save As filter texts, from which both the preselected filter and the default suffix
 * are worked out.
 */
#include "savefilters.h"

#include <QRegularExpression>

QStringList saveFilters()
{
    return {QStringLiteral("JPEG (*.jpg *.jpeg)"), QStringLiteral("BMP (*.bmp)"),
            QStringLiteral("PNG (*.png)"), QStringLiteral("TIFF(*.tif *.tiff)")};
}

QString preselectedFilter(const QString &suffix)
{
    const QStringList filters = saveFilters();
    const QString lowerSuffix = suffix.toLower();
    QString preselected = filters.first();
    for (const QString &filter : filters) {
        // There is no early exit, so the last match wins: an empty suffix ends on TIFF.
        if (filter.indexOf(lowerSuffix) >= 0)
            preselected = filter;
    }
    return preselected;
}

QString filterSuffix(const QString &filter)
{
    // Group 1 stops at the first non-word character, so "TIFF(*.tif *.tiff)" gives "tif"; no match
    // gives a null string.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}
