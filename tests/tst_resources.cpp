// Checks the embedded resource collection: that exactly the expected entries
// are compiled in, uncompressed; that the derived grey icons are what the
// build says they are; that the artwork has the sizes and colours the
// interface relies on; that every catalogue loads and translates; and that
// the style sheet parses and only points at entries that exist.

#include "widgettestsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QResource>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolBar>
#include <QTranslator>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QStringList languages = {"de", "es", "fr", "it", "ja", "nb_NO", "nl", "pl", "pt_BR", "ru"};

// Icons drawn in white that have a grey "-disabled" twin.
const QStringList iconsWithDisabled = {"save", "undo", "redo", "clear", "run", "remove", "faces",
                                       "zoom-in", "normal-view", "zoom-out", "zoom-to-fit"};

// White single-colour glyphs without a disabled twin.
const QStringList plainGlyphs = {"open", "information", "help", "eraser", "marker", "lasso",
                                 "polygon", "checkbox-indicator", "toolbar-extension", "arrow-up",
                                 "arrow-down"};

QStringList expectedImages()
{
    QStringList paths;
    for (const QString &icon : iconsWithDisabled)
        paths << ":/img/" + icon + ".svg" << ":/img/" + icon + "-disabled.svg";
    for (const QString &glyph : plainGlyphs)
        paths << ":/img/" + glyph + ".svg";
    // The radio buttons' rings are grey or white on the field's dark fill,
    // blue where the keyboard's focus is.
    paths << ":/img/radio-indicator.svg" << ":/img/radio-indicator-checked.svg"
          << ":/img/radio-indicator-focus.svg" << ":/img/radio-indicator-checked-focus.svg";
    paths << ":/img/green.svg" << ":/img/red.svg" << ":/img/preferences.png"
          << ":/img/texture.jpg" << ":/img/menubar-item.png" << ":/img/morphane-icon.png";
    paths.sort();
    return paths;
}

QStringList expectedCatalogues()
{
    QStringList paths;
    for (const QString &lang : languages)
        paths << ":/translations/morphane_" + lang + ".qm";
    paths.sort();
    return paths;
}

