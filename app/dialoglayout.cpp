#include "dialoglayout.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRect>
#include <QSpacerItem>

namespace {

// What a window manager's title bar needs beside the title: the window's
// icon and its buttons.
const int TitleBarRoom = 120;

// How wide a window manager's title bar must be for title, in the bold most
// of them draw it in, with room for the window's icon and buttons.
int titleBarWidth(const QDialog *dialog, const QString &title)
{
    QFont titleFont = dialog->font();
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(title) + TitleBarRoom;
}

} // namespace

void setFixedDialogLayout(QDialog *dialog, QLayout *layout)
{
    // A window manager cuts a title wider than its bar, and a fixed-size
    // dialog cannot be widened by the user.
    if (auto *box = qobject_cast<QBoxLayout *>(layout))
        box->addStrut(titleBarWidth(dialog, dialog->windowTitle()));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    dialog->setLayout(layout);
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void fitTitle(QMessageBox *box)
{
    const QString title = box->windowTitle().isEmpty() ? QGuiApplication::applicationDisplayName()
                                                       : box->windowTitle();
    // A message box sizes itself to its layout: a spacer across it widens it.
    auto *grid = qobject_cast<QGridLayout *>(box->layout());
    if (grid)
        grid->addItem(new QSpacerItem(titleBarWidth(box, title), 0), grid->rowCount(), 0, 1,
                      grid->columnCount());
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
