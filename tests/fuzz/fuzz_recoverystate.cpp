// The recovery state file and the reading of the folder around it: the
// input is the state file of a folder whose image and mark pieces are whole,
// so that an input naming them reaches every piece's reading.

#include "fuzzsupport.h"

#include "rawimage.h"
#include "deletionguard.h"
#include "recoveryfolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

namespace {

QString recovery;

void writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(QDir(recovery).filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The folder a document of 40 x 30 pixels leaves, written by the program;
// its state file is the seed of the corpus.
void writeFolder()
{
    RecoveryState state;
    state.sourcePath = QDir(FuzzSupport::folder()).filePath("photo.png");
    state.modified = true;
    state.image = QImage(40, 30, QImage::Format_RGB32);
    state.image.fill(0xff336699);
    state.imageKey = state.image.cacheKey();
    state.marks = MarkLayers::empty(state.image.size());
    state.marks.important.setPixel(3, 4, MarkLayers::importantColor);
    state.marks.unimportant.setPixel(20, 10, MarkLayers::unimportantColor);
    state.marks.settle();
    RecoveryFolder(recovery, DeletionGuard(FuzzSupport::folder())).write(state);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::start(argc, argv);
    recovery = QDir(FuzzSupport::folder()).filePath("recovery");
    writeFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    writeFile(QStringLiteral("state"), FuzzSupport::bytes(data, size));
    const RecoveryReading reading = RecoveryFolder::read(recovery);
    if (reading.status != RecoveryReading::Read)
        return 0;
    if (!reading.image.isNull() && reading.image.size() != reading.size)
        __builtin_trap();
    // The marks are built for an image of the state's size only. Without a
    // kept image the caller brings one; so does this target, when the size
    // is small enough to fuzz many inputs a second.
    const bool sizeAtHand = !reading.image.isNull() || qint64(reading.size.width()) * reading.size.height() <= 1 << 20;
    if (sizeAtHand) {
        const std::optional<MarkLayers> marks = reading.marksFor(reading.size);
        if (!marks || marks->size() != reading.size)
            __builtin_trap();
    }
    if (reading.marksFor(QSize(reading.size.width() + 1, 1)))
        __builtin_trap();
    return 0;
}
