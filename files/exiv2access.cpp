#include "exiv2access.h"

#include <exiv2/exiv2.hpp>

#include <mutex>

namespace {

// Recursive: Exiv2 registers a namespace under the lock and may take it
// again on the way.
void lockXmp(void *mutex, bool lock)
{
    if (lock)
        static_cast<std::recursive_mutex *>(mutex)->lock();
    else
        static_cast<std::recursive_mutex *>(mutex)->unlock();
}

std::mutex &metadataAccess()
{
    static std::mutex access;
    return access;
}

} // namespace

void prepareExiv2()
{
    static std::recursive_mutex xmpMutex;
    // A function-local static: set up by the first thread, waited for by the others.
    static const bool prepared = [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::enableBMFF(true);
        return Exiv2::XmpParser::initialize(lockXmp, &xmpMutex);
    }();
    Q_UNUSED(prepared)
}

Exiv2::Image::AutoPtr openExiv2Image(const QByteArray &bytes)
{
    prepareExiv2();
    return Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(bytes.constData()),
                                     long(bytes.size()));
}

void readMetadataOf(Exiv2::Image &image)
{
    const std::lock_guard<std::mutex> lock(metadataAccess());
    image.readMetadata();
}

void writeMetadataOf(Exiv2::Image &image)
{
    const std::lock_guard<std::mutex> lock(metadataAccess());
    image.writeMetadata();
}
