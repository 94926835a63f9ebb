/*
 * Drives a real main window through opening, saving, dropping, copying and pasting, and answers
 * its modal dialogs as a user would. A modal dialog blocks the call that opens it, so a test
 * registers its answers first and calls the window afterwards; what a message said ends up in
 * message and messageButtons. Tests of a refused load or paste call giveWork to build a document
 * with marks, history and metadata, and verifyWorkKept to compare the window with that snapshot.
 * Saved pixels are compared with pictures the test encodes and decodes itself.
 */
#include "testsupport.h"
#include "windowfixture.h"

#include "dngfixture.h"
#include "filefixtures.h"
#include "mainwindow.h"
#include "mainwindowtestaccess.h"
#include "marksfile.h"
#include "messagedlg.h"
#include "modalanswer.h"
#include "openfilters.h"
#include "qualitydlg.h"
#include "resizedialoganswer.h"
#include "replacemarkscommand.h"
#include "savefilters.h"
#include "scribblearea.h"
#include "sliderspinbox.h"
#include "smalldisk.h"
#include "specialfiles.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUndoStack>

using namespace FileFixtures;

namespace {

// Rich in detail, so that every JPEG quality gives other pixels.
QImage detailedPicture()
{
    // The modulo keeps the channels within 0 to 255. At x 10, y 20, red is (70 + 60) % 256 = 130,
    // green (100 + 20) % 256 = 120 and blue 220.
    QImage image(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * x + y) % 256, (y * 11) % 256));
    }
    return image;
}

// The pixels a JPEG of this quality decodes to.
QImage asJpeg(const QImage &image, int quality)
{
    // JPEG loses detail, so a saved file cannot be compared with its source. The same round trip
    // in memory gives the pixels to expect, provided the quality is the same.
    return QImage::fromData(encoded(image, "JPEG", quality), "JPEG");
}

} // namespace

// Loading, saving and the clipboard through a real main window.
class FilesTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    // QtTest runs this once before the first test, and init and cleanup around every test
    // function, for a data-driven one around each of its rows.
    void initTestCase();
    void init();
    void cleanup();

    void qualityDialog();
    void openDialog();
    void openDialogListsPhotosOfEveryFormat();
    void loadTurnsUprightAndSelectsMarker();
    void everyOrientationShowsAndSavesUpright_data();
    void everyOrientationShowsAndSavesUpright();
    void droppedPhotoOpensUpright_data();
    void droppedPhotoOpensUpright();
    void unreadableFileKeepsDocument_data();
    void unreadableFileKeepsDocument();
    void notRegularFileRefused_data();
    void notRegularFileRefused();
    void readableFileAsksBeforeReplacing();
    void openingTheFileSavedInThePrompt();
    void writeToMissingFolderFails();
    void failedOverwriteKeepsOldFile();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void saveOverwritesCurrentFile();
    void filterPreselection_data();
    void filterPreselection();
    void saveDialogOffersWritableTypes();
    void nameWithoutSuffixGetsFilterSuffix_data();
    void nameWithoutSuffixGetsFilterSuffix();
    void suffixDecidesFormatAndQuestion_data();
    void suffixDecidesFormatAndQuestion();
    void jpegFilterAsksQuality();
    void pngFilterWithJpgNameAsksQuality();
    void keywordsAndRatingKeptAfterResize_data();
    void keywordsAndRatingKeptAfterResize();
    void savedWithoutMetadataSaysSo_data();
    void savedWithoutMetadataSaysSo();
    void saveWithoutFileActsAsSaveAs();
    void copyPutsDocumentPixels();
    void pasteWithoutImageKeepsDocument();
    void pasteInstallsImage();

private:
    void answerMessage();
    void answerSaveDialog(const QString &path, const QString &filter,
                          bool confirmReplace = false);
    void answerQuality(int value, bool accept);
    QImage documentImage() const;
    void giveWork(bool modified);
    void verifyWorkKept();

    // Text of the last message dialog answered through answerMessage or an answer that sets it. It
    // stays empty when no message came, which is how several tests show that a save gave no error.
    QString message;
    // Appended to, not assigned: two dialogs recorded in one test would add up. init empties it.
    QStringList messageButtons;

    // The document as giveWork left it.
    struct Work
    {
        // giveWork fills this struct by position, so a field added or moved here needs the same
        // change in its initialiser list. The images share their pixels with the canvas until one
        // side is painted on, and then part, so the snapshot stays as taken.
        QImage image;
        QImage important;
        QImage unimportant;
        QRect importantBounds;
        QRect unimportantBounds;
        // The number of commands in the undo stack, while step is the position within them: after
        // one edit and its undo they are 1 and 0.
        int steps = 0;
        int step = 0;
        QString file;
        // The number of EXIF entries stands for the stored metadata; their values are not
        // compared.
        long exifCount = 0;
        bool modified = false;
    } work;
};

