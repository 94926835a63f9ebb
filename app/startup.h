#ifndef STARTUP_H
#define STARTUP_H

#include <QString>

// The user's pictures folder: where the open dialog starts when no folder
// is remembered, or the remembered one has gone.
QString picturesFolder();

// The first command-line argument as the platform passes file names, or an
// empty string when there is none.
QString firstArgument();

// The embedded application style sheet.
QString styleSheet();

#endif
