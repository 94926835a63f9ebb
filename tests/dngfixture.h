#ifndef DNGFIXTURE_H
#define DNGFIXTURE_H

// Camera raw files for the tests and benchmarks: Debian has no encoder of
// any, so these are written here as the smallest DNG that libraw reads, a
// little-endian TIFF of one directory, uncompressed 16-bit samples, with
// the DNG tags libraw needs. Its colour matrix is the one from CIE XYZ to
// linear sRGB, so that the camera's colours are sRGB's and the picture
// comes back with the colours it was drawn with.

#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <cmath>
#include <map>
#include <vector>

namespace DngFixture {

enum Sensor {
    // Three linear samples per pixel (PhotometricInterpretation 34892).
    LinearRaw,
    // One sample per pixel behind an RGGB Bayer filter (32803), as most
    // cameras store them: libraw demosaics it.
    Bayer,
};

class TiffDirectory
{
public:
    enum Type { Byte = 1, Ascii = 2, Short = 3, Long = 4, Rational = 5, SRational = 10 };

    void add(quint16 tag, Type type, const std::vector<qint64> &values)
    {
        entries[tag] = {type, values};
    }
    void addText(quint16 tag, const QByteArray &text)
    {
        std::vector<qint64> values(text.begin(), text.end());
        values.push_back(0);
        entries[tag] = {Ascii, values};
    }

    // The file: header, the directory with its values, then data, which
    // the tag StripOffsets points at.
    QByteArray file(const QByteArray &data)
    {
        entries[273] = {Long, {0}};
        entries[279] = {Long, {data.size()}};
        const int directorySize = 2 + int(entries.size()) * 12 + 4;
        QByteArray values;
        QByteArray directory;
        append<quint16>(directory, quint16(entries.size()));
        const int valuesStart = 8 + directorySize;
        int dataOffsetAt = -1;
        for (const auto &[tag, entry] : entries) {
            QByteArray encoded;
            for (const qint64 value : entry.values) {
                switch (entry.type) {
                case Byte:
                case Ascii:
                    append<quint8>(encoded, quint8(value));
                    break;
                case Short:
                    append<quint16>(encoded, quint16(value));
                    break;
                case Long:
                    append<quint32>(encoded, quint32(value));
                    break;
                case Rational:
                case SRational:
                    // Ten thousandths.
                    append<qint32>(encoded, qint32(value));
                    append<qint32>(encoded, 10000);
                    break;
                }
            }
            const int count = entry.type == Rational || entry.type == SRational
                                  ? int(encoded.size() / 8)
                                  : int(entry.values.size());
            append<quint16>(directory, tag);
            append<quint16>(directory, quint16(entry.type));
            append<quint32>(directory, quint32(count));
            if (tag == 273)
                dataOffsetAt = directory.size();
            if (encoded.size() <= 4) {
                directory += encoded.leftJustified(4, '\0');
            } else {
                append<quint32>(directory, quint32(valuesStart + values.size()));
                values += encoded;
                if (values.size() % 2)
                    values += '\0';
            }
        }
        append<quint32>(directory, 0);
        const quint32 dataStart = quint32(valuesStart + values.size());
        qToLittleEndian<quint32>(dataStart, directory.data() + dataOffsetAt);
        QByteArray file("II*\0", 4);
        append<quint32>(file, 8);
        return file + directory + values + data;
    }

private:
    template<typename T>
    static void append(QByteArray &bytes, T value)
    {
        char little[sizeof(T)];
        qToLittleEndian<T>(value, little);
        bytes.append(little, int(sizeof(T)));
    }

    struct Entry
    {
        Type type;
        std::vector<qint64> values;
    };
    std::map<quint16, Entry> entries;
};

// A channel of an sRGB pixel as the sensor's linear 16-bit sample.
inline quint16 linearSample(int value)
{
    return quint16(std::lround(std::pow(value / 255.0, 2.2) * 65535.0));
}

// A DNG holding stored as the camera recorded it, with the EXIF orientation
// tag (1 to 8) a viewer turns it by.
inline QByteArray dng(const QImage &stored, int orientation, Sensor sensor = LinearRaw)
{
    const QImage rgb = stored.convertToFormat(QImage::Format_RGB32);
    const int samples = sensor == LinearRaw ? 3 : 1;
    QByteArray data(rgb.width() * rgb.height() * samples * 2, Qt::Uninitialized);
    auto *out = reinterpret_cast<uchar *>(data.data());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const int channels[3] = {qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
            if (sensor == LinearRaw) {
                for (const int channel : channels) {
                    qToLittleEndian<quint16>(linearSample(channel), out);
                    out += 2;
                }
            } else {
                // R G on even rows, G B on odd ones.
                const int colour = (y % 2) + (x % 2);
                qToLittleEndian<quint16>(linearSample(channels[colour]), out);
                out += 2;
            }
        }
    }

    TiffDirectory tiff;
    tiff.add(254, TiffDirectory::Long, {0});
    tiff.add(256, TiffDirectory::Long, {rgb.width()});
    tiff.add(257, TiffDirectory::Long, {rgb.height()});
    tiff.add(258, TiffDirectory::Short, std::vector<qint64>(samples, 16));
    tiff.add(259, TiffDirectory::Short, {1});
    tiff.add(262, TiffDirectory::Short, {sensor == LinearRaw ? 34892 : 32803});
    tiff.addText(271, "Ombrel");
    tiff.addText(272, "Test DNG");
    tiff.add(274, TiffDirectory::Short, {orientation});
    tiff.add(277, TiffDirectory::Short, {samples});
    tiff.add(278, TiffDirectory::Long, {rgb.height()});
    tiff.add(284, TiffDirectory::Short, {1});
    if (sensor == Bayer) {
        tiff.add(33421, TiffDirectory::Short, {2, 2});
        tiff.add(33422, TiffDirectory::Byte, {0, 1, 1, 2});
        tiff.add(50710, TiffDirectory::Byte, {0, 1, 2});
        tiff.add(50711, TiffDirectory::Short, {1});
    }
    tiff.add(50706, TiffDirectory::Byte, {1, 4, 0, 0});
    tiff.addText(50708, "Ombrel Test DNG");
    tiff.add(50717, TiffDirectory::Long, {65535});
    // CIE XYZ to linear sRGB, in ten thousandths.
    tiff.add(50721, TiffDirectory::SRational,
             {32406, -15372, -4986, -9689, 18758, 415, 557, -2040, 10570});
    tiff.add(50728, TiffDirectory::Rational, {10000, 10000, 10000});
    // D65, the white of sRGB.
    tiff.add(50778, TiffDirectory::Short, {21});
    return tiff.file(data);
}

} // namespace DngFixture

#endif
