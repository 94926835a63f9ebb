#ifndef DIALOGLAYOUT_H
#define DIALOGLAYOUT_H

class QDialog;
class QLayout;

// Gives a dialog its layout the way every dialog of the program is shown:
// at the fixed size the layout asks for, without the title bar's
// context-help button, which would lead nowhere.
void setFixedDialogLayout(QDialog *dialog, QLayout *layout);

#endif
