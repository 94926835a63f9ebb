#ifndef ABOUTDLG_H
#define ABOUTDLG_H

#include <QDialog>

class QLabel;
class QPushButton;

// The about box: the program's name and version, the maker's notice, a link
// to the support page and the application picture. Its texts are fixed.
class AboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDlg(QWidget *parent = nullptr);

    QLabel *titleLabel;
    QLabel *supportLabel;
    QLabel *iconLabel;
    QPushButton *okButton;

public slots:
    void okClicked();
};

#endif
