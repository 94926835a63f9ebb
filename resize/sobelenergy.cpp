#include "sobelenergy.h"

#include <cmath>

gfloat sobelEnergy(gint, gint, gint, gint, LqrReadingWindow *window, gpointer)
{
    // The engine calls this for every pixel on every energy update: read each
    // neighbour once and skip the centre, whose weight is 0 in both sums.
    const gdouble topLeft = lqr_rwindow_read(window, -1, -1, 0);
    const gdouble top = lqr_rwindow_read(window, 0, -1, 0);
    const gdouble topRight = lqr_rwindow_read(window, 1, -1, 0);
    const gdouble left = lqr_rwindow_read(window, -1, 0, 0);
    const gdouble right = lqr_rwindow_read(window, 1, 0, 0);
    const gdouble bottomLeft = lqr_rwindow_read(window, -1, 1, 0);
    const gdouble bottom = lqr_rwindow_read(window, 0, 1, 0);
    const gdouble bottomRight = lqr_rwindow_read(window, 1, 1, 0);

    // Both diagonals enter both sums; sharing them saves half the work.
    const gdouble falling = topLeft - bottomRight;
    const gdouble rising = topRight - bottomLeft;
    const gdouble horizontal = falling - rising + 2.0 * (left - right);
    const gdouble vertical = falling + rising + 2.0 * (top - bottom);
    return gfloat(0.125 * std::sqrt(horizontal * horizontal + vertical * vertical));
}
