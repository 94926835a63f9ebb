/*
 * Keeps an image and its two mark layers in a folder and reads them back. write() stores the image
 * and marks in numbered files and then replaces the state file that names them; read() starts from
 * the state file and follows those names. Because the state comes last, it is the one switch from
 * the old set of files to the new. An object remembers the image it last stored, so that only the
 * marks are written again while the image key stays the same.
 */
#include "recoveryfolder.h"

#include "historyfolder.h"
#include "rawimage.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSaveFile>

namespace {

const char stateFileName[] = "state";
const quint32 stateMagic = 0x4d524543; // "MREC"
const quint32 stateVersion = 1;

std::function<void()> beforeStateHook;

bool saveWhole(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and renames it in commit(), so a failure leaves
    // whatever stood at path before.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && HistoryFolder::writeChecked(&file, bytes)
           && file.commit();
}

QByteArray pngPiece(const QImage &layer, const QRect &bounds)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // For an empty layer bounds is null and copy() takes the whole layer; layerWithPiece returns
    // before it would open that file.
    layer.copy(bounds).save(&buffer, "PNG");
    return bytes;
}

// An empty layer of size with the piece at bounds; a null image when the
// piece cannot be read or does not fit.
QImage layerWithPiece(const QString &path, const QSize &size, const QRect &bounds)
{
    QImage layer(size, QImage::Format_ARGB32);
    layer.fill(0);
    if (!bounds.isValid())
        return layer;
    QImage piece;
    if (!piece.load(path, "PNG") || piece.size() != bounds.size() || !layer.rect().contains(bounds))
        return QImage();
    QPainter painter(&layer);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(bounds.topLeft(), piece.convertToFormat(QImage::Format_ARGB32));
    return layer;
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
    // Counts failed writes too, so a retry does not reuse the names of the attempt before.
    ++serial;

    QString newImageFile;
    if (!state.image.isNull()) {
        // With the image stored by write 3 and an unchanged key, write 5 names image-3 again
        // beside important-5.png and unimportant-5.png.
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
    if (!saveWhole(dir.filePath(importantFile), pngPiece(marks.important, marks.importantBounds))
        || !saveWhole(dir.filePath(unimportantFile), pngPiece(marks.unimportant, marks.unimportantBounds)))
        return false;

    // Here the new files are complete while the state file still names the old ones.
    if (beforeStateHook)
        beforeStateHook();

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // read() takes the fields in this same order; a change to them needs a new stateVersion.
    out << stateMagic << stateVersion << state.sourcePath << state.modified << newImageFile
        << marks.size() << importantFile << marks.importantBounds << unimportantFile
        << marks.unimportantBounds;
    if (!saveWhole(dir.filePath(stateFileName), bytes))
        return false;

    // Remembered only once the state is in place: after a failure the next write stores a new
    // image again.
    imageFile = newImageFile;
    imageKey = state.imageKey;
    const QStringList kept = {stateFileName, imageFile, importantFile, unimportantFile};
    for (const QString &name : dir.entryList(QDir::Files)) {
        // The old files go last, when no state names them. A file that could not be removed does
        // not fail the write; the next one lists it again.
        if (!kept.contains(name) && DeletionGuard::isOwnFileName(name))
            guard.removeFile(folder, name);
    }
    return true;
}

DeletionGuard::Result RecoveryFolder::clear()
{
    // The image file goes with the folder, so a later write with a non-zero key must store it
    // anew.
    imageFile.clear();
    imageKey = 0;
    return guard.removeFolder(folder);
}

std::optional<RecoveryState> RecoveryFolder::read(const QString &path)
{
    const QDir dir(path);
    QFile stateFile(dir.filePath(stateFileName));
    if (!stateFile.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream in(&stateFile);
    quint32 magic = 0, version = 0;
    RecoveryState state;
    QString imageName, importantName, unimportantName;
    QSize size;
    in >> magic >> version;
    if (magic != stateMagic || version != stateVersion)
        return std::nullopt;
    in >> state.sourcePath >> state.modified >> imageName >> size >> importantName
        >> state.marks.importantBounds >> unimportantName >> state.marks.unimportantBounds;
    // One check covers all the reads above, since a QDataStream keeps its first error.
    if (in.status() != QDataStream::Ok || size.isEmpty())
        return std::nullopt;

    if (!imageName.isEmpty()) {
        QFile imageFile(dir.filePath(imageName));
        std::unique_ptr<QImage> image(imageFile.open(QIODevice::ReadOnly) ? readRawImage(&imageFile) : nullptr);
        if (!image || image->size() != size)
            return std::nullopt;
        state.image = *image;
    }
    state.marks.important = layerWithPiece(dir.filePath(importantName), size, state.marks.importantBounds);
    state.marks.unimportant = layerWithPiece(dir.filePath(unimportantName), size,
                                             state.marks.unimportantBounds);
    // A null layer means an unreadable or misfitting piece; an empty layer is blank but not null.
    if (state.marks.important.isNull() || state.marks.unimportant.isNull())
        return std::nullopt;
    return state;
}

void RecoveryFolder::setBeforeStateHook(const std::function<void()> &hook)
{
    beforeStateHook = hook;
}