// Without the native dialog the file dialog is made of Qt widgets, and its parts can be found by
// object name, such as fileTypeCombo and fileNameEdit.
void FilesTest::initTestCase()
{
    // The tests answer Qt's own file dialog; a platform dialog is out of reach.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void FilesTest::init()
{
    openWindow();
    message.clear();
    messageButtons.clear();
}

// QtTest calls this after a failed test too, so a window left by a failing check is closed before
// the next one opens.
void FilesTest::cleanup()
{
    closeWindow();
}

// Reads the message dialog's text and buttons, then closes it: for a message
// as good as its one button, and a save prompt that comes instead keeps the
// document rather than asking for a file name.
void FilesTest::answerMessage()
{
    // The callback runs while the window waits inside the dialog, so this has to be called before
    // the action that brings the message. Registering it where no message is expected is also
    // useful: message then stays empty, or shows the error that came after all.
    answerModal<MessageDlg>([this](MessageDlg *dialog) {
        message = dialog->label->text();
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            messageButtons << button->text();
        dialog->reject();
    });
}

// Answers Save As as a user would: picks the filter from the list (with the
// arrow keys: two types begin with a J), clicks into the name field, types
// the name and presses Save.
void FilesTest::answerSaveDialog(const QString &path, const QString &filter,
                                      bool confirmReplace)
{
    // Captured by value: the callback runs after this method has returned, when references to its
    // parameters could already be dangling.
    answerModal<QFileDialog>([=](QFileDialog *dialog) {
        // Where the user works: the dialog has the keyboard.
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto *types = dialog->findChild<QComboBox *>("fileTypeCombo");
        if (types->currentText() != filter) {
            // Home goes to the first entry, and as many Downs follow as the index of the filter:
            // PNG, third after JPEG and BMP, has index 2 and takes two. Key presses make the box
            // emit its activated signal, which setting the index from code does not. For a filter
            // that is not listed findText gives -1, no Down is sent, and the comparison below
            // fails.
            QTest::keyClick(types, Qt::Key_Home);
            for (int i = 0; i < types->findText(filter); ++i)
                QTest::keyClick(types, Qt::Key_Down);
        }
        QCOMPARE(types->currentText(), filter);
        if (confirmReplace) {
            // The question about replacing comes up while Save is being clicked, nested in this
            // dialog, so its answer has to be registered before that click. Pass confirmReplace
            // when the target already exists.
            answerModal<QMessageBox>([](QMessageBox *question) {
                question->button(QMessageBox::Yes)->click();
            });
        }
        // Typed, not selectFile(): that leaves a focused name field alone.
        // Focused, as the click gives it: a file the new filter's suffix
        // named, selected in the list, would be saved instead.
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        QTest::mouseClick(name, Qt::LeftButton);
        QVERIFY(name->hasFocus());
        // The tests pass a full path, so the folder the dialog happens to show does not matter.
        name->setText(path);
        auto *buttons = dialog->findChild<QDialogButtonBox *>("buttonBox");
        buttons->button(QDialogButtonBox::Save)->click();
    });
}

void FilesTest::answerQuality(int value, bool accept)
{
    answerModal<QualityDlg>([value, accept](QualityDlg *dialog) {
        // The value is set before the choice, also when the dialog is then rejected;
        // jpegFilterAsksQuality relies on this to see that a cancelled quality stays in the dialog
        // but does not become the default.
        dialog->qualityBox->spinBox->setValue(value);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
}

QImage FilesTest::documentImage() const
{
    // Without a document the canvas has no image to point to; the null picture returned then fails
    // a comparison instead of crashing the test.
    return inside(window).canvas()->image() ? *inside(window).canvas()->image() : QImage();
}

// A camera photograph with marks of both kinds and a step of history to
// lose: a Clear Selection, undone.
void FilesTest::giveWork(bool modified)
{
    const QString path = folder.filePath("work.jpg");
    writeCameraJpeg(path);
    window->loadFile(path);
    QVERIFY(inside(window).canvas()->image());
    ScribbleArea *canvas = inside(window).canvas();
    // Painted straight into the layer, past the undo stack, so that the history holds nothing but
    // the step made below.
    QPainter(canvas->layer(ScribbleArea::Important)).fillRect(10, 10, 20, 15, QColor::fromRgba(ScribbleArea::importantColor));
    // Painting into a layer does not go through the canvas, so the bounds are set by hand and have
    // to match the rectangle just filled.
    canvas->setBounds(ScribbleArea::Important, QRect(10, 10, 20, 15));
    QPainter(canvas->layer(ScribbleArea::Unimportant)).fillRect(40, 50, 25, 10, QColor::fromRgba(ScribbleArea::unimportantColor));
    canvas->setBounds(ScribbleArea::Unimportant, QRect(40, 50, 25, 10));
    // Clearing puts one command on the stack and the undo takes it back: the marks are there
    // again, and the history has a count of 1 and an index of 0, a step that could still be
    // redone.
    canvas->clearMask();
    canvas->undoStack()->undo();
    // Set after the edits, so that the flag is what the caller asked for, whatever they did to it.
    window->setWindowModified(modified);

    // The order follows the fields of Work. The file name is the one the window reports, not the
    // path built above.
    work = {*canvas->image(), *canvas->layer(ScribbleArea::Important), *canvas->layer(ScribbleArea::Unimportant),
            canvas->bounds(ScribbleArea::Important), canvas->bounds(ScribbleArea::Unimportant), canvas->undoStack()->count(),
            canvas->undoStack()->index(), window->windowFilePath(), inside(window).storedExif().count(),
            modified};
    // These checks make sure that there is something to lose. With no marks, no history or no
    // metadata, verifyWorkKept could pass although a refused load had thrown them away.
    QVERIFY(!work.important.isNull() && work.importantBounds.isValid());
    QCOMPARE(work.steps, 1);
    QVERIFY(work.exifCount > 0);
}

void FilesTest::verifyWorkKept()
{
    // A check that fails in here leaves this method but not the calling test; the test is still
    // counted as failed. Call it after giveWork, and after the action that must change nothing.
    ScribbleArea *canvas = inside(window).canvas();
    QVERIFY(canvas->image());
    QCOMPARE(*canvas->image(), work.image);
    QCOMPARE(*canvas->layer(ScribbleArea::Important), work.important);
    QCOMPARE(*canvas->layer(ScribbleArea::Unimportant), work.unimportant);
    QCOMPARE(canvas->bounds(ScribbleArea::Important), work.importantBounds);
    QCOMPARE(canvas->bounds(ScribbleArea::Unimportant), work.unimportantBounds);
    // Both numbers matter: a cleared history would change the count, and a redone step the index
    // alone.
    QCOMPARE(canvas->undoStack()->count(), work.steps);
    QCOMPARE(canvas->undoStack()->index(), work.step);
    QCOMPARE(window->windowFilePath(), work.file);
    QCOMPARE(inside(window).storedExif().count(), work.exifCount);
    QCOMPARE(window->isWindowModified(), work.modified);
    QVERIFY(inside(window).saveAsAct()->isEnabled());
}

void FilesTest::qualityDialog()
{
    // The window's own dialog, which is kept and run again: the two exec calls below use the same
    // object, and a value set in it lasts.
    QualityDlg *dialog = inside(window).qualityDlg();
    QCOMPARE(dialog->windowTitle(), QString("Quality"));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog->layout()->sizeConstraint(), QLayout::SetFixedSize);
    QCOMPARE(dialog->qualityBox->label->text(), QString("Quality"));
    QCOMPARE(dialog->qualityBox->slider->minimum(), 10);
    QCOMPARE(dialog->qualityBox->slider->maximum(), 100);
    QCOMPARE(dialog->qualityBox->spinBox->minimum(), 10);
    QCOMPARE(dialog->qualityBox->spinBox->maximum(), 100);
    // A dialog made on its own starts at 80, whatever quality the window has stored.
    QCOMPARE(QualityDlg().qualityBox->slider->value(), 80);
    // Replaced at start-up by the stored default quality.
    QCOMPARE(dialog->qualityBox->slider->value(), inside(window).defaultQuality());

    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString("Cancel"));
    // exec blocks until the dialog closes, so the click is queued beforehand: the timer of zero
    // fires as soon as the dialog's own event loop runs.
    QTimer::singleShot(0, buttons->button(QDialogButtonBox::Cancel), SLOT(click()));
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    QTimer::singleShot(0, buttons->button(QDialogButtonBox::Ok), SLOT(click()));
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
}

void FilesTest::openDialog()
{
    // value(0) gives an empty string, not a crash, where the system names no pictures folder.
    const QString pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0);
    // This folder does not exist, so open has to fall back to the pictures folder; the comparison
    // after the dialog shows that it did.
    inside(window).rememberedFolder() = folder.filePath("deleted folder");
    QStringList offeredFilters;
    QStringList shownTypes;
    // A value no list position has: if the callback did not run, the comparison with 0 fails.
    int shownType = -1;
    // Capturing by reference works here because open, called below, runs the callback while these
    // locals still exist.
    answerModal<QFileDialog>([&](QFileDialog *dialog) {
        offeredFilters = dialog->nameFilters();
        const auto *types = dialog->findChild<QComboBox *>("fileTypeCombo");
        for (int type = 0; type < types->count(); ++type)
            shownTypes << types->itemText(type);
        shownType = types->currentIndex();
        dialog->reject();
    });
    window->open();
    // Every format the readers know: all images first, one filter per
    // family (openFilters, tested window-free), and all files.
    QCOMPARE(offeredFilters, openFilters());
    // The list shows the names alone; the patterns would make it wider than
    // any screen.
    QStringList names;
    // Keeps what stands before the first " (", so "PNG (*.png)" becomes "PNG".
    for (const QString &filter : qAsConst(offeredFilters))
        names << filter.section(" (", 0, 0);
    QCOMPARE(shownTypes, names);
    QCOMPARE(shownType, 0);
    QCOMPARE(names.first(), QString("All images"));
    for (const QString family : {"JPEG", "PNG", "TIFF", "WebP", "HEIF", "AVIF", "JPEG XL",
                                 "Camera raw"}) {
        // The opening bracket belongs to the prefix: without it the filter of JPEG XL would also
        // pass for the one of JPEG.
        const auto named = [&family](const QString &filter) { return filter.startsWith(family + " ("); };
        QVERIFY2(std::any_of(offeredFilters.begin(), offeredFilters.end(), named), qPrintable(family));
    }
    QCOMPARE(offeredFilters.last(), QString("All files (*)"));
    // Remembered although the dialog was cancelled.
    QCOMPARE(inside(window).rememberedFolder(), pictures);
    QVERIFY(!inside(window).canvas()->image());

    const QString path = folder.filePath("opened.png");
    QVERIFY(uprightPicture().save(path));
    // Now a folder that exists, unlike the one in the first half.
    inside(window).rememberedFolder() = folder.path();
    answerModal<QFileDialog>([path](QFileDialog *dialog) {
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText(path);
        dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Open)->click();
    });
    window->open();
    QCOMPARE(documentImage(), uprightPicture());
    // The window keeps the canonical path, with symbolic links resolved, so the expected one is
    // resolved as well; a temporary folder may lie behind a link.
    QCOMPARE(window->windowFilePath(), QFileInfo(path).canonicalFilePath());
}

