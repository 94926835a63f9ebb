/*
 * Checks how SizeEntry converts between pixels and percent of a picture's side, and which other
 * side follows from kept proportions. Each test fetches its cases from the slot of the same name
 * ending in _data, so column names and types must agree in both. The expected values fix the
 * rounding to the nearest pixel or tenth of a percent, the lower limit of one pixel and the upper
 * limit of three times the picture's side.
 */
#include "testenvironment.h"

#include "sizeentry.h"

// The resize dialog's arithmetic of percent and kept proportions, on pixel
// values within the pixel fields' range.
class SizeEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void percentToPixels_data();
    void percentToPixels();
    void pixelsToPercent_data();
    void pixelsToPercent();
    void typedPercentComesBack_data();
    void typedPercentComesBack();
    void keptProportions_data();
    void keptProportions();
};

void SizeEntryTest::percentToPixels_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QSize>("pixels");

    QTest::newRow("60 %") << QSize(1920, 1280) << 60.0 << QSize(1152, 768);
    QTest::newRow("100 % is the picture") << QSize(1920, 1280) << 100.0 << QSize(1920, 1280);
    QTest::newRow("a decimal") << QSize(1000, 800) << 50.5 << QSize(505, 404);
    // 1920 x 0.333 = 639.36 gives 639, and 1280 x 0.333 = 426.24 gives 426.
    QTest::newRow("to the nearest pixel") << QSize(1920, 1280) << 33.3 << QSize(639, 426);
    // Both sides fall on a half: 500.5 becomes 501 and 1.5 becomes 2.
    QTest::newRow("a half rounds up") << QSize(1001, 3) << 50.0 << QSize(501, 2);
    // 0.1 % of 300 is 0.3, which would round to 0; the limit lifts it to 1.
    QTest::newRow("never below one pixel") << QSize(300, 200) << 0.1 << QSize(1, 1);
    QTest::newRow("none is one pixel") << QSize(300, 200) << 0.0 << QSize(1, 1);
    QTest::newRow("three times at most") << QSize(1000, 800) << 300.0 << QSize(3000, 2400);
    // 450 % of 1000 would be 4500; the result stops at 3 x 1000.
    QTest::newRow("beyond three times") << QSize(1000, 800) << 450.0 << QSize(3000, 2400);
}

void SizeEntryTest::percentToPixels()
{
    QFETCH(QSize, image);
    QFETCH(double, percent);
    QFETCH(QSize, pixels);

    const SizeEntry entry(image);
    QCOMPARE(entry.widthFromPercent(percent), pixels.width());
    QCOMPARE(entry.heightFromPercent(percent), pixels.height());
}

void SizeEntryTest::pixelsToPercent_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<double>("widthPercent");
    QTest::addColumn<double>("heightPercent");

    QTest::newRow("whole percent") << QSize(1920, 1280) << QSize(1152, 768) << 60.0 << 60.0;
    // 1153 / 1920 is 60.05 % and shows as 60.1; 767 / 1280 is 59.92 % and shows as 59.9.
    QTest::newRow("one decimal") << QSize(1920, 1280) << QSize(1153, 767) << 60.1 << 59.9;
    QTest::newRow("to the nearest tenth") << QSize(300, 200) << QSize(100, 1) << 33.3 << 0.5;
    QTest::newRow("larger") << QSize(1000, 800) << QSize(1408, 2400) << 140.8 << 300.0;
}

void SizeEntryTest::pixelsToPercent()
{
    QFETCH(QSize, image);
    QFETCH(QSize, pixels);
    QFETCH(double, widthPercent);
    QFETCH(double, heightPercent);

    const SizeEntry entry(image);
    // QCOMPARE compares doubles with a small tolerance, so a tenth such as 60.1 need not match to
    // the last bit.
    QCOMPARE(entry.widthPercent(pixels.width()), widthPercent);
    QCOMPARE(entry.heightPercent(pixels.height()), heightPercent);
}

void SizeEntryTest::typedPercentComesBack_data()
{
    QTest::addColumn<int>("side");

    QTest::newRow("1000") << 1000;
    QTest::newRow("1920") << 1920;
    QTest::newRow("4000") << 4000;
    QTest::newRow("6001") << 6001;
}

// From 1000 pixels on, each tenth of a percent is a pixel value of its own:
// what was typed is what the field shows once it has its pixels.
void SizeEntryTest::typedPercentComesBack()
{
    QFETCH(int, side);

    const SizeEntry entry(QSize(side, side));
    // Counting whole tenths avoids adding up rounding errors. The range is 0.1 to 300.0 %: it
    // stays within the upper limit, and it leaves out 0, which comes back as one pixel.
    for (int tenths = 1; tenths <= 3000; ++tenths) {
        const double typed = tenths / 10.0;
        // With a side of 1920, 33.3 % gives 639 pixels, and 639 / 1920 = 33.28 % rounds back to
        // 33.3.
        const int pixels = entry.widthFromPercent(typed);
        QVERIFY2(qFuzzyCompare(entry.widthPercent(pixels), typed),
                 qPrintable(QString("%1 % gives %2 px").arg(typed).arg(pixels)));
    }
}

void SizeEntryTest::keptProportions_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("proportions");
    QTest::addColumn<bool>("widthTyped");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("other");

    // A default QSize is invalid, which tells keptProportions() to leave the picture's own
    // proportions in place.
    const QSize none;
    QTest::newRow("the picture's, width typed") << QSize(1000, 800) << none << true << 500 << 400;
    QTest::newRow("the picture's, height typed") << QSize(1000, 800) << none << false << 600 << 750;
    QTest::newRow("to the nearest pixel") << QSize(1920, 1280) << none << true << 1001 << 667;
    // 704 x 800 / 1408 = 400, while the picture's own proportions would give 563.
    QTest::newRow("a preset's") << QSize(1000, 800) << QSize(1408, 800) << true << 704 << 400;
    QTest::newRow("a preset's, height typed")
            << QSize(1000, 800) << QSize(1000, 558) << false << 279 << 500;
    // 20 x 10 / 1000 = 0.2 is lifted to one pixel.
    QTest::newRow("never below one pixel") << QSize(1000, 800) << QSize(1000, 10) << true << 20 << 1;
    // The proportions ask for 10000, but the limit comes from the picture's height: 3 x 800 =
    // 2400.
    QTest::newRow("three times at most")
            << QSize(1000, 800) << QSize(100, 1000) << true << 1000 << 2400;
}

void SizeEntryTest::keptProportions()
{
    QFETCH(QSize, image);
    QFETCH(QSize, proportions);
    QFETCH(bool, widthTyped);
    QFETCH(int, typed);
    QFETCH(int, other);

    SizeEntry entry(image);
    // Until setProportions() is called, the picture's own size serves as the proportions.
    QCOMPARE(entry.proportions(), image);
    if (proportions.isValid())
        entry.setProportions(proportions);
    QCOMPARE(widthTyped ? entry.heightForWidth(typed) : entry.widthForHeight(typed), other);
}

MORPHANE_WINDOW_FREE_TEST_MAIN(SizeEntryTest)
#include "tst_sizeentry.moc"
