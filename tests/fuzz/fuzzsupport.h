#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

// What the fuzz targets share: a core application (image readers and the
// settings store want one), quiet logging, and a folder of their own for
// the files an input becomes.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace FuzzSupport {

// Once, from LLVMFuzzerInitialize.
void start(int *argc, char ***argv);
// A folder that lives as long as the process.
QString folder();
// Writes the input into a file of folder() and returns its path.
QString writeInput(const char *name, const uint8_t *data, size_t size);

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

} // namespace FuzzSupport

#endif
