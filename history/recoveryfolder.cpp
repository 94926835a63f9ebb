/*
 * Writes the recoverable state of a document into a folder and reads it back. A write puts the
 * data files down under names with a fresh number, then replaces the state file that names them,
 * and then removes the leftovers. Reading goes the other way: it starts from the state file,
 * checks the names, size and bounds in it, and follows them to the image and the marks. A part
 * that cannot be read is reported as lost and does not spoil the others.
 */
#include "recoveryfolder.h"

#include "historyfolder.h"
#include "imagelimits.h"
#include "rawimage.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSaveFile>

#include <memory>

namespace {

const char stateFileName[] = "state";
const quint32 stateMagic = 0x4d524543; // "MREC"
// Reading refuses any other number, so a change to the fields of the state needs a new one.
const quint32 stateVersion = 1;

std::function<void()> beforeStateHook;

bool saveWhole(const QString &path, const QByteArray &bytes)
{
    // The bytes go to a temporary file that commit renames to path. When a step fails, the
    // destructor drops it and a file already at path stays as it was.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && HistoryFolder::writeChecked(&file, bytes)
           && file.commit();
}

QByteArray pngPiece(const QImage &layer, const QRect &bounds)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    layer.copy(bounds).save(&buffer, "PNG");
    return bytes;
}

// A state is a few hundred bytes; anything near this is not one.
const qint64 maxStateBytes = 1 << 20;

// The state names its files; a name that leads out of the folder is not
// one it wrote.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// Bounds inside an image of size, compared side by side: a forged rectangle
// may span more than an int holds.
bool fitsInside(const QRect &bounds, const QSize &size)
{
    // The right and bottom of a QRect are its last column and row: in an image 100 wide, a right
    // of 99 fits and 100 does not.
    return bounds.left() >= 0 && bounds.top() >= 0 && bounds.left() <= bounds.right()
           && bounds.top() <= bounds.bottom() && bounds.right() < size.width()
           && bounds.bottom() < size.height();
}

// The piece of marks at path, if it is a whole PNG of the size bounds span.
// Its size is read from the header before any pixel is decoded.
QImage readPiece(const QString &path, const QRect &bounds)
{
    QImageReader reader(path, "PNG");
    // A missing or unreadable file gives an invalid size, which never equals that of bounds: the
    // caller has made sure they span at least one pixel.
    if (reader.size() != bounds.size())
        return QImage();
    QImage piece;
    if (!reader.read(&piece) || piece.size() != bounds.size())
        return QImage();
    return piece.convertToFormat(QImage::Format_ARGB32);
}

// Reads one layer's piece into reading; a layer whose bounds are not inside
// the image, or whose piece cannot be read, is lost.
void readLayer(const QDir &dir, const QString &name, const QRect &bounds, bool important,
               RecoveryReading *reading)
{
    // Invalid bounds stand for a layer without marks.
    if (!bounds.isValid())
        return;
    QImage piece;
    if (fitsInside(bounds, reading->size))
        piece = readPiece(dir.filePath(name), bounds);
    // The piece is null both when the bounds did not fit and when the file could not be read.
    if (piece.isNull())
        (important ? reading->importantLost : reading->unimportantLost) = true;
    else
        reading->setPiece(important, piece, bounds);
}

QImage readKeptImage(const QString &path, const QSize &size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    // Passing size makes readRawImage refuse an image of another size before it allocates the
    // pixels.
    const std::unique_ptr<QImage> image(readRawImage(&file, size));
    return image ? *image : QImage();
}

} // namespace

RecoveryFolder::RecoveryFolder(const QString &path, const DeletionGuard &guard)
    : folder(path)
    , guard(guard)
{
}

