// The choices of a resize as the user makes them in the window: a size below
// what the Important marks allow, the share carved, the seam energy of the
// preferences, and a group photo with its faces marked, narrowed to 60 %.
// The window is reached through its actions, its dialogs and its canvas.

#include "testsupport.h"
#include "windowfixture.h"

#include "carvingcancel.h"
#include "carvingfixtures.h"
#include "carvingoptions.h"
#include "facesfixtures.h"
#include "liquidresizer.h"
#include "marklayers.h"
#include "modalanswer.h"
#include "objectremover.h"
#include "previewplacement.h"
#include "removalanswer.h"
#include "replacemarkscommand.h"
#include "resizedialoganswer.h"
#include "resizedlg.h"
#include "scribblearea.h"
#include "settingsdlg.h"
#include "sliderspinbox.h"
#include "targetrange.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QUndoStack>

#include <algorithm>
#include <memory>

using namespace CarvingFixtures;

Q_DECLARE_METATYPE(LabelledPhoto)
Q_DECLARE_METATYPE(SeamEnergy)

namespace {

// Long enough for a carving or a face search on a busy machine, under the
// sanitizers too.
constexpr int WorkTimeout = 240000;

// A picture and its marks as the window holds them.
struct Picture
{
    QImage image;
    MarkLayers marks;
};

// The image without marks yet.
Picture unmarked(const QImage &image)
{
    return {image, MarkLayers::empty(image.size())};
}

// The engine's resize of picture, as the window's resize carves it.
QImage resized(const Picture &picture, const QSize &target, const CarvingOptions &options)
{
    const CarvingCancel cancel;
    const std::unique_ptr<QImage> result(
        LiquidResizer(picture.image, picture.marks.important, picture.marks.unimportant,
                      picture.marks.importantBounds, options)
            .resize(target, ignoreProgress, cancel));
    return result ? *result : QImage();
}

// The resize every earlier version made: no options at all.
QImage defaultResize(const Picture &picture, const QSize &target)
{
    const CarvingCancel cancel;
    const std::unique_ptr<QImage> result(
        LiquidResizer(picture.image, picture.marks.important, picture.marks.unimportant,
                      picture.marks.importantBounds)
            .resize(target, ignoreProgress, cancel));
    return result ? *result : QImage();
}

CarvingOptions withEnergy(SeamEnergy energy)
{
    CarvingOptions options;
    options.energy = energy;
    return options;
}

// Grey, with blocks of colour noise at both edges marked Important: two
// heads at the sides of a group, which no bounding box lets come closer.
Picture blocksAtTheEdges()
{
    QImage grey(QSize(300, 120), QImage::Format_RGB32);
    grey.fill(QColor(128, 128, 128));
    Picture made = unmarked(grey);
    QPainter picture(&made.image);
    QPainter marks(&made.marks.important);
    quint32 seed = 1;
    for (const QRect &block : {QRect(0, 20, 60, 80), QRect(240, 30, 60, 80)}) {
        picture.drawImage(block.topLeft(), colourNoise(block.size(), seed++));
        marks.fillRect(block, QColor::fromRgba(MarkLayers::importantColor));
    }
    picture.end();
    marks.end();
    made.marks.settle();
    return made;
}

// Colour noise with a flat disc: seams have something to choose.
Picture noiseWithADisc()
{
    Picture made = unmarked(colourNoise(QSize(300, 200), 17));
    QPainter painter(&made.image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 220, 30));
    painter.drawEllipse(QPoint(100, 100), 30, 40);
    painter.end();
    return made;
}

// Noise with white stripes whose straight edges run along the seams: the
// Sobel energy sees them where they run, the gradient across the seam does
// not, so the two take other seams.
Picture stripes()
{
    Picture made = unmarked(colourNoise(QSize(120, 80), 11));
    QPainter painter(&made.image);
    for (int y = 10; y < 80; y += 20)
        painter.fillRect(0, y, 120, 6, Qt::white);
    painter.end();
    return made;
}

