#include "testsupport.h"

#include "aboutdlg.h"
#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "modalanswer.h"
#include "qualitydlg.h"
#include "removedlg.h"
#include "settingsdlg.h"
#include "startup.h"
#include "welcomedlg.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProgressBar>
#include <QProgressDialog>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Relative luminance and contrast ratio as WCAG 2 defines them.
double channelLuminance(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb pixel)
{
    return 0.2126 * channelLuminance(qRed(pixel)) + 0.7152 * channelLuminance(qGreen(pixel))
         + 0.0722 * channelLuminance(qBlue(pixel));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The least ratio WCAG asks of normal text.
const double MinimumContrast = 4.5;

// Text pixels that take part in a judgement: fewer are only the fringe of
// a glyph where it crosses onto another background.
const int MinimumGlyphPixels = 6;
// Columns without text that part two words.
const int WordGap = 3;

// The contrast of one word: the two grabs differ only where the text lies,
// so each differing pixel is text over the pixel behind it, and the fully
// covered pixels of the glyphs give the highest ratio. A word that crosses
// two backgrounds (a percentage on the edge of a progress bar's chunk) must
// stand out from each.
double wordContrast(const QImage &withText, const QImage &withoutText, const QRect &word)
{
    QMap<int, double> best;
    QMap<int, int> pixels;
    for (int y = word.top(); y <= word.bottom(); ++y) {
        for (int x = word.left(); x <= word.right(); ++x) {
            const QRgb shown = withText.pixel(x, y);
            const QRgb hidden = withoutText.pixel(x, y);
            if (shown == hidden)
                continue;
            const int background = int(luminance(hidden) * 8);
            best[background] = qMax(best.value(background, 1.0), contrast(shown, hidden));
            ++pixels[background];
        }
    }
    double worst = 0;
    for (auto it = best.cbegin(); it != best.cend(); ++it) {
        if (pixels.value(it.key()) >= MinimumGlyphPixels)
            worst = worst == 0 ? it.value() : qMin(worst, it.value());
    }
    return worst;
}

// Runs of indices for which hasText holds, apart by at least gap others.
QList<QPair<int, int>> runs(int count, int gap, const std::function<bool(int)> &hasText)
{
    QList<QPair<int, int>> found;
    int start = -1;
    int last = -1;
    for (int i = 0; i < count; ++i) {
        if (!hasText(i))
            continue;
        if (start < 0 || i - last > gap) {
            if (start >= 0)
                found.append({start, last});
            start = i;
        }
        last = i;
    }
    if (start >= 0)
        found.append({start, last});
    return found;
}

// The contrast of the least readable word of a text, each word judged on
// its own so that a differently coloured one (a link) is not hidden by the
// rest. 1 when no text was drawn at all.
double textContrast(const QImage &withText, const QImage &withoutText)
{
    auto differs = [&](int x, int y) { return withText.pixel(x, y) != withoutText.pixel(x, y); };
    double worst = 0;
    const auto lines = runs(withText.height(), 1, [&](int y) {
        for (int x = 0; x < withText.width(); ++x) {
            if (differs(x, y))
                return true;
        }
        return false;
    });
    for (const auto &line : lines) {
        const auto words = runs(withText.width(), WordGap, [&](int x) {
            for (int y = line.first; y <= line.second; ++y) {
                if (differs(x, y))
                    return true;
            }
            return false;
        });
        for (const auto &word : words) {
            const QRect rect(QPoint(word.first, line.first), QPoint(word.second, line.second));
            const double ratio = wordContrast(withText, withoutText, rect);
            if (ratio > 0)
                worst = worst == 0 ? ratio : qMin(worst, ratio);
        }
    }
    return worst == 0 ? 1.0 : worst;
}

// Hides and shows again the text of one widget without moving anything.
using TextSwitch = std::function<void(bool shown)>;

// Most texts take their colour from a rule of the style sheet; a rule of the
// widget's own wins over it and changes nothing else. (Taking the text away
// instead would not do for line edits: the file dialog refills its name.)
TextSwitch transparentRule(QWidget *widget, const char *selectors)
{
    const QString hidden = QStringLiteral("%1 { color: transparent; selection-color: transparent; }")
                               .arg(QLatin1String(selectors));
    return [widget, hidden](bool shown) { widget->setStyleSheet(shown ? QString() : hidden); };
}

// A null switch for widgets without text. An empty line edit gets a sample
// of what the user types.
TextSwitch textSwitch(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        const QString text = label->text();
        if (text.isEmpty())
            return TextSwitch();
        return [label, text](bool shown) { label->setText(shown ? text : QString()); };
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        // Without its text a button would move its icon.
        if (button->text().isEmpty())
            return TextSwitch();
        return transparentRule(button, "QAbstractButton");
    }
    if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        // Without a title the frame would close the gap the title leaves.
        if (group->title().isEmpty())
            return TextSwitch();
        return transparentRule(group, "QGroupBox");
    }
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        // The line edit of a spin box takes its colours from the spin box.
        if (qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
            return TextSwitch();
        if (edit->text().isEmpty())
            edit->setText(QStringLiteral("Typed text 123"));
        return transparentRule(edit, "QLineEdit");
    }
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        return transparentRule(spin, "QAbstractSpinBox");
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        if (combo->isEditable() || combo->currentText().isEmpty())
            return TextSwitch();
        return transparentRule(combo, "QComboBox");
    }
    if (auto *bar = qobject_cast<QProgressBar *>(widget)) {
        if (!bar->isTextVisible())
            return TextSwitch();
        return [bar](bool shown) { bar->setTextVisible(shown); };
    }
    if (auto *header = qobject_cast<QHeaderView *>(widget)) {
        if (header->count() == 0)
            return TextSwitch();
        return transparentRule(header, "QHeaderView, QHeaderView::section");
    }
    if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
        if (!view->model() || view->model()->rowCount(view->rootIndex()) == 0)
            return TextSwitch();
        return transparentRule(view, "QAbstractItemView, QAbstractItemView::item, QHeaderView::section");
    }
    return TextSwitch();
}

