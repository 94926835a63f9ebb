#include "headregions.h"

#include "faceshapemodel.h"
#include "headoutline.h"

#include <QImage>

#include <dlib/image_processing/frontal_face_detector.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

using Detector = dlib::frontal_face_detector;

// dlib's detector sees faces from about 80 pixels up; the picture is scaled
// so that a face of 4 % of its short side gets that size.
constexpr double detectorFace = 80.0;
constexpr double smallestFace = 0.04;
// A long thin picture would otherwise be enlarged beyond reason.
constexpr double largestSearch = 8.0e6;
// The detector's pyramid shrinks each level by 5/6; the first two levels on
// one thread take about as long as all the others on a second one.
constexpr unsigned long fineLevels = 2;
constexpr double coarseScale = 25.0 / 36.0;
// Above the detector's own threshold: on dlib's labelled photos and on
// portraits made of them, the faces it is less sure of are mostly those near
// the smallest size, while round patches with two stars over a word, which
// it takes for faces, reach 0.61. The shape predictor fits its landmarks to
// such a patch as firmly as to many a real face: they cannot tell them
// apart.
constexpr double surerThanDetector = 0.65;

dlib::array2d<unsigned char> greyPixels(const QImage &image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    dlib::array2d<unsigned char> pixels(grey.height(), grey.width());
    for (int y = 0; y < grey.height(); ++y)
        std::copy_n(grey.constScanLine(y), grey.width(), &pixels[y][0]);
    return pixels;
}

// The detector limited to the finest levels of its pyramid.
Detector fineDetector()
{
    const Detector full = dlib::get_frontal_face_detector();
    Detector::image_scanner_type scanner;
    scanner.copy_configuration(full.get_scanner());
    scanner.set_max_pyramid_levels(fineLevels);
    std::vector<Detector::feature_vector_type> weights;
    for (unsigned long i = 0; i < full.num_detectors(); ++i)
        weights.push_back(full.get_w(i));
    return Detector(scanner, full.get_overlap_tester(), weights);
}

// The faces the detector finds in grey, a picture toSearch times the size of
// the search picture, with their boxes brought to the search picture.
std::vector<dlib::rect_detection> detect(Detector detector,
                                         const FaceShapeModel::GreyImage &grey, double toSearch)
{
    std::vector<dlib::rect_detection> found;
    detector(grey, found, surerThanDetector);
    for (dlib::rect_detection &face : found)
        face.rect = dlib::rectangle(std::lround(face.rect.left() / toSearch),
                                    std::lround(face.rect.top() / toSearch),
                                    std::lround(face.rect.right() / toSearch),
                                    std::lround(face.rect.bottom() / toSearch));
    return found;
}

// Faces both halves found near the border of their sizes: the surer one stays.
std::vector<dlib::rect_detection> merged(std::vector<dlib::rect_detection> faces)
{
    std::sort(faces.begin(), faces.end(), [](const auto &a, const auto &b) {
        return a.detection_confidence > b.detection_confidence;
    });
    const dlib::test_box_overlap overlaps = Detector().get_overlap_tester();
    std::vector<dlib::rect_detection> kept;
    for (const dlib::rect_detection &face : faces) {
        if (std::none_of(kept.begin(), kept.end(),
                         [&](const auto &other) { return overlaps(face.rect, other.rect); }))
            kept.push_back(face);
    }
    return kept;
}

// The head of face, found in the search picture, in the pixels of picture.
QPolygon headOf(const dlib::rectangle &face, const FaceShapeModel::GreyImage &search,
                double scale, const QRect &picture)
{
    const FaceShapeModel &model = FaceShapeModel::shared();
    if (!model.isReadable())
        return ellipseHead(QRectF(face.left() / scale, face.top() / scale, face.width() / scale,
                                  face.height() / scale),
                           picture);
    const dlib::full_object_detection found = model.landmarks(search, face);
    QVector<QPointF> landmarks;
    for (unsigned long part = 0; part < found.num_parts(); ++part) {
        const dlib::point pixel = found.part(part);
        landmarks.push_back(QPointF(pixel.x() + 0.5, pixel.y() + 0.5) / scale);
    }
    return landmarkHead(landmarks, picture);
}

} // namespace

QVector<QPolygon> findHeadRegions(const QImage &image)
{
    if (image.isNull())
        return {};
    const double shortSide = std::min(image.width(), image.height());
    const double area = double(image.width()) * image.height();
    const double scale =
        std::min(detectorFace / (smallestFace * shortSide), std::sqrt(largestSearch / area));
    const auto scaled = [](const QImage &from, double factor) {
        return from.scaled(std::max(1L, std::lround(from.width() * factor)),
                           std::max(1L, std::lround(from.height() * factor)),
                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage search = scaled(image, scale);

    std::vector<dlib::rect_detection> coarse;
    std::thread coarseSearch([&] {
        coarse = detect(dlib::get_frontal_face_detector(), greyPixels(scaled(search, coarseScale)),
                        coarseScale);
    });
    const FaceShapeModel::GreyImage searchGrey = greyPixels(search);
    std::vector<dlib::rect_detection> faces = detect(fineDetector(), searchGrey, 1.0);
    coarseSearch.join();
    faces.insert(faces.end(), coarse.begin(), coarse.end());

    QVector<QPolygon> heads;
    for (const dlib::rect_detection &face : merged(faces)) {
        const QPolygon head = headOf(face.rect, searchGrey, scale, image.rect());
        if (!head.isEmpty())
            heads.push_back(head);
    }
    return heads;
}

QString faceShapeModelNotice()
{
    return FaceShapeModel::unreadableNotice();
}
