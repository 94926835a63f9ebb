#ifndef HELPWINDOW_H
#define HELPWINDOW_H

#include <QTextDocument>
#include <QUrl>
#include <QWidget>

class DesktopOpener;
class QLabel;
class QLineEdit;
class QTextBrowser;

// The program's own viewer of the user's guide: local pages only, a find
// field, and links that leave the page handed to the desktop's browser. It
// keeps nothing on disk.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows the page, or one line saying that it cannot be found, and brings
    // the window to the front. The page already shown keeps its place.
    void showGuide(const QUrl &page);

    QTextBrowser *browser() const { return textBrowser; }
    QLineEdit *findField() const { return findEdit; }
    QLabel *notFoundLabel() const { return notFound; }
    QLabel *tutorialsLabel() const { return tutorials; }
    QLabel *messageLabel() const { return message; }

private slots:
    void findNext();
    void findPrevious();
    void findAsTyped();
    void followLink(const QUrl &link);
    void showOpenFailure(const QUrl &url);

private:
    void find(QTextDocument::FindFlags flags, bool fromMatchStart);
    void setNotFound(bool shown);

    QTextBrowser *textBrowser;
    QLineEdit *findEdit;
    QLabel *notFound;
    QLabel *tutorials;
    QLabel *message;
    DesktopOpener *opener;
    // The browser keeps its last source under a page set as text.
    QUrl shownPage;
};

#endif
