#ifndef REMOVEDLG_H
#define REMOVEDLG_H

#include "objectremover.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;

// Asks how to carve the marked content away: which way the seams run, and
// whether the picture gets its size back afterwards. Created once and
// reused; it keeps the last choice.
class RemoveDlg : public QDialog
{
    Q_OBJECT

public:
    explicit RemoveDlg(QWidget *parent = nullptr);

    RemovalDirection direction() const;
    bool restoreSize() const;

    QRadioButton *automaticBtn;
    QRadioButton *horizontalBtn;
    QRadioButton *verticalBtn;
    QCheckBox *restoreSizeBox;
};

#endif
