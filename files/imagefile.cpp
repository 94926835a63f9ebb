#include "imagefile.h"

#include "transparency.h"
#include "wholefile.h"
#include "writefailure.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <atomic>
#include <mutex>

namespace {

bool tooLarge(const QSize &size)
{
    return qint64(size.width()) * size.height() > MaxImagePixels;
}

// Qt's JPEG reader fills the missing rows of a file cut inside its pixel
// data with grey and still reports success; libjpeg only says so in a
// warning. That warning is the one sign that the picture is incomplete.
//
// Several threads may read at once (the command-line resizer does), and the
// message handler is one for the whole process: the first watch installs it,
// the last one puts the previous handler back, and each thread notes only
// the warnings of its own decoding.
class TruncationWatch
{
public:
    TruncationWatch()
    {
        sawTruncation = false;
        watching = true;
        std::lock_guard<std::mutex> lock(installation);
        if (watches++ == 0)
            previous = qInstallMessageHandler(&TruncationWatch::handle);
    }
    ~TruncationWatch()
    {
        watching = false;
        std::lock_guard<std::mutex> lock(installation);
        if (--watches == 0)
            qInstallMessageHandler(previous);
    }

    bool truncated() const { return sawTruncation; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // "Premature end of JPEG file" or "... premature end of data segment";
        // other libjpeg warnings (extraneous bytes and the like) come from
        // files that still decode completely.
        if (watching && message.contains(QLatin1String("premature end"), Qt::CaseInsensitive))
            sawTruncation = true;
        else if (const QtMessageHandler next = previous)
            next(type, context, message);
    }

    // A standard mutex: ThreadSanitizer sees its locking, which a contended
    // QMutex does in code of Qt's it does not watch.
    static inline std::mutex installation;
    static inline int watches = 0;
    static inline std::atomic<QtMessageHandler> previous{nullptr};
    static inline thread_local bool watching = false;
    static inline thread_local bool sawTruncation = false;
};

} // namespace

QImage decodeImageFile(const QByteArray &bytes, const QString &name)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, QFileInfo(name).suffix().toLower().toLatin1());
    // As a reader of the path does: the suffix's format if the content fits
    // it, otherwise the format the content shows (a PNG named .jpg).
    if (!reader.canRead()) {
        reader.setFormat(QByteArray());
        buffer.seek(0);
        reader.setDevice(&buffer);
    }
    // The orientation is applied once, by readUprightImage; some
    // readers (TIFF) would otherwise turn the pixels themselves.
    reader.setAutoTransform(false);
    // Readers that cannot tell the size before decoding are checked after.
    if (tooLarge(reader.size()))
        return QImage();
    TruncationWatch watch;
    const QImage image = reader.read();
    if (watch.truncated() || tooLarge(image.size()))
        return QImage();
    return image;
}

QImage readImageFile(const QString &path, FileBytes::Status *read)
{
    const FileBytes file = FileBytes::read(path);
    if (read)
        *read = file.status;
    return file.status == FileBytes::Read ? decodeImageFile(file.bytes, path) : QImage();
}

QByteArray formatOfSuffix(const QString &path)
{
    return QFileInfo(path).suffix().toLower().toLatin1();
}

bool encodeImage(const QImage &image, const QByteArray &format, int quality,
                 QByteArray &encoded, QString &reason)
{
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (format.isEmpty() || !writer.canWrite()) {
        reason = WriteFailure::unknownType();
        return false;
    }
    writer.setQuality(quality);
    if (!writer.write(writablePixels(image, format))) {
        reason = WriteFailure::notEncoded();
        return false;
    }
    return true;
}

bool writeImageFile(const QImage &image, const QString &path, const QByteArray &format,
                    int quality, QString &reason)
{
    QByteArray encoded;
    return encodeImage(image, format, quality, encoded, reason)
           && writeWholeFile(path, encoded, reason);
}