// The same with a band across the stripes marked UnImportant, for a removal.
Picture stripesWithABand()
{
    Picture made = stripes();
    QPainter(&made.marks.unimportant)
        .fillRect(QRect(50, 15, 12, 50), QColor::fromRgba(MarkLayers::unimportantColor));
    made.marks.settle();
    return made;
}

// Empty when preview, of a picture that fits the window and has no marks to
// tint it, shows result rather than any of others; what differs otherwise.
// The proxy is the picture itself then, carved as the resize carves it; but
// its carvers keep seams found for narrower sizes, and the engine settles
// ties between equal seams by the number it is asked for (stripes tie
// everywhere): it may differ from result in a few pixels, from each of
// others in many more.
QString notShownRather(const QImage &preview, const QImage &result, const QList<QImage> &others)
{
    const auto differing = [&preview](const QImage &image) {
        const QImage shown = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (shown.size() != preview.size())
            return qint64(preview.width()) * preview.height();
        qint64 count = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                count += preview.pixel(x, y) != shown.pixel(x, y);
        }
        return count;
    };
    const qint64 pixels = qint64(preview.width()) * preview.height();
    const qint64 fromResult = differing(result);
    QStringList counts{QString::number(fromResult)};
    bool shown = fromResult <= pixels / 10;
    for (const QImage &other : others) {
        const qint64 fromOther = differing(other);
        shown &= fromOther > qMax(10 * fromResult, pixels / 10);
        counts << QString::number(fromOther);
    }
    if (shown)
        return QString();
    return QString("a preview of %1 x %2 differs from the result, then the others, in %3 pixels")
        .arg(preview.width())
        .arg(preview.height())
        .arg(counts.join(", "));
}

// What the removal of the window carves, with the direction and size the
// test asks for.
QImage removed(const Picture &picture, SeamEnergy energy)
{
    const CarvingCancel cancel;
    const RemovalResult result = ObjectRemover(picture.image, picture.marks.important,
                                               picture.marks.unimportant, withEnergy(energy))
                                     .remove(RemovalDirection::Horizontal, false, ignoreProgress,
                                             cancel);
    return result.outcome == RemovalResult::Removed ? result.image : QImage();
}

// Types value into spin as a user does: the old text selected, the digits
// typed over it.
void typeInto(QSpinBox *spin, int value)
{
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
    QCOMPARE(spin->value(), value);
}

void typeSize(ResizeDlg *dialog, const QSize &size)
{
    typeInto(dialog->widthSpin, size.width());
    typeInto(dialog->heightSpin, size.height());
}

QPushButton *okButton(QDialog *dialog)
{
    return dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

// Whether note sits on spin's row, right of it, and says text.
bool noteBeside(const QLabel *note, const QSpinBox *spin, const QString &text)
{
    const QWidget *dialog = spin->window();
    const QRect noteRect(note->mapTo(dialog, QPoint(0, 0)), note->size());
    const QRect spinRect(spin->mapTo(dialog, QPoint(0, 0)), spin->size());
    return note->isVisible() && note->text() == text && noteRect.left() >= spinRect.right()
           && noteRect.top() < spinRect.bottom() && noteRect.bottom() > spinRect.top();
}

} // namespace

class ResizeChoicesTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void belowTheMarksSaysSoAndWaits_data();
    void belowTheMarksSaysSoAndWaits();
    void amountReachesTheResult_data();
    void amountReachesTheResult();
    void seamEnergySurvivesARestart();
    void seamEnergyReachesEveryCarving_data();
    void seamEnergyReachesEveryCarving();
    void groupPhotoKeepsEveryFace_data();
    void groupPhotoKeepsEveryFace();

private:
    void show(const Picture &picture);
    // The canvas's marks replaced by marks in one step, as Mark Faces does.
    void mark(const MarkLayers &marks);
    // The picture and marks the canvas holds now.
    Picture shown() const;
    void chooseSeamEnergy(SeamEnergy energy);
    // Opens the resize dialog, runs choose in it, waits for the full-detail
    // preview when asked (comparing it with expected) and presses OK; then
    // waits for the result.
    void resizeInDialog(const std::function<void(ResizeDlg *)> &choose, bool waitForFullDetail,
                        const QImage &expected);
    // Waits for the step after stepsBefore on the undo stack, and for the
    // canvas to take input again.
    void waitForNewStep(int stepsBefore);
    // Remembers the canvas's picture each time a preview other than the
    // full-detail one is shown for size.
    void recordProxyPreviews(const QSize &size);

    QList<QImage> proxyPreviews;
    QMetaObject::Connection proxyRecorder;
};

