// Keeps the catalogues in step with the code. lupdate lists the texts the
// code passes through tr() (into a temporary file, never over the committed
// catalogues); every one of them needs a finished translation in each
// committed catalogue and in each compiled catalogue embedded at
// :/translations, and a main window started in each language must show them.

#include "testsupport.h"

#include "mainwindow.h"
#include "stylesheet.h"
#include "storedsettings.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Each name is used three ways: as the suffix of a committed .ts file, as the suffix of a compiled
// catalogue, and as the language that catalogue must report for itself. languageRows() makes one
// test row of each, so a language not listed here goes unchecked.
const QStringList languages = {"de", "es", "fr", "it", "ja", "nb_NO", "nl", "pl", "pt_BR", "ru"};
// Dialog classes whose texts are looked up under their own class name. collectDialog() treats the
// texts of a dialog not listed here, QProgressDialog aside, as fixed English, so a new translated
// dialog has to be added or windowShowsLanguage() reports its texts.
const QStringList textContexts = {"MainWindow", "ResizeDlg", "RemoveDlg", "QualityDlg", "SettingsDlg",
                                  "WelcomeDlg"};
// Relative to the source root, where lupdate is started. If a folder with translated texts were
// left out, noEntryOutlivesItsText() would call its catalogue entries stale.
const QStringList codeFolders = {"app", "canvas", "document", "history", "cli", "resize", "files", "settings", "faces", "workers", "marks"};
// Below the window: their own texts are translated in their own classes'
// contexts. The window's context holds only the texts the window has always
// shown, which the command line prints as well.
const QStringList belowWindowFolders = {"canvas", "history", "cli", "resize", "files", "settings", "faces", "workers", "marks"};
// Kept in sorted order, because the test compares it with a sorted list.
const QStringList windowTextsBelowTheWindow = {"Cannot read file %1.", "Cannot write file %1."};

const char updateHint[] =
    "Bring the catalogues in step with the code with "
    "`cmake --build <build dir> --target morphane_update_translations`, then translate "
    "every entry it marks unfinished in resources/translations/morphane_*.ts.";

// One message of a .ts file, read either from a committed catalogue or from the listing lupdate
// writes for the code. Entries from the two sides are matched by key().
struct Entry
{
    QString context;
    QString source;
    QString comment;
    QString type; // empty when finished; "unfinished", "vanished" or "obsolete"
    // Set for a text with plural forms; translations then holds one string per form instead of a
    // single one.
    bool numerus = false;
    QStringList translations;

    // The separator keeps the parts apart: without it, context "A" with source "BC" and context
    // "AB" with source "C" would share a key.
    QString key() const { return context + QChar(4) + source + QChar(4) + comment; }
    QString name() const
    {
        // A line break is written out as \n so that each text stays on one line of a failure list.
        QString shown = source;
        shown.replace('\n', "\\n");
        return context + " \"" + shown + '"';
    }
    // An unfinished entry still belongs to a text in use. Vanished and obsolete ones are old
    // translations that lupdate keeps for texts it no longer finds.
    bool active() const { return type.isEmpty() || type == QLatin1String("unfinished"); }
    bool finished() const
    {
        // none_of() is true for an empty list, so the list has to be tested for entries first. A
        // plural text with one form filled and another blank is not finished.
        return type.isEmpty() && !translations.isEmpty()
               && std::none_of(translations.begin(), translations.end(),
                               [](const QString &text) { return text.isEmpty(); });
    }
};

QString sourceRoot()
{
    // The path is fixed when the test is compiled, so the source tree must still be in that place
    // when it runs. The parent of this file's folder is the root.
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().absoluteFilePath("..");
}

QString cataloguePath(const QString &lang)
{
    return sourceRoot() + "/resources/translations/morphane_" + lang + ".ts";
}