QString describe(QWidget *widget)
{
    QString text;
    if (auto *label = qobject_cast<QLabel *>(widget))
        text = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        text = button->text();
    return QStringLiteral("%1 %2 \"%3\"").arg(widget->metaObject()->className(),
                                              widget->objectName(), text.left(30));
}

// A part of a widget, as the dialog shows it.
QImage grabArea(QWidget *dialog, QWidget *widget, const QRect &part)
{
    const QRect area = part.translated(widget->mapTo(dialog, QPoint(0, 0)));
    return dialog->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// Where a widget shows its texts: each visible row of an item view on its
// own, so that a selected row is judged by its own background; the whole
// widget otherwise.
QList<QRect> textAreas(QWidget *widget)
{
    auto *view = qobject_cast<QAbstractItemView *>(widget);
    if (!view || qobject_cast<QHeaderView *>(widget))
        return {widget->rect()};
    QList<QRect> rows;
    QWidget *viewport = view->viewport();
    const QPoint origin = viewport->mapTo(view, QPoint(0, 0));
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
        const QRect item = view->visualRect(view->model()->index(row, 0, view->rootIndex()));
        const QRect line = QRect(0, item.top(), viewport->width(), item.height()) & viewport->rect();
        if (!line.isEmpty())
            rows << line.translated(origin);
    }
    return rows;
}

// Measures every text the dialog shows (enabled widgets only: the contrast
// rule exempts inactive controls). Returns the texts below the minimum, and
// counts the texts measured.
QStringList unreadableTexts(QWidget *dialog, int *measured)
{
    QStringList problems;
    *measured = 0;
    const QList<QWidget *> widgets = dialog->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->size().isEmpty())
            continue;
        // A view's scroll bars and viewport belong to the view; its header
        // is a view of its own.
        if (qobject_cast<QAbstractItemView *>(widget->parentWidget())
            && !qobject_cast<QHeaderView *>(widget))
            continue;
        const TextSwitch show = textSwitch(widget);
        if (!show)
            continue;

        for (const QRect &area : textAreas(widget)) {
            // Contents that arrive late (file icons) must not count as text.
            double ratio = 1.0;
            for (int attempt = 0; attempt < 50; ++attempt) {
                const QImage withText = grabArea(dialog, widget, area);
                show(false);
                const QImage withoutText = grabArea(dialog, widget, area);
                show(true);
                if (grabArea(dialog, widget, area) == withText) {
                    ratio = textContrast(withText, withoutText);
                    break;
                }
                QTest::qWait(20);
            }
            ++*measured;
            if (ratio < MinimumContrast)
                problems << QStringLiteral("%1 at %2,%3: %4").arg(describe(widget)).arg(area.x())
                                .arg(area.y()).arg(ratio, 0, 'f', 2);
        }
    }
    return problems;
}

