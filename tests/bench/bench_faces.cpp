// Times the face search on a 12-megapixel and a 2-megapixel photo and
// measures it on the labelled faces of dlib's examples: recall, precision
// and the area marked per face.
//
//   bench_faces [FOLDER]
//
// FOLDER holds the examples' photos with training.xml and testing.xml
// (default: where Debian's libdlib19.1 puts them). The 12-megapixel photo is
// 2008_001322.jpg (500x375, three faces) enlarged eight times to 4000x3000,
// the 2-megapixel one the same enlarged to 1600x1200. Besides the photos as
// they are, two mosaics of four labelled photos each (2x2 on grey) put faces
// of 37 to 53 pixels at 4.2 to 7 % of the short side, near the smallest the
// search must find. Each labelled face of at least 60 pixels also gives a
// portrait (tests/badgedportrait.h): the head above a suit with a round
// mission patch and a name tag. A face counts as found when a head region
// covers it; a head region covering no labelled face counts as a false
// detection. The area marked per face is that of its head region against
// its labelled box; the portraits also give the share of the picture marked.

#include "headregions.h"

#include "../badgedportrait.h"
#include "../facesfixtures.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

struct Sample
{
    QString name;
    QImage image;
    QVector<QRect> faces;
    // Faces cut by the picture's edge: a head on one is neither found nor
    // false.
    QVector<QRect> partlyShown = {};
};

QVector<Sample> readLabels(const QString &folder, const QString &file)
{
    QVector<Sample> samples;
    QFile xml(folder + '/' + file);
    if (!xml.open(QIODevice::ReadOnly))
        return samples;
    QXmlStreamReader reader(&xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        if (reader.name() == QLatin1String("image")) {
            const QString name = a.value("file").toString();
            samples.push_back({name, QImage(folder + '/' + name).convertToFormat(QImage::Format_RGB32), {}});
        } else if (reader.name() == QLatin1String("box") && !samples.isEmpty()) {
            samples.back().faces.push_back(QRect(a.value("left").toInt(), a.value("top").toInt(),
                                                 a.value("width").toInt(), a.value("height").toInt()));
        }
    }
    return samples;
}

Sample mosaic(const QVector<Sample> &parts)
{
    int cellWidth = 0, cellHeight = 0;
    for (const Sample &part : parts) {
        cellWidth = std::max(cellWidth, part.image.width());
        cellHeight = std::max(cellHeight, part.image.height());
    }
    Sample joined{"mosaic", QImage(2 * cellWidth, 2 * cellHeight, QImage::Format_RGB32), {}};
    joined.image.fill(QColor(128, 128, 128));
    QPainter painter(&joined.image);
    for (int i = 0; i < parts.size(); ++i) {
        const QPoint at((i % 2) * cellWidth, (i / 2) * cellHeight);
        painter.drawImage(at, parts[i].image);
        joined.name += ' ' + parts[i].name;
        for (const QRect &face : parts[i].faces)
            joined.faces.push_back(face.translated(at));
    }
    return joined;
}

// Portraits from every labelled face of at least 60 pixels, the patch
// designs and names taken in turn.
QVector<Sample> portraits(const QVector<Sample> &photos)
{
    const QStringList names{"ALDRIN", "COLLINS", "RIDE", "YOUNG", "LOVELL", "CERNAN"};
    QVector<Sample> made;
    for (const Sample &photo : photos) {
        for (int face = 0; face < photo.faces.size(); ++face) {
            if (photo.faces[face].width() < 60)
                continue;
            const int turn = made.size();
            const Portrait portrait =
                badgedPortrait(photo.image, photo.faces, face,
                               patchDesigns()[turn % patchDesigns().size()],
                               names[turn % names.size()]);
            made.push_back({QStringLiteral("portrait %1 face %2").arg(photo.name).arg(face),
                            portrait.image, portrait.faces, portrait.partlyShown});
        }
    }
    return made;
}

// The pixels of picture inside heads.
qint64 markedPixels(const QVector<QPolygon> &heads, const QSize &picture)
{
    QImage mask(picture, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (const QPolygon &head : heads)
        painter.drawPolygon(head);
    painter.end();
    qint64 count = 0;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar *row = mask.constScanLine(y);
        count += std::count(row, row + mask.width(), uchar(255));
    }
    return count;
}

long residentKilobytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

double seconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

