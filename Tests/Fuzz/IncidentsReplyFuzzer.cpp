// Feeds arbitrary text to the reader of the incidents service's replies: it never throws, and every camera it keeps
// has a valid position.
#include "OnlineServices/OnlineIncidents/Source/IncidentsImpl/IncidentsReply.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<std::vector<MapReader::CSpeedCamera>> cameras =
        Online::ParseIncidents(Root::CString(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    if (!cameras)
        return 0;
    for (const MapReader::CSpeedCamera& camera : *cameras)
    {
        if (!camera.GetPosition().IsValid())
            std::abort();
    }
    return 0;
}