void ResizeChoicesTest::init()
{
    QSettings().remove("Settings/SeamEnergy");
    QSettings().remove("Settings/MarkFacesOnOpen");
    openWindow();
    window->QWidget::resize(1000, 700);
    showWindow();
    proxyPreviews.clear();
}

void ResizeChoicesTest::cleanup()
{
    disconnect(proxyRecorder);
    closeWindow();
    QSettings().remove("Settings/SeamEnergy");
}

void ResizeChoicesTest::show(const Picture &picture)
{
    loadPicture(picture.image);
    QCOMPARE(*canvas->image(), picture.image);
    mark(picture.marks);
}

void ResizeChoicesTest::mark(const MarkLayers &marks)
{
    canvas->pushEdit(new ReplaceMarksCommand(canvas, marks));
    QCOMPARE(*canvas->layer(ScribbleArea::Important), marks.important);
    QCOMPARE(*canvas->layer(ScribbleArea::Unimportant), marks.unimportant);
}

Picture ResizeChoicesTest::shown() const
{
    return {*canvas->image(),
            {*canvas->layer(ScribbleArea::Important), *canvas->layer(ScribbleArea::Unimportant),
             canvas->bounds(ScribbleArea::Important), canvas->bounds(ScribbleArea::Unimportant)}};
}

void ResizeChoicesTest::chooseSeamEnergy(SeamEnergy energy)
{
    bool answered = false;
    answerModal<SettingsDlg>([&](SettingsDlg *dialog) {
        answered = true;
        QComboBox *combo = dialog->seamEnergyCombo;
        combo->setFocus();
        QTest::keyClick(combo, energy == SeamEnergy::Sobel ? Qt::Key_Home : Qt::Key_End);
        QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    });
    inside(window).preferencesAct()->trigger();
    QVERIFY(answered);
}

void ResizeChoicesTest::recordProxyPreviews(const QSize &size)
{
    const QString proxyMessage = QString("Preview: %1 x %2").arg(size.width()).arg(size.height());
    disconnect(proxyRecorder);
    proxyRecorder = connect(window->statusBar(), &QStatusBar::messageChanged, this,
                            [this, proxyMessage](const QString &message) {
                                if (message == proxyMessage)
                                    proxyPreviews << canvas->preview();
                            });
}

void ResizeChoicesTest::waitForNewStep(int stepsBefore)
{
    QTRY_COMPARE_WITH_TIMEOUT(canvas->undoStack()->index(), stepsBefore + 1, WorkTimeout);
    QTRY_VERIFY(canvas->isEnabled());
}

void ResizeChoicesTest::resizeInDialog(const std::function<void(ResizeDlg *)> &choose,
                                       bool waitForFullDetail, const QImage &expected)
{
    const int steps = canvas->undoStack()->index();
    const bool opened = inResizeDialog(window, [&](ResizeDlg *dialog) {
        choose(dialog);
        if (QTest::currentTestFailed())
            return;
        if (waitForFullDetail) {
            const QSize target = dialog->targetSize();
            const QString message = QString("Preview: %1 x %2, full detail")
                                        .arg(target.width())
                                        .arg(target.height());
            QTRY_COMPARE_WITH_TIMEOUT(window->statusBar()->currentMessage(), message, WorkTimeout);
            // The result OK installs, scaled to the zoom it is shown at.
            const QSize onScreen =
                (QSizeF(target) * canvas->previewPlacement(target).zoom).toSize();
            QCOMPARE(canvas->preview(), expected.scaled(onScreen, Qt::IgnoreAspectRatio,
                                                        Qt::SmoothTransformation));
        }
        QVERIFY(okButton(dialog)->isEnabled());
        QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    });
    QVERIFY(opened);
    if (QTest::currentTestFailed())
        return;
    waitForNewStep(steps);
}

