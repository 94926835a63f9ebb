#ifndef PREVIEWCARVER_H
#define PREVIEWCARVER_H

#include "previewframe.h"
#include "seamenergy.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <memory>

class CarvingCancel;
class SeamCarving;
struct PreviewPass;
struct PreviewRequest;

// Carves a small copy of the document, the proxy, to the size the user is
// considering, and keeps its carvers between requests so that a change that
// moves along seams already found costs no carving.
//
// The width has one carver, kept while the source stays: every narrower
// width is read out of the seams it has found, and when asked for less it
// finds more seams, a quarter of the proxy's width beyond the request, so
// that the next steps are ready. A height other than the proxy's is carved
// from the proxy carved to the requested width, by a carver kept for that
// width in the same way, which is what carving the width and then the
// height in one run does. The height carver of the proxy itself is kept
// apart from those, so that a height reached at the full width stays ready
// when the width changes. An enlargement has a carver of its own size.
//
// A new width at a changed height needs a new height carver, which takes
// about as long as the first carving. Until it is done a sketch can stand
// in: the proxy carved to the height first, scaled down when it is large,
// then to the width, by a width carver kept for that height. A pass of that
// carver, the seams ahead included, ends within a step's time; the sketch
// differs from the frame in its sharpness and where the seams of the two
// orders part.
//
// Its carvers are configured as the full resize configures its own, and a
// share of the change left to the scale is scaled after the carving, as
// there. Touches no widget; lives and is used on one thread.
class PreviewCarver
{
public:
    // Told of each pass before it starts, on the carving thread.
    using Announce = std::function<void(const PreviewPass &)>;

    // The proxy never has more pixels than this: it keeps a change of the
    // height within about a second on a two-core machine.
    static constexpr qint64 maximumProxyPixels = 750000;
    // The scale of the proxy of an image shown in the viewport: no larger
    // than the image fitted into it, never above maximumProxyPixels, never
    // enlarged.
    static double proxyScale(const QSize &imageSize, const QSize &viewport);
    // The sketch's picture never has more pixels than this: a pass of its
    // carver, the seams ahead included, then takes about 50 ms.
    static constexpr qint64 maximumSketchPixels = 140000;
    // The scale of the sketch's picture against the proxy carved to a
    // height, of size tall: never enlarged.
    static double sketchScale(const QSize &tall);

    PreviewCarver();
    ~PreviewCarver();

    // The frame for request, or a null picture when the carving was
    // cancelled or failed.
    PreviewFrame render(const PreviewRequest &request, const CarvingCancel &cancel,
                        const Announce &announce);
    // A sketch of the frame for request when its frame needs a new height
    // carver and the last height carved at the proxy's full width is the
    // request's; a null picture otherwise, or when the carving was
    // cancelled.
    PreviewFrame sketch(const PreviewRequest &request, const CarvingCancel &cancel,
                        const Announce &announce);
    // After the frame of a request: finds the seams of the sketches of the
    // narrower widths that usually follow, at its height.
    void prepareSketches(const PreviewRequest &request, const CarvingCancel &cancel,
                         const Announce &announce);
    // Lets go of the proxy and the carvers.
    void clear();

private:
    struct Picture
    {
        QImage image;
        QImage importantLayer;
        QImage unimportantLayer;
    };
    struct KeptCarver
    {
        std::unique_ptr<SeamCarving> carving;
        // Which picture it carves, its direction, and the size along its
        // dimension down to which it has seams (or that it enlarged to).
        qint64 source = 0;
        bool enlarging = false;
        int reached = 0;
        // Numbers the carvers, so that a height carver knows which width
        // carver made its picture.
        qint64 number = 0;

        // Whether it is a carver, whole, of that picture.
        bool holds(qint64 picture) const;
    };

    bool hasSource(const PreviewRequest &request) const;
    // The frame's key of the height carver for a proxy target: the width it
    // carves, and the width carver that made its picture.
    qint64 heightSource(const QSize &target) const;
    PreviewFrame emptyFrame(const PreviewRequest &request) const;
    QImage finished(const Picture &picture, const PreviewRequest &request) const;
    // Whether the sketch carver can serve a proxy target: no wider and lower
    // than the proxy, at the height proxyHeightCarver has reached.
    bool sketches(const QSize &target) const;
    // The size of the sketch's picture, the proxy carved to the height of
    // proxyHeightCarver and scaled; and a proxy width at that scale.
    QSize sketchSize() const;
    int sketchWidth(int proxyWidth) const;
    // The sketch carver's key: the height it carves, and the height carver
    // that made its picture.
    qint64 sketchSource() const;
    // Smooth for the picture, the marks' exact colours kept.
    static Picture scaled(const Picture &picture, const QSize &size);
    // Brings the sketch carver to width, at the sketch's scale, at the height
    // of proxyHeightCarver.
    bool carveSketch(int width, const PreviewPass &pass, const CarvingCancel &cancel,
                     const Announce &announce);
    void setSource(const PreviewRequest &request);
    QSize proxyTarget(const QSize &fullTarget) const;
    // The shortest full length that a length of a carved picture of that
    // size (the proxy's, one carved from it, or the sketch's) stands for.
    int fullLength(int length, bool alongWidth, const QSize &picture) const;
    // Brings kept to target along the pass's dimension of the picture from
    // gives, of fromSize; from is only asked for when a new carver is made.
    bool carve(KeptCarver &kept, const std::function<Picture()> &from, const QSize &fromSize,
               const QSize &target, qint64 source, PreviewPass pass,
               const CarvingCancel &cancel, const Announce &announce);
    static Picture read(const KeptCarver &kept);
    QImage compose(const Picture &picture, qreal markOpacity) const;

    // The source, and its proxy.
    qint64 imageKey = 0;
    qint64 importantKey = 0;
    qint64 unimportantKey = 0;
    QSize viewport;
    QRect importantBounds;
    QSize fullSize;
    float enlargementStep = 2.0f;
    bool marked = false;
    SeamEnergy energy = SeamEnergy::Sobel;
    Picture proxy;
    // The smallest proxy size the dialog lets the user ask for.
    QSize floorSize;

    KeptCarver widthCarver;
    // The height at a width other than the proxy's, and at the proxy's.
    KeptCarver heightCarver;
    KeptCarver proxyHeightCarver;
    // The width of the proxy carved to proxyHeightCarver's height, scaled.
    KeptCarver sketchCarver;
    // That picture, scaled when the frame of its height was read, until a
    // sketch carver takes it.
    Picture sketchPicture;
    qint64 sketchPictureSource = 0;
    qint64 carversMade = 0;
};

#endif
