#ifndef SIZEENTRY_H
#define SIZEENTRY_H

#include <QSize>

// What the resize dialog's size fields compute, on pixel values within the
// same range as its pixel fields (one pixel to three times the picture's
// side): a side in percent of the picture's side and back, and the other
// side of a size kept in proportion to a reference size.
class SizeEntry
{
public:
    SizeEntry() = default;
    explicit SizeEntry(const QSize &imageSize);

    // The largest value of a side in percent.
    static constexpr double largestPercent = 300.0;

    // A width or height in percent of the picture's side, to one decimal.
    double widthPercent(int width) const;
    double heightPercent(int height) const;
    // The pixels a percentage means, rounded to the nearest, within range.
    int widthFromPercent(double percent) const;
    int heightFromPercent(double percent) const;

    // The proportions kept: those of a size the dialog showed whole.
    void setProportions(const QSize &reference);
    QSize proportions() const { return reference; }
    // The other side of a size in the kept proportions, rounded to the
    // nearest, within range; the image's proportions until others are set.
    int heightForWidth(int width) const;
    int widthForHeight(int height) const;

private:
    QSize image;
    QSize reference;
};

#endif
