#include "PAL/Device/CLowLocationFeed.h"

#include "PAL/Device/Internal/GPS.h"
#include "PAL/Device/Internal/GpsBridge.h"

#include <atomic>

namespace
{
std::atomic<EInterfaceOrientation> g_orientation{EInterfaceOrientation::Portrait};

template <typename Report> void Deliver(void (GPS::*update)(const Report&), const Report& report)
{
    std::lock_guard lock(GpsBridge::Lock());
    if (const std::shared_ptr<GPS> gps = GpsBridge::Object())
        (gps.get()->*update)(report);
}
}  // namespace

void CLowLocationFeed::FeedLocation(const CLowLocation& location)
{
    Deliver(&GPS::didUpdateLocation, location);
}

void CLowLocationFeed::FeedHeading(const CLowHeading& heading)
{
    Deliver(&GPS::didUpdateHeading, heading);
}

void CLowLocationFeed::SetInterfaceOrientation(EInterfaceOrientation orientation)
{
    g_orientation = orientation;
}

EInterfaceOrientation CLowLocationFeed::GetInterfaceOrientation()
{
    return g_orientation;
}