// A phone's and a camera's photos show in the Open dialog beside the rest,
// whatever the case of their names; anything else only under "All files".
void FilesTest::openDialogListsPhotosOfEveryFormat()
{
    const QStringList photos = {"IMG_0001.HEIC", "phone.avif", "photo.jxl", "photo.webp",
                                "DSC_0002.NEF", "_MG_0003.CR2", "P0004.RW2", "camera.dng",
                                "scan.tif", "photo.jpg"};
    const QString photoFolder = folder.filePath("photos");
    QVERIFY(QDir().mkpath(photoFolder));
    for (const QString &name : photos + QStringList("notes.txt"))
        writeBytes(QDir(photoFolder).filePath(name), "Only its name counts here.");
    inside(window).rememberedFolder() = photoFolder;

    QStringList shownWithImages;
    QStringList shownWithAll;
    answerModal<QFileDialog>([&](QFileDialog *dialog) {
        // The model behind the dialog's list reads the folder in the background, so its rows may
        // come after the dialog has opened. That is why the checks below wait.
        auto *model = dialog->findChild<QFileSystemModel *>();
        // Reads the names below the folder from the model at the moment of the call, and sorts
        // them because the order of rows is not what is tested.
        const auto shown = [&] {
            QStringList names;
            const QModelIndex root = model->index(photoFolder);
            for (int row = 0; row < model->rowCount(root); ++row)
                names << model->index(row, 0, root).data().toString();
            names.sort();
            return names;
        };
        // At least, not exactly: if the text file were listed too, the wait would still end and
        // the comparison after the dialog would print the extra name, rather than a bare timeout.
        QTRY_VERIFY(shown().size() >= photos.size());
        shownWithImages = shown();
        // The last filter is the one for all files, as openDialog checks. The text file's name
        // appearing is the sign that the list has been filtered anew.
        dialog->selectNameFilter(dialog->nameFilters().last());
        QTRY_VERIFY(shown().contains("notes.txt"));
        shownWithAll = shown();
        dialog->reject();
    });
    window->open();

    QStringList expected = photos;
    // Sorted as the names from the model are, by case-sensitive order, in which IMG_0001.HEIC
    // comes before camera.dng.
    expected.sort();
    QCOMPARE(shownWithImages, expected);
    expected << "notes.txt";
    expected.sort();
    QCOMPARE(shownWithAll, expected);
}

void FilesTest::loadTurnsUprightAndSelectsMarker()
{
    const QString path = folder.filePath("camera.jpg");
    writeCameraJpeg(path);
    // Both actions are switched off first, so finding them checked afterwards proves that loading
    // did it.
    inside(window).markerAct()->setChecked(false);
    inside(window).importantAct()->setChecked(false);

    window->loadFile(path);

    QVERIFY(isUpright(documentImage()));
    // The pixels have been turned, so the stored tag must say 1. With the camera's own value left
    // in it, a viewer would turn a saved copy a second time.
    QCOMPARE(orientationOf(inside(window).storedExif()), 1L);
    QCOMPARE(window->windowFilePath(), QFileInfo(path).canonicalFilePath());
    QVERIFY(!window->isWindowModified());
    QVERIFY(inside(window).markerAct()->isChecked());
    QVERIFY(inside(window).importantAct()->isChecked());
    // A twentieth of the picture's width after turning, not of the width stored in the file; the
    // division drops the remainder.
    QCOMPARE(inside(window).markerSizeBox()->slider->value(), UprightSize.width() / 20);
    QCOMPARE(window->statusBar()->currentMessage(), QString("File loaded"));
}

void FilesTest::everyOrientationShowsAndSavesUpright_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("orientation");
    // Two formats with eight orientations make 16 rows, from "jpg 1" to "tif 8".
    for (const char *suffix : {"jpg", "tif"}) {
        for (int orientation = 1; orientation <= 8; ++orientation)
            QTest::addRow("%s %d", suffix, orientation) << QString(suffix) << orientation;
    }
}

void FilesTest::everyOrientationShowsAndSavesUpright()
{
    QFETCH(QString, suffix);
    QFETCH(int, orientation);
    const QString name = QString("oriented-%1.%2").arg(orientation).arg(suffix);
    const QString path = folder.filePath(name);
    writeOrientedQuadrants(path, orientation);
    // Checks the fixture before the program: if the quadrants were written wrongly, the failure is
    // reported here and not blamed on loading.
    QVERIFY2(quadrantsUpright(asViewerShows(path)), "the fixture is not what a viewer shows");

    window->loadFile(path);
    QVERIFY(quadrantsUpright(documentImage()));

    const QString target = folder.filePath("saved-" + name);
    // Saves without a dialog, at a quality given by the test. The file is then judged twice, by
    // its tag and by what a viewer makes of it, because turned pixels with an old tag, or the
    // reverse, would satisfy one check alone.
    QVERIFY(inside(window).saveFile(target, 95));
    QCOMPARE(orientationOf(openMetadata(target)->exifData()), 1L);
    QVERIFY(quadrantsUpright(asViewerShows(target)));
}

