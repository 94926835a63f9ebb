// Build tool: writes the user's guide as an HTML page from the README's
// sections "How to use it" and "Keyboard and mouse", so that the guide the
// program shows and the README cannot drift apart.
//
//     guidepage README.md guide.html

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>

namespace {

// The sections from the heading "## How to use it" through "## Keyboard and
// mouse", up to the next second-level heading.
QString guideSections(const QString &readme)
{
    const int start = readme.indexOf(QStringLiteral("\n## How to use it"));
    const int keys = readme.indexOf(QStringLiteral("\n## Keyboard and mouse"), start);
    if (start < 0 || keys < 0)
        return QString();
    int end = readme.indexOf(QStringLiteral("\n## "), keys + 1);
    if (end < 0)
        end = readme.size();
    return readme.mid(start + 1, end - start - 1);
}

} // namespace

int main(int argc, char *argv[])
{
    // Text layout needs the GUI application; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        fputs("usage: guidepage README.md guide.html\n", stderr);
        return 2;
    }
    QFile readme(QString::fromLocal8Bit(argv[1]));
    if (!readme.open(QIODevice::ReadOnly)) {
        fprintf(stderr, "guidepage: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString sections = guideSections(QString::fromUtf8(readme.readAll()));
    if (sections.isEmpty()) {
        fprintf(stderr, "guidepage: %s has no sections \"How to use it\" and \"Keyboard and mouse\"\n",
                argv[1]);
        return 1;
    }

    QTextDocument document;
    document.setMarkdown(QStringLiteral("# Morphane\n\n") + sections);
    document.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Morphane Help"));
    // The Markdown reader leaves a heading's bold on the block format of the
    // list that follows it, which the HTML would pass on to every item.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCharFormat format = block.charFormat();
        if (block.blockFormat().headingLevel() == 0 && format.hasProperty(QTextFormat::FontWeight)) {
            format.clearProperty(QTextFormat::FontWeight);
            QTextCursor(block).setBlockCharFormat(format);
        }
    }
    QString html = document.toHtml("utf-8");
    // The page follows the reader's own font and size, not those of the
    // machine that built it.
    html.replace(QRegularExpression(QStringLiteral("<body style=\"[^\"]*\">")),
                 QStringLiteral("<body style=\"max-width: 50em; margin: 1em auto; padding: 0 1em;\">"));

    QFile page(QString::fromLocal8Bit(argv[2]));
    if (!page.open(QIODevice::WriteOnly) || page.write(html.toUtf8()) < 0) {
        fprintf(stderr, "guidepage: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
