/*
 * Decodes the style sheet held in the resources from UTF-8.
 */
#include "stylesheet.h"

#include <QFile>

QString embeddedStyleSheet()
{
    QFile file(QStringLiteral(":/style.css"));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}