// The least ratio WCAG asks of the parts of a control that show its state.
const double MinimumStateContrast = 3.0;

// The indicator of a check box or radio button as the dialog shows it.
QImage indicator(QWidget *dialog, QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const bool radio = qobject_cast<QRadioButton *>(button);
    const QRect area = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    return grabArea(dialog, button, area);
}

// How much an indicator stands out from the background around it: the
// summed contrast of its pixels, in pixels of full (21:1) contrast.
double ink(const QImage &shown, QRgb background)
{
    double sum = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            sum += (contrast(shown.pixel(x, y), background) - 1.0) / 20.0;
    }
    return sum;
}

// What is wrong with the indicators of a button: the unchecked box or ring
// must be seen against the dialog, the checked mark against the unchecked
// box, it must not be a speck, and the checked state must carry more ink
// than the unchecked one (else the choice reads inverted).
QString indicatorProblem(const QImage &unchecked, const QImage &checked, QRgb background)
{
    double outline = 1.0;
    for (int y = 0; y < unchecked.height(); ++y) {
        for (int x = 0; x < unchecked.width(); ++x)
            outline = qMax(outline, contrast(unchecked.pixel(x, y), background));
    }
    int marked = 0;
    double markContrast = 0;
    for (int y = 0; y < checked.height(); ++y) {
        for (int x = 0; x < checked.width(); ++x) {
            const double ratio = contrast(checked.pixel(x, y), unchecked.pixel(x, y));
            if (ratio >= MinimumStateContrast)
                ++marked;
            markContrast = qMax(markContrast, ratio);
        }
    }
    const double inkChecked = ink(checked, background);
    const double inkUnchecked = ink(unchecked, background);
    if (outline < MinimumStateContrast)
        return QStringLiteral("unchecked outline %1:1").arg(outline, 0, 'f', 2);
    // A dot or a tick, not a speck: at least as many pixels as a line across.
    if (marked < checked.height())
        return QStringLiteral("checked mark of %1 pixels at %2:1 (best %3:1)")
            .arg(marked).arg(MinimumStateContrast).arg(markContrast, 0, 'f', 2);
    if (inkChecked < 1.5 * inkUnchecked)
        return QStringLiteral("checked ink %1 against unchecked %2").arg(inkChecked, 0, 'f', 1)
            .arg(inkUnchecked, 0, 'f', 1);
    return QString();
}

} // namespace

// Every dialog the program shows, under the program's style sheet: each text
// must stand out from its background by the contrast WCAG asks of text.
class DialogContrastTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void readable_data();
    void readable();
    void indicatorsShowTheirState_data();
    void indicatorsShowTheirState();

private:
    void measure(QWidget *dialog);
    void waitForViews(QWidget *dialog);

    QTemporaryDir folder;
    MainWindow *window = nullptr;
    QStringList problems;
    int measured = 0;
    bool shown = false;
};

void DialogContrastTest::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    qApp->setStyleSheet(styleSheet());
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(QColor(120, 90, 60));
    for (const char *name : {"beach.png", "harbour.jpg", "market.tif"})
        QVERIFY(picture.save(folder.filePath(name)));
    QVERIFY(QDir(folder.path()).mkdir("holidays"));
}

void DialogContrastTest::cleanupTestCase()
{
    qApp->setStyleSheet(QString());
}

void DialogContrastTest::init()
{
    window = new MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    inside(window).welcomeDlg()->setShowOnStartup(false);
    inside(window).rememberedFolder() = folder.path();
    window->loadFile(folder.filePath("beach.png"));
    problems.clear();
    measured = 0;
    shown = false;
}

void DialogContrastTest::cleanup()
{
    delete window;
    window = nullptr;
}

