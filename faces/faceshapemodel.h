#ifndef FACESHAPEMODEL_H
#define FACESHAPEMODEL_H

#include <QCoreApplication>
#include <QString>

#include <dlib/image_processing/full_object_detection.h>
#include <dlib/image_processing/shape_predictor.h>

// dlib's 68-point face shape predictor (Debian's libdlib-data). The file is
// about 100 MB: it is read the first time a search needs it, on that search's
// thread, and kept for the rest of the process. Used from any thread.
class FaceShapeModel
{
    Q_DECLARE_TR_FUNCTIONS(FaceShapeModel)

public:
    using GreyImage = dlib::array2d<unsigned char>;

    // The one model of the process, read on the first call.
    static const FaceShapeModel &shared();

    bool isReadable() const { return readable; }

    // The landmarks of the face framed by box in image: the jaw line (0 to
    // 16), the brows (17 to 26), nose, eyes and mouth.
    dlib::full_object_detection landmarks(const GreyImage &image, const dlib::rectangle &box) const;

    // Once in the process, after a search found the model unreadable: what
    // to tell the user. Empty on every other call.
    static QString unreadableNotice();

private:
    FaceShapeModel();

    dlib::shape_predictor predictor;
    bool readable = false;
};

#endif