void FilesTest::droppedPhotoOpensUpright_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    // libraw turns a raw file itself: its orientation tag, which Exiv2 reads
    // as EXIF, must not turn it again.
    QTest::newRow("DNG, orientation 6") << "camera.dng"
                                        << DngFixture::dng(storedQuadrants(6), 6);
    // RGBX64 has 16 bits per channel, so the PNG is written with that depth. The pixels are stored
    // as for orientation 8, and the chunk added to the file says the same.
    QTest::newRow("16-bit PNG, eXIf orientation 8")
        << "phone.png"
        << withExifChunk(encoded(storedQuadrants(8).convertToFormat(QImage::Format_RGBX64), "PNG"),
                         orientationExif(8));
}

// A photo dropped on the window opens as a viewer shows it.
void FilesTest::droppedPhotoOpensUpright()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString path = folder.filePath(name);
    writeBytes(path, content);

    // The events keep a pointer to this object, so it has to live until both have been sent.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns when the window has handled the event, so the photo has to be open by the
    // next line, without waiting.
    QApplication::sendEvent(window, &drop);

    QVERIFY(quadrantsUpright(documentImage()));
    QCOMPARE(orientationOf(inside(window).storedExif()), 1L);
    QCOMPARE(window->windowFilePath(), QFileInfo(path).canonicalFilePath());
}

void FilesTest::unreadableFileKeepsDocument_data()
{
    QTest::addColumn<QString>("name");
    // unreadableFileKeepsDocument tells null from empty: QByteArray() writes nothing and leaves
    // the path missing, while QByteArray("") is empty but not null and makes a file of no bytes.
    QTest::addColumn<QByteArray>("content"); // null: no file at all
    QTest::addColumn<bool>("modified");
    // The second line of the message; empty: the first line alone.
    QTest::addColumn<QString>("reason");

    const QByteArray jpeg = encoded(detailedPicture(), "JPEG");
    const QString unsupported = "This kind of file is not supported.";
    const QString damaged = "The file is damaged or incomplete.";
    QTest::newRow("missing file") << "missing.png" << QByteArray() << false << "";
    QTest::newRow("not an image") << "notes.jpg" << QByteArray("Notes, not a picture.\n") << false
                                  << unsupported;
    QTest::newRow("unknown kind") << "data.xyz" << QByteArray(300, '\x17') << false << unsupported;
    QTest::newRow("empty") << "empty.png" << QByteArray("") << false << damaged;
    QTest::newRow("cut in its header") << "cut.jpg" << jpeg.left(60) << false << damaged;
    // Three quarters of the file keep the header whole: the size can be read, and the loss shows
    // while the pixels are decoded. The row before it is cut after 60 bytes.
    QTest::newRow("cut in its pixel data") << "cut-data.jpg" << jpeg.left(jpeg.size() * 3 / 4)
                                           << false << damaged;
    // 17000 x 17000 is 289 million pixels, well over 1 GB at four bytes each. The expected message
    // is the first line alone, with no reason after it.
    QTest::newRow("claims 17000 x 17000") << "huge.jpg" << jpegClaiming(17000, 17000) << false << "";
    QTest::newRow("modified, missing file") << "missing.png" << QByteArray() << true << "";
    QTest::newRow("modified, cut") << "cut-data.jpg" << jpeg.left(jpeg.size() * 3 / 4) << true
                                   << damaged;
}

// The file is read before the document is given up: a file that cannot be
// read costs nothing, not even a question.
void FilesTest::unreadableFileKeepsDocument()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, modified);
    QFETCH(QString, reason);
    giveWork(modified);
    const QString path = folder.filePath(name);
    if (!content.isNull())
        writeBytes(path, content);

    // In the modified rows a save prompt would be caught by this same answer: message would then
    // hold its question, and the comparison below would fail.
    answerMessage();
    window->loadFile(path);

    const QString first = QString("Cannot read file %1.").arg(path);
    QCOMPARE(message, reason.isEmpty() ? first : first + '\n' + reason);
    QCOMPARE(messageButtons, QStringList("OK"));
    verifyWorkKept();
}

void FilesTest::notRegularFileRefused_data()
{
    // How the path comes: "loadFile" as from the command line, a drop or the
    // recent files; or typed into the dialog of "Open" or "Load Marks".
    QTest::addColumn<QString>("way");
    // What is at the path (NotRegularFile).
    QTest::addColumn<QString>("kind");

    // Three ways with three kinds make nine rows; the two added below bring the total to eleven.
    for (const char *way : {"loadFile", "Open", "Load Marks"}) {
        for (const char *kind : {"FIFO", "FIFO with a writer", "/dev/zero"})
            QTest::addRow("%s, %s", way, kind) << QString(way) << QString(kind);
    }
    QTest::newRow("loadFile, socket") << "loadFile" << "socket";
    QTest::newRow("loadFile, folder") << "loadFile" << "folder";
}

// A FIFO would keep the window waiting for a writer, or for the end of what
// the writer sends; a device never ends. Refused at once, unread, with the
// reason, and the document stays as it was.
void FilesTest::notRegularFileRefused()
{
    QFETCH(QString, way);
    QFETCH(QString, kind);
    giveWork(true);
    // Not in the folder the dialogs show: they leave FIFOs and sockets out of
    // their list and keep Open disabled for a name they do not list, but
    // take a path typed into another folder.
    const QTemporaryDir elsewhere;
    // Declared after its folder, and so destroyed before it: the special file is given up while
    // the folder still exists.
    const NotRegularFile special(kind, QDir(elsewhere.path()), "special.jpg");
    QVERIFY(special.isValid());
    const QString path = special.path();

    QElapsedTimer clock;
    // Stays at -1 if no message comes, and the check for at least 0 then fails.
    qint64 shownAfter = -1;
    // Registered before the file dialog's answer, since the message follows from the click in that
    // dialog. It differs from answerMessage in noting the time at which the message was up.
    answerModal<MessageDlg>([&](MessageDlg *dialog) {
        shownAfter = clock.elapsed();
        message = dialog->label->text();
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            messageButtons << button->text();
        dialog->reject();
    });
    if (way == "loadFile") {
        clock.start();
        window->loadFile(path);
    } else {
        answerModal<QFileDialog>([&](QFileDialog *dialog) {
            dialog->findChild<QLineEdit *>("fileNameEdit")->setText(path);
            // Started right before the click, so the time the file dialog took to open is not
            // counted.
            clock.start();
            dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Open)->click();
        });
        if (way == "Open")
            window->open();
        else
            inside(window).loadMarksAct()->trigger();
    }

    QCOMPARE(message, QString("Cannot read file %1.\nNot a regular file.").arg(path));
    QCOMPARE(messageButtons, QStringList("OK"));
    QVERIFY2(shownAfter >= 0 && shownAfter < 1000, qPrintable(QString::number(shownAfter)));
    verifyWorkKept();
}