// Walks the XML once and relies on its order: a context's name comes before its messages, and a
// message's source and comment come before its translation, which completes the entry. error is
// written only on failure, so callers pass an empty string and test it afterwards. After a syntax
// error the entries read so far are still returned.
QList<Entry> readTs(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "cannot open " + path;
        return {};
    }
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // This is a view into the reader's own data, which reading on may change. Every branch is
        // chosen before it reads further, and tag is not used after that.
        const QStringRef tag = xml.name();
        if (tag == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (tag == QLatin1String("message")) {
            // Starts from a blank entry, otherwise a message without a comment would inherit the
            // comment of the one before, and translations would pile up.
            entry = Entry();
            entry.context = context;
            entry.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
        } else if (tag == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (tag == QLatin1String("comment")) {
            entry.comment = xml.readElementText();
        } else if (tag == QLatin1String("translation")) {
            // Attributes belong to the current start tag, so the type is taken before the
            // element's contents are read. A missing attribute gives an empty string, which stands
            // for finished.
            entry.type = xml.attributes().value("type").toString();
            if (entry.numerus) {
                // Ends at the closing translation tag, since readNextStartElement() returns false
                // there.
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("numerusform"))
                        entry.translations << xml.readElementText();
                    else
                        xml.skipCurrentElement();
                }
            } else {
                // With this flag an element nested in the translation adds its text; by default it
                // would raise an error and end the reading.
                entry.translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
            // An empty translation element still adds one empty string, which finished() turns
            // down.
            entries << entry;
        } else if (tag != QLatin1String("TS") && tag != QLatin1String("context")) {
            // Skips other elements with all they contain, so nothing inside them is taken for a
            // message part. TS and context are exempt because the messages lie within them.
            xml.skipCurrentElement();
        }
    }
    // atEnd() is also true after an error, so the loop ends the same way for a complete and a
    // broken file, and only this test tells them apart.
    if (xml.hasError())
        *error = path + ": " + xml.errorString();
    return entries;
}

QString lupdateProgram()
{
    // The tool that belongs to the Qt in use is preferred to one found on the search path. The
    // result is empty when neither exists.
    const QString beside = QLibraryInfo::location(QLibraryInfo::BinariesPath) + "/lupdate";
    return QFileInfo(beside).isExecutable() ? beside : QStandardPaths::findExecutable("lupdate");
}

// The texts the code in folders passes through tr(), as lupdate finds them
// (into a scratch file, never over the committed catalogues).
QList<Entry> lupdateTexts(const QStringList &folders, QString *error)
{
    const QString lupdate = lupdateProgram();
    if (lupdate.isEmpty()) {
        *error = "lupdate not found (package qttools5-dev-tools)";
        return {};
    }
    // Deletes the folder when the function returns; the listing has been read into entries by
    // then.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        *error = "no scratch folder: " + scratch.errorString();
        return {};
    }
    const QString listing = scratch.filePath("code-texts.ts");
    QProcess process;
    // The folder names are relative to the source root, wherever the test itself was started.
    process.setWorkingDirectory(sourceRoot());
    // Error output joins the normal output, so that readAll() below can give it as the reason for
    // a failure.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The listing does not exist yet, so it holds just what this scan finds, with no translations
    // carried over. Entries carry no file positions, so they do not tell which folder a text came
    // from.
    process.start(lupdate, QStringList{"-silent", "-locations", "none"} << folders << "-ts" << listing);
    // False both when the program could not be started and when it runs longer than a minute.
    if (!process.waitForFinished(60000)) {
        *error = process.errorString();
        return {};
    }
    // The exit code means something only after a normal exit, so a crash is tested for first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QString::fromLocal8Bit(process.readAll());
        return {};
    }
    return readTs(listing, error);
}

