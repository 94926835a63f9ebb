#ifndef HELPWINDOW_H
#define HELPWINDOW_H

#include <QWidget>

class QTextBrowser;

// The program's own viewer of the user's guide, for a desktop where no
// browser can open it.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows the page and brings the window to the front; false when the
    // page cannot be read.
    bool showPage(const QString &path);

    QTextBrowser *browser() const { return textBrowser; }

private:
    QTextBrowser *textBrowser;
};

#endif
