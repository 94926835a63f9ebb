#ifndef HELPGUIDE_H
#define HELPGUIDE_H

#include <QString>

// The user's guide as a file that a browser can open: the copy installed
// with the program (share/morphane/help beside its bin folder), or else the
// copy embedded in the program, written out to the user's cache folder.
// Empty when neither can be had.
QString helpGuideFile();

#endif