void ResizeChoicesTest::belowTheMarksSaysSoAndWaits_data()
{
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QString>("widthNote");
    QTest::addColumn<QString>("heightNote");

    // The blocks are 60 px wide each; 90 rows hold a mark, of one block or
    // the other, and no seam across the picture gets past both.
    QTest::newRow("width") << QSize(100, 120) << "The marks allow down to 120 px" << "";
    QTest::newRow("height") << QSize(300, 60) << "" << "The marks allow down to 90 px";
    QTest::newRow("both") << QSize(100, 60) << "The marks allow down to 120 px"
                          << "The marks allow down to 90 px";
}

// A size the marks do not allow stays as typed: the dialog says how far they
// allow beside the side concerned, and OK waits for a larger size or the
// choice to carve that far and scale the rest, which OK then makes.
void ResizeChoicesTest::belowTheMarksSaysSoAndWaits()
{
    QFETCH(QSize, target);
    QFETCH(QString, widthNote);
    QFETCH(QString, heightNote);

    const Picture picture = blocksAtTheEdges();
    show(picture);
    CarvingOptions scaleTheRest;
    scaleTheRest.marksLimit = TargetRange::fromMarks(picture.image.size(), picture.marks.important);
    const QImage expected = resized(picture, target, scaleTheRest);
    QCOMPARE(expected.size(), target);
    // Carved as far as the marks allow, then scaled: the blocks are scaled
    // with the rest, never carved.
    const QSize carvedSize = scaleTheRest.carvedSize(picture.image.size(), target);
    QVERIFY(carvedSize != target);
    const QImage carved = resized(picture, carvedSize, CarvingOptions());
    QCOMPARE(expected, carved.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    resizeInDialog(
        [&](ResizeDlg *dialog) {
            QVERIFY(dialog->widthNote->isHidden());
            QVERIFY(dialog->heightNote->isHidden());
            QVERIFY(dialog->scaleBelowMarksBox->isHidden());
            typeSize(dialog, target);
            QTest::qWait(0);
            // Not put back, and said where it is too small.
            QCOMPARE(dialog->targetSize(), target);
            if (widthNote.isEmpty())
                QVERIFY(dialog->widthNote->isHidden());
            else
                QVERIFY(noteBeside(dialog->widthNote, dialog->widthSpin, widthNote));
            if (heightNote.isEmpty())
                QVERIFY(dialog->heightNote->isHidden());
            else
                QVERIFY(noteBeside(dialog->heightNote, dialog->heightSpin, heightNote));
            QVERIFY(dialog->scaleBelowMarksBox->isVisible());
            QVERIFY(!dialog->scaleBelowMarksBox->isChecked());
            QCOMPARE(dialog->scaleBelowMarksBox->text(),
                     QString("Carve as far as the marks allow, scale the rest"));
            QVERIFY(!okButton(dialog)->isEnabled());
            // Enter does not get past the disabled OK either.
            QTest::keyClick(dialog->widthSpin, Qt::Key_Return);
            QVERIFY(dialog->isVisible());

            // A size the marks allow needs no choice.
            typeSize(dialog, picture.image.size());
            QVERIFY(dialog->widthNote->isHidden());
            QVERIFY(dialog->heightNote->isHidden());
            QVERIFY(dialog->scaleBelowMarksBox->isHidden());
            QVERIFY(okButton(dialog)->isEnabled());

            typeSize(dialog, target);
            QVERIFY(!okButton(dialog)->isEnabled());
            QTest::mouseClick(dialog->scaleBelowMarksBox, Qt::LeftButton);
            QVERIFY(dialog->scaleBelowMarksBox->isChecked());
            QCOMPARE(dialog->targetSize(), target);
        },
        true, expected);
    QCOMPARE(*canvas->image(), expected);
    QVERIFY(!canvas->hasMarks());
}

void ResizeChoicesTest::amountReachesTheResult_data()
{
    QTest::addColumn<int>("amount");
    QTest::addColumn<bool>("fullDetailFirst");

    for (const int amount : {100, 50, 0}) {
        QTest::addRow("%d %%, after the full-detail preview", amount) << amount << true;
        QTest::addRow("%d %%, OK at once", amount) << amount << false;
    }
}

// The share carved typed into the dialog reaches the preview and the
// result: all carved is the resize there always was, none a smooth scale,
// half something else; what the background carved for the preview is what
// OK installs.
void ResizeChoicesTest::amountReachesTheResult()
{
    QFETCH(int, amount);
    QFETCH(bool, fullDetailFirst);

    const Picture picture = noiseWithADisc();
    show(picture);
    const QSize target(210, 170);
    CarvingOptions options;
    options.amount = amount;
    const QImage expected = resized(picture, target, options);
    QCOMPARE(expected.size(), target);
    const QImage carved = defaultResize(picture, target);
    const QImage scaled = picture.image.scaled(target, Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation);
    CarvingOptions half;
    half.amount = CarvingOptions::fullAmount / 2;
    const QImage halfCarved = resized(picture, target, half);
    QList<QImage> others;
    if (amount == CarvingOptions::fullAmount) {
        QCOMPARE(expected, carved);
        others = {halfCarved, scaled};
    } else if (amount == 0) {
        QCOMPARE(expected, scaled);
        others = {carved, halfCarved};
    } else {
        QVERIFY(expected != carved && expected != scaled);
        others = {carved, scaled};
    }

    // Each size typed is previewed once: the proxy's one preview of the
    // size asked for carves the share typed before it.
    recordProxyPreviews(target);
    resizeInDialog(
        [&](ResizeDlg *dialog) {
            QCOMPARE(dialog->amount(), CarvingOptions::fullAmount);
            typeInto(dialog->amountBox->spinBox, amount);
            QCOMPARE(dialog->amount(), amount);
            typeSize(dialog, target);
            QTRY_VERIFY_WITH_TIMEOUT(!proxyPreviews.isEmpty(), WorkTimeout);
            const QString notShown = notShownRather(proxyPreviews.last(), expected, others);
            QVERIFY2(notShown.isEmpty(), qPrintable(notShown));
        },
        fullDetailFirst, expected);
    QCOMPARE(*canvas->image(), expected);

    // The dialog keeps the share for the next resize; Cancel changes nothing.
    QVERIFY(inResizeDialog(window, [&](ResizeDlg *dialog) {
        QCOMPARE(dialog->amount(), amount);
        dialog->reject();
    }));
    QCOMPARE(*canvas->image(), expected);
}

// The choice is taken at OK, kept in the settings when the window closes,
// and shown and used by the next window.
void ResizeChoicesTest::seamEnergySurvivesARestart()
{
    chooseSeamEnergy(SeamEnergy::AcrossSeam);
    QVERIFY(window->close());
    QCOMPARE(QSettings().value("Settings/SeamEnergy").toString(), QString("across"));
    closeWindow();

    openWindow();
    window->QWidget::resize(1000, 700);
    showWindow();
    QString offered;
    answerModal<SettingsDlg>([&](SettingsDlg *dialog) {
        offered = dialog->seamEnergyCombo->currentText();
        dialog->reject();
    });
    inside(window).preferencesAct()->trigger();
    QCOMPARE(offered, QString("Gradient across the seam (keeps outlines, faster)"));

    const Picture picture = stripes();
    show(picture);
    const QSize target(90, 80);
    const QImage across = resized(picture, target, withEnergy(SeamEnergy::AcrossSeam));
    QVERIFY(across != resized(picture, target, CarvingOptions()));
    resizeInDialog([&](ResizeDlg *dialog) { typeSize(dialog, target); }, false, across);
    QCOMPARE(*canvas->image(), across);

    // Back to the default, stored at the next close.
    chooseSeamEnergy(SeamEnergy::Sobel);
    window->setWindowModified(false);
    canvas->undoStack()->setClean();
    QVERIFY(window->close());
    QCOMPARE(QSettings().value("Settings/SeamEnergy").toString(), QString("sobel"));
}

void ResizeChoicesTest::seamEnergyReachesEveryCarving_data()
{
    QTest::addColumn<SeamEnergy>("energy");
    QTest::newRow("Sobel") << SeamEnergy::Sobel;
    QTest::newRow("across the seam") << SeamEnergy::AcrossSeam;
}

// The energy of the preferences carves the preview, the background result,
// the result at OK and the removal, on a picture where the two energies
// take other seams.
void ResizeChoicesTest::seamEnergyReachesEveryCarving()
{
    QFETCH(SeamEnergy, energy);
    const SeamEnergy other = energy == SeamEnergy::Sobel ? SeamEnergy::AcrossSeam : SeamEnergy::Sobel;

    const Picture picture = stripes();
    show(picture);
    chooseSeamEnergy(energy);
    const QSize target(90, 80);
    const QImage expected = resized(picture, target, withEnergy(energy));
    const QImage otherResult = resized(picture, target, withEnergy(other));
    QVERIFY(expected != otherResult);

    // The size typed is previewed once, by the proxy first.
    recordProxyPreviews(target);
    resizeInDialog(
        [&](ResizeDlg *dialog) {
            typeSize(dialog, target);
            QTRY_VERIFY_WITH_TIMEOUT(!proxyPreviews.isEmpty(), WorkTimeout);
            const QString notShown = notShownRather(proxyPreviews.last(), expected, {otherResult});
            QVERIFY2(notShown.isEmpty(), qPrintable(notShown));
        },
        true, expected);
    QCOMPARE(*canvas->image(), expected);
    disconnect(proxyRecorder);
    inside(window).undoAct()->trigger();
    QCOMPARE(*canvas->image(), picture.image);

    const Picture banded = stripesWithABand();
    mark(banded.marks);
    const QImage expectedRemoval = removed(banded, energy);
    QVERIFY(!expectedRemoval.isNull());
    QVERIFY(expectedRemoval != removed(banded, other));
    const int steps = canvas->undoStack()->index();
    answerRemoval("horizontal", false);
    inside(window).removeAct()->trigger();
    waitForNewStep(steps);
    QCOMPARE(*canvas->image(), expectedRemoval);
}

void ResizeChoicesTest::groupPhotoKeepsEveryFace_data()
{
    QTest::addColumn<LabelledPhoto>("labelled");
    QTest::newRow("six at a table") << groupPhoto();
    QTest::newRow("two") << couplePhoto();
}

// Mark Faces, then 60 % of the width typed into the dialog: the dialog takes
// it at once and every face comes out as it was, in its rows.
void ResizeChoicesTest::groupPhotoKeepsEveryFace()
{
    QFETCH(LabelledPhoto, labelled);

    window->loadFile(facesDataPath(labelled.name));
    QVERIFY(canvas->image());
    const QImage photo = *canvas->image();
    inside(window).markFacesAct()->trigger();
    waitForNewStep(0);
    const QString marked = QString("Marked %1 faces.").arg(labelled.faces.size());
    QCOMPARE(window->statusBar()->currentMessage(), marked);
    const Picture picture = shown();
    for (const QRect &face : labelled.faces)
        QCOMPARE(picture.marks.important.pixel(face.center()), MarkLayers::importantColor);

    const QSize target(photo.width() * 6 / 10, photo.height());
    const QImage expected = resized(picture, target, CarvingOptions());
    QCOMPARE(expected.size(), target);
    resizeInDialog(
        [&](ResizeDlg *dialog) {
            typeInto(dialog->widthSpin, target.width());
            QCOMPARE(dialog->targetSize(), target);
            QVERIFY(dialog->widthNote->isHidden());
            QVERIFY(dialog->scaleBelowMarksBox->isHidden());
            QVERIFY(okButton(dialog)->isEnabled());
        },
        false, expected);

    const QImage result = *canvas->image();
    QCOMPARE(result, expected);
    for (const QRect &face : labelled.faces) {
        QVERIFY2(blockKept(photo, faceMiddle(face), result),
                 qPrintable(QString("face at %1,%2 carved").arg(face.x()).arg(face.y())));
    }
}

MORPHANE_TEST_MAIN(ResizeChoicesTest)
#include "tst_resizechoices.moc"
