/*
 * Reads the application's style sheet from a resource file and strips the icons from button boxes
 * that already exist.
 */
#include "stylesheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>

QString embeddedStyleSheet()
{
    QFile file(QStringLiteral(":/style.css"));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

void applyStyleSheet(QWidget *window)
{
    qApp->setStyleSheet(embeddedStyleSheet());
    // The search is recursive, so boxes inside child dialogs are found too; window must not be
    // null.
    for (QDialogButtonBox *box : window->findChildren<QDialogButtonBox *>()) {
        for (QAbstractButton *button : box->buttons())
            button->setIcon(QIcon());
    }
}