void FilesTest::readableFileAsksBeforeReplacing()
{
    giveWork(true);
    const QString path = folder.filePath("next.png");
    QVERIFY(uprightPicture().save(path));

    answerModal<MessageDlg>([this](MessageDlg *dialog) {
        message = dialog->label->text();
        // The buttons are told apart by their text, so a change of the wording in the prompt has
        // to be made here as well.
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == "Cancel")
                button->click();
        }
    });
    // The file can be read, so the window gets as far as asking; Cancel has to leave everything as
    // giveWork made it.
    window->loadFile(path);
    QCOMPARE(message, QString("The image has been modified.\nDo you want to save your changes?"));
    verifyWorkKept();

    answerModal<MessageDlg>([](MessageDlg *dialog) {
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == "No")
                button->click();
        }
    });
    // The same file again, now with the changes given up: the new picture is in, and neither the
    // history nor the metadata of the old document may come along.
    window->loadFile(path);
    QCOMPARE(documentImage(), uprightPicture());
    QCOMPARE(inside(window).canvas()->undoStack()->count(), 0);
    QVERIFY(inside(window).storedExif().empty());
}

// Yes in the save prompt, and the document saved over the very file being
// opened: what opens is what was saved, not what the file held before.
void FilesTest::openingTheFileSavedInThePrompt()
{
    giveWork(true);
    const QString path = folder.filePath("replaced-in-prompt.png");
    // The file first holds a picture that differs from the document, so the pixels at the end show
    // which of the two was opened.
    QVERIFY(detailedPicture().save(path));

    answerModal<MessageDlg>([](MessageDlg *dialog) {
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == "Yes")
                button->click();
        }
    });
    // Yes leads to Save As here, although the document has a file of its own. The target exists,
    // so the question about replacing is answered too.
    answerSaveDialog(path, "PNG (*.png)", true);
    window->loadFile(path);

    // PNG keeps the pixels exactly, so no tolerance is needed. Both sides are converted because a
    // picture read from a file may have another QImage format than the one in memory.
    QCOMPARE(documentImage().convertToFormat(QImage::Format_RGB32),
             work.image.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(window->windowFilePath(), QFileInfo(path).canonicalFilePath());
    QVERIFY(!window->isWindowModified());
    QCOMPARE(inside(window).canvas()->undoStack()->count(), 0);
}

void FilesTest::writeToMissingFolderFails()
{
    loadPicture(uprightPicture(), "kept.png");
    const QString current = window->windowFilePath();
    window->setWindowModified(true);
    const QString target = folder.filePath("no such folder/picture.png");

    // The answers are registered in the order in which the dialogs come: the file name first, then
    // the error that the save brings up.
    answerSaveDialog(target, "PNG (*.png)");
    answerMessage();
    QVERIFY(!window->saveAs());

    QCOMPARE(message, QString("Cannot write file %1.\nThe folder does not exist.").arg(target));
    // A failed save must neither take over the new name nor clear the modified flag; otherwise the
    // user could close the window believing the work was saved.
    QCOMPARE(window->windowFilePath(), current);
    QVERIFY(window->isWindowModified());
    QVERIFY(!QFile::exists(target));
}

void FilesTest::failedOverwriteKeepsOldFile()
{
    loadPicture(uprightPicture(), "document.png");
    // A folder of its own, so that the listing at the end would show a temporary file left behind
    // by the failed save.
    QTemporaryDir saveFolder;
    // No writer exists for GIF: the old file must survive the failed save.
    const QString target = saveFolder.filePath("old.gif");
    const QByteArray old("GIF89a and the rest of an old picture");
    writeBytes(target, old);

    // The typed name ends in .gif, and that suffix counts rather than the PNG filter, which is why
    // the save is refused.
    answerSaveDialog(target, "PNG (*.png)", true);
    answerMessage();
    QVERIFY(!window->saveAs());

    QCOMPARE(message, QString("Cannot write file %1.\nThis file type cannot be written.").arg(target));
    QCOMPARE(readBytes(target), old);
    QCOMPARE(QDir(saveFolder.path()).entryList(QDir::Files), QStringList("old.gif"));
}

void FilesTest::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<QString>("saving");
    QTest::newRow("Save As JPEG") << "picture";
    QTest::newRow("Save Marks") << "marks";
}

// Onto a nearly full disk, through the very dialogs a user answers: the
// reason shown, the old file whole, nothing else left there, and the work
// as it was, still to be saved.
void FilesTest::fullDiskKeepsOldFile()
{
    QFETCH(QString, saving);
    SmallDisk disk;
    // Mounting a small disk may not be possible on the machine; the test is then skipped with the
    // reason rather than failed.
    if (!disk.mounted())
        QSKIP(qPrintable(disk.whyNot()));
    // A photograph with marks of both kinds all over, whose files are far
    // larger than the room left.
    const QSize size(800, 600);
    const QString photo = folder.filePath("photo.jpg");
    writeNoisePhoto(photo, size);
    window->loadFile(photo);
    ScribbleArea *canvas = inside(window).canvas();
    QVERIFY(canvas->image());
    MarkLayers marks = marksFromPicture(noisePicture(size, 7));
    QVERIFY(marks.importantBounds.isValid() && marks.unimportantBounds.isValid());
    // Goes in as an edit, so that the undo stack is not clean. The failed save must leave it that
    // way, which is checked near the end.
    canvas->pushEdit(new ReplaceMarksCommand(canvas, marks));
    window->setWindowModified(true);
    // Copies taken before the save, to compare the canvas, the file name and the metadata with
    // afterwards.
    const QImage image = *canvas->image();
    const QString current = window->windowFilePath();
    const long exifCount = inside(window).storedExif().count();
    QVERIFY(exifCount > 0);

    const bool picture = saving == "picture";
    const QString target = disk.filePath(picture ? "old.jpg" : "old-marks.png");
    const QByteArray old = picture ? encoded(uprightPicture(), "JPEG")
                                   : encoded(marksPicture(MarkLayers::empty(size)), "PNG");
    writeBytes(target, old);
    const qint64 room = 64 * 1024;
    QVERIFY(disk.fill(room));
    // Listed after the disk has been filled, so whatever fills it is in both lists and a
    // difference is something the save left.
    const QStringList entries = disk.entries();
    // Part of the new file fits: the disk fills while it is written.
    const QByteArray wouldWrite = picture ? encoded(image, "JPEG", 90)
                                          : encoded(marksPicture(marks), "PNG");
    // More than 131072 bytes, twice the 64 KiB of room. The new file cannot fit, with enough
    // margin for the program's file to differ somewhat in size from this one.
    QVERIFY2(wouldWrite.size() > 2 * room, qPrintable(QString::number(wouldWrite.size())));

    // The quality is asked for the picture but not for the marks, which are a PNG, so its answer
    // is registered in one case alone. The order is that of the dialogs: name, quality, message.
    answerSaveDialog(target, picture ? "JPEG (*.jpg *.jpeg)" : "PNG (*.png)", true);
    if (picture)
        answerQuality(90, true);
    answerMessage();
    QVERIFY(picture ? !window->saveAs() : !window->saveMarks());

    QCOMPARE(message, QString("Cannot write file %1.\nThe disk is full.").arg(target));
    // Compared byte for byte: an old file that had been cut short or partly overwritten would
    // differ.
    QCOMPARE(readBytes(target), old);
    QCOMPARE(disk.entries(), entries);
    QCOMPARE(*canvas->image(), image);
    QCOMPARE(*canvas->layer(ScribbleArea::Important), marks.important);
    QCOMPARE(*canvas->layer(ScribbleArea::Unimportant), marks.unimportant);
    QCOMPARE(window->windowFilePath(), current);
    QCOMPARE(inside(window).storedExif().count(), exifCount);
    QVERIFY(window->isWindowModified());
    QVERIFY(!canvas->undoStack()->isClean());
    QVERIFY(!window->statusBar()->currentMessage().endsWith("saved"));
}

