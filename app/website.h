#ifndef WEBSITE_H
#define WEBSITE_H

#include <QString>

// The maker's web site; the support page and the newsletter request live
// under it.
inline const QString makerSite = QStringLiteral("https://www.ombrel.com");

#endif
