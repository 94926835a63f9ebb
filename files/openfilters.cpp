#include "openfilters.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QMimeDatabase>

#include <vector>

namespace {

constexpr const char *allImages = QT_TRANSLATE_NOOP("OpenFilters", "All images");
//: The family of the files of digital cameras' sensors (DNG, CR2, NEF, ...).
constexpr const char *cameraRaw = QT_TRANSLATE_NOOP("OpenFilters", "Camera raw");
//: The images of every format without a filter of its own.
constexpr const char *otherImages = QT_TRANSLATE_NOOP("OpenFilters", "Other images");
constexpr const char *allFiles = QT_TRANSLATE_NOOP("OpenFilters", "All files");

struct Family
{
    // A format's name, the same in every language, or a text to translate.
    const char *name;
    bool translated;
    std::vector<const char *> types;
    // The family takes every type the MIME database knows as a kind of
    // this one, too.
    const char *parent = nullptr;
};

// The families in the order the dialog lists them; the last one takes the
// types no other takes.
const Family families[] = {
    {"JPEG", false, {"image/jpeg"}},
    {"PNG", false, {"image/png"}},
    {"TIFF", false, {"image/tiff"}},
    {"WebP", false, {"image/webp"}},
    {"HEIF", false, {"image/heif", "image/heic"}},
    {"AVIF", false, {"image/avif"}},
    {"JPEG XL", false, {"image/jxl"}},
    // Beside what the database knows as raw, the formats libraw reads that
    // Debian's MIME database does not describe.
    {cameraRaw,
     true,
     {"image/x-samsung-srw", "image/x-hasselblad-3fr", "image/x-fff", "image/x-epson-erf",
      "image/x-epson-eip", "image/x-mamiya-mef", "image/x-mfw", "image/x-iiq", "image/x-cap",
      "image/x-aptus-mos", "image/x-kodak-dcs", "image/x-kodak-kc2", "image/x-dc2",
      "image/x-minolta-mdc", "image/x-arq", "image/x-sti", "image/x-cs1", "image/x-drf",
      "image/x-ptx", "image/x-obm", "image/x-ori", "image/x-raw", "image/x-rwl", "image/x-rwz",
      "image/x-rdc", "image/x-bay", "image/x-bmq", "image/x-cine", "image/x-dxo", "image/x-pxn",
      "image/x-qtk", "image/x-r3d"},
     "image/x-dcraw"},
    {"GIF", false, {"image/gif"}},
    {"BMP", false, {"image/bmp"}},
    {otherImages, true, {}},
};
constexpr int familyCount = int(sizeof(families) / sizeof(families[0]));

int familyOf(const QByteArray &type, const QMimeDatabase &database)
{
    const QMimeType known = database.mimeTypeForName(QString::fromLatin1(type));
    for (int family = 0; family < familyCount - 1; ++family) {
        for (const char *member : families[family].types) {
            if (type == member)
                return family;
        }
        if (families[family].parent && known.inherits(QString::fromLatin1(families[family].parent)))
            return family;
    }
    return familyCount - 1;
}

void addPatterns(QStringList &patterns, const QByteArray &type, const QMimeDatabase &database)
{
    QStringList found = database.mimeTypeForName(QString::fromLatin1(type)).globPatterns();
    for (const QByteArray &format : QImageReader::imageFormatsForMimeType(type))
        found << QStringLiteral("*.") + QString::fromLatin1(format);
    for (const QString &pattern : qAsConst(found)) {
        if (!patterns.contains(pattern))
            patterns << pattern;
    }
}

QString filter(const char *name, bool translated, const QStringList &patterns)
{
    const QString shown = translated ? QCoreApplication::translate("OpenFilters", name)
                                     : QString::fromLatin1(name);
    return shown + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

} // namespace

QStringList openFilters()
{
    const QMimeDatabase database;
    QStringList patterns[familyCount];
    for (const QByteArray &type : QImageReader::supportedMimeTypes())
        addPatterns(patterns[familyOf(type, database)], type, database);

    QStringList every;
    QStringList filters;
    for (int family = 0; family < familyCount; ++family) {
        if (patterns[family].isEmpty())
            continue;
        every += patterns[family];
        filters << filter(families[family].name, families[family].translated, patterns[family]);
    }
    every.removeDuplicates();
    filters.prepend(filter(allImages, true, every));
    filters << filter(allFiles, true, {QStringLiteral("*")});
    return filters;
}