// What a translation must keep of its source: the placeholders, the line
// breaks and a trailing ellipsis; it adds no keyboard accelerator.
QString formProblem(const QString &source, const QString &translation)
{
    // Takes all the digits, so %12 is one placeholder and not %1 followed by a 2. Being static,
    // the expression is compiled once, and the lambda can use it without a capture.
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    auto placeholders = [](const QString &text) {
        QStringList found;
        auto it = placeholder.globalMatch(text);
        while (it.hasNext())
            found << it.next().captured();
        // Sorted, because a translation may reorder them: "%1 of %2" and "%2: %1" both give %1,
        // %2. Repeats stay in the list, so using %1 twice where the source has it once is a
        // difference.
        found.sort();
        return found;
    };
    if (placeholders(source) != placeholders(translation))
        return "placeholders differ";
    if (source.count('\n') != translation.count('\n'))
        return "line breaks differ";
    // Works in one direction: an ellipsis the translation adds is not reported. Three dots are
    // expected, so the single ellipsis character counts as lost.
    if (source.endsWith("...") && !translation.endsWith("..."))
        return "ellipsis lost";
    // Only an added ampersand is reported; a translation may drop the one its source has.
    if (!source.contains('&') && translation.contains('&'))
        return "accelerator added";
    return QString();
}

// One text the window shows, with the context that translates it; an empty
// context marks a text that stays English in every language.
struct Shown
{
    // Tells a reader of a failure message where the text appears; no lookup uses it.
    QString where;
    QString context;
    QString text;
};

void addShown(QList<Shown> &shown, const QString &where, const QString &context, const QString &text)
{
    // Empty texts are left out, so a text that is empty in one language and filled in another
    // changes the length of the list, which windowShowsLanguage() compares.
    if (!text.isEmpty())
        shown << Shown{where, context, text};
}

// Goes down into submenus right after the action that opens them, so the order follows the menus.
// Each level adds its title to where, which gives a path in failure messages.
void collectActions(QList<Shown> &shown, const QString &where, const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        if (action->isSeparator())
            continue;
        addShown(shown, where + " action", "MainWindow", action->text());
        addShown(shown, where + " status tip", "MainWindow", action->statusTip());
        if (action->menu())
            collectActions(shown, where + " > " + action->text(), action->menu()->actions());
    }
}

void collectDialog(QList<Shown> &shown, QDialog *dialog)
{
    // tr() in a QObject class uses the class name as its context, so the class name leads to the
    // dialog's translations.
    QString context = dialog->metaObject()->className();
    const QString where = context;
    // A Qt class with no context of its own in textContexts; its texts are looked up among the
    // window's.
    if (context == QLatin1String("QProgressDialog"))
        context = "MainWindow";
    else if (!textContexts.contains(context))
        context.clear(); // the about box is fixed text
    addShown(shown, where + " title", context, dialog->windowTitle());
    for (QLabel *label : dialog->findChildren<QLabel *>())
        addShown(shown, where + " label", context, label->text());
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        // OK is fixed text. The ampersand is removed from a copy before comparing, so that "&OK"
        // is recognised as well.
        const bool okButton = QString(button->text()).remove('&') == QLatin1String("OK");
        addShown(shown, where + " button", okButton ? QString() : context, button->text());
    }
    for (QGroupBox *box : dialog->findChildren<QGroupBox *>())
        addShown(shown, where + " group", context, box->title());
}

// The lists of two windows are later compared position by position, so the order in which texts
// are gathered must not depend on the language.
QList<Shown> collectWindow(MainWindow &window)
{
    QList<Shown> shown;
    collectActions(shown, "menu", window.menuBar()->actions());
    for (QToolBar *toolBar : window.findChildren<QToolBar *>()) {
        const QString title = toolBar->windowTitle();
        // These two titles are the same in every language. The decision counts in the English
        // list, whose contexts windowShowsLanguage() uses for both windows.
        const bool fixedTitle = title == QLatin1String("Resize") || title == QLatin1String("Marker");
        addShown(shown, "tool bar title", fixedTitle ? QString() : "MainWindow", title);
        collectActions(shown, "tool bar", toolBar->actions());
    }
    for (QLabel *label : window.findChildren<QLabel *>()) {
        // findChildren() also reaches the labels inside child dialogs; those belong to another
        // top-level window and are gathered by collectDialog() under their own context.
        if (label->window() == &window)
            addShown(shown, "window label", "MainWindow", label->text());
    }
    addShown(shown, "status bar", "MainWindow", window.statusBar()->currentMessage());
    for (QDialog *dialog : window.findChildren<QDialog *>())
        collectDialog(shown, dialog);
    return shown;
}

