// Feeds arbitrary text to the host's readers of objects files (JSON) and polyline files. A refusal never throws and
// leaves the list as it was, with a reason; what is read lies within the latitudes and longitudes the map shows,
// circles with a radius above 0 and polylines with at least two points.
#include "MorvaHost/Words/MapObjectArguments.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
void RequireOnTheMap(double latitude, double longitude)
{
    if (!(std::fabs(latitude) <= 85.0) || !(std::fabs(longitude) <= 180.0))
        std::abort();
}

void RequireSound(const std::string& refused, const MorvaHost::MapObjectList& objects)
{
    if (!refused.empty() && !objects.Empty())
        std::abort();
    for (const MorvaHost::HostMarker& marker : objects.markers)
        RequireOnTheMap(marker.latitude, marker.longitude);
    for (const MorvaHost::HostCircle& circle : objects.circles)
    {
        RequireOnTheMap(circle.latitude, circle.longitude);
        if (!(circle.metres > 0.0))
            std::abort();
    }
    for (const MorvaHost::HostPolyline& polyline : objects.polylines)
    {
        if (polyline.points.size() < 2)
            std::abort();
        for (const auto& [latitude, longitude] : polyline.points)
            RequireOnTheMap(latitude, longitude);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    MorvaHost::MapObjectList fromJson;
    RequireSound(MorvaHost::ReadObjectsText(text, "objects.json", fromJson), fromJson);
    MorvaHost::MapObjectList fromLines;
    RequireSound(MorvaHost::ReadPolylineText(text, "line.txt", fromLines), fromLines);
    return 0;
}