// The file dialogs fill their views from a thread. The first row of each
// view is selected, as after a click, so that both kinds of row are judged.
// The sort arrow of a header is no text.
void DialogContrastTest::waitForViews(QWidget *dialog)
{
    for (QAbstractItemView *view : dialog->findChildren<QAbstractItemView *>()) {
        if (auto *header = qobject_cast<QHeaderView *>(view))
            header->setSortIndicatorShown(false);
        if (!view->isVisible() || !view->model() || qobject_cast<QHeaderView *>(view))
            continue;
        QTRY_VERIFY(view->model()->rowCount(view->rootIndex()) > 0);
        view->selectionModel()->select(view->model()->index(0, 0, view->rootIndex()),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void DialogContrastTest::measure(QWidget *dialog)
{
    shown = true;
    waitForViews(dialog);
    problems = unreadableTexts(dialog, &measured);
}

void DialogContrastTest::readable_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("progress"); // of the progress dialog
    for (const char *name : {"Open", "Save As", "message", "save prompt", "quality", "preferences",
                             "about", "welcome", "empty email", "resize"})
        QTest::newRow(name) << QString(name) << 0;
    // The percentage on the empty part of the bar, then on the filled one.
    QTest::newRow("progress starting") << "progress" << 5;
    QTest::newRow("progress ending") << "progress" << 95;
}

void DialogContrastTest::readable()
{
    QFETCH(QString, dialog);
    QFETCH(int, progress);

    // Shown without a loop of their own.
    QWidget *modeless = nullptr;
    if (dialog == "about") {
        window->about();
        modeless = inside(window).aboutDlg();
    } else if (dialog == "welcome") {
        window->welcome();
        modeless = inside(window).welcomeDlg();
    } else if (dialog == "progress") {
        inside(window).progressDialog()->setModal(true);
        inside(window).progressDialog()->setValue(0);
        inside(window).progressDialog()->show();
        inside(window).progressDialog()->setValue(progress);
        modeless = inside(window).progressDialog();
    }
    if (modeless) {
        QVERIFY(QTest::qWaitForWindowExposed(modeless));
        measure(modeless);
        modeless->hide();
    } else {
        // The others run exec() and are measured while they wait for an answer.
        answerModal<QDialog>([this](QDialog *modal) {
            measure(modal);
            modal->reject();
        });
        if (dialog == "Open") {
            window->open();
        } else if (dialog == "Save As") {
            window->saveAs();
        } else if (dialog == "message") {
            inside(window).showMessage(QStringLiteral("Cannot read file %1.").arg(folder.filePath("x.jpg")));
        } else if (dialog == "save prompt") {
            window->setWindowModified(true);
            inside(window).maybeSave();
        } else if (dialog == "quality") {
            inside(window).qualityDlg()->exec();
        } else if (dialog == "preferences") {
            window->settings();
        } else if (dialog == "empty email") {
            inside(window).welcomeDlg()->emailEdit->clear();
            QMetaObject::invokeMethod(inside(window).welcomeDlg(), "subscribe");
        } else if (dialog == "resize") {
            window->resize();
        }
    }

    QVERIFY2(shown, "the dialog was not shown");
    QVERIFY(measured > 0);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void DialogContrastTest::indicatorsShowTheirState_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("remove marked") << "remove marked";
    QTest::newRow("preferences") << "preferences";
}

void DialogContrastTest::indicatorsShowTheirState()
{
    QFETCH(QString, dialog);
    std::unique_ptr<QDialog> shownDialog;
    if (dialog == "remove marked")
        shownDialog.reset(new RemoveDlg(window));
    else
        shownDialog.reset(new SettingsDlg(window));
    shownDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(shownDialog.get()));
    const QRgb background = shownDialog->grab(QRect(1, 1, 1, 1)).toImage().pixel(0, 0);

    QStringList problems;
    const QList<QAbstractButton *> buttons = shownDialog->findChildren<QAbstractButton *>();
    int judged = 0;
    for (QAbstractButton *button : buttons) {
        if (!qobject_cast<QCheckBox *>(button) && !qobject_cast<QRadioButton *>(button))
            continue;
        // Radio buttons of one group exclude each other: the mark is judged
        // with the button alone.
        const bool exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        button->setChecked(false);
        const QImage unchecked = indicator(shownDialog.get(), button);
        button->setChecked(true);
        const QImage checked = indicator(shownDialog.get(), button);
        button->setAutoExclusive(exclusive);
        ++judged;
        const QString problem = indicatorProblem(unchecked, checked, background);
        if (!problem.isEmpty())
            problems << describe(button) + ": " + problem;
    }
    shownDialog->hide();
    QVERIFY(judged > 0);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

MORPHANE_TEST_MAIN(DialogContrastTest)
#include "tst_dialogcontrast.moc"
