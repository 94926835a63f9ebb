#include "dialoglayout.h"

#include <QDialog>
#include <QLayout>

void setFixedDialogLayout(QDialog *dialog, QLayout *layout)
{
    layout->setSizeConstraint(QLayout::SetFixedSize);
    dialog->setLayout(layout);
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
}
