#include "savefilters.h"

#include "imagefile.h"

#include <QImageWriter>
#include <QRegularExpression>

namespace {

// The four types Save As always offered, whose texts the preselection
// searches for the suffix.
const int FirstTypes = 4;

// The types offered after them, each where an image plug-in writes it.
struct AddedType
{
    const char *filter;
    const char *format;
};
const AddedType AddedTypes[] = {{"WebP (*.webp)", "webp"},
                                {"AVIF (*.avif)", "avif"},
                                {"HEIC (*.heic *.heif)", "heic"},
                                {"JPEG XL (*.jxl)", "jxl"}};

QStringList suffixesOf(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    QStringList suffixes;
    for (auto match = pattern.globalMatch(filter); match.hasNext();)
        suffixes << match.next().captured(1);
    return suffixes;
}

} // namespace

QStringList saveFilters()
{
    QStringList filters{QStringLiteral("JPEG (*.jpg *.jpeg)"), QStringLiteral("BMP (*.bmp)"),
                        QStringLiteral("PNG (*.png)"), QStringLiteral("TIFF(*.tif *.tiff)")};
    const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
    for (const AddedType &type : AddedTypes) {
        if (writable.contains(type.format))
            filters << QString::fromLatin1(type.filter);
    }
    return filters;
}

QString preselectedFilter(const QString &suffix)
{
    const QStringList filters = saveFilters();
    const QString lowerSuffix = suffix.toLower();
    QString preselected = filters.first();
    for (int i = 0; i < filters.size(); ++i) {
        // A later filter by its suffixes only: a suffix part of the first
        // texts, the empty one too, keeps the filter it always had.
        const bool named = i < FirstTypes ? filters.at(i).indexOf(lowerSuffix) >= 0
                                          : suffixesOf(filters.at(i)).contains(lowerSuffix);
        if (named)
            preselected = filters.at(i);
    }
    return preselected;
}

QString filterSuffix(const QString &filter)
{
    return suffixesOf(filter).value(0);
}

bool asksQuality(const QString &path)
{
    static const QList<QByteArray> lossy = {"jpg", "jpeg", "webp", "avif", "heic", "heif", "jxl"};
    return lossy.contains(formatOfSuffix(path));
}
