// How long a phone's and a camera's photo take to open, against the same
// picture as JPEG.
//
//   bench_load [IMAGE]
//
// From one photograph (photograph.h, or IMAGE scaled to each size) it makes
// a 24-megapixel camera raw (6000x4000, an uncompressed Bayer DNG of 16-bit
// samples, which libraw demosaics) and a JPEG of it (quality 90), and a
// 12-megapixel HEIC (4000x3000, heif-enc of Debian's libheif-examples at its
// default quality, about the size of a phone's) and a JPEG. Each file is
// opened as the window opens it (readUprightImage: read, decoded, EXIF
// read, turned upright) in a process of its own, five times, and once more
// by a bare QImageReader, which shows what the image library alone takes.
// The best wall and processor time are printed with the process's peak
// memory, and each photo's time against its JPEG's. Goal: a raw or a HEIC
// within 2 x the JPEG's time.

#include "dngfixture.h"
#include "orientation.h"
#include "picturemetadata.h"
#include "photograph.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int runs = 5;

qint64 nanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

long residentKb()
{
    FILE *statm = std::fopen("/proc/self/statm", "r");
    long size = 0;
    long resident = 0;
    const int read = statm ? std::fscanf(statm, "%ld %ld", &size, &resident) : 0;
    if (statm)
        std::fclose(statm);
    return read == 2 ? resident * sysconf(_SC_PAGESIZE) / 1024 : 0;
}

// What one load in its own process measured.
struct Load
{
    bool loaded = false;
    qint64 wall = 0;
    qint64 processor = 0;
    long startKb = 0;
    long peakKb = 0;
    QSize size;
};

// The child: loads path as the window does, or with a bare reader, and
// writes its measures to standard output.
int loadOnce(const QString &path, bool bare)
{
    const long start = residentKb();
    const qint64 wall = nanoseconds(CLOCK_MONOTONIC);
    const qint64 processor = nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
    PictureMetadata metadata;
    const QImage image = bare ? QImageReader(path).read() : readUprightImage(path, metadata);
    std::printf("%lld %lld %ld %d %d\n", nanoseconds(CLOCK_MONOTONIC) - wall,
                nanoseconds(CLOCK_PROCESS_CPUTIME_ID) - processor, start, image.width(),
                image.height());
    return image.isNull() ? 1 : 0;
}

