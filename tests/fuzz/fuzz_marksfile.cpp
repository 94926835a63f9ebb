// The marks file reader: any file given as marks, or as a grey mask, is
// refused or gives marks that keep the encoding (each pixel unmarked or its
// layer's colour, important over unimportant, bounds around the marks).

#include "fuzzsupport.h"

#include "marksfile.h"

#include <QImageReader>

namespace {

// The input is read for the size its header claims (the only one that can
// give marks) and for another, when it is small enough to fuzz many inputs a
// second.
constexpr qint64 largestFuzzedPixels = 4096 * 4096;

void checkEncoding(const MarkLayers &marks, const QSize &size)
{
    if (marks.important.size() != size || marks.unimportant.size() != size)
        __builtin_trap();
    MarkLayers settled = marks;
    settled.settle();
    if (settled.importantBounds != marks.importantBounds || settled.unimportantBounds != marks.unimportantBounds)
        __builtin_trap();
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb important = marks.important.pixel(x, y);
            const QRgb unimportant = marks.unimportant.pixel(x, y);
            if ((important && important != MarkLayers::importantColor)
                || (unimportant && unimportant != MarkLayers::unimportantColor) || (important && unimportant))
                __builtin_trap();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzSupport::writeInput("marks.png", data, size);
    const QSize claimed = QImageReader(path).size();
    const bool fuzzable = claimed.isValid() && qint64(claimed.width()) * claimed.height() <= largestFuzzedPixels;

    if (!fuzzable)
        return 0;
    MarkLayers marks;
    const QSize other(claimed.width() + 1, claimed.height());
    if (readMarksFile(path, other, marks) != MarksFileStatus::WrongSize
        && readMarksFile(path, other, marks) != MarksFileStatus::Unreadable)
        __builtin_trap();
    if (readMarksFile(path, claimed, marks) == MarksFileStatus::Read)
        checkEncoding(marks, claimed);
    QImage layer;
    if (readGreyMask(path, claimed, MarkLayers::importantColor, layer) == MarksFileStatus::Read
        && layer.size() != claimed)
        __builtin_trap();
    return 0;
}
