#ifndef MESSAGEDLG_H
#define MESSAGEDLG_H

#include <QDialog>

class QAbstractButton;
class QDialogButtonBox;
class QLabel;
class QPushButton;

// The system's message dialog: a text above buttons that each carry a role.
// exec() returns the role of the pressed button, or 0 when dismissed.
class MessageDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MessageDlg(QWidget *parent = nullptr);

    QPushButton *addButton(const QString &text, int role);
    void setText(const QString &text);

    QLabel *label;

private slots:
    void clicked(QAbstractButton *button);

private:
    QDialogButtonBox *buttonBox;
};

#endif
