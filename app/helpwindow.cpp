#include "helpwindow.h"

#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Morphane Help"));
    textBrowser = new QTextBrowser;
    textBrowser->setOpenExternalLinks(true);
    // The page takes the application's light text; without this its
    // background would stay the palette's white.
    textBrowser->setStyleSheet(QStringLiteral("QTextBrowser { background: #2B2B2B; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(textBrowser);
    resize(720, 800);
}

bool HelpWindow::showPage(const QString &path)
{
    // QTextBrowser shows an empty page for a file it cannot read; reading
    // it first tells the caller.
    QFile page(path);
    if (!page.open(QIODevice::ReadOnly) || page.size() == 0)
        return false;
    textBrowser->setSource(QUrl::fromLocalFile(path));
    show();
    raise();
    activateWindow();
    return true;
}
