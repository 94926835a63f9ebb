#ifndef WELCOMEDLG_H
#define WELCOMEDLG_H

#include <QDialog>

class QCheckBox;
class QLineEdit;

// Greets the user with the newsletter subscription. Whether it opens with the
// main window is the user's tick in it (showOnStartup), which the main window
// reads from and stores to the settings.
class WelcomeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit WelcomeDlg(QWidget *parent = nullptr);

    bool showOnStartup() const;
    void setShowOnStartup(bool show);

    QLineEdit *emailEdit;
    QCheckBox *showOnStartupCheck;

public slots:
    // Hands the subscription request for the typed address to the browser.
    void subscribe();
};

#endif
