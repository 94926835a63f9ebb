/*
 * Checks an image viewer widget: the limits of its zoom, the mapping between widget and image
 * positions, what it paints, and how a temporary preview stands in for the image. Tests that need
 * a scroll area, signals or focus use the window that init() builds and cleanup() deletes around
 * each test and data row. The mapping and painting tests make a viewer of their own instead, so
 * that no layout interferes with the exact size they give it. Geometry is checked through single
 * pixels of a grabbed picture, with positions worked out by hand from widget size, image size and
 * zoom.
 */
#include "widgettestsupport.h"

#include "imageviewer.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The picture is made on the heap because setImage() takes a pointer, and the tests do not delete
// it after handing it over. Colours carry a full alpha byte, since pixel() reports RGB32 pixels as
// opaque and the comparisons are exact.
QImage *filledImage(int width, int height, QRgb color = 0xFFFFFFFF)
{
    QImage *image = new QImage(width, height, QImage::Format_RGB32);
    image->fill(color);
    return image;
}

} // namespace

class ViewerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void zoomIsClampedAndSignalled_data();
    void zoomIsClampedAndSignalled();
    void zoomWithoutImageChangesNothing();
    void nullImageShrinksWidget();
    void mapping_data();
    void mapping();
    void clampToImage_data();
    void clampToImage();
    void paintsCentredImageWithFrame();
    void paintsNoFrameWhenImageOverflows();
    void styleSheetPaintsBackground();
    void enteringTakesFocus();
    void paintsPreviewInPlaceOfImage_data();
    void paintsPreviewInPlaceOfImage();
    void newImageEndsPreview();

private:
    void showImage(int width, int height);

    QWidget *window = nullptr;
    QScrollArea *area = nullptr;
    ImageViewer *viewer = nullptr;
    QLineEdit *otherField = nullptr;
};

