#ifndef STYLESHEET_H
#define STYLESHEET_H

#include <QString>

// The application's style sheet, embedded in the program's resources.
QString embeddedStyleSheet();

#endif
