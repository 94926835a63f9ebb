/*
 * Loads the face shape model once and answers landmark queries from it. A failed load, or a model
 * without exactly 68 points, leaves an empty predictor and sets a flag, from which
 * unreadableNotice makes its single message.
 */
#include "faceshapemodel.h"

#include <dlib/serialize.h>

#include <atomic>
#include <exception>

namespace {

const char modelPath[] = "/usr/share/dlib/shape_predictor_68_face_landmarks.dat";

// Set by the reading of an unreadable model, taken by the one notice.
std::atomic<bool> unreadableFound{false};
std::atomic<bool> unreadableTold{false};

} // namespace

FaceShapeModel::FaceShapeModel()
{
    try {
        dlib::deserialize(modelPath) >> predictor;
        readable = predictor.num_parts() == 68;
    } catch (const std::exception &) {
        readable = false;
    }
    if (!readable) {
        predictor = dlib::shape_predictor();
        unreadableFound = true;
    }
}

const FaceShapeModel &FaceShapeModel::shared()
{
    // Initialised once even if several threads call together; the others wait until it is loaded.
    static const FaceShapeModel model;
    return model;
}

dlib::full_object_detection FaceShapeModel::landmarks(const GreyImage &image,
                                                      const dlib::rectangle &box) const
{
    return predictor(image, box);
}

QString FaceShapeModel::unreadableNotice()
{
    // The exchange is reached only after a failed load, so earlier calls do not use up the notice.
    if (!unreadableFound || unreadableTold.exchange(true))
        return QString();
    return tr("Cannot read the face shape model %1: heads are marked as wider ellipses.")
        .arg(QString::fromLatin1(modelPath));
}