// The viewer inside a scroll area that resizes it, next to a field that can
// take the focus.
void ViewerTest::init()
{
    // Only the window is kept without a parent. The scroll area adopts the viewer, and the layout
    // gives the area and the field to the window, so deleting the window frees them all.
    window = new QWidget;
    area = new QScrollArea;
    viewer = new ImageViewer;
    area->setWidget(viewer);
    // Lets the area stretch the viewer to fill the viewport when the scaled image is smaller,
    // while the viewer's minimum size still makes it scroll when larger.
    area->setWidgetResizable(true);
    otherField = new QLineEdit;
    QVBoxLayout *layout = new QVBoxLayout(window);
    layout->addWidget(area);
    layout->addWidget(otherField);
    window->resize(420, 360);
    window->show();
    QApplication::setActiveWindow(window);
    // Focus is only given within an active window, so enteringTakesFocus() depends on this wait.
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void ViewerTest::cleanup()
{
    // Takes the area, the viewer and the field with it. All four pointers dangle until the next
    // init() sets them again.
    delete window;
}

void ViewerTest::showImage(int width, int height)
{
    // The image must come before the zoom: without an image, setZoomFactor() changes nothing.
    viewer->setImage(filledImage(width, height));
    viewer->setZoomFactor(1.0f);
}

// The limits are 1/16 and 16, and a request outside them is moved to the nearer one, not refused:
// 0.04 and -3 both become 0.0625.
void ViewerTest::zoomIsClampedAndSignalled_data()
{
    QTest::addColumn<float>("requested");
    QTest::addColumn<float>("applied");
    QTest::newRow("inside") << 2.5f << 2.5f;
    QTest::newRow("lowest") << 0.0625f << 0.0625f;
    QTest::newRow("below") << 0.04f << 0.0625f;
    QTest::newRow("negative") << -3.0f << 0.0625f;
    QTest::newRow("highest") << 16.0f << 16.0f;
    QTest::newRow("above") << 40.0f << 16.0f;
}

void ViewerTest::zoomIsClampedAndSignalled()
{
    QFETCH(float, requested);
    QFETCH(float, applied);
    viewer->setImage(filledImage(50, 30));
    QSignalSpy spy(viewer, SIGNAL(zoomFactorChanged(float)));
    viewer->setZoomFactor(requested);
    QCOMPARE(viewer->zoomFactor(), applied);
    // One signal for each change, carrying the clamped value and not the requested one.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toFloat(), applied);
    // The widget is at least the scaled image and at least the viewport.
    QCOMPARE(viewer->minimumSize(), QSize(int(50 * applied), int(30 * applied)));
    QVERIFY(viewer->width() >= qMax(int(50 * applied), area->viewport()->width()));
    QVERIFY(viewer->height() >= qMax(int(30 * applied), area->viewport()->height()));
}

void ViewerTest::zoomWithoutImageChangesNothing()
{
    QSignalSpy spy(viewer, SIGNAL(zoomFactorChanged(float)));
    // With an image this request would be clamped to 16, so a zoom still at 1 shows that it was
    // dropped altogether.
    viewer->setZoomFactor(40.0f);
    QCOMPARE(viewer->zoomFactor(), 1.0f);

    showImage(20, 20);
    viewer->setZoomFactor(3.0f);
    viewer->setImage(nullptr);
    // Forgets the signals of the steps above, so that the count covers only the request made after
    // the image was taken away.
    spy.clear();
    viewer->setZoomFactor(0.5f);
    // The last zoom outlives its image: 3 is neither reset to 1 nor replaced by the requested 0.5.
    QCOMPARE(viewer->zoomFactor(), 3.0f);
    QCOMPARE(spy.count(), 0);
}

void ViewerTest::nullImageShrinksWidget()
{
    showImage(2000, 1500);
    viewer->setCursor(Qt::CrossCursor);
    viewer->setImage(nullptr);
    QVERIFY(!viewer->image());
    QCOMPARE(viewer->minimumSize(), QSize(0, 0));
    // setCursor() sets this attribute, so finding it clear means that removing the image also
    // removed the cursor set for it.
    QVERIFY(!viewer->testAttribute(Qt::WA_SetCursor));
}

// The expected pixel is (position - offset) / zoom, cut to a whole number and held inside the
// image. For "inside", (71 - 50) / 2 = 10.5 gives 10 and (41 - 30) / 2 = 5.5 gives 5; for "right
// margin", (199 - 50) / 2 = 74.5 is held at 49.
void ViewerTest::mapping_data()
{
    QTest::addColumn<QSize>("widgetSize");
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QPoint>("widgetPos");
    QTest::addColumn<QPoint>("imagePos");

    // 50 x 20 at zoom 2 in 200 x 100: offsets 50 and 30.
    const QSize widget(200, 100), image(50, 20);
    QTest::newRow("first pixel") << widget << image << 2.0f << QPoint(50, 30) << QPoint(0, 0);
    QTest::newRow("inside") << widget << image << 2.0f << QPoint(71, 41) << QPoint(10, 5);
    QTest::newRow("last pixel") << widget << image << 2.0f << QPoint(149, 69) << QPoint(49, 19);
    QTest::newRow("left margin") << widget << image << 2.0f << QPoint(10, 50) << QPoint(0, 10);
    QTest::newRow("top left corner") << widget << image << 2.0f << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("right margin") << widget << image << 2.0f << QPoint(199, 41) << QPoint(49, 5);
    QTest::newRow("bottom right corner") << widget << image << 2.0f << QPoint(199, 99) << QPoint(49, 19);
    // The offset is (201 - 100) / 2 = 50.5, so 52 lies 1.5 into the image and hits pixel 0. An
    // offset cut to 50 would give pixel 1.
    QTest::newRow("half a pixel offset") << QSize(201, 100) << image << 2.0f << QPoint(52, 31) << QPoint(0, 0);
    // An image larger than the widget starts at its top-left corner; the offset is never negative.
    QTest::newRow("overflow: no offset") << widget << QSize(300, 250) << 1.0f << QPoint(7, 3) << QPoint(7, 3);
    QTest::newRow("overflow zoomed") << widget << QSize(300, 250) << 4.0f << QPoint(199, 99) << QPoint(49, 24);
    // At 0.25 the image is 250 x 250 and still overflows, so there is no offset: 10 / 0.25 = 40
    // and 3 / 0.25 = 12.
    QTest::newRow("shrunk") << widget << QSize(1000, 1000) << 0.25f << QPoint(10, 3) << QPoint(40, 12);
}

void ViewerTest::mapping()
{
    QFETCH(QSize, widgetSize);
    QFETCH(QSize, imageSize);
    QFETCH(float, zoom);
    QFETCH(QPoint, widgetPos);
    QFETCH(QPoint, imagePos);

    ImageViewer alone;
    // Without an image both directions answer the origin, whatever the position.
    QCOMPARE(alone.mapToImage(QPoint(30, 30)), QPoint(0, 0));
    QCOMPARE(alone.mapFromImage(QPoint(30, 30)), QPoint(0, 0));
    alone.setImage(filledImage(imageSize.width(), imageSize.height()));
    alone.setZoomFactor(zoom);
    // Smaller than the scaled image where it overflows, as a viewport can be.
    alone.setMinimumSize(0, 0);
    alone.resize(widgetSize);
    QCOMPARE(alone.mapToImage(widgetPos), imagePos);

    // Mapping back lands on the pixel's top-left corner, which maps to the same pixel.
    const QPoint corner = alone.mapFromImage(imagePos);
    QCOMPARE(alone.mapToImage(corner), imagePos);
    // The rectangle is mapped by its two corner pixels, so a single image pixel gives a single
    // widget pixel even at zoom 2, not a 2 x 2 block.
    QCOMPARE(alone.mapRectFromImage(QRect(imagePos, imagePos)), QRect(corner, corner));
}

void ViewerTest::clampToImage_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("clamped");
    QTest::newRow("inside") << QRect(3, 4, 10, 10) << QRect(3, 4, 10, 10);
    QTest::newRow("over every edge") << QRect(-5, -2, 100, 90) << QRect(0, 0, 40, 30);
    QTest::newRow("over the far corner") << QRect(35, 25, 10, 10) << QRect(35, 25, 5, 5);
    // Only the far corner is pulled in, from (53, 8) to (39, 8), while the left edge stays at 50.
    // The result has a negative width, which QRect counts as empty.
    QTest::newRow("wholly outside") << QRect(50, 5, 4, 4) << QRect(QPoint(50, 5), QPoint(39, 8));
}

