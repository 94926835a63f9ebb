// Times the face search on a 12-megapixel and a 2-megapixel photo and
// measures it on the labelled faces of dlib's examples.
//
//   bench_faces [FOLDER]
//
// FOLDER holds the examples' photos with training.xml and testing.xml
// (default: where Debian's libdlib19.1 puts them). The 12-megapixel photo is
// 2008_001322.jpg (500x375, three faces) enlarged eight times to 4000x3000,
// the 2-megapixel one the same enlarged to 1600x1200. Besides the photos as
// they are, two mosaics of four labelled photos each (2x2 on grey) put faces
// of 37 to 53 pixels at 4.2 to 7 % of the short side, near the smallest the
// search must find. A face counts as found when a head region covers it;
// a head region covering no labelled face counts as a false detection.

#include "headregions.h"

#include "../facesfixtures.h"

#include <QCoreApplication>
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
    QCoreApplication application(argc, argv);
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
    samples.push_back(mosaic(named({"2007_007763.jpg", "2008_002079.jpg", "2008_002470.jpg", "2008_007676.jpg"})));
    samples.push_back(mosaic(named({"2008_004176.jpg", "2008_001322.jpg", "2008_002506.jpg", "2007_007763.jpg"})));
    samples.push_back({"dogs.jpg", QImage(folder + "/dogs.jpg"), {}});

    int labelled = 0, found = 0, falses = 0, pictures = 0;
    for (const Sample &sample : samples) {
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
            covered += headCovers(heads, face, picture);
        }
        int unlabelled = 0;
        for (const QPolygon &head : heads) {
            const bool onFace = std::any_of(sample.faces.begin(), sample.faces.end(), [&](const QRect &face) {
                return headCovers({head}, face, picture);
            });
            unlabelled += !onFace;
        }
        labelled += counted;
        found += covered;
        falses += unlabelled;
        printf("%-70s faces %2d found %2d false %d\n", qPrintable(sample.name), counted, covered, unlabelled);
    }
    printf("recall %d/%d = %.1f %%, false detections %d in %d pictures\n", found, labelled,
           100.0 * found / labelled, falses, pictures);

    const QImage base = QImage(folder + "/2008_001322.jpg").convertToFormat(QImage::Format_RGB32);
    timeSearch("12 MP", base.scaled(4000, 3000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    timeSearch("2 MP", base.scaled(1600, 1200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return 0;
}
