/*
 * Asks for a picture's path, with the filters joined by ";;", the separator QFileDialog splits
 * them at.
 */
#include "openpicturedialog.h"

#include "openfilters.h"

#include <QFileDialog>

QString openPicturePath(QWidget *parent, const QString &caption, const QString &folder)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, openFilters().join(";;"), nullptr,
                                        QFileDialog::HideNameFilterDetails);
}
