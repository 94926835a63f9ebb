#ifndef SAVEFILTERS_H
#define SAVEFILTERS_H

#include <QString>
#include <QStringList>

// The file-type filters of Save As, in the order the dialog lists them.
QStringList saveFilters();

// The filter Save As preselects for a current file with this suffix: the
// last filter whose text contains the lower-cased suffix, the JPEG filter
// when none does. An empty suffix is contained in every filter text.
QString preselectedFilter(const QString &suffix);

// The first suffix a filter names ("jpg" for "JPEG (*.jpg *.jpeg)").
QString filterSuffix(const QString &filter);

#endif
