// The buttons of the dialogs draw sharp at every scale: under the program's
// style sheet the standard buttons carry their text only, never one of the style's
// bitmap icons, in the program's dialogs and in Qt's own.

#include "testsupport.h"

#include "mainwindow.h"
#include "stylesheet.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QSettings>

namespace {

// The buttons of every button box of the dialog, with the names of those
// that show an icon the style would draw from a bitmap.
QStringList bitmapIconButtons(QWidget *dialog, int &buttons)
{
    QStringList names;
    buttons = 0;
    for (QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>()) {
        for (QAbstractButton *button : box->buttons()) {
            if (!button->isVisibleTo(dialog))
                continue;
            ++buttons;
            const QIcon icon = button->icon();
            if (icon.isNull())
                continue;
            // A drawing fills a twice as large pixmap for a scale of 2; a
            // bitmap engine hands out only the sizes it holds.
            const QSize size = button->iconSize();
            if (icon.pixmap(size * 2).size() != size * 2 || !icon.availableSizes().isEmpty())
                names.append(button->text());
        }
    }
    return names;
}

// A desktop whose style puts its icons on the standard buttons, as the
// X11 desktops' do; the offscreen platform asks for none by itself.
class IconsOnButtons : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The desktop's style alone, as the program starts.
void useDesktopStyle()
{
    qApp->setStyleSheet(QString());
    QApplication::setStyle(new IconsOnButtons);
}

// The program's style sheet for a row, over the window (if any) that the
// desktop's style made, set up as the program sets it up.
void useProgramStyleSheet(bool program, QWidget *window = nullptr)
{
    if (program && window)
        applyStyleSheet(window);
    else if (program)
        qApp->setStyleSheet(embeddedStyleSheet());
}

void addStyleRows(const QStringList &dialogs)
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("programStyle");
    for (const QString &dialog : dialogs) {
        QTest::newRow(qPrintable(dialog + ", the desktop's style")) << dialog << false;
        QTest::newRow(qPrintable(dialog + ", the program's style")) << dialog << true;
    }
}

// The desktop's style shows the bitmaps, which the check sees; the
// program's style sheet shows none.
void checkButtons(QWidget *dialog, bool programStyle)
{
    int buttons = 0;
    const QStringList blurred = bitmapIconButtons(dialog, buttons);
    QVERIFY(buttons >= 2);
    if (programStyle)
        QVERIFY2(blurred.isEmpty(), qPrintable(blurred.join(", ")));
    else
        QVERIFY(!blurred.isEmpty());
}

} // namespace

class ButtonIconsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void programDialogs_data();
    void programDialogs();
    void qtDialogs_data();
    void qtDialogs();
};

void ButtonIconsTest::initTestCase()
{
    QSettings().setValue("Settings/ShowWelcomeScreen", false);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void ButtonIconsTest::cleanupTestCase()
{
    qApp->setStyleSheet(QString());
}

void ButtonIconsTest::programDialogs_data()
{
    addStyleRows({"SettingsDlg", "QualityDlg", "ResizeDlg", "RemoveDlg"});
}

void ButtonIconsTest::programDialogs()
{
    QFETCH(QString, dialog);
    QFETCH(bool, programStyle);
    useDesktopStyle();
    MainWindow window;
    useProgramStyleSheet(programStyle, &window);
    QDialog *shown = nullptr;
    for (QDialog *child : window.findChildren<QDialog *>()) {
        if (dialog == child->metaObject()->className())
            shown = child;
    }
    QVERIFY(shown);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    checkButtons(shown, programStyle);
    shown->hide();
}

void ButtonIconsTest::qtDialogs_data()
{
    addStyleRows({"message box", "file dialog"});
}

void ButtonIconsTest::qtDialogs()
{
    QFETCH(QString, dialog);
    QFETCH(bool, programStyle);
    useDesktopStyle();
    useProgramStyleSheet(programStyle);
    std::unique_ptr<QDialog> shown;
    if (dialog == "message box") {
        shown = std::make_unique<QMessageBox>(QMessageBox::Information, QString(), "Empty email",
                                               QMessageBox::Ok | QMessageBox::Cancel);
    } else {
        auto fileDialog = std::make_unique<QFileDialog>(nullptr, "Save Marks", QDir::tempPath());
        fileDialog->setAcceptMode(QFileDialog::AcceptSave);
        shown = std::move(fileDialog);
    }
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    checkButtons(shown.get(), programStyle);
}

MORPHANE_TEST_MAIN(ButtonIconsTest)
#include "tst_buttonicons.moc"
