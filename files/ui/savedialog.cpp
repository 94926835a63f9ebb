/*
 * Sets up a save dialog whose default suffix follows the chosen filter.
 */
#include "savedialog.h"

#include "savefilters.h"

SaveDialog::SaveDialog(QWidget *parent, const QString &caption, const QString &path,
                       const QString &filter)
    : QFileDialog(parent, caption, path, saveFilters().join(QStringLiteral(";;")))
{
    setAcceptMode(QFileDialog::AcceptSave);
    selectNameFilter(filter);
    // The signal is connected only after the opening filter is selected, so its suffix has to be
    // set by hand.
    useFilterSuffix(filter);
    connect(this, SIGNAL(filterSelected(QString)), this, SLOT(useFilterSuffix(QString)));
}

void SaveDialog::useFilterSuffix(const QString &filter)
{
    setDefaultSuffix(filterSuffix(filter));
}
