#ifndef RECOVERYFIXTURES_H
#define RECOVERYFIXTURES_H

// Recovery folders as a process leaves them, whole, damaged or forged, for
// the tests of their reading and of the question at start.

#include "recoveryfolder.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QtTest>

namespace RecoveryFixtures {

inline QImage drawnPhoto(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(30, 90, 160));
    QPainter painter(&image);
    painter.setBrush(QColor(220, 180, 40));
    painter.drawEllipse(QRect(QPoint(0, 0), size).adjusted(3, 3, -3, -3));
    return image;
}

// Marks in both layers, apart from each other.
inline MarkLayers drawnMarks(const QSize &size)
{
    MarkLayers marks = MarkLayers::empty(size);
    for (int y = 2; y < 9; ++y) {
        for (int x = 3; x < 12; ++x)
            marks.important.setPixel(x, y, MarkLayers::importantColor);
    }
    for (int y = size.height() - 8; y < size.height() - 2; ++y) {
        for (int x = size.width() - 15; x < size.width() - 4; ++x)
            marks.unimportant.setPixel(x, y, MarkLayers::unimportantColor);
    }
    marks.settle();
    return marks;
}

// A document read from sourcePath; with an image, one edited since.
inline RecoveryState documentState(const QString &sourcePath, const QImage &edited = QImage())
{
    RecoveryState state;
    state.sourcePath = sourcePath;
    state.modified = !edited.isNull();
    state.image = edited;
    state.imageKey = edited.cacheKey();
    state.marks = drawnMarks(edited.isNull() ? QImage(sourcePath).size() : edited.size());
    return state;
}

// The one file of the recovery folder at folder whose name starts with prefix
// ("image-", "important-", "unimportant-", "state").
inline QString fileOf(const QString &folder, const QString &prefix)
{
    const QStringList names = QDir(folder).entryList({prefix + "*"}, QDir::Files);
    return names.size() == 1 ? QDir(folder).filePath(names.first()) : QString();
}

inline bool truncateFile(const QString &path, qint64 keep)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.resize(keep);
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The fields of a state file, in the order the program writes them.
struct StateFields
{
    QString sourcePath;
    bool modified = false;
    QString imageName;
    QSize size;
    QString importantName = "important.png";
    QRect importantBounds;
    QString unimportantName = "unimportant.png";
    QRect unimportantBounds;

    QByteArray bytes() const
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << quint32(0x4d524543) << quint32(1) << sourcePath << modified << imageName << size
            << importantName << importantBounds << unimportantName << unimportantBounds;
        return bytes;
    }
};

} // namespace RecoveryFixtures

#endif