void timeSearch(const char *label, const QImage &image)
{
    QVector<double> wall, processor;
    int heads = 0;
    for (int run = 0; run < 5; ++run) {
        const double wallStart = seconds(CLOCK_MONOTONIC);
        const double processorStart = seconds(CLOCK_PROCESS_CPUTIME_ID);
        heads = findHeadRegions(image).size();
        wall.push_back(seconds(CLOCK_MONOTONIC) - wallStart);
        processor.push_back(seconds(CLOCK_PROCESS_CPUTIME_ID) - processorStart);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(processor.begin(), processor.end());
    printf("%s %dx%d: median of 5 %.0f ms (processor time of both threads %.0f ms), %d faces\n",
           label, image.width(), image.height(), wall[2] * 1000, processor[2] * 1000, heads);
}

} // namespace

int main(int argc, char *argv[])
{
    // The portraits' name tags and patches need fonts, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QStringLiteral("/usr/share/doc/libdlib19.1/examples/faces");
    QVector<Sample> samples = readLabels(folder, "training.xml") + readLabels(folder, "testing.xml");
    if (samples.isEmpty()) {
        fprintf(stderr, "No labelled faces in %s (package libdlib19.1).\n", qPrintable(folder));
        return 1;
    }
    const auto named = [&](const QStringList &names) {
        QVector<Sample> parts;
        for (const QString &name : names)
            for (const Sample &sample : samples)
                if (sample.name == name)
                    parts.push_back(sample);
        return parts;
    };
    const QVector<Sample> portraitSamples = portraits(samples);
    samples.push_back(mosaic(named({"2007_007763.jpg", "2008_002079.jpg", "2008_002470.jpg", "2008_007676.jpg"})));
    samples.push_back(mosaic(named({"2008_004176.jpg", "2008_001322.jpg", "2008_002506.jpg", "2007_007763.jpg"})));
    samples.push_back({"dogs.jpg", QImage(folder + "/dogs.jpg"), {}});

    // The first search loads what the search needs once per process.
    const long residentBefore = residentKilobytes();
    QElapsedTimer firstSearch;
    firstSearch.start();
    findHeadRegions(samples.first().image);
    printf("first search (%s): %lld ms, resident memory %+ld kB\n", qPrintable(samples.first().name),
           firstSearch.elapsed(), residentKilobytes() - residentBefore);

    int labelled = 0, found = 0, falses = 0, headCount = 0, pictures = 0, portraitFalses = 0;
    double areaPerFace = 0.0, portraitShare = 0.0;
    for (const Sample &sample : samples + portraitSamples) {
        if (sample.image.isNull())
            continue;
        ++pictures;
        const QVector<QPolygon> heads = findHeadRegions(sample.image);
        const QRect picture = sample.image.rect();
        const double shortSide = std::min(picture.width(), picture.height());
        int covered = 0, counted = 0;
        for (const QRect &face : sample.faces) {
            // The goal is for faces of at least 4 % of the short side.
            if (face.width() < 0.04 * shortSide)
                continue;
            ++counted;
            if (!headCovers(heads, face, picture))
                continue;
            ++covered;
            for (const QPolygon &head : heads) {
                if (headCovers({head}, face, picture)) {
                    areaPerFace += double(markedPixels({head}, picture.size())) / (face.width() * face.height());
                    break;
                }
            }
        }
        int unlabelled = 0;
        for (const QPolygon &head : heads) {
            const bool onFace = std::any_of(sample.faces.begin(), sample.faces.end(), [&](const QRect &face) {
                return headCovers({head}, face, picture);
            }) || std::any_of(sample.partlyShown.begin(), sample.partlyShown.end(), [&](const QRect &face) {
                return head.containsPoint(face.center(), Qt::OddEvenFill);
            });
            unlabelled += !onFace;
        }
        labelled += counted;
        found += covered;
        falses += unlabelled;
        headCount += heads.size();
        const double share = 100.0 * markedPixels(heads, picture.size()) / (picture.width() * picture.height());
        if (sample.name.startsWith("portrait")) {
            portraitShare += share;
            portraitFalses += unlabelled;
        }
        printf("%-70s faces %2d found %2d false %d marked %4.1f %%\n", qPrintable(sample.name), counted,
               covered, unlabelled, share);
    }
    printf("recall %d/%d = %.1f %%, precision %d/%d = %.1f %%, false detections %d in %d pictures\n",
           found, labelled, 100.0 * found / labelled, headCount - falses, headCount,
           100.0 * (headCount - falses) / headCount, falses, pictures);
    printf("marked per found face: %.2f times its labelled box; portraits: %d false detections in %d, "
           "%.1f %% of the picture marked on average\n",
           areaPerFace / found, portraitFalses, portraitSamples.size(),
           portraitShare / portraitSamples.size());

    const QImage base = QImage(folder + "/2008_001322.jpg").convertToFormat(QImage::Format_RGB32);
    timeSearch("12 MP", base.scaled(4000, 3000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    timeSearch("2 MP", base.scaled(1600, 1200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return 0;
}