QString resizeDialogTitle(MainWindow &window)
{
    for (QDialog *dialog : window.findChildren<QDialog *>()) {
        // Compares by class name, so the dialog's header is not needed here. Without such a dialog
        // the title comes back empty, which the callers' checks turn into a failure.
        if (dialog->inherits("ResizeDlg"))
            return dialog->windowTitle();
    }
    return QString();
}

// Keeps a translator installed for the length of a scope, including when a failing QVERIFY returns
// early, so that no language carries over into the next row. It does not own the translator, which
// must be declared first in order to outlive it.
class TranslatorInstaller
{
public:
    explicit TranslatorInstaller(QTranslator *translator) : translator(translator)
    {
        QCoreApplication::installTranslator(translator);
    }
    ~TranslatorInstaller() { QCoreApplication::removeTranslator(translator); }

private:
    QTranslator *translator;
};

} // namespace

// initTestCase() runs before the other tests and fills the members they compare with; the tests
// only read them. Most tests run once per language, on the rows their _data slot adds through
// languageRows().
class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void everyCodeTextTranslated_data();
    void everyCodeTextTranslated();
    void noEntryOutlivesItsText_data();
    void noEntryOutlivesItsText();
    void fixedTextsAreNotTranslatable();
    void ownTextsBelowTheWindowHaveTheirOwnContext();
    void embeddedCatalogueTranslates_data();
    void embeddedCatalogueTranslates();
    void windowShowsLanguage_data();
    void windowShowsLanguage();
    void dialogsFitTheirTexts_data();
    void dialogsFitTheirTexts();

private:
    // Not a slot, because Qt Test would run a private slot as a test of its own.
    void languageRows();

    // Every text lupdate finds in codeFolders; the catalogue tests measure against this list.
    QList<Entry> codeTexts;
    // The texts of a window built without a translator, in the order windowShowsLanguage() expects
    // to meet them again.
    QList<Shown> english;
    QStringList englishMenuTitles;
    QString englishResizeTitle;
};

void TranslationsTest::initTestCase()
{
    QString error;
    codeTexts = lupdateTexts(codeFolders, &error);
    // A failing check here makes Qt Test skip the remaining tests, which would have nothing to
    // compare with.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Guards against a scan of the wrong folders passing on an empty list.
    const bool hasOpen = std::any_of(codeTexts.begin(), codeTexts.end(), [](const Entry &entry) {
        return entry.context == QLatin1String("MainWindow") && entry.source == QLatin1String("&Open...");
    });
    QVERIFY2(hasOpen, qPrintable("no MainWindow \"&Open...\" among the texts found in " + sourceRoot()));

    // Built before any test installs a translator, so its texts are the source texts and can serve
    // as lookup keys later.
    MainWindow window;
    english = collectWindow(window);
    for (QAction *menu : window.menuBar()->actions())
        englishMenuTitles << menu->text();
    englishResizeTitle = resizeDialogTitle(window);
    // Confirms that the window really came up in English; in another language the recorded texts
    // would be useless as a reference.
    QCOMPARE(englishResizeTitle, QString("Enter new image size"));
}

void TranslationsTest::languageRows()
{
    QTest::addColumn<QString>("lang");
    for (const QString &lang : languages)
        QTest::newRow(qPrintable(lang)) << lang;
}

void TranslationsTest::everyCodeTextTranslated_data()
{
    languageRows();
}

