/*
 * Builds a dialog of three radio buttons and a check box and reads the answer straight from those
 * widgets. No choice is copied into a field, so a choice the user cancels also stays for the next
 * use, and the caller has to look at the dialog's result before it acts on the getters.
 */
#include "removedlg.h"

#include "dialoglayout.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

RemoveDlg::RemoveDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Remove Marked"));

    automaticBtn = new QRadioButton(tr("Automatic"));
    automaticBtn->setToolTip(tr("The way that needs fewer seams"));
    horizontalBtn = new QRadioButton(tr("Horizontal"));
    horizontalBtn->setToolTip(tr("Take away columns: the picture gets narrower"));
    verticalBtn = new QRadioButton(tr("Vertical"));
    verticalBtn->setToolTip(tr("Take away rows: the picture gets lower"));
    // Radio buttons under one parent exclude each other. The group box becomes that parent when it
    // takes the layout below, so checking another button clears this one.
    automaticBtn->setChecked(true);
    auto *directionLayout = new QVBoxLayout;
    for (QRadioButton *button : {automaticBtn, horizontalBtn, verticalBtn})
        directionLayout->addWidget(button);
    auto *directionBox = new QGroupBox(tr("Direction"));
    directionBox->setLayout(directionLayout);

    restoreSizeBox = new QCheckBox(tr("Restore the original size"));
    restoreSizeBox->setChecked(true);

    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));

    auto *layout = new QVBoxLayout;
    layout->addWidget(directionBox);
    layout->addWidget(restoreSizeBox);
    layout->addWidget(buttonBox);
    setFixedDialogLayout(this, layout);

    connect(buttonBox, SIGNAL(accepted()), this, SLOT(accept()));
    connect(buttonBox, SIGNAL(rejected()), this, SLOT(reject()));
}

RemovalDirection RemoveDlg::direction() const
{
    if (horizontalBtn->isChecked())
        return RemovalDirection::Horizontal;
    if (verticalBtn->isChecked())
        return RemovalDirection::Vertical;
    // One button of the group stays checked, so failing both tests leaves Automatic.
    return RemovalDirection::Automatic;
}

bool RemoveDlg::restoreSize() const
{
    return restoreSizeBox->isChecked();
}
