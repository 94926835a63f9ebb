/*
 * Hands a URL to the desktop and reports a failure through one signal. Where xdg-open is found the
 * result comes later from the process; otherwise QDesktopServices answers at once, so failed() can
 * be emitted before open() returns.
 */
#include "desktopopener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

DesktopOpener::DesktopOpener(QObject *parent)
    : QObject(parent)
{
}

void DesktopOpener::open(const QUrl &url)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!xdgOpen.isEmpty()) {
        // A child of the opener: closing the program ends an xdg-open that
        // still waits for its browser, never the browser itself.
        auto *process = new QProcess(this);
        // A process that never started emits no finished(), so this handler has to delete it and
        // report. After a crash finished() still follows and does both, hence the test for
        // FailedToStart alone.
        connect(process, &QProcess::errorOccurred, this, [this, process, url](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                process->deleteLater();
                emit failed(url);
            }
        });
        connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
                [this, process, url](int exitCode, QProcess::ExitStatus status) {
                    process->deleteLater();
                    if (status != QProcess::NormalExit || exitCode != 0)
                        emit failed(url);
                });
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(xdgOpen, {url.toString(QUrl::FullyEncoded)});
        return;
    }
#endif
    if (!QDesktopServices::openUrl(url))
        emit failed(url);
}
