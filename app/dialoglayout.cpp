#include "dialoglayout.h"

#include <QDialog>
#include <QLayout>
#include <QRect>

void setFixedDialogLayout(QDialog *dialog, QLayout *layout)
{
    layout->setSizeConstraint(QLayout::SetFixedSize);
    dialog->setLayout(layout);
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

QPoint placeBeside(const QRect &area, const QRect &bounds, const QSize &size)
{
    const int gap = 8;
    int x = bounds.right() + 1 - size.width();
    if (area.right() + gap + size.width() <= bounds.right() + 1)
        x = area.right() + 1 + gap;
    else if (area.left() - gap - size.width() >= bounds.left())
        x = area.left() - gap - size.width();
    const int lowest = bounds.bottom() + 1 - size.height();
    const int y = qMax(bounds.top(), qMin(area.top(), lowest));
    return QPoint(qMax(bounds.left(), x), y);
}
