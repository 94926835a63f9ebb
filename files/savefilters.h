#ifndef SAVEFILTERS_H
#define SAVEFILTERS_H

#include <QString>
#include <QStringList>

// The file-type filters of Save As, in the order the dialog lists them:
// JPEG, BMP, PNG and TIFF, then WebP, AVIF, HEIC and JPEG XL where an
// installed image plug-in writes them.
QStringList saveFilters();

// The filter Save As preselects for a current file with this suffix: among
// JPEG, BMP, PNG and TIFF the last filter whose text contains the
// lower-cased suffix, the JPEG filter when none does (an empty suffix is
// contained in every text); a later filter when it names the suffix.
QString preselectedFilter(const QString &suffix);

// The first suffix a filter names ("jpg" for "JPEG (*.jpg *.jpeg)").
QString filterSuffix(const QString &filter);

// Whether saving a picture under path asks for its quality: whether the
// format its suffix names, which is the one written whatever the filter,
// loses detail by a quality (JPEG, WebP, AVIF, HEIC, JPEG XL).
bool asksQuality(const QString &path);

#endif
