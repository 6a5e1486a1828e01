// Feeds arbitrary text to the legacy itinerary reader; an itinerary it accepts is imported into requests and
// settings, one of each per waypoint (no road locator is provided, so the requests stay unbound).
#include "Routing/Source/Routing/Track/LegacyItf/LegacyItf.h"
#include "Routing/Source/Routing/Track/RouteJson/LegacyItfRouteInfo.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Library::LegacyItf::Itf itf;
    if (!Library::LegacyItf::ReadItf(Root::CString(text.c_str()), itf))
        return 0;
    std::vector<Routing::CComputeRequest> requests;
    std::vector<Routing::CRoutingSettings> settings;
    if (!Routing::RouteSerialize::LegacyItfRouteInfo::FromItf(itf, requests, settings))
        std::abort();
    const size_t waypoints = itf.legs.empty() ? 0 : itf.legs.size() + 1;
    if (requests.size() != waypoints || settings.size() != waypoints)
        std::abort();
    return 0;
}