void ViewerTest::clampToImage()
{
    QFETCH(QRect, rect);
    QFETCH(QRect, clamped);
    showImage(40, 30);
    // Changes the rectangle in place.
    viewer->clampToImage(rect);
    QCOMPARE(rect, clamped);
}

void ViewerTest::paintsCentredImageWithFrame()
{
    ImageViewer alone;
    alone.setImage(filledImage(50, 20, 0xFF336699));
    alone.setZoomFactor(2.0f);
    alone.resize(200, 100);
    const QImage shot = alone.grab().toImage();
    // Image from (50, 30) to (149, 69); the frame one pixel outside it.
    QCOMPARE(shot.pixel(50, 30), 0xFF336699);
    QCOMPARE(shot.pixel(149, 69), 0xFF336699);
    QCOMPARE(shot.pixel(49, 29), 0xFF000000);
    QCOMPARE(shot.pixel(150, 70), 0xFF000000);
    QCOMPARE(shot.pixel(100, 29), 0xFF000000);
    QCOMPARE(shot.pixel(49, 50), 0xFF000000);
    // The frame is a single pixel wide, so the next pixel outwards on either side is background
    // again.
    QVERIFY(shot.pixel(48, 50) != 0xFF000000);
    QVERIFY(shot.pixel(151, 50) != 0xFF000000);
}

void ViewerTest::paintsNoFrameWhenImageOverflows()
{
    ImageViewer alone;
    alone.setImage(filledImage(300, 250, 0xFF336699));
    alone.setZoomFactor(1.0f);
    // The zoomed image sets a minimum of 300 x 250, and resize() cannot go below the minimum.
    alone.setMinimumSize(0, 0);
    alone.resize(200, 100);
    const QImage shot = alone.grab().toImage();
    // Both corners must show the image itself; a frame drawn inside the widget's edge would be
    // black here.
    QCOMPARE(shot.pixel(0, 0), 0xFF336699);
    QCOMPARE(shot.pixel(199, 99), 0xFF336699);
}