void FilesTest::saveOverwritesCurrentFile()
{
    const QString path = folder.filePath("overwritten.jpg");
    writeCameraJpeg(path);
    window->loadFile(path);
    window->setWindowModified(true);

    // No answer is registered, since the document has a file and save writes to it without a
    // dialog.
    QVERIFY(window->save());

    QVERIFY(!window->isWindowModified());
    QCOMPARE(window->statusBar()->currentMessage(), QString("File saved"));
    QVERIFY(isUpright(QImage(path)));
    Exiv2::Image::AutoPtr saved = openMetadata(path);
    QCOMPARE(orientationOf(saved->exifData()), 1L);
    QCOMPARE(valueOf(saved->exifData(), "Exif.Image.Make"), std::string("Ombrel Test Camera"));
    verifyCameraIptcKept(saved->iptcData());
    verifyCameraXmpKept(saved->xmpData());
    // The pattern also matches names that begin with "overwritten" and go on differently, so a
    // temporary or backup file of that kind would show up here.
    QCOMPARE(QDir(folder.path()).entryList({"overwritten*"}, QDir::Files), QStringList("overwritten.jpg"));
}

void FilesTest::filterPreselection_data()
{
    QTest::addColumn<QString>("name"); // empty: pasted, no current file
    QTest::addColumn<QString>("filter");

    QTest::newRow("JPG") << "photo.JPG" << "JPEG (*.jpg *.jpeg)";
    QTest::newRow("jpeg") << "photo.jpeg" << "JPEG (*.jpg *.jpeg)";
    QTest::newRow("bmp") << "photo.bmp" << "BMP (*.bmp)";
    QTest::newRow("png") << "photo.png" << "PNG (*.png)";
    QTest::newRow("tiff") << "photo.tiff" << "TIFF(*.tif *.tiff)";
    // GIF has no filter in the save dialog, so the choice falls on the first one, JPEG.
    QTest::newRow("gif") << "photo.gif" << "JPEG (*.jpg *.jpeg)";
    // A camera's raw file is saved as JPEG unless chosen otherwise.
    QTest::newRow("dng") << "photo.dng" << "JPEG (*.jpg *.jpeg)";
    // The filters from here to JPEG XL exist where an image plug-in can write the type; elsewhere
    // the row is left out, as there would be no such filter to expect.
    if (writable("webp"))
        QTest::newRow("webp") << "photo.webp" << "WebP (*.webp)";
    if (writable("avif"))
        QTest::newRow("avif") << "photo.avif" << "AVIF (*.avif)";
    if (writable("heic")) {
        QTest::newRow("heic") << "photo.heic" << "HEIC (*.heic *.heif)";
        QTest::newRow("HEIF") << "photo.HEIF" << "HEIC (*.heic *.heif)";
    }
    if (writable("jxl"))
        QTest::newRow("jxl") << "photo.jxl" << "JPEG XL (*.jxl)";
    // An empty suffix is part of every filter text, so the last one wins.
    QTest::newRow("no suffix") << "photo" << "TIFF(*.tif *.tiff)";
    QTest::newRow("pasted") << "" << "TIFF(*.tif *.tiff)";
}

void FilesTest::filterPreselection()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    // The rule is checked by itself first, then through the dialog, so a failure tells whether the
    // choice or its use is wrong.
    QCOMPARE(preselectedFilter(QFileInfo(name).suffix()), filter);

    // The dialog offers it: load a file of that name (PNG content, which the
    // reader recognises whatever the suffix) and cancel Save As.
    if (name.isEmpty()) {
        // A pasted picture has no file name, so its suffix is empty, as in the "no suffix" row.
        QGuiApplication::clipboard()->setImage(uprightPicture());
        window->openFromClipboard();
    } else {
        const QString path = folder.filePath(name);
        writeBytes(path, encoded(uprightPicture(), "PNG"));
        window->loadFile(path);
    }
    QVERIFY(inside(window).canvas()->image());
    QString offeredFilter;
    answerModal<QFileDialog>([&offeredFilter](QFileDialog *dialog) {
        offeredFilter = dialog->selectedNameFilter();
        dialog->reject();
    });
    // The dialog was rejected, so saveAs has to report that nothing was saved.
    QVERIFY(!window->saveAs());
    QCOMPARE(offeredFilter, filter);
}

// The four types always, the others as the installed image plug-ins write
// them, each once, after the four.
void FilesTest::saveDialogOffersWritableTypes()
{
    QStringList expected{"JPEG (*.jpg *.jpeg)", "BMP (*.bmp)", "PNG (*.png)", "TIFF(*.tif *.tiff)"};
    // The order counts: the whole lists are compared, so a new type belongs at the same place here
    // as in saveFilters.
    const QList<QPair<const char *, QString>> added{{"webp", "WebP (*.webp)"},
                                                    {"avif", "AVIF (*.avif)"},
                                                    {"heic", "HEIC (*.heic *.heif)"},
                                                    {"jxl", "JPEG XL (*.jxl)"}};
    for (const auto &type : added) {
        if (writable(type.first))
            expected << type.second;
    }
    QCOMPARE(saveFilters(), expected);

    loadPicture(uprightPicture(), "offered.png");
    QStringList offered;
    answerModal<QFileDialog>([&offered](QFileDialog *dialog) {
        offered = dialog->nameFilters();
        dialog->reject();
    });
    // The dialog is cancelled, so the check is about what it offers and no file is written.
    QVERIFY(!window->saveAs());
    QCOMPARE(offered, expected);
}

void FilesTest::nameWithoutSuffixGetsFilterSuffix_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("format");

    QTest::newRow("JPEG") << "JPEG (*.jpg *.jpeg)" << "photo.jpg" << QByteArray("jpeg");
    QTest::newRow("BMP") << "BMP (*.bmp)" << "photo.bmp" << QByteArray("bmp");
    QTest::newRow("PNG") << "PNG (*.png)" << "photo.png" << QByteArray("png");
    // The suffix added is the first in the filter's pattern: .tif and not .tiff here, .jpg for
    // JPEG and .heic for HEIC.
    QTest::newRow("TIFF") << "TIFF(*.tif *.tiff)" << "photo.tif" << QByteArray("tiff");
    QTest::newRow("WebP") << "WebP (*.webp)" << "photo.webp" << QByteArray("webp");
    QTest::newRow("AVIF") << "AVIF (*.avif)" << "photo.avif" << QByteArray("avif");
    QTest::newRow("HEIC") << "HEIC (*.heic *.heif)" << "photo.heic" << QByteArray("heif");
    QTest::newRow("JPEG XL") << "JPEG XL (*.jxl)" << "photo.jxl" << QByteArray("jxl");
}

