#ifndef FORMATFIXTURES_H
#define FORMATFIXTURES_H

// The quadrant picture (filefixtures.h) written in every format the image
// readers know, each carrying an orientation its own way, for the tests of
// reading. HEIC files need libheif (MORPHANE_TEST_HEIF_ENCODER), AVIF and
// JPEG XL Debian's avifenc and cjxl.

#include "dngfixture.h"
#include "filefixtures.h"

#include <QProcess>
#include <QStandardPaths>

#include <cstring>

#ifdef MORPHANE_TEST_HEIF_ENCODER
#include <libheif/heif.h>
#endif

namespace FormatFixtures {

using namespace FileFixtures;

// How a format's file is made. The encoders named are Debian's; a test
// whose encoder is missing skips (missingEncoder).
enum class Maker {
    // Qt writes the pixels, Exiv2 the orientation (a PNG gets the raw
    // profile text chunk Exiv2 writes).
    QtAndExiv2,
    // Qt writes the PNG, the test puts an eXIf chunk in, 8 or 16 bits deep.
    PngExifChunk,
    Png16ExifChunk,
    // libheif: irot and imir boxes for the orientation, and an EXIF block
    // saying the same.
    Heif,
    // From the JPEG of the orientation: avifenc turns the EXIF orientation
    // into irot and imir and keeps the block; cjxl into the codestream's.
    Avifenc,
    Cjxl,
    // DngFixture: the orientation tag of the raw file.
    Dng,
};

struct Format
{
    const char *name;
    const char *suffix;
    Maker maker;
    // Whether a load keeps the file's EXIF block, whose orientation then
    // says 1.
    bool keepsExif;
};

inline const Format formats[] = {
    {"JPEG", "jpg", Maker::QtAndExiv2, true},
    {"TIFF", "tif", Maker::QtAndExiv2, true},
    {"WebP", "webp", Maker::QtAndExiv2, true},
    {"PNG, raw profile", "png", Maker::QtAndExiv2, true},
    {"PNG, eXIf", "png", Maker::PngExifChunk, true},
    {"PNG 16-bit, eXIf", "png", Maker::Png16ExifChunk, true},
    {"HEIC", "heic", Maker::Heif, false},
    {"AVIF", "avif", Maker::Avifenc, false},
    {"JPEG XL", "jxl", Maker::Cjxl, false},
    {"DNG", "dng", Maker::Dng, true},
};

// The program or library a maker needs, when it is missing; empty when it
// is there.
inline QString missingEncoder(Maker maker)
{
    switch (maker) {
    case Maker::Heif:
#ifdef MORPHANE_TEST_HEIF_ENCODER
        return QString();
#else
        return QStringLiteral("libheif (Debian package libheif-dev)");
#endif
    case Maker::Avifenc:
        return QStandardPaths::findExecutable("avifenc").isEmpty()
                   ? QStringLiteral("avifenc (Debian package libavif-bin)")
                   : QString();
    case Maker::Cjxl:
        return QStandardPaths::findExecutable("cjxl").isEmpty()
                   ? QStringLiteral("cjxl (Debian package libjxl-tools)")
                   : QString();
    default:
        return QString();
    }
}

// Empty when the program ran and succeeded, else what it said.
inline QString runEncoder(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return program + ": " + QString::fromLocal8Bit(process.readAll()) + process.errorString();
    return QString();
}

#ifdef MORPHANE_TEST_HEIF_ENCODER
inline QString heifProblem(const heif_error &error)
{
    return error.code == heif_error_Ok ? QString() : QString::fromUtf8(error.message);
}

// A HEIC of stored with the orientation as the container's transformations
// and as an EXIF block beside them.
inline QString writeHeic(const QString &path, const QImage &stored, int orientation)
{
    const QImage rgb = stored.convertToFormat(QImage::Format_RGB888);
    // The HEIF reader's own initialisation and release of libheif would
    // otherwise take its encoders with it.
    heif_init(nullptr);
    heif_context *context = heif_context_alloc();
    heif_encoder *encoder = nullptr;
    heif_image *image = nullptr;
    heif_image_handle *handle = nullptr;
    heif_encoding_options *options = heif_encoding_options_alloc();
    QString problem = heifProblem(
        heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder));
    if (problem.isEmpty()) {
        heif_encoder_set_lossy_quality(encoder, 90);
        problem = heifProblem(heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB,
                                                heif_chroma_interleaved_RGB, &image));
    }
    if (problem.isEmpty())
        problem = heifProblem(heif_image_add_plane(image, heif_channel_interleaved, rgb.width(),
                                                   rgb.height(), 8));
    if (problem.isEmpty()) {
        int stride = 0;
        uint8_t *plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        for (int y = 0; y < rgb.height(); ++y)
            memcpy(plane + y * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
        options->image_orientation = heif_orientation(orientation);
        problem = heifProblem(heif_context_encode_image(context, image, encoder, options, &handle));
    }
    if (problem.isEmpty()) {
        const QByteArray exif = orientationExif(orientation);
        problem = heifProblem(
            heif_context_add_exif_metadata(context, handle, exif.constData(), exif.size()));
    }
    if (problem.isEmpty())
        problem = heifProblem(heif_context_write_to_file(context, QFile::encodeName(path).constData()));
    heif_encoding_options_free(options);
    if (handle)
        heif_image_handle_release(handle);
    if (image)
        heif_image_release(image);
    if (encoder)
        heif_encoder_release(encoder);
    heif_context_free(context);
    heif_deinit();
    return problem;
}
#endif

// Writes the quadrant picture as stored for the orientation, in the format,
// carrying the orientation its way. Empty when written, else why not.
inline QString writeOriented(const Format &format, const QString &path, int orientation)
{
    const QImage stored = storedQuadrants(orientation);
    switch (format.maker) {
    case Maker::QtAndExiv2:
        // Lossless WebP: the colours stay near.
        if (!stored.save(path, nullptr, 100))
            return QStringLiteral("Qt did not write %1").arg(path);
        try {
            Exiv2::Image::AutoPtr image = openMetadata(path);
            image->exifData()["Exif.Image.Orientation"] = uint16_t(orientation);
            image->writeMetadata();
        } catch (const std::exception &error) {
            return QString::fromLocal8Bit(error.what());
        }
        return QString();
    case Maker::PngExifChunk:
    case Maker::Png16ExifChunk: {
        const QImage pixels = format.maker == Maker::PngExifChunk
                                  ? stored
                                  : stored.convertToFormat(QImage::Format_RGBX64);
        writeBytes(path, withExifChunk(encoded(pixels, "PNG"), orientationExif(orientation)));
        return QString();
    }
    case Maker::Heif:
#ifdef MORPHANE_TEST_HEIF_ENCODER
        return writeHeic(path, stored, orientation);
#else
        return QStringLiteral("no HEIF encoder");
#endif
    case Maker::Avifenc:
    case Maker::Cjxl: {
        const QString jpeg = path + ".jpg";
        writeOrientedQuadrants(jpeg, orientation);
        if (format.maker == Maker::Avifenc)
            return runEncoder("avifenc", {"-s", "10", jpeg, path});
        return runEncoder("cjxl", {"--quiet", jpeg, path});
    }
    case Maker::Dng:
        writeBytes(path, DngFixture::dng(stored, orientation));
        return QString();
    }
    return QStringLiteral("no maker");
}

inline const Format *formatNamed(const QString &name)
{
    for (const Format &format : formats) {
        if (name == QLatin1String(format.name))
            return &format;
    }
    return nullptr;
}

} // namespace FormatFixtures

#endif
