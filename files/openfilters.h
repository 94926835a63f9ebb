#ifndef OPENFILTERS_H
#define OPENFILTERS_H

#include <QStringList>

// The file-type filters of the dialogs that open pictures, for the formats
// the installed image readers know (QImageReader::supportedMimeTypes):
// "All images (...)" first, then one filter per family of formats that has
// a reader ("JPEG (...)", "HEIF (...)", "Camera raw (...)", ..., "Other
// images (...)" for the rest), then "All files (*)". Each family's patterns
// are the file names the MIME database gives its types and the readers'
// own format names. The words are translated in the window's context.
QStringList openFilters();

#endif