void TranslationsTest::everyCodeTextTranslated()
{
    QFETCH(QString, lang);
    QString error;
    const QList<Entry> catalogue = readTs(cataloguePath(lang), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Should a key occur twice in the catalogue, the later entry replaces the earlier one.
    QHash<QString, Entry> byKey;
    for (const Entry &entry : catalogue)
        byKey.insert(entry.key(), entry);

    QStringList missing;
    for (const Entry &text : qAsConst(codeTexts)) {
        // The key includes the comment, so changing only the disambiguating comment in the code
        // makes the entry count as missing.
        const auto found = byKey.constFind(text.key());
        // The end of the hash must be ruled out before found is followed. After that an entry is
        // reported by its type, such as "(unfinished)", or as "(empty)" when it is marked finished
        // but has a blank form.
        if (found == byKey.constEnd())
            missing << text.name() + " (no entry)";
        else if (!found->finished())
            missing << text.name() + " (" + (found->type.isEmpty() ? "empty" : found->type) + ")";
        else if (found->numerus != text.numerus)
            missing << text.name() + " (plural forms changed)";
    }
    QVERIFY2(missing.isEmpty(), qPrintable("morphane_" + lang + ".ts lacks a finished translation of:\n  "
                                           + missing.join("\n  ") + '\n' + updateHint));
}

void TranslationsTest::noEntryOutlivesItsText_data()
{
    languageRows();
}

void TranslationsTest::noEntryOutlivesItsText()
{
    QFETCH(QString, lang);
    QSet<QString> used;
    for (const Entry &text : qAsConst(codeTexts))
        used.insert(text.key());

    QString error;
    QStringList stale;
    // readTs() runs in the loop's head and sets error, so error is tested after the loop, yet
    // before stale, which a half-read file would leave incomplete.
    for (const Entry &entry : readTs(cataloguePath(lang), &error)) {
        // Vanished and obsolete entries may stay in the file. An unfinished one counts, because
        // lupdate would have marked it had it been run since the text went away.
        if (entry.active() && !used.contains(entry.key()))
            stale << entry.name();
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(stale.isEmpty(), qPrintable("morphane_" + lang + ".ts has entries for texts the code no longer has:\n  "
                                         + stale.join("\n  ") + '\n' + updateHint));
}

void TranslationsTest::fixedTextsAreNotTranslatable()
{
    // Compared with the whole source text in every context, so a longer text that merely contains
    // "OK" is not affected.
    const QStringList fixedTexts = {"OK", "English", "%1:%2"};
    QStringList translatable;
    for (const Entry &text : qAsConst(codeTexts)) {
        if (fixedTexts.contains(text.source))
            translatable << text.name();
    }
    QVERIFY2(translatable.isEmpty(), qPrintable("fixed texts passed through tr(): " + translatable.join(", ")));
}

void TranslationsTest::ownTextsBelowTheWindowHaveTheirOwnContext()
{
    QString error;
    // A second scan is needed because codeTexts does not record which folder a text came from.
    const QList<Entry> below = lupdateTexts(belowWindowFolders, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Guards against a scan that found nothing.
    QVERIFY(std::any_of(below.begin(), below.end(), [](const Entry &entry) {
        return entry.context == QLatin1String("RemovalMessages");
    }));
    QStringList inWindowContext;
    for (const Entry &text : below) {
        if (text.context == QLatin1String("MainWindow"))
            inWindowContext << text.source;
    }
    inWindowContext.sort();
    // Fails in both directions: when a new text below the window uses its context, and when one of
    // the listed texts is gone.
    QCOMPARE(inWindowContext, windowTextsBelowTheWindow);
}

void TranslationsTest::embeddedCatalogueTranslates_data()
{
    languageRows();
}

void TranslationsTest::embeddedCatalogueTranslates()
{
    QFETCH(QString, lang);
    QTranslator translator;
    QVERIFY(translator.load("morphane_" + lang, ":/translations"));
    // load() tries shorter names when it cannot find the full one, for example morphane_pt for
    // morphane_pt_BR. Comparing the language stored in the catalogue shows that the intended one
    // was loaded.
    QCOMPARE(translator.language(), lang);

    QStringList problems;
    for (const Entry &text : qAsConst(codeTexts)) {
        // Named variables keep the bytes alive while translate() uses plain pointers to them.
        const QByteArray context = text.context.toUtf8();
        const QByteArray source = text.source.toUtf8();
        const QByteArray comment = text.comment.toUtf8();
        // A text with plural forms is asked for with the number 1, which selects the form for one;
        // -1 stands for no number. The translator is asked directly and is not installed.
        const QString translation = translator.translate(
            context, source, comment.isEmpty() ? nullptr : comment.constData(), text.numerus ? 1 : -1);
        const QString problem = translation.isEmpty() ? "not in the compiled catalogue"
                                                      : formProblem(text.source, translation);
        if (!problem.isEmpty())
            problems << text.name() + ": " + problem;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(":/translations/morphane_" + lang + ".qm:\n  " + problems.join("\n  ")));

    // One text of each context that no language leaves in English: a lookup
    // under the wrong context would come back empty here.
    const QList<QPair<const char *, const char *>> samples = {{"MainWindow", "&Open..."},
                                                               {"ResizeDlg", "Enter new image size"},
                                                               {"RemoveDlg", "Restore the original size"},
                                                               {"QualityDlg", "Quality"},
                                                               {"Document", "No faces found."},
                                                               {"SettingsDlg", "Application Language"},
                                                               {"WelcomeDlg", "Show this on startup"},
                                                               {"RemovalMessages", "Cannot remove the marked region."},
                                                               {"FileMessages", "Not a regular file."}};
    for (const auto &sample : samples) {
        const QString translation = translator.translate(sample.first, sample.second);
        // A translation equal to its source is refused too, so each sample must be a text that
        // differs in every listed language.
        QVERIFY2(!translation.isEmpty() && translation != QLatin1String(sample.second),
                 qPrintable(QString(sample.first) + " \"" + sample.second + "\" -> \"" + translation + '"'));
    }
}

void TranslationsTest::windowShowsLanguage_data()
{
    languageRows();
}

void TranslationsTest::windowShowsLanguage()
{
    QFETCH(QString, lang);
    QTranslator translator;
    QVERIFY(loadTranslation(translator, lang));
    // Installed before the window is built, because the window takes its texts while it is
    // constructed. Destruction runs in reverse: window, installer, then translator.
    const TranslatorInstaller installed(&translator);

    MainWindow window;
    const QList<Shown> shown = collectWindow(window);
    // Texts are paired by index below, so a differing count would match unrelated texts or read
    // past the end of english.
    QCOMPARE(shown.size(), english.size());
    QStringList problems;
    for (int i = 0; i < shown.size(); ++i) {
        const Shown &before = english.at(i);
        const QString text = shown.at(i).text;
        if (before.context.isEmpty()) {
            if (text != before.text)
                problems << before.where + " \"" + before.text + "\" is fixed but shows \"" + text + '"';
            continue;
        }
        // The English text is the lookup key: "&Open..." at some position in the English list
        // gives its translation, and the new window must show that at the same position. This
        // works only for texts shown exactly as they were passed to tr().
        const QString expected =
            translator.translate(before.context.toUtf8().constData(), before.text.toUtf8().constData());
        if (expected.isEmpty())
            problems << before.where + " \"" + before.text + "\" stays English (not passed through tr() or no "
                            + before.context + " translation)";
        else if (text != expected)
            problems << before.where + " \"" + before.text + "\" shows \"" + text + "\", not \"" + expected + '"';
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));

    QStringList menuTitles;
    for (QAction *menu : window.menuBar()->actions())
        menuTitles << menu->text();
    // A check that does not depend on catalogue lookups: at least one menu title has to change.
    QVERIFY2(menuTitles != englishMenuTitles, qPrintable(menuTitles.join(", ")));
    const QString resizeTitle = resizeDialogTitle(window);
    QVERIFY2(!resizeTitle.isEmpty() && resizeTitle != englishResizeTitle, qPrintable(resizeTitle));
}

void TranslationsTest::dialogsFitTheirTexts_data()
{
    languageRows();
    // English has no catalogue to load, but its dialogs have to fit as well.
    QTest::newRow("en") << QString("en");
}

// Under the program's style sheet, in every language: each dialog is at
// least as wide as a window manager's title bar needs for its title (the
// title in bold, and room for the bar's icon and buttons), and each entry of
// a combo box fits the box.
void TranslationsTest::dialogsFitTheirTexts()
{
    QFETCH(QString, lang);
    QTranslator translator;
    // For English the translator stays empty and finds nothing, so the source texts are shown.
    if (lang != "en")
        QVERIFY(loadTranslation(translator, lang));
    const TranslatorInstaller installed(&translator);
    // Set before the window is built, since fonts, padding and frames from the sheet go into the
    // widths measured below.
    qApp->setStyleSheet(embeddedStyleSheet());

    MainWindow window;
    QStringList problems;
    for (QDialog *dialog : window.findChildren<QDialog *>()) {
        // Shown first, because the layout gives a dialog and its boxes their real sizes only then.
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QFont titleFont = dialog->font();
        titleFont.setBold(true);
        // A title 200 px wide in bold asks for a dialog of at least 320 px.
        const int titleBar = QFontMetrics(titleFont).horizontalAdvance(dialog->windowTitle()) + 120;
        if (dialog->width() < titleBar)
            problems << QStringLiteral("%1 \"%2\": %3 px wide, its title bar needs %4")
                            .arg(dialog->metaObject()->className(), dialog->windowTitle())
                            .arg(dialog->width()).arg(titleBar);
        for (QComboBox *combo : dialog->findChildren<QComboBox *>()) {
            // A hidden box may not have been laid out, so its width would say nothing.
            if (!combo->isVisible())
                continue;
            // Filled in by hand, because the combo box's own initStyleOption() is protected.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.frame = combo->hasFrame();
            option.subControls = QStyle::SC_All;
            // The part of the box left for the text once the style has taken off the frame and the
            // arrow.
            const QRect field =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            // Its list, open, draws each entry with a margin and room for a
            // tick. The open list is as wide as the box, or as the list's
            // least width where that is more.
            QAbstractItemView *list = combo->view();
            // A box 150 px wide whose list has a least width of 180 and a frame of 1 leaves 180 -
            // 2 = 178 px for an entry.
            const int listWidth = qMax(combo->width(), list->minimumWidth()) - 2 * list->frameWidth();
            for (int index = 0; index < combo->count(); ++index) {
                const int needed = combo->fontMetrics().horizontalAdvance(combo->itemText(index));
                if (field.width() < needed)
                    problems << QStringLiteral("%1: \"%2\" needs %3 px, the box shows %4")
                                    .arg(dialog->metaObject()->className(), combo->itemText(index))
                                    .arg(needed).arg(field.width());
                // The list's delegate works out this width, so it includes what is drawn around
                // the text, unlike the plain text width above.
                const int neededInList = list->sizeHintForIndex(combo->model()->index(index, 0)).width();
                if (listWidth < neededInList)
                    problems << QStringLiteral("%1: \"%2\" needs %3 px, the open list shows %4")
                                    .arg(dialog->metaObject()->className(), combo->itemText(index))
                                    .arg(neededInList).arg(listWidth);
            }
        }
        dialog->hide();
    }
    // Taken off before the check, because a failing QVERIFY2 returns at once and would leave the
    // sheet on the application.
    qApp->setStyleSheet(QString());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
}

MORPHANE_TEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
