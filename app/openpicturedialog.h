#ifndef OPENPICTUREDIALOG_H
#define OPENPICTUREDIALOG_H

#include <QString>

class QWidget;

// The path of a picture the user picks in the open dialog, offered with the
// filters of every installed image reader; empty when cancelled.
QString openPicturePath(QWidget *parent, const QString &caption, const QString &folder);

#endif