QStringList filesUnder(const QString &dir)
{
    QStringList paths;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    paths.sort();
    return paths;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QImage readImage(const QString &path, const QSize &scaledSize = QSize())
{
    QImageReader reader(path);
    if (scaledSize.isValid())
        reader.setScaledSize(scaledSize);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// Opaque pixels of a single-colour glyph must all be that colour (edges are
// anti-aliased through alpha only), and the background must be see-through.
// Where two shapes overlap, blending grey over grey may round by a unit or
// two, which is no different colour to the eye.
bool sameColour(QRgb a, QRgb b)
{
    const int tolerance = 2;
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
        && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

void checkGlyph(const QImage &image, QRgb colour)
{
    QVERIFY(!image.isNull());
    int opaque = 0, transparent = 0, wrong = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            if (qAlpha(px) == 255) {
                ++opaque;
                if (!sameColour(px, colour))
                    ++wrong;
            } else if (qAlpha(px) == 0) {
                ++transparent;
            }
        }
    }
    const int total = image.width() * image.height();
    QCOMPARE(wrong, 0);
    QVERIFY2(opaque > total / 30, "glyph is (nearly) empty");
    QVERIFY2(transparent > total / 4, "background is not transparent");
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void entryIsEmbeddedUncompressed_data();
    void entryIsEmbeddedUncompressed();
    void foldersHoldNothingElse();
    void disabledIconIsGreyCopy_data();
    void disabledIconIsGreyCopy();
    void glyphIsSingleColour_data();
    void glyphIsSingleColour();
    void disabledIconModeShowsGrey_data();
    void disabledIconModeShowsGrey();
    void markerDiscGeometry_data();
    void markerDiscGeometry();
    void pictureSize_data();
    void pictureSize();
    void menubarStrip();
    void textureIsDarkGrain();
    void preferencesGlyph();
    void catalogueTranslates_data();
    void catalogueTranslates();
    void catalogueFoundByShortenedLocale_data();
    void catalogueFoundByShortenedLocale();
    void styleSheetStartsWithWidgetRule();
    void styleSheetUrlsExist();
    void styleSheetParses();
};

void TestResources::entryIsEmbeddedUncompressed_data()
{
    QTest::addColumn<QString>("path");
    QStringList paths = expectedImages() + expectedCatalogues();
    paths << ":/style.css";
    for (const QString &path : qAsConst(paths))
        QTest::newRow(qPrintable(path)) << path;
}

void TestResources::entryIsEmbeddedUncompressed()
{
    QFETCH(QString, path);
    QResource resource(path);
    QVERIFY(resource.isValid());
    QVERIFY(resource.size() > 0);
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
}

void TestResources::foldersHoldNothingElse()
{
    QCOMPARE(filesUnder(":/img"), expectedImages());
    QCOMPARE(filesUnder(":/translations"), expectedCatalogues());
}

void TestResources::disabledIconIsGreyCopy_data()
{
    QTest::addColumn<QString>("icon");
    for (const QString &icon : iconsWithDisabled)
        QTest::newRow(qPrintable(icon)) << icon;
}

void TestResources::disabledIconIsGreyCopy()
{
    QFETCH(QString, icon);
    const QByteArray normal = readAll(":/img/" + icon + ".svg");
    const QByteArray disabled = readAll(":/img/" + icon + "-disabled.svg");
    QVERIFY(normal.contains("#FFFFFF"));
    QVERIFY(!disabled.contains("#FFFFFF"));
    QByteArray expected = normal;
    expected.replace("#FFFFFF", "#969696");
    QCOMPARE(disabled, expected);
}

void TestResources::glyphIsSingleColour_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRgb>("colour");
    for (const QString &icon : iconsWithDisabled) {
        QTest::newRow(qPrintable(icon)) << ":/img/" + icon + ".svg" << qRgb(0xFF, 0xFF, 0xFF);
        QTest::newRow(qPrintable(icon + "-disabled"))
            << ":/img/" + icon + "-disabled.svg" << qRgb(0x96, 0x96, 0x96);
    }
    for (const QString &glyph : plainGlyphs)
        QTest::newRow(qPrintable(glyph)) << ":/img/" + glyph + ".svg" << qRgb(0xFF, 0xFF, 0xFF);
}

void TestResources::glyphIsSingleColour()
{
    QFETCH(QString, path);
    QFETCH(QRgb, colour);
    // Through QIcon, as the actions show them.
    const QImage image = QIcon(path).pixmap(QSize(64, 64)).toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(64, 64));
    checkGlyph(image, colour);
}

void TestResources::disabledIconModeShowsGrey_data()
{
    disabledIconIsGreyCopy_data();
}

void TestResources::disabledIconModeShowsGrey()
{
    QFETCH(QString, icon);
    const QString normal = ":/img/" + icon + ".svg";
    const QString disabled = ":/img/" + icon + "-disabled.svg";
    const QRgb white = qRgb(0xFF, 0xFF, 0xFF);
    const QRgb grey = qRgb(0x96, 0x96, 0x96);

    // The disabled file added as a pixmap: the SVG icon engine uses it when
    // the pixmap's own size (the 64 px drawing size) is asked for.
    QIcon withPixmap(normal);
    withPixmap.addPixmap(QPixmap(disabled), QIcon::Disabled, QIcon::Off);
    const QSize drawingSize(64, 64);
    checkGlyph(withPixmap.pixmap(drawingSize, QIcon::Normal).toImage()
                   .convertToFormat(QImage::Format_ARGB32), white);
    checkGlyph(withPixmap.pixmap(drawingSize, QIcon::Disabled).toImage()
                   .convertToFormat(QImage::Format_ARGB32), grey);

    // The disabled file added as a file: rendered grey at any size, such as
    // the 32 px of the toolbars.
    QIcon withFile(normal);
    withFile.addFile(disabled, QSize(), QIcon::Disabled, QIcon::Off);
    const QSize toolbarSize(32, 32);
    checkGlyph(withFile.pixmap(toolbarSize, QIcon::Normal).toImage()
                   .convertToFormat(QImage::Format_ARGB32), white);
    checkGlyph(withFile.pixmap(toolbarSize, QIcon::Disabled).toImage()
                   .convertToFormat(QImage::Format_ARGB32), grey);
}

