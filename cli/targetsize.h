#ifndef TARGETSIZE_H
#define TARGETSIZE_H

#include <QSize>
#include <QString>

// A target size as the command line gives it, "WxH": each side a number of
// pixels, a percentage of the source's side ("75%"), or empty for the
// source's own side. At least one side must be given.
class TargetSize
{
public:
    // False when the text is no such size; the size is then unchanged.
    bool parse(const QString &text);

    // The size in pixels for a source of the given (upright) size; a
    // percentage rounds to the nearest pixel and never below 1.
    QSize resolve(const QSize &source) const;

private:
    // A side: pixels > 0, percent > 0, or neither for the source's side.
    struct Side
    {
        int pixels = 0;
        double percent = 0.0;
        int resolve(int source) const;
    };
    static bool parseSide(const QString &text, Side &side);

    Side width;
    Side height;
};

#endif