// Runs this program as the child for path; the peak memory comes from the
// kernel.
Load measure(const QString &self, const QString &path, bool bare)
{
    Load load;
    int channel[2];
    if (pipe(channel) != 0)
        return load;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        dup2(channel[1], STDOUT_FILENO);
        close(channel[0]);
        close(channel[1]);
        const QByteArray program = QFile::encodeName(self);
        const QByteArray file = QFile::encodeName(path);
        execl(program.constData(), program.constData(), bare ? "--bare" : "--load",
              file.constData(), nullptr);
        _exit(127);
    }
    close(channel[1]);
    char text[256] = {};
    const ssize_t count = read(channel[0], text, sizeof text - 1);
    close(channel[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    long long wall = 0;
    long long processor = 0;
    int width = 0;
    int height = 0;
    load.loaded = count > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0
                  && std::sscanf(text, "%lld %lld %ld %d %d", &wall, &processor, &load.startKb,
                                 &width, &height)
                         == 5;
    load.wall = wall;
    load.processor = processor;
    load.size = QSize(width, height);
    load.peakKb = usage.ru_maxrss;
    return load;
}

// The best of the runs (their peak memory is the same within pages).
Load best(const QString &self, const QString &path, bool bare = false)
{
    Load fastest;
    for (int run = 0; run < runs; ++run) {
        const Load load = measure(self, path, bare);
        if (!load.loaded)
            return load;
        if (!fastest.loaded || load.wall < fastest.wall)
            fastest = load;
    }
    return fastest;
}

void report(const QString &name, const QString &path, const Load &load)
{
    const QByteArray shown = QStringLiteral("%1, %2 MB").arg(name).arg(QFileInfo(path).size() / 1048576.0, 0, 'f', 1).toLocal8Bit();
    if (!load.loaded) {
        std::printf("  %-30s did not load\n", shown.constData());
        return;
    }
    std::printf("  %-30s %7.3f s wall %7.3f s CPU   peak %5.0f MB (%3.0f MB before)\n",
                shown.constData(), load.wall / 1e9, load.processor / 1e9, load.peakKb / 1024.0,
                load.startKb / 1024.0);
}

// The file loaded as the window does and by the bare reader; the first
// load's measures.
Load reportBoth(const QString &name, const QString &self, const QString &path)
{
    const Load load = best(self, path);
    report(name, path, load);
    report(name + QStringLiteral(", reader alone"), path, best(self, path, true));
    return load;
}

void compare(const char *name, const Load &photo, const Load &jpeg)
{
    if (!photo.loaded || !jpeg.loaded)
        return;
    const double ratio = double(photo.wall) / double(jpeg.wall);
    std::printf("  %-30s %.2f x the JPEG's time, %.2f x its peak memory: %s (goal within 2 x)\n",
                name, ratio, double(photo.peakKb) / double(jpeg.peakKb),
                ratio <= 2.0 ? "met" : "missed");
}

QImage source(const QImage &given, const QSize &size)
{
    return given.isNull() ? photograph(size)
                          : given.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && (QByteArray(argv[1]) == "--load" || QByteArray(argv[1]) == "--bare")) {
        QCoreApplication app(argc, argv);
        return loadOnce(QString::fromLocal8Bit(argv[2]), QByteArray(argv[1]) == "--bare");
    }
    QCoreApplication app(argc, argv);
    const QImage given = argc > 1 ? QImage(QString::fromLocal8Bit(argv[1])) : QImage();
    if (argc > 1 && given.isNull()) {
        std::fprintf(stderr, "bench_load: cannot read %s\n", argv[1]);
        return 2;
    }
    QTemporaryDir folder;
    const QString self = QCoreApplication::applicationFilePath();

    std::printf("Camera raw, 24 megapixels\n");
    {
        const QImage picture = source(given, QSize(6000, 4000));
        const QString jpeg = folder.filePath("camera.jpg");
        const QString raw = folder.filePath("camera.dng");
        QFile dng(raw);
        if (!picture.save(jpeg, "JPEG", 90) || !dng.open(QIODevice::WriteOnly)
            || dng.write(DngFixture::dng(picture, 1, DngFixture::Bayer)) <= 0) {
            std::fprintf(stderr, "bench_load: cannot write the camera's files\n");
            return 2;
        }
        dng.close();
        const Load fromJpeg = reportBoth("JPEG", self, jpeg);
        const Load fromRaw = reportBoth("DNG", self, raw);
        compare("DNG", fromRaw, fromJpeg);
    }

    std::printf("Phone photo, 12 megapixels\n");
    {
        const QImage picture = source(given, QSize(4000, 3000));
        const QString jpeg = folder.filePath("phone.jpg");
        const QString png = folder.filePath("phone.png");
        const QString heic = folder.filePath("phone.heic");
        if (!picture.save(jpeg, "JPEG", 90) || !picture.save(png, "PNG", 100)) {
            std::fprintf(stderr, "bench_load: cannot write the phone's files\n");
            return 2;
        }
        const QString encoder = QStandardPaths::findExecutable("heif-enc");
        QProcess encoding;
        encoding.start(encoder, {"-o", heic, png});
        if (encoder.isEmpty() || !encoding.waitForFinished(600000) || encoding.exitCode() != 0) {
            std::printf("  no HEIC: heif-enc (Debian package libheif-examples) is missing or failed\n");
            reportBoth("JPEG", self, jpeg);
            return 0;
        }
        const Load fromJpeg = reportBoth("JPEG", self, jpeg);
        const Load fromHeic = reportBoth("HEIC", self, heic);
        compare("HEIC", fromHeic, fromJpeg);
    }
    return 0;
}