void TestResources::markerDiscGeometry_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRgb>("discColour");
    QTest::newRow("green") << ":/img/green.svg" << qRgb(0x00, 0xDC, 0x00);
    QTest::newRow("red") << ":/img/red.svg" << qRgb(0xDC, 0x00, 0x00);
}

void TestResources::markerDiscGeometry()
{
    QFETCH(QString, path);
    QFETCH(QRgb, discColour);
    // Rendered at four times the drawing size, every pixel whose centre is
    // clearly inside the disc, the ring or the outside must have that
    // region's colour: disc radius 20, ring to 24, centre (32.5, 31.5).
    const int scale = 4;
    const QImage image = readImage(path, QSize(64 * scale, 64 * scale));
    QCOMPARE(image.size(), QSize(64 * scale, 64 * scale));
    const double margin = 0.5;
    int disc = 0, ring = 0, outside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double dx = (x + 0.5) / scale - 32.5;
            const double dy = (y + 0.5) / scale - 31.5;
            const double r = std::sqrt(dx * dx + dy * dy);
            const QRgb px = image.pixel(x, y);
            if (r < 20 - margin) {
                QCOMPARE(px, discColour | 0xFF000000);
                ++disc;
            } else if (r > 20 + margin && r < 24 - margin) {
                QCOMPARE(px, 0xFFFFFFFF);
                ++ring;
            } else if (r > 24 + margin) {
                QCOMPARE(qAlpha(px), 0);
                ++outside;
            }
        }
    }
    QVERIFY(disc > 0 && ring > 0 && outside > 0);
}

void TestResources::pictureSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (const QString &path : expectedImages()) {
        QSize size(64, 64);
        if (path.contains("arrow-"))
            size = QSize(100, 100);
        else if (path.endsWith("texture.jpg"))
            size = QSize(400, 400);
        else if (path.endsWith("menubar-item.png"))
            size = QSize(300, 10);
        else if (path.endsWith("morphane-icon.png"))
            size = QSize(128, 128);
        else if (path.endsWith("preferences.png"))
            size = QSize(32, 32);
        QTest::newRow(qPrintable(path)) << path << size;
    }
}

void TestResources::pictureSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QImageReader reader(path);
    QCOMPARE(reader.size(), size);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
}

void TestResources::menubarStrip()
{
    // The selected menu-bar item takes its bottom border from this strip.
    const QImage strip = readImage(":/img/menubar-item.png");
    QCOMPARE(strip.size(), QSize(300, 10));
    for (int y = 0; y < strip.height(); ++y) {
        const QRgb expected = y == strip.height() - 1 ? qRgb(0x20, 0x20, 0x20) : qRgb(0x2B, 0x2B, 0x2B);
        for (int x = 0; x < strip.width(); ++x)
            QCOMPARE(strip.pixel(x, y), expected);
    }
}

void TestResources::textureIsDarkGrain()
{
    QImageReader reader(":/img/texture.jpg");
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage texture = reader.read().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!texture.isNull());
    double sum = 0, sumSq = 0;
    const int n = texture.width() * texture.height();
    for (int y = 0; y < texture.height(); ++y) {
        for (int x = 0; x < texture.width(); ++x) {
            const int v = qGray(texture.pixel(x, y));
            sum += v;
            sumSq += double(v) * v;
        }
    }
    const double mean = sum / n;
    const double deviation = std::sqrt(sumSq / n - mean * mean);
    // Light text must stay readable on it, and it must not be a flat fill.
    QVERIFY2(mean < 64, qPrintable(QString::number(mean)));
    QVERIFY2(deviation > 1.5, qPrintable(QString::number(deviation)));
    QVERIFY2(deviation < 20, qPrintable(QString::number(deviation)));
}

void TestResources::preferencesGlyph()
{
    checkGlyph(readImage(":/img/preferences.png"), qRgb(0xFF, 0xFF, 0xFF));
}

void TestResources::catalogueTranslates_data()
{
    QTest::addColumn<QString>("lang");
    for (const QString &lang : languages)
        QTest::newRow(qPrintable(lang)) << lang;
}

