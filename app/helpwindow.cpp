#include "helpwindow.h"

#include "desktopopener.h"
#include "helpguide.h"
#include "website.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const char linkStyle[] = "color: #6AA6F0;";

bool readablePage(const QUrl &page)
{
    const QFileInfo file(helpPageFile(page));
    return file.isFile() && file.isReadable() && file.size() > 0;
}

QAction *addShortcut(QWidget *window, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(window);
    action->setShortcuts(keys);
    window->addAction(action);
    return action;
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Morphane Help"));
    // A plain widget draws no background of the style sheet by itself.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("HelpWindow { background: #2B2B2B; }"));
    opener = new DesktopOpener(this);
    connect(opener, &DesktopOpener::failed, this, &HelpWindow::showOpenFailure);

    textBrowser = new QTextBrowser;
    // Every link comes to followLink: the page's own anchors scroll, the
    // rest goes to the desktop's browser, so the guide always stays here.
    textBrowser->setOpenLinks(false);
    // The page takes the application's light text; without this its
    // background would stay the palette's white.
    textBrowser->setStyleSheet(QStringLiteral("QTextBrowser { background: #2B2B2B; }"));
    connect(textBrowser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);

    findEdit = new QLineEdit;
    findEdit->setPlaceholderText(tr("Find in the guide"));
    findEdit->setMinimumWidth(fontMetrics().averageCharWidth() * 32);
    connect(findEdit, &QLineEdit::returnPressed, this, &HelpWindow::findNext);
    connect(findEdit, &QLineEdit::textEdited, this, &HelpWindow::findAsTyped);

    // Shown inside the field, at its end, while the text is not in the page.
    notFound = new QLabel(tr("Not found"));
    notFound->setStyleSheet(QStringLiteral("QLabel { color: #F08A8A; background: transparent; }"));
    notFound->hide();
    auto *fieldLayout = new QHBoxLayout(findEdit);
    fieldLayout->setContentsMargins(0, 0, fontMetrics().averageCharWidth() * 4, 0);
    fieldLayout->addStretch();
    fieldLayout->addWidget(notFound);

    // A line of its own under the bar, so that a long address cannot push
    // the bar wider than the window.
    message = new QLabel;
    message->setWordWrap(true);
    message->setContentsMargins(6, 0, 6, 6);
    message->hide();

    tutorials = new QLabel(QStringLiteral("<a href='%1' style='%2'>%3</a>")
                               .arg((makerSite + QStringLiteral("/tutorials.html")).toHtmlEscaped(),
                                    QLatin1String(linkStyle), tr("Tutorials on the web").toHtmlEscaped()));
    connect(tutorials, &QLabel::linkActivated, this,
            [this](const QString &link) { followLink(QUrl(link, QUrl::TolerantMode)); });

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(6, 6, 6, 6);
    bar->addWidget(findEdit);
    bar->addStretch();
    bar->addWidget(tutorials);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(message);
    layout->addWidget(textBrowser);

    connect(addShortcut(this, QKeySequence::keyBindings(QKeySequence::Find)), &QAction::triggered, this,
            [this] {
                findEdit->setFocus(Qt::ShortcutFocusReason);
                findEdit->selectAll();
            });
    connect(addShortcut(this, {QKeySequence(Qt::Key_F3)}), &QAction::triggered, this, &HelpWindow::findNext);
    connect(addShortcut(this, {QKeySequence(Qt::SHIFT + Qt::Key_F3)}), &QAction::triggered, this,
            &HelpWindow::findPrevious);
    // The page has the keys first, for reading and scrolling.
    textBrowser->setFocus();
    resize(720, 800);
}

void HelpWindow::showGuide(const QUrl &page)
{
    if (!readablePage(page)) {
        shownPage = QUrl();
        textBrowser->setHtml(QStringLiteral("<p>%1</p>").arg(tr("The user's guide cannot be found.").toHtmlEscaped()));
    } else if (shownPage != page) {
        shownPage = page;
        textBrowser->setSource(page);
    }
    show();
    raise();
    activateWindow();
}

void HelpWindow::findNext()
{
    find({}, false);
}

void HelpWindow::findPrevious()
{
    find(QTextDocument::FindBackward, false);
}

// Typing extends the match in place instead of jumping past it.
void HelpWindow::findAsTyped()
{
    find({}, true);
}

void HelpWindow::find(QTextDocument::FindFlags flags, bool fromMatchStart)
{
    const QString text = findEdit->text();
    QTextCursor from = textBrowser->textCursor();
    if (text.isEmpty()) {
        from.clearSelection();
        textBrowser->setTextCursor(from);
        setNotFound(false);
        return;
    }
    if (fromMatchStart)
        from.setPosition(from.selectionStart());
    QTextDocument *document = textBrowser->document();
    QTextCursor found = document->find(text, from, flags);
    if (found.isNull()) {
        // Past the last match the search goes round to the other end.
        QTextCursor end(document);
        if (flags & QTextDocument::FindBackward)
            end.movePosition(QTextCursor::End);
        found = document->find(text, end, flags);
    }
    setNotFound(found.isNull());
    if (found.isNull()) {
        // Nothing stays marked, and the next search starts from here.
        from.setPosition(from.selectionStart());
        textBrowser->setTextCursor(from);
        return;
    }
    textBrowser->setTextCursor(found);
    textBrowser->ensureCursorVisible();
}

void HelpWindow::setNotFound(bool shown)
{
    notFound->setVisible(shown);
    findEdit->setTextMargins(0, 0, shown ? notFound->sizeHint().width() + fontMetrics().averageCharWidth() * 5 : 0, 0);
}

void HelpWindow::followLink(const QUrl &link)
{
    const QUrl target = shownPage.resolved(link);
    if (!link.fragment().isEmpty()
        && target.adjusted(QUrl::RemoveFragment) == shownPage.adjusted(QUrl::RemoveFragment)) {
        textBrowser->scrollToAnchor(target.fragment(QUrl::FullyDecoded));
        return;
    }
    message->hide();
    opener->open(target);
}

void HelpWindow::showOpenFailure(const QUrl &url)
{
    message->setText(tr("No browser could open %1.").arg(url.toDisplayString()));
    message->show();
}
