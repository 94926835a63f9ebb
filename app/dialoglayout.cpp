#include "dialoglayout.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFontMetrics>
#include <QRect>

namespace {

// What a window manager's title bar needs beside the title: the window's
// icon and its buttons.
const int TitleBarRoom = 120;

} // namespace

void setFixedDialogLayout(QDialog *dialog, QLayout *layout)
{
    // A window manager cuts a title wider than its bar (in bold, as most
    // draw it), and a fixed-size dialog cannot be widened by the user.
    if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
        QFont titleFont = dialog->font();
        titleFont.setBold(true);
        box->addStrut(QFontMetrics(titleFont).horizontalAdvance(dialog->windowTitle()) + TitleBarRoom);
    }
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
