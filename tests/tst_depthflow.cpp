/*
 * Puts 16-bit and transparent pictures through the main window and compares what comes out pixel
 * by pixel. Each test builds an image in memory, has open() write it to the fixture's folder and
 * load it, then works on it through the window and its actions. Carving runs apart from the test,
 * so a test waits for the finished signal and then for the canvas to be enabled again before it
 * reads the result. The image in memory stays the reference throughout.
 */
#include "testsupport.h"
#include "carvingfixtures.h"
#include "windowfixture.h"

#include "carvingcancel.h"
#include "depthfixtures.h"
#include "liquidresizer.h"
#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "marklayers.h"
#include "removalanswer.h"
#include "removalworker.h"
#include "resizedialoganswer.h"
#include "resizethread.h"
#include "scribblearea.h"
#include "signalrecorder.h"

#include <QAction>
#include <QSpinBox>
#include <QStatusBar>
#include <QUndoStack>

#include <memory>

using namespace DepthFixtures;

namespace {

// Milliseconds, an upper bound and not a delay: the QTRY macros go on as soon as their condition
// holds.
constexpr int CarveTimeout = 30000;

} // namespace

// 16-bit and transparent pictures as the user handles them in the window:
// opened as they are, resized and undone to the last bit, shown, and saved
// with what their format keeps.
class DepthFlowTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sixteenBitsThroughTheWindow_data();
    void sixteenBitsThroughTheWindow();
    void removalKeepsSixteenBits();
    void canvasShowsASixteenBitPicture();
    void transparencyOnSave_data();
    void transparencyOnSave();

private:
    // The picture written as name and opened as the user opens a file.
    QString open(const QImage &picture, const QString &name);
};

void DepthFlowTest::init()
{
    openWindow();
    // MainWindow has a resize() of its own, which hides the one inherited from QWidget, so the
    // base class is named.
    window->QWidget::resize(1000, 700);
    showWindow();
}

void DepthFlowTest::cleanup()
{
    closeWindow();
}

QString DepthFlowTest::open(const QImage &picture, const QString &name)
{
    // The suffix of the name decides which format QImage::save writes. An empty result stands for
    // a failed write or for a canvas without an image after loading, so callers check it before
    // going on.
    const QString path = folder.filePath(name);
    if (!picture.save(path))
        return QString();
    window->loadFile(path);
    return canvas->image() ? path : QString();
}

void DepthFlowTest::sixteenBitsThroughTheWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("png, RGBA64") << "ramp.png" << QImage::Format_RGBA64;
    QTest::newRow("png, Grayscale16") << "ramp.png" << QImage::Format_Grayscale16;
    QTest::newRow("tif, RGBX64") << "ramp.tif" << QImage::Format_RGBX64;
    QTest::newRow("tiff, RGBA64") << "ramp.tiff" << QImage::Format_RGBA64;
}

void DepthFlowTest::sixteenBitsThroughTheWindow()
{
    QFETCH(QString, name);
    QFETCH(QImage::Format, format);

    const QImage picture = sixteenBitRamp(format, QSize(200, 120));
    const QString path = open(picture, name);
    QVERIFY(!path.isEmpty());
    // Kept as decoded.
    QCOMPARE(canvas->image()->format(), format);
    QCOMPARE(*canvas->image(), picture);

    const QSize target(150, 100);
    const CarvingCancel cancel;
    // The reference comes straight from the carver, with two empty mark layers and an empty
    // rectangle, for 50 columns and 20 rows less. The window is held to the same pixels, so equal
    // input has to give equal output on both paths.
    const std::unique_ptr<QImage> expected(
        LiquidResizer(picture, MarkLayers::emptyLayer(picture.size()),
                      MarkLayers::emptyLayer(picture.size()), QRect())
            .resize(target, CarvingFixtures::ignoreProgress, cancel));
    QVERIFY(expected);
    // Checked on the reference too: had the carver itself dropped to 8 bits, the comparison with
    // the window's result could still agree.
    QCOMPARE(expected->format(), format);

    // Recording starts before the dialog is accepted, so a run that ends quickly is not missed.
    SignalRecorder finished(inside(window).resizeThread());
    QVERIFY(inResizeDialog(window, [&](ResizeDlg *dialog) {
        dialog->widthSpin->setValue(target.width());
        dialog->heightSpin->setValue(target.height());
        dialog->accept();
    }));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), CarveTimeout);
    QTRY_VERIFY(canvas->isEnabled());
    QCOMPARE(canvas->image()->format(), format);
    QCOMPARE(*canvas->image(), *expected);
    QVERIFY(beyondEightBits(quint16(bitsAt(*canvas->image(), 75, 50))));

    // The undo history keeps both images to the last bit.
    inside(window).undoAct()->trigger();
    QCOMPARE(*canvas->image(), picture);
    inside(window).redoAct()->trigger();
    QCOMPARE(*canvas->image(), *expected);

    inside(window).saveAct()->trigger();
    QCOMPARE(window->statusBar()->currentMessage(), QString("File saved"));
    QVERIFY(!window->isWindowModified());
    const QImage saved(path);
    QCOMPARE(saved.format(), format);
    QCOMPARE(saved, *expected);
}

