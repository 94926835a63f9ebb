#ifndef DESKTOPOPENER_H
#define DESKTOPOPENER_H

#include <QObject>

class QUrl;

// Opens a page in the desktop's browser and says when that did not work.
// On Linux desktops xdg-open is run and its exit status watched: Qt reports
// a started xdg-open as success even when it finds no browser, which would
// leave the user with nothing but a line on stderr.
class DesktopOpener : public QObject
{
    Q_OBJECT

public:
    explicit DesktopOpener(QObject *parent = nullptr);

    void open(const QUrl &url);

signals:
    // No browser could open the page; may come after open() returned.
    void failed(const QUrl &url);
};

#endif
