#include "mainwindow.h"

#include "document.h"
#include "historyfolder.h"
#include "messagedlg.h"
#include "orientation.h"
#include "picturemetadata.h"
#include "recoveryfolder.h"
#include "recoveryoffer.h"
#include "removalobstacle.h"

#include <QDialogButtonBox>
#include <QDir>


namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Removes a claimed folder; one that stays is set aside, so that no later
// start asks about it again. Returns the lines that tell the user, none when
// the folder went.
QStringList removeOrSetAside(HistoryFolder::Claim &claim)
{
    const QString path = claim.path();
    if (claim.remove().isDone())
        return {};
    const QString obstacle = removalObstacle(path);
    QStringList lines{obstacle.isEmpty()
                          ? MainWindow::tr("The recovery files in %1 could not be removed.").arg(shown(path))
                          : MainWindow::tr("The recovery files in %1 could not be removed: %2.")
                                .arg(shown(path), obstacle)};
    const QString aside = claim.setAside(HistoryFolder::SetAside::Discarded);
    lines << (aside.isEmpty() ? MainWindow::tr("Morphane will try again at the next start.")
                              : MainWindow::tr("They were set aside in %1.").arg(shown(aside)));
    return lines;
}

} // namespace

// The work of instances that died is offered once, with whatever of it can
// still be read; a question dismissed without an answer keeps it for the next
// start. Nothing is removed unasked but files with nothing in them to bring
// back, and then with a word; files that cannot be read are set aside.
void MainWindow::offerRecovery()
{
    for (HistoryFolder::Claim &claim : HistoryFolder::claimStale()) {
        const RecoveryReading reading = RecoveryFolder::read(claim.recoveryPath());
        switch (reading.status) {
        case RecoveryReading::Empty: {
            // The process died before it kept anything.
            const QStringList failure = removeOrSetAside(claim);
            if (!failure.isEmpty())
                showMessage(failure.join(QLatin1Char('\n')));
            break;
        }
        case RecoveryReading::Damaged: {
            const QString aside = claim.setAside(HistoryFolder::SetAside::Damaged);
            showMessage(tr("Morphane was not closed properly, but its recovery files cannot be read.")
                        + QLatin1Char('\n')
                        + (aside.isEmpty() ? tr("Morphane will try again at the next start.")
                                           : tr("They were set aside in %1.").arg(shown(aside))));
            break;
        }
        case RecoveryReading::Read:
            offerRecovered(claim, reading);
            break;
        }
    }
}

void MainWindow::offerRecovered(HistoryFolder::Claim &claim, const RecoveryReading &reading)
{
    // The source gives the EXIF of an edited image too.
    PictureMetadata metadata;
    const QImage source = reading.sourcePath.isEmpty() ? QImage() : readUprightImage(reading.sourcePath, metadata);
    const RecoveryOffer offer(reading, source);
    const QString name = reading.sourcePath.isEmpty() ? tr("the pasted image") : strippedName(reading.sourcePath);

    if (!offer.canRestore() && reading.sourcePath.isEmpty()) {
        // Nothing can ever be brought back: said, then the leftovers go.
        QStringList lines{tr("Morphane was not closed properly, but your work on %1 could not be read and is lost.").arg(name)};
        const QStringList failure = removeOrSetAside(claim);
        lines << (failure.isEmpty() ? QStringList{tr("Its recovery files were removed.")} : failure);
        showMessage(lines.join(QLatin1Char('\n')));
        return;
    }

    MessageDlg prompt(this);
    QStringList lines;
    if (offer.canRestore()) {
        lines << tr("Morphane was not closed properly. Restore your work on %1?").arg(name) << offer.losses();
        prompt.addButton(tr("Restore"), QDialogButtonBox::YesRole);
    } else {
        // The file may come back (a drive not mounted now): kept unless discarded.
        lines << tr("Morphane was not closed properly, but your work on %1 cannot be restored: the file %2 cannot be read.")
                         .arg(name, shown(reading.sourcePath))
              << tr("Keep its recovery files for a later start?");
        prompt.addButton(tr("Keep"), QDialogButtonBox::RejectRole);
    }
    prompt.addButton(tr("Discard"), QDialogButtonBox::NoRole);
    prompt.setText(lines.join(QLatin1Char('\n')));
    const int answer = prompt.exec();
    if (answer == QDialogButtonBox::YesRole) {
        if (!restore(offer, metadata))
            return;
    } else if (answer != QDialogButtonBox::NoRole) {
        return;
    }
    const QStringList failure = removeOrSetAside(claim);
    if (!failure.isEmpty())
        showMessage(failure.join(QLatin1Char('\n')));
}

// False when the open document was kept instead.
bool MainWindow::restore(const RecoveryOffer &offer, const PictureMetadata &metadata)
{
    if (!closeImage())
        return false;
    const RecoveryState &state = offer.state();
    setCurrentFile(state.sourcePath);
    *storedMetadata = metadata;
    installImage(new QImage(state.image));
    setWindowModified(state.modified);
    document->restore(state, offer.fromSource());
    return true;
}
