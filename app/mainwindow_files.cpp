/*
 * Brings pictures in from files and the clipboard and writes them back out. Both ways in read the
 * new picture first, then pass closeImage, which may ask about unsaved work, and end in
 * installImage. Saving ends in saveFile, which changes the window's and the document's state only
 * after the write has succeeded. storedMetadata links the two directions: loadFile fills it, and
 * saveFile hands it to the writer.
 */
#include "mainwindow.h"

#include "document.h"
#include "filemessages.h"
#include "imagefile.h"
#include "messagedlg.h"
#include "metadata.h"
#include "openpicturedialog.h"
#include "orientation.h"
#include "picturemetadata.h"
#include "picturesfolder.h"
#include "qualitydlg.h"
#include "savedialog.h"
#include "savefilters.h"
#include "scribblearea.h"
#include "sliderspinbox.h"
#include "transparency.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStatusBar>

void MainWindow::open()
{
    if (!QDir(rememberedFolder).exists())
        rememberedFolder = picturesFolder();

    const QString path = openPicturePath(this, tr("Open Image"), rememberedFolder);
    if (!path.isEmpty())
        loadFile(path);
}

void MainWindow::loadFile(const QString &path)
{
    // The document is given up only for a picture that has been read. A save
    // from the prompts may write this very file, which is then read again.
    PictureMetadata metadata;
    ImageFileStatus read = ImageFileStatus::Unreadable;
    QImage image = readUprightImage(path, metadata, &read);
    // Asked before closeImage, which resets the state the answer depends on.
    const bool prompts = !image.isNull() && closingAsks();
    // An unreadable file skips the closing, so a failed open leaves the current document in place.
    if (!image.isNull() && !closeImage())
        return;
    if (prompts) {
        metadata.clear();
        image = readUprightImage(path, metadata, &read);
    }
    if (image.isNull()) {
        showMessage(FileMessages::cannotReadFile(path, read, QStringLiteral("\n")));
        return;
    }
    // Path and metadata are set only now, because closeImage clears both.
    setCurrentFile(path);
    *storedMetadata = metadata;
    installImage(new QImage(image));
    document->opened(true);
}

void MainWindow::installImage(QImage *image)
{
    if (!image)
        return;

    canvas->setImage(image);
    canvas->setZoomFactor(1.0f);
    updateActions();
    // A twentieth of the width, in whole numbers: 4000 pixels give 200, 1999 give 99.
    if (autoAdjustMarkerSize)
        markerSizeBox->setValue(image->width() / 20);
    zoomToFit();
    setMarker();
    setImportant();
    statusBar()->showMessage(tr("File loaded"), 2000);
    if (markFacesOnOpen)
        document->findFaces(true);
}

void MainWindow::openFromClipboard()
{
    const QImage pasted = QGuiApplication::clipboard()->image(QClipboard::Clipboard);
    if (pasted.isNull()) {
        showMessage(tr("Cannot read image from clipboard."));
        return;
    }
    // The picture was fetched before this, so an empty clipboard costs nobody the open document.
    // Closing also empties the window's file path, which is why a later save of the pasted image
    // asks for a name.
    if (!closeImage())
        return;
    installImage(new QImage(pasted));
    document->opened(false);
}

bool MainWindow::save()
{
    // A pasted image has no file yet: ask for one instead of failing.
    if (windowFilePath().isEmpty())
        return saveAs();
    return saveFile(windowFilePath(), defaultQuality);
}

bool MainWindow::saveAs()
{
    const QString current = windowFilePath();
    SaveDialog dialog(this, tr("Save As"), current, preselectedFilter(QFileInfo(current).suffix()));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty())
        return false;

    // The suffix decides the format, whatever the filter, and so the question.
    if (asksQuality(path)) {
        // Cancelling the quality question cancels the whole save. maybeSave then returns false
        // too, and the document stays open.
        if (qualityDlg->exec() != QDialog::Accepted)
            return false;
        defaultQuality = qualityDlg->quality();
    }
    return saveFile(path, qualityDlg->quality());
}

bool MainWindow::saveFile(const QString &path, int quality)
{
    const QImage *image = canvas->image();
    QString reason;
    // A missing image is reported like a failed write, just without a reason. Returning here keeps
    // the modified flag, so closing still asks.
    if (!image || !writePicture(*image, path, quality, *storedMetadata, reason)) {
        showWriteFailure(path, reason);
        return false;
    }
    const bool filled = fillsTransparency(*image, formatOfSuffix(path));
    // Clears the modified flag and makes the new path the one that the next plain save writes to.
    setCurrentFile(path);
    document->saved();
    // Saved all the same: the user chose the type, and learns what it lost.
    // The document keeps its transparency; only the file lost it.
    const bool metadataLost = !storedMetadata->empty() && !carriesMetadata(path);
    // Only one message is shown: where both losses apply, the filled transparency is the one
    // reported.
    if (filled)
        statusBar()->showMessage(tr("File saved. The transparent parts were filled with white."),
                                 5000);
    else if (metadataLost)
        statusBar()->showMessage(tr("File saved without its metadata: this file type "
                                    "has no place for them."),
                                 5000);
    else
        statusBar()->showMessage(tr("File saved"), 2000);
    return true;
}

void MainWindow::copyToClipboard()
{
    if (const QImage *image = canvas->image())
        QGuiApplication::clipboard()->setImage(*image, QClipboard::Clipboard);
}

void MainWindow::showWriteFailure(const QString &path, const QString &reason)
{
    QString text = tr(FileMessages::cannotWrite).arg(path);
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    showMessage(text);
}

void MainWindow::showMessage(const QString &text)
{
    // exec returns only once the message is dismissed, so callers go on after the user has seen
    // it.
    MessageDlg dialog(this);
    dialog.setText(text);
    dialog.addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    dialog.exec();
}