void FilesTest::nameWithoutSuffixGetsFilterSuffix()
{
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, format);
    if (!saveFilters().contains(filter))
        QSKIP("No image writer for this format is installed");
    loadPicture(uprightPicture(), "source.png");
    QTemporaryDir saveFolder;

    answerSaveDialog(saveFolder.filePath("photo"), filter);
    // The quality dialog comes for lossy types alone; the name with the suffix the program should
    // add tells whether to expect it.
    if (asksQuality(written))
        answerQuality(90, true);
    answerMessage();
    QVERIFY(window->saveAs());
    QCOMPARE(message, QString());

    const QString path = saveFolder.filePath(written);
    // One file, under the completed name: a file called plain "photo" beside it or in its place
    // would fail here.
    QCOMPARE(QDir(saveFolder.path()).entryList(QDir::Files), QStringList(written));
    QCOMPARE(QImageReader(path).format(), format);
    QCOMPARE(window->windowFilePath(), QFileInfo(path).canonicalFilePath());
}

void FilesTest::suffixDecidesFormatAndQuestion_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    // True for jpeg, webp, avif, heif and jxl, false for png, tiff and bmp. The filters alternate
    // between the two kinds, so the answer cannot come from the filter.
    QTest::addColumn<bool>("asked");

    QTest::newRow("JPEG filter, .jpeg") << "JPEG (*.jpg *.jpeg)" << "photo.jpeg" << QByteArray("jpeg") << true;
    QTest::newRow("JPEG filter, .png") << "JPEG (*.jpg *.jpeg)" << "photo.png" << QByteArray("png") << false;
    QTest::newRow("PNG filter, .webp") << "PNG (*.png)" << "photo.webp" << QByteArray("webp") << true;
    QTest::newRow("BMP filter, .tif") << "BMP (*.bmp)" << "photo.tif" << QByteArray("tiff") << false;
    QTest::newRow("TIFF filter, .JPG") << "TIFF(*.tif *.tiff)" << "photo.JPG" << QByteArray("jpeg") << true;
    QTest::newRow("TIFF filter, .avif") << "TIFF(*.tif *.tiff)" << "photo.avif" << QByteArray("avif") << true;
    QTest::newRow("WebP filter, .bmp") << "WebP (*.webp)" << "photo.bmp" << QByteArray("bmp") << false;
    QTest::newRow("AVIF filter, .png") << "AVIF (*.avif)" << "photo.png" << QByteArray("png") << false;
    QTest::newRow("HEIC filter, .heif") << "HEIC (*.heic *.heif)" << "photo.heif" << QByteArray("heif") << true;
    QTest::newRow("HEIC filter, .jxl") << "HEIC (*.heic *.heif)" << "photo.jxl" << QByteArray("jxl") << true;
    QTest::newRow("JPEG XL filter, .tiff") << "JPEG XL (*.jxl)" << "photo.tiff" << QByteArray("tiff") << false;
    QTest::newRow("JPEG XL filter, .jpg") << "JPEG XL (*.jxl)" << "photo.jpg" << QByteArray("jpeg") << true;
}

// Whatever type the dialog shows, the typed suffix decides the format
// written, and the format whether the quality is asked: for every lossy
// format, for no lossless one.
void FilesTest::suffixDecidesFormatAndQuestion()
{
    QFETCH(QString, filter);
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(bool, asked);
    // Lower case, because the name may be written as photo.JPG while the writer is looked up as
    // "jpg".
    const QByteArray writer = QFileInfo(name).suffix().toLower().toLatin1();
    // Two things are needed: the filter has to be in the dialog, and the typed suffix, which may
    // be of another type, needs a writer.
    if (!saveFilters().contains(filter) || !writable(writer))
        QSKIP("No image writer for this format is installed");
    loadPicture(detailedPicture(), "detailed.png");
    // Neither the fresh dialog's 80 nor the 45 answered below, so the value used for saving can be
    // recognised.
    inside(window).qualityDlg()->qualityBox->slider->setValue(33);
    const int defaultQuality = inside(window).defaultQuality();
    QTemporaryDir saveFolder;
    const QString target = saveFolder.filePath(name);

    answerSaveDialog(target, filter);
    QPointer<QualityDlg> ownDialog(inside(window).qualityDlg());
    bool questioned = false;
    // Registered in every row, also where no question is expected: questioned stays false unless
    // the window's own dialog comes up, and that is what the comparison with asked tests.
    answerModal<QualityDlg>([ownDialog, &questioned](QualityDlg *dialog) {
        if (dialog == ownDialog) {
            questioned = true;
            dialog->qualityBox->spinBox->setValue(45);
            dialog->accept();
        }
    });
    answerMessage();
    QVERIFY(window->saveAs());

    QCOMPARE(message, QString());
    QCOMPARE(questioned, asked);
    QCOMPARE(QDir(saveFolder.path()).entryList(QDir::Files), QStringList(name));
    QCOMPARE(QImageReader(target).format(), format);
    // An accepted quality becomes the new default; without the question the default stays as it
    // was.
    QCOMPARE(inside(window).defaultQuality(), asked ? 45 : defaultQuality);
    // The pixels of that format at the quality asked; lossless formats keep them whatever it is.
    const QImage expected = QImage::fromData(encoded(detailedPicture(), writer.constData(), asked ? 45 : 33));
    QCOMPARE(QImage(target).convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(window->windowFilePath(), QFileInfo(target).canonicalFilePath());
}

void FilesTest::jpegFilterAsksQuality()
{
    loadPicture(detailedPicture(), "detailed.png");
    const QString target = folder.filePath("asked.jpg");
    const int defaultQuality = inside(window).defaultQuality();

    answerSaveDialog(target, "JPEG (*.jpg *.jpeg)");
    answerQuality(55, false);
    // Cancelling the quality cancels the whole save: no file, and the default untouched.
    QVERIFY(!window->saveAs());
    QVERIFY(!QFile::exists(target));
    QCOMPARE(inside(window).defaultQuality(), defaultQuality);
    // The dialog keeps the moved value for the next time.
    QCOMPARE(inside(window).qualityDlg()->qualityBox->slider->value(), 55);

    answerSaveDialog(target, "JPEG (*.jpg *.jpeg)");
    answerQuality(40, true);
    QVERIFY(window->saveAs());
    QCOMPARE(inside(window).defaultQuality(), 40);
    QCOMPARE(QImage(target), asJpeg(detailedPicture(), 40));
    // Makes sure that 40 and 55 give different pixels; if they did not, the comparison above would
    // prove nothing.
    QVERIFY(QImage(target) != asJpeg(detailedPicture(), 55));
}

// The suffix decides the format, and so the question: a name ending in .jpg
// under the PNG filter is a JPEG at the quality asked.
void FilesTest::pngFilterWithJpgNameAsksQuality()
{
    loadPicture(detailedPicture(), "detailed.png");
    // Moved away from 45 beforehand, so the saved pixels show that the answer was used and not the
    // value already in the dialog.
    inside(window).qualityDlg()->qualityBox->slider->setValue(33);
    const QString target = folder.filePath("named.jpg");

    answerSaveDialog(target, "PNG (*.png)");
    answerQuality(45, true);
    QVERIFY(window->saveAs());

    QCOMPARE(QImageReader(target).format(), QByteArray("jpeg"));
    QCOMPARE(QImage(target), asJpeg(detailedPicture(), 45));
    QCOMPARE(inside(window).defaultQuality(), 45);
}

void FilesTest::keywordsAndRatingKeptAfterResize_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("filter");
    QTest::newRow("JPEG") << "jpg" << "JPEG (*.jpg *.jpeg)";
    QTest::newRow("PNG") << "png" << "PNG (*.png)";
    QTest::newRow("TIFF") << "tif" << "TIFF(*.tif *.tiff)";
    QTest::newRow("WebP") << "webp" << "WebP (*.webp)";
}

