#ifndef HELPGUIDE_H
#define HELPGUIDE_H

#include <QUrl>

// The user's guide: the copy installed with the program (share/morphane/help
// beside its bin folder), or else the copy embedded in the program, which a
// run from the build tree has. Empty when neither is there.
QUrl helpGuidePage();

// The file behind a page of the guide (a local file or an embedded one), or
// an empty string for any other address.
QString helpPageFile(const QUrl &page);

#endif