void TestResources::catalogueTranslates()
{
    QFETCH(QString, lang);
    QTranslator translator;
    QVERIFY(translator.load("morphane_" + lang, ":/translations"));
    QCOMPARE(translator.language(), lang);
    // Texts whose exact source form is easy to get wrong: ellipsis, the
    // two-line caption, the trailing blank, the final dot, the undo prefix.
    const char *sources[] = {"&Open...", "Marker\nSize", "Show the application's Welcome ",
                             "Creates polygonal selection.", "&Undo", "&Redo", "Ready",
                             "&Recent Files", "Zoom to Fit", "Resize"};
    for (const char *source : sources) {
        const QString text = translator.translate("MainWindow", source);
        QVERIFY2(!text.isEmpty(), source);
    }
    QVERIFY(translator.translate("MainWindow", "&Open...") != QLatin1String("&Open..."));
    QVERIFY(translator.translate("MainWindow", "Marker\nSize").contains('\n'));
}

void TestResources::catalogueFoundByShortenedLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("lang");
    QTest::newRow("de_AT") << "de_AT" << "de";
    QTest::newRow("fr_CA") << "fr_CA" << "fr";
    QTest::newRow("pt_BR") << "pt_BR" << "pt_BR";
    QTest::newRow("nb_NO") << "nb_NO" << "nb_NO";
    QTest::newRow("en") << "en" << QString();
    QTest::newRow("en_US") << "en_US" << QString();
}

void TestResources::catalogueFoundByShortenedLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, lang);
    // Start-up loads "morphane_<locale>" and relies on QTranslator cutting
    // the name back at "_" until a catalogue matches.
    QTranslator translator;
    const bool loaded = translator.load("morphane_" + locale, ":/translations");
    QCOMPARE(loaded, !lang.isEmpty());
    if (loaded)
        QCOMPARE(translator.language(), lang);
}

void TestResources::styleSheetStartsWithWidgetRule()
{
    const QByteArray css = readAll(":/style.css");
    QVERIFY(css.startsWith("QWidget {"));
    const QByteArray firstRule = css.left(css.indexOf('}'));
    QVERIFY(firstRule.contains("color: #D3D3D3"));
    for (char c : css)
        QVERIFY2(static_cast<unsigned char>(c) < 0x80, "style sheet is not ASCII");
}

void TestResources::styleSheetUrlsExist()
{
    const QString css = QString::fromUtf8(readAll(":/style.css"));
    QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    int count = 0;
    for (auto it = url.globalMatch(css); it.hasNext(); ++count) {
        const QString target = it.next().captured(1);
        QVERIFY2(QFile::exists(target), qPrintable(target));
    }
    QVERIFY(count > 0);
}

namespace {
QStringList styleWarnings;
QtMessageHandler previousHandler = nullptr;

void collectStyleWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains("stylesheet", Qt::CaseInsensitive))
        styleWarnings << message;
    else if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

void TestResources::styleSheetParses()
{
    // Qt only warns about a broken style sheet when it polishes a widget, so
    // set it application-wide and polish a sample of the styled widgets
    // (showing them is not needed).
    styleWarnings.clear();
    previousHandler = qInstallMessageHandler(collectStyleWarnings);
    qApp->setStyleSheet(QString::fromUtf8(readAll(":/style.css")));
    {
        QMainWindow window;
        QToolBar *toolBar = window.addToolBar("File");
        toolBar->addAction(QIcon(":/img/open.svg"), "Open...");
        toolBar->addWidget(new QLabel("Marker\nSize"));
        window.menuBar()->addMenu("File")->addAction("Exit");
        QDialog dialog(&window);
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QPushButton("OK"));
        layout->addWidget(new QSpinBox);
        layout->addWidget(new QComboBox);
        layout->addWidget(new QProgressBar);
        layout->addWidget(new QScrollBar);
        for (QWidget *widget : window.findChildren<QWidget *>())
            widget->ensurePolished();
        for (QWidget *widget : dialog.findChildren<QWidget *>())
            widget->ensurePolished();
    }
    qApp->setStyleSheet(QString());
    qInstallMessageHandler(previousHandler);
    QVERIFY2(styleWarnings.isEmpty(), qPrintable(styleWarnings.join('\n')));
}

MORPHANE_WIDGET_TEST_MAIN(TestResources)

#include "tst_resources.moc"
