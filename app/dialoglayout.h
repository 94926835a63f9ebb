#ifndef DIALOGLAYOUT_H
#define DIALOGLAYOUT_H

class QDialog;
class QLayout;
class QMessageBox;
class QPoint;
class QRect;
class QSize;

// Gives a dialog its layout the way every dialog of the program is shown:
// at the fixed size the layout asks for, at least as wide as a title bar
// needs for the dialog's title (set it first), without the title bar's
// context-help button, which would lead nowhere.
void setFixedDialogLayout(QDialog *dialog, QLayout *layout);

// Widens a message box to the title bar its title needs: an empty title
// shows the program's name.
void fitTitle(QMessageBox *box);

// Where a window of the given size goes to keep area in sight: to its
// right, else to its left, within bounds; where neither side has room, at
// the right edge of bounds. Its top is level with the area's, as far as
// bounds allow.
QPoint placeBeside(const QRect &area, const QRect &bounds, const QSize &size);

#endif
