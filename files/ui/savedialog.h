#ifndef SAVEDIALOG_H
#define SAVEDIALOG_H

#include <QFileDialog>

// The Save As dialog. A name typed without a suffix gets the first suffix of
// the chosen filter, before the dialog asks whether to replace an existing
// file, so the question is asked about the file that will be written.
class SaveDialog : public QFileDialog
{
    Q_OBJECT

public:
    SaveDialog(QWidget *parent, const QString &caption, const QString &path,
               const QString &filter);

private slots:
    void useFilterSuffix(const QString &filter);
};

#endif