void DepthFlowTest::removalKeepsSixteenBits()
{
    const QImage picture = sixteenBitRamp(QImage::Format_RGBA64, QSize(200, 120));
    QVERIFY(!open(picture, "ramp.png").isEmpty());
    const QRect band(80, 0, 10, 120);
    MarkLayers marks = MarkLayers::empty(picture.size());
    marks.unimportant.fill(0);
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x)
            marks.unimportant.setPixel(x, y, MarkLayers::unimportantColor);
    }
    *canvas->layer(ScribbleArea::Unimportant) = marks.unimportant;
    // The layer was written through its pointer and not by a stroke, so the canvas is told here
    // which rectangle changed.
    canvas->commitEdit(ScribbleArea::Unimportant, band, true);

    SignalRecorder finished(inside(window).document().removalWorker(), &RemovalWorker::removalFinished);
    answerRemoval("horizontal", false);
    inside(window).removeAct()->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), CarveTimeout);
    QTRY_VERIFY(canvas->isEnabled());
    QCOMPARE(canvas->image()->size(), QSize(190, 120));
    QCOMPARE(canvas->image()->format(), QImage::Format_RGBA64);
    // What is left of the ramp is the ramp's own levels.
    const QVector<quint64> source = row(picture, 0);
    for (int x = 0; x < canvas->image()->width(); ++x)
        QVERIFY(source.contains(bitsAt(*canvas->image(), x, 60)));

    inside(window).undoAct()->trigger();
    QCOMPARE(*canvas->image(), picture);
}

void DepthFlowTest::canvasShowsASixteenBitPicture()
{
    // Two flat halves whose levels lie between 8-bit ones: the display shows
    // their colours, rounded to the screen's 8 bits.
    QImage picture(240, 160, QImage::Format_RGBX64);
    // An 8-bit level v widens to v * 257, so 0x34 becomes 0x3434 and 0x3456 lies 34 above it.
    // Rounding goes to the nearest such level, not to the high byte: 0xE001 is nearer to 0xDFDF
    // than to 0xE0E0 and comes out as 0xDF.
    const QRgba64 left = QRgba64::fromRgba64(0x3456, 0x789A, 0xBCDE, 0xFFFF);
    const QRgba64 right = QRgba64::fromRgba64(0xE001, 0x2002, 0x7007, 0xFFFF);
    for (int y = 0; y < picture.height(); ++y) {
        // RGBX64 stores one QRgba64 per pixel, which allows the cast; the format expects the
        // fourth channel at 0xFFFF, as both colours have it.
        auto *line = reinterpret_cast<QRgba64 *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = x < picture.width() / 2 ? left : right;
    }
    QVERIFY(!open(picture, "halves.png").isEmpty());
    QCOMPARE(canvas->image()->format(), QImage::Format_RGBX64);

    const QImage shown = canvas->grab().toImage();
    const auto near = [](QRgb pixel, QRgba64 colour) {
        return qAbs(qRed(pixel) - colour.red8()) <= 2 && qAbs(qGreen(pixel) - colour.green8()) <= 2
               && qAbs(qBlue(pixel) - colour.blue8()) <= 2;
    };
    // The centres of the two halves, each 60 pixels from the border at x = 120, so that scaling
    // does not mix the colours there.
    const QRgb leftShown = shown.pixel(canvas->mapFromImage(QPoint(60, 80)));
    const QRgb rightShown = shown.pixel(canvas->mapFromImage(QPoint(180, 80)));
    QVERIFY2(near(leftShown, left), qPrintable(QString::number(leftShown, 16)));
    QVERIFY2(near(rightShown, right), qPrintable(QString::number(rightShown, 16)));
}

void DepthFlowTest::transparencyOnSave_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("filled");
    // Two formats by four outputs give eight rows; filled marks the outputs expected to lose their
    // alpha, jpg and bmp.
    for (const auto &format : {QPair<const char *, QImage::Format>{"ARGB32", QImage::Format_ARGB32},
                               {"RGBA64", QImage::Format_RGBA64}}) {
        QTest::addRow("%s to png", format.first) << format.second << "saved.png" << false;
        QTest::addRow("%s to tif", format.first) << format.second << "saved.tif" << false;
        QTest::addRow("%s to jpg", format.first) << format.second << "saved.jpg" << true;
        QTest::addRow("%s to bmp", format.first) << format.second << "saved.bmp" << true;
    }
}

void DepthFlowTest::transparencyOnSave()
{
    QFETCH(QImage::Format, format);
    QFETCH(QString, output);
    QFETCH(bool, filled);

    const QImage picture = transparentPicture(format);
    QVERIFY(!open(picture, "alpha.png").isEmpty());
    QCOMPARE(canvas->image()->format(), format);
    const QString path = folder.filePath(output);
    QVERIFY(inside(window).saveFile(path, 95));

    QCOMPARE(window->statusBar()->currentMessage(),
             filled ? QString("File saved. The transparent parts were filled with white.")
                    : QString("File saved"));
    const QImage saved(path);
    // This point lies in a fully transparent part of the picture. JPEG is lossy, so the filled
    // case asks for nearly white and not for exactly 255.
    const QColor hidden = saved.pixelColor(5, 15);
    if (filled) {
        // White, not the red the transparent part hid.
        QVERIFY2(hidden.red() > 245 && hidden.green() > 245 && hidden.blue() > 245,
                 qPrintable(hidden.name()));
    } else {
        QCOMPARE(hidden.alpha(), 0);
        // As it shows, at its depth: an 8-bit TIFF keeps its alpha
        // premultiplied, which loses the colours hidden under full
        // transparency.
        const QImage::Format shown = format == QImage::Format_RGBA64
                                         ? QImage::Format_RGBA64_Premultiplied
                                         : QImage::Format_ARGB32_Premultiplied;
        // The depth is compared on its own because the conversion below brings both images to one
        // format, whatever depth the file had.
        QCOMPARE(saved.depth(), picture.depth());
        QCOMPARE(saved.convertToFormat(shown), picture.convertToFormat(shown));
    }
    // Only the file lost its transparency: the document keeps it.
    QCOMPARE(*canvas->image(), picture);
}

MORPHANE_TEST_MAIN(DepthFlowTest)
#include "tst_depthflow.moc"