void ViewerTest::styleSheetPaintsBackground()
{
    ImageViewer alone;
    alone.setStyleSheet("ImageViewer { background-color: #123456; }");
    alone.resize(60, 40);
    QCOMPARE(alone.grab().toImage().pixel(30, 20), 0xFF123456);
    alone.setImage(filledImage(10, 10));
    alone.setZoomFactor(1.0f);
    // The 10 x 10 image covers (25, 15) to (34, 24), so this pixel lies in the margin and must
    // still have the style sheet's colour.
    QCOMPARE(alone.grab().toImage().pixel(2, 2), 0xFF123456);
}

void ViewerTest::enteringTakesFocus()
{
    // The focus starts elsewhere, so that the viewer can only have it because of the enter event.
    otherField->setFocus();
    QTRY_VERIFY(otherField->hasFocus());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(viewer, &enter);
    QTRY_VERIFY(viewer->hasFocus());
}

void ViewerTest::paintsPreviewInPlaceOfImage_data()
{
    QTest::addColumn<QSize>("shownSize");
    QTest::addColumn<QRect>("painted");

    // A 50 x 20 image at zoom 2 in a 200 x 100 viewer; the preview picture
    // is a third of the size it stands for.
    QTest::newRow("narrower") << QSize(30, 20) << QRect(70, 30, 60, 40);
    QTest::newRow("lower") << QSize(45, 15) << QRect(55, 35, 90, 30);
    // Too large for the viewer at zoom 2: shown whole at 1.4, 8 pixels in.
    QTest::newRow("overflowing") << QSize(120, 60) << QRect(16, 8, 168, 84);
}

void ViewerTest::paintsPreviewInPlaceOfImage()
{
    QFETCH(QSize, shownSize);
    QFETCH(QRect, painted);

    ImageViewer alone;
    QImage *image = filledImage(50, 20, 0xFF336699);
    alone.setImage(image);
    alone.setZoomFactor(2.0f);
    alone.resize(200, 100);
    const QImage before = alone.grab().toImage();

    // QSize rounds the division, so 30 x 20 becomes 10 x 7. The painted area must follow the shown
    // size, not the picture's own proportions.
    QImage picture(shownSize / 3, QImage::Format_RGB32);
    picture.fill(0xFFCC8800);
    alone.setPreview(picture, shownSize);
    QVERIFY(alone.hasPreview());
    QCOMPARE(alone.previewShownSize(), shownSize);
    const QImage shot = alone.grab().toImage();
    const QRect inside = painted & shot.rect();
    QCOMPARE(shot.pixel(inside.topLeft() + QPoint(1, 1)), 0xFFCC8800);
    QCOMPARE(shot.pixel(inside.bottomRight() - QPoint(1, 1)), 0xFFCC8800);
    if (painted.left() > 0) {
        // Framed like the image, one pixel outside.
        QCOMPARE(shot.pixel(painted.left() - 1, painted.center().y()), 0xFF000000);
        QVERIFY(shot.pixel(painted.left() - 2, painted.center().y()) != 0xFFCC8800);
    }
    // The image itself is left as it was, and comes back.
    QCOMPARE(alone.image(), image);
    QImage unchanged(50, 20, QImage::Format_RGB32);
    unchanged.fill(0xFF336699);
    QCOMPARE(*image, unchanged);
    QCOMPARE(alone.zoomFactor(), 2.0f);
    alone.clearPreview();
    QVERIFY(!alone.hasPreview());
    // Compares the whole picture, so no trace of the preview may stay anywhere in the viewer.
    QCOMPARE(alone.grab().toImage(), before);
}

void ViewerTest::newImageEndsPreview()
{
    showImage(40, 30);
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    viewer->setPreview(picture, QSize(20, 30));
    // The new image has the same size as the old one, and the preview must end all the same.
    showImage(40, 30);
    QVERIFY(!viewer->hasPreview());
}

MORPHANE_WIDGET_TEST_MAIN(ViewerTest)
#include "tst_viewer.moc"