// A photo with IPTC keywords and an XMP rating, carved narrower and saved
// through the dialogs: both are in the new file, which says its new size.
void FilesTest::keywordsAndRatingKeptAfterResize()
{
    QFETCH(QString, suffix);
    QFETCH(QString, filter);
    if (!saveFilters().contains(filter))
        QSKIP("No image writer for this format is installed");
    const QString path = folder.filePath("keywords.jpg");
    writeCameraJpeg(path);
    window->loadFile(path);
    QVERIFY(inside(window).canvas()->image());
    // Makes the picture 90 x 80, the size that the file, and the EXIF entries for its dimensions,
    // have to show after saving.
    resizeWithDialog(window, QSize(90, 80));

    const QString target = folder.filePath("keywords-carved." + suffix);
    answerSaveDialog(target, filter);
    if (asksQuality(target))
        answerQuality(90, true);
    QVERIFY(window->saveAs());

    QCOMPARE(QImage(target).size(), QSize(90, 80));
    Exiv2::Image::AutoPtr saved = openMetadata(target);
    const Exiv2::ExifData &exif = saved->exifData();
    QCOMPARE(valueOf(exif, "Exif.Image.Make"), std::string("Ombrel Test Camera"));
    // Written anew on saving: the camera's old numbers would no longer fit the picture.
    QCOMPARE(valueOf(exif, "Exif.Photo.PixelXDimension"), std::string("90"));
    QCOMPARE(valueOf(exif, "Exif.Photo.PixelYDimension"), std::string("80"));
    QCOMPARE(orientationOf(exif), 1L);
    verifyCameraXmpKept(saved->xmpData());
    // A WebP file has a place for EXIF and XMP but none for IPTC, so the keywords are looked for
    // in the XMP subject; the other formats are checked for the IPTC entries themselves.
    if (suffix == "webp")
        QCOMPARE(xmpValue(saved->xmpData(), "Xmp.dc.subject"), QString("source, holiday"));
    else
        verifyCameraIptcKept(saved->iptcData());
}

void FilesTest::savedWithoutMetadataSaysSo_data()
{
    QTest::addColumn<bool>("camera"); // false: a pasted picture, without metadata
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("lost");

    QTest::newRow("camera photo as JPEG") << true << "jpg" << false;
    QTest::newRow("camera photo as WebP") << true << "webp" << false;
    QTest::newRow("camera photo as BMP") << true << "bmp" << true;
    QTest::newRow("camera photo as HEIC") << true << "heic" << true;
    QTest::newRow("camera photo as JPEG XL") << true << "jxl" << true;
    // BMP has no place for metadata either, but a pasted picture has none to lose, so the plain
    // message is expected.
    QTest::newRow("pasted picture as BMP") << false << "bmp" << false;
}

// A file type without a place for metadata is saved all the same, and the
// status bar says what it lost.
void FilesTest::savedWithoutMetadataSaysSo()
{
    QFETCH(bool, camera);
    QFETCH(QString, suffix);
    QFETCH(bool, lost);
    if (!writable(suffix))
        QSKIP("No image writer for this format is installed");
    if (camera) {
        const QString photo = folder.filePath("camera.jpg");
        writeCameraJpeg(photo);
        window->loadFile(photo);
    } else {
        QGuiApplication::clipboard()->setImage(uprightPicture());
        window->openFromClipboard();
    }
    QVERIFY(inside(window).canvas()->image());

    const QString target = folder.filePath("saved." + suffix);
    // Losing the metadata does not make the save fail: it returns true, and the flag checked at
    // the end is cleared.
    QVERIFY(inside(window).saveFile(target, 90));

    QVERIFY(isUpright(QImage(target)));
    QCOMPARE(window->statusBar()->currentMessage(),
             lost ? QString("File saved without its metadata: this file type has no place for them.")
                  : QString("File saved"));
    QVERIFY(!window->isWindowModified());
}

void FilesTest::saveWithoutFileActsAsSaveAs()
{
    QGuiApplication::clipboard()->setImage(uprightPicture());
    window->openFromClipboard();
    // The premise: with no file name, save has nowhere to write and has to ask for one.
    QVERIFY(window->windowFilePath().isEmpty());
    const QString target = folder.filePath("from-paste.png");

    answerSaveDialog(target, "PNG (*.png)");
    answerMessage();
    // Called through save, not saveAs, yet the file dialog answered above has to come up, and the
    // window then takes over the new name.
    QVERIFY(window->save());
    QCOMPARE(message, QString());

    QVERIFY(isUpright(QImage(target)));
    QCOMPARE(window->windowFilePath(), QFileInfo(target).canonicalFilePath());
}

void FilesTest::copyPutsDocumentPixels()
{
    loadPicture(uprightPicture(), "copied.png");
    // Marks live in their own layer and never reach the clipboard.
    inside(window).canvas()->layer(ScribbleArea::Important)->fill(ScribbleArea::importantColor);
    // Emptied, so that the picture read back can have come from nowhere but the copy.
    QGuiApplication::clipboard()->clear();

    window->copyToClipboard();

    const QImage copied = QGuiApplication::clipboard()->image(QClipboard::Clipboard);
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), uprightPicture());
}

void FilesTest::pasteWithoutImageKeepsDocument()
{
    giveWork(true);
    // The clipboard is not empty but holds text, so it is the missing image that is refused.
    QGuiApplication::clipboard()->setText("words, not pixels");

    // The document is modified, so this would also catch a save prompt; the text compared below
    // shows that the missing image was reported instead.
    answerMessage();
    window->openFromClipboard();

    QCOMPARE(message, QString("Cannot read image from clipboard."));
    QCOMPARE(messageButtons, QStringList("OK"));
    verifyWorkKept();
}

void FilesTest::pasteInstallsImage()
{
    const QString camera = folder.filePath("before-paste.jpg");
    writeCameraJpeg(camera);
    // A photo with a file name and metadata comes first, so that there is something the paste has
    // to drop.
    window->loadFile(camera);
    QVERIFY(!inside(window).storedExif().empty());
    QGuiApplication::clipboard()->setImage(detailedPicture());

    window->openFromClipboard();

    QCOMPARE(documentImage().convertToFormat(QImage::Format_RGB32), detailedPicture());
    QVERIFY(window->windowFilePath().isEmpty());
    QVERIFY(inside(window).storedExif().empty());
    // A freshly pasted picture counts as unmodified, although it has not been saved anywhere.
    QVERIFY(!window->isWindowModified());
    QCOMPARE(window->statusBar()->currentMessage(), QString("File loaded"));
}

MORPHANE_TEST_MAIN(FilesTest)
#include "tst_files.moc"
