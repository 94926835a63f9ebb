// Times the removal of a marked object from a 12-megapixel photograph, with
// and without restoring the size, against a plain resize by the same number
// of seams.
//
//   bench_remove [IMAGE]
//
// Without an image it draws a 4000x3000 picture; into either it paints a
// figure about a tenth of the width wide, marked unimportant, and a block
// marked important. The picture goes through JPEG first, as a photo would.

#include "carvingcancel.h"
#include "liquidresizer.h"
#include "objectremover.h"
#include "photograph.h"

#include <QBuffer>
#include <QPainter>

#include <cstdio>
#include <dlfcn.h>
#include <lqr.h>
#include <time.h>

namespace {

// Holds either a moment or a span, in nanoseconds. Processor time is that of the calling thread
// alone, so work done on another thread would show in wall but not in processor.
struct Clock
{
    qint64 wall = 0;
    qint64 processor = 0;
};

// The seconds are widened to 64 bits before they are multiplied; 2 s and 5 ns give 2000000005.
qint64 nanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

Clock now()
{
    return {nanoseconds(CLOCK_MONOTONIC), nanoseconds(CLOCK_THREAD_CPUTIME_ID)};
}

Clock operator-(const Clock &end, const Clock &start)
{
    return {end.wall - start.wall, end.processor - start.processor};
}

// Raised by the lqr_carver_resize below; main sets it to zero before each timed run and reads it
// after.
int carvings = 0;

} // namespace

// Counts the carvings a run makes; the pipeline runs as shipped.
LqrRetVal lqr_carver_resize(LqrCarver *carver, gint width, gint height)
{
    using Function = LqrRetVal (*)(LqrCarver *, gint, gint);
    // RTLD_NEXT skips this program's own definition and finds the next one in the search order,
    // that of liblqr; a plain call by name would come back here without end. The static keeps the
    // lookup to the first call.
    static const auto resize = reinterpret_cast<Function>(dlsym(RTLD_NEXT, "lqr_carver_resize"));
    // Counted before the call, so a carving that fails counts too.
    ++carvings;
    return resize(carver, width, height);
}

namespace {

void ignoreProgress(double)
{
}

// Encodes to memory and decodes again at quality 90. The size stays the same while pixel values
// shift a little, so the painted shapes lose their perfectly flat colours.
QImage throughJpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return QImage::fromData(bytes, "JPEG");
}

// QImage leaves new pixels uninitialised, so the fill is needed: zero is fully transparent, which
// stands for unmarked.
QImage emptyLayer(const QSize &size)
{
    QImage layer(size, QImage::Format_ARGB32);
    layer.fill(0);
    return layer;
}

double seconds(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e9;
}

void report(const char *name, const Clock &time, const QSize &size, int runs)
{
    std::printf("%-28s %7.2f s wall %7.2f s CPU  -> %dx%d, %d carving(s)\n", name,
                seconds(time.wall), seconds(time.processor), size.width(), size.height(), runs);
}

} // namespace

int main(int argc, char *argv[])
{
    QImage source = argc > 1 ? QImage(QString::fromLocal8Bit(argv[1]))
                             : photograph(QSize(4000, 3000));
    if (source.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const int w = source.width();
    const int h = source.height();

    // A standing figure a tenth of the width wide, of its own colours, and a
    // block to keep.
    const QRect figure(w * 3 / 10, h * 3 / 10, w / 10, h * 6 / 10);
    // At 4000x3000 the figure covers 400x1800 from (1200, 900) and the block 500x600 from (2400,
    // 1500). The figure ends at 40 % of the width and the block starts at 60 %, so the marks do
    // not overlap.
    const QRect kept(w * 6 / 10, h / 2, w / 8, h / 5);
    {
        // The inner scope ends the painter before the picture is read for the JPEG pass.
        QPainter painter(&source);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 40, 120));
        // The head is half the figure's width and a quarter of its height, 200x450 of 400x1800;
        // the body starts right below it at full width.
        painter.drawEllipse(figure.adjusted(figure.width() / 4, 0, -figure.width() / 4,
                                            -figure.height() * 3 / 4));
        painter.setBrush(QColor(30, 30, 160));
        painter.drawRoundedRect(figure.adjusted(0, figure.height() / 4, 0, 0), 40, 40);
    }
    const QImage image = throughJpeg(source);
    QImage important = emptyLayer(image.size());
    QImage unimportant = emptyLayer(image.size());
    QPainter(&important).fillRect(kept, QColor(0, 255, 0));
    // The mark reaches 4 pixels past the figure on each side, 408x1808 for 400x1800, and so takes
    // in edge pixels where compression mixes in the figure's colour.
    QPainter(&unimportant).fillRect(figure.adjusted(-4, -4, 4, 4), QColor(255, 0, 0));
    std::printf("image: %dx%d (%.1f MP), figure %dx%d marked unimportant, block %dx%d "
                "important\n\n",
                w, h, double(w) * h / 1e6, figure.width(), figure.height(), kept.width(),
                kept.height());

    const CarvingCancel cancel;
    // Built before the clock starts, so its construction counts in neither removal time.
    const ObjectRemover remover(image, important, unimportant);

    Clock start = now();
    carvings = 0;
    const RemovalResult narrower =
        remover.remove(RemovalDirection::Automatic, false, ignoreProgress, cancel);
    const Clock narrowerTime = now() - start;
    if (narrower.outcome != RemovalResult::Removed) {
        std::fprintf(stderr, "the removal gave no result (%d)\n", int(narrower.outcome));
        return 1;
    }
    report("removal, not restored", narrowerTime, narrower.image.size(), carvings);
    const QSize reduced = narrower.image.size();
    // The direction is chosen automatically, so the loss may lie in either dimension and both are
    // added: 4000x3000 reduced to 3592x3000 gives 408 + 0.
    const int seams = (w - reduced.width()) + (h - reduced.height());

    start = now();
    carvings = 0;
    const RemovalResult restored =
        remover.remove(RemovalDirection::Automatic, true, ignoreProgress, cancel);
    const Clock restoredTime = now() - start;
    if (restored.outcome != RemovalResult::Removed) {
        std::fprintf(stderr, "the restoring removal gave no result\n");
        return 1;
    }
    report("removal, size restored", restoredTime, restored.image.size(), carvings);

    // The block stays marked important but nothing is marked unimportant, so carving to the
    // reduced size takes out as many seams without a removal.
    const LiquidResizer resizer(image, important, emptyLayer(image.size()), kept);
    start = now();
    carvings = 0;
    // The caller owns the returned image and deletes it after the report; null means no result.
    QImage *resized = resizer.resize(reduced, ignoreProgress, cancel);
    const Clock resizeTime = now() - start;
    if (!resized) {
        std::fprintf(stderr, "the resize gave no result\n");
        return 1;
    }
    report("plain resize, same seams", resizeTime, resized->size(), carvings);
    delete resized;

    // A ratio above 1 means that the removal took longer: 6 s against 4 s prints 1.50.
    std::printf("\n%d seams taken out; removal / resize: %.2f not restored, %.2f restored "
                "(wall)\n",
                seams, double(narrowerTime.wall) / double(resizeTime.wall),
                double(restoredTime.wall) / double(resizeTime.wall));
    return 0;
}
