#include "marksfile.h"

#include "imagefile.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A mask painted in another program has soft edges, greys and colours of
// its own. A pixel is marked only where it is at least half opaque and one
// of red and green exceeds both other channels by a quarter of the range
// (64): green gives an important mark, red an unimportant one; transparent,
// grey, dark, yellow or blue pixels give none.
constexpr int minimumAlpha = 128;
constexpr int dominance = 64;

QRgb dominantMark(QRgb pixel)
{
    if (qAlpha(pixel) < minimumAlpha)
        return 0;
    const int red = qRed(pixel), green = qGreen(pixel), blue = qBlue(pixel);
    if (green - qMax(red, blue) >= dominance)
        return MarkLayers::importantColor;
    if (red - qMax(green, blue) >= dominance)
        return MarkLayers::unimportantColor;
    return 0;
}

// The picture at path as ARGB32, if it has the given size.
MarksFileStatus readPicture(const QString &path, const QSize &size, QImage &picture)
{
    ImageFileStatus status = ImageFileStatus::Unreadable;
    const QImage read = readImageFile(path, &status);
    if (status == ImageFileStatus::NotRegular)
        return MarksFileStatus::NotRegular;
    if (read.isNull())
        return MarksFileStatus::Unreadable;
    if (read.size() != size)
        return MarksFileStatus::WrongSize;
    picture = read.convertToFormat(QImage::Format_ARGB32);
    return picture.isNull() ? MarksFileStatus::Unreadable : MarksFileStatus::Read;
}

} // namespace

QString marksFileName(const QString &imagePath)
{
    const QFileInfo image(imagePath);
    return image.dir().filePath(image.completeBaseName() + QStringLiteral("-marks.png"));
}

bool writeMarksFile(const QString &path, const MarkLayers &marks, QString &reason)
{
    const QImage picture = marksPicture(marks);
    return !picture.isNull() && writeImageFile(picture, path, QByteArray("png"), -1, reason);
}

MarksFileStatus readMarksFile(const QString &path, const QSize &size, MarkLayers &marks)
{
    QImage picture;
    const MarksFileStatus status = readPicture(path, size, picture);
    if (status != MarksFileStatus::Read)
        return status;
    MarkLayers read = marksFromPicture(picture);
    if (read.important.isNull())
        return MarksFileStatus::Unreadable;
    marks = read;
    return status;
}

MarksFileStatus readGreyMask(const QString &path, const QSize &size, QRgb colour, QImage &layer)
{
    QImage mask;
    const MarksFileStatus status = readPicture(path, size, mask);
    if (status != MarksFileStatus::Read)
        return status;
    for (int y = 0; y < mask.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(mask.scanLine(y));
        for (int x = 0; x < mask.width(); ++x)
            line[x] = qGray(qPremultiply(line[x])) >= 128 ? colour : 0;
    }
    layer = mask;
    return status;
}

QImage marksPicture(const MarkLayers &marks)
{
    // Important marks win, as on the canvas.
    QImage picture = marks.unimportant.copy();
    if (picture.isNull())
        return picture;
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb *important = reinterpret_cast<const QRgb *>(marks.important.constScanLine(y));
        QRgb *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (important[x] == MarkLayers::importantColor)
                line[x] = MarkLayers::importantColor;
            else if (line[x] != MarkLayers::unimportantColor)
                line[x] = 0;
        }
    }
    return picture;
}

MarkLayers marksFromPicture(const QImage &picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    MarkLayers marks = MarkLayers::empty(argb.size());
    if (argb.isNull() || marks.important.isNull() || marks.unimportant.isNull())
        return MarkLayers();
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        QRgb *important = reinterpret_cast<QRgb *>(marks.important.scanLine(y));
        QRgb *unimportant = reinterpret_cast<QRgb *>(marks.unimportant.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb mark = dominantMark(line[x]);
            if (mark == MarkLayers::importantColor)
                important[x] = mark;
            else if (mark)
                unimportant[x] = mark;
        }
    }
    marks.settle();
    return marks;
}
