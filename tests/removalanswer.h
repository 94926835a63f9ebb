#ifndef REMOVALANSWER_H
#define REMOVALANSWER_H

// The answer to the Remove Marked dialog, as a user gives it: for every test
// that drives a removal through the window.

#include "modalanswer.h"
#include "removedlg.h"

#include <QCheckBox>
#include <QRadioButton>

// direction: "automatic" (or "auto"), "horizontal" or "vertical".
inline void answerRemoval(const QString &direction, bool restore)
{
    answerModal<RemoveDlg>([direction, restore](RemoveDlg *dialog) {
        QRadioButton *button = direction == "horizontal" ? dialog->horizontalBtn
                               : direction == "vertical" ? dialog->verticalBtn
                                                         : dialog->automaticBtn;
        button->setChecked(true);
        dialog->restoreSizeBox->setChecked(restore);
        dialog->accept();
    });
}

#endif
