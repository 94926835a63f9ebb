#ifndef STYLESHEET_H
#define STYLESHEET_H

#include <QString>

class QWidget;

// The application's style sheet, embedded in the program's resources.
QString embeddedStyleSheet();

// Sets the style sheet on the application, over a window made before it.
// The sheet gives later dialogs' standard buttons no icon; the window's own
// dialogs, made before it, drop the icons the style gave theirs.
void applyStyleSheet(QWidget *window);

#endif