bool RecoveryFolder::write(const RecoveryState &state)
{
    if (!guard.checkFolder(folder).isDone())
        return false;
    const QDir dir(folder);
    if (!dir.exists() && guard.makeFolder(folder) != 0)
        return false;
    // Counted up even when the write then fails, so that no file the current state names is
    // written over: with important-3.png in force, the next attempts write important-4.png and
    // important-5.png.
    ++serial;

    QString newImageFile;
    if (!state.image.isNull()) {
        // An image whose key is unchanged keeps the file it has: first kept by write 2, it is
        // still image-2 in write 5, and only marks and state are written anew.
        newImageFile = state.imageKey == imageKey ? imageFile : QStringLiteral("image-%1").arg(serial);
        if (newImageFile != imageFile) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (!writeRawImage(state.image, &buffer) || !saveWhole(dir.filePath(newImageFile), bytes))
                return false;
        }
    }
    const QString importantFile = QStringLiteral("important-%1.png").arg(serial);
    const QString unimportantFile = QStringLiteral("unimportant-%1.png").arg(serial);
    const MarkLayers &marks = state.marks;
    // Both files are written even when a layer has no marks, because read demands a name for each.
    if (!saveWhole(dir.filePath(importantFile), pngPiece(marks.important, marks.importantBounds))
        || !saveWhole(dir.filePath(unimportantFile), pngPiece(marks.unimportant, marks.unimportantBounds)))
        return false;

    // A process that ends here leaves the earlier state file, and the files it names are all still
    // there.
    if (beforeStateHook)
        beforeStateHook();

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The order and types must match those in read. The size comes from the marks, as the image
    // may be null.
    out << stateMagic << stateVersion << state.sourcePath << state.modified << newImageFile
        << marks.size() << importantFile << marks.importantBounds << unimportantFile
        << marks.unimportantBounds;
    if (!saveWhole(dir.filePath(stateFileName), bytes))
        return false;

    // Remembered only now, so that after a failed write the next one still compares with the image
    // the state on disk names.
    imageFile = newImageFile;
    imageKey = state.imageKey;
    const QStringList kept = {stateFileName, imageFile, importantFile, unimportantFile};
    for (const QString &name : dir.entryList(QDir::Files)) {
        // Goes through the whole folder, so leftovers of failed writes are removed too. A file
        // that cannot be removed does not fail the write; the next one tries again.
        if (!kept.contains(name) && DeletionGuard::isOwnFileName(name))
            guard.removeFile(folder, name);
    }
    return true;
}

DeletionGuard::Result RecoveryFolder::clear()
{
    // Forgotten whether or not the removal succeeds, so that a later state with a key other than 0
    // writes its image again instead of naming a file that may be gone.
    imageFile.clear();
    imageKey = 0;
    return guard.removeFolder(folder);
}

RecoveryReading RecoveryFolder::read(const QString &path)
{
    const QDir dir(path);
    RecoveryReading reading;
    QFile stateFile(dir.filePath(stateFileName));
    if (!stateFile.exists())
        return reading;
    // Set in advance: each early return below reports damage until all the fields have passed.
    reading.status = RecoveryReading::Damaged;
    if (!stateFile.open(QIODevice::ReadOnly) || stateFile.size() > maxStateBytes)
        return reading;
    const QByteArray bytes = stateFile.read(maxStateBytes);
    QDataStream in(bytes);
    quint32 magic = 0, version = 0;
    in >> magic >> version;
    if (magic != stateMagic || version != stateVersion)
        return reading;
    QString imageName, importantName, unimportantName;
    QRect importantBounds, unimportantBounds;
    in >> reading.sourcePath >> reading.modified >> imageName >> reading.size >> importantName
        >> importantBounds >> unimportantName >> unimportantBounds;
    // The stream status catches a file that ends too early. An empty image name is allowed and
    // means that the source file holds the image. The fields may be filled even when the reading
    // is returned as damaged, so callers must look at the status first.
    if (in.status() != QDataStream::Ok || !isAllowedImageSize(reading.size)
        || (!imageName.isEmpty() && !isPlainName(imageName)) || !isPlainName(importantName)
        || !isPlainName(unimportantName))
        return reading;
    reading.status = RecoveryReading::Read;

    if (!imageName.isEmpty()) {
        reading.image = readKeptImage(dir.filePath(imageName), reading.size);
        reading.imageLost = reading.image.isNull();
    }
    // The layers come after the size check, since their bounds are tested against reading.size. A
    // lost layer leaves the status at Read.
    readLayer(dir, importantName, importantBounds, true, &reading);
    readLayer(dir, unimportantName, unimportantBounds, false, &reading);
    return reading;
}

void RecoveryFolder::setBeforeStateHook(const std::function<void()> &hook)
{
    // An empty function switches the hook off again, as write tests it before the call.
    beforeStateHook = hook;
}
