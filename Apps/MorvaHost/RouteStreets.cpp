/*
 * Walks the parts of the route and their elements in driving order, looks up each element's street
 * name and gathers the points of neighbouring elements with the same name into one stretch.
 */
#include "MorvaHost/RouteStreets.h"

#include "MorvaHost/RoadNames.h"

#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <string>

namespace MorvaHost
{
std::vector<RouteStreet> StreetsAlong(MapReader::ISDKMapReader& reader, const Routing::IRoute& route)
{
    RoadNames names(reader);
    std::vector<RouteStreet> streets;
    std::string last;
    for (size_t p = 0; p < route.PartCount(); ++p)
    {
        const auto part = route.At(p);
        for (size_t e = 0; part && e < part->GetPartsCount(); ++e)
        {
            const Routing::CWPPartElementInterface* element = part->GetPart(e);
            if (element == nullptr)
                continue;
            const std::string& name = names.Of(element->GetElementInfo().GetRoadId());
            const std::vector<Library::LONGPOSITION>& points = element->Geometry().Raw();
            if (name != last)
                streets.push_back({name, {}});
            last = name;
            streets.back().points.insert(streets.back().points.end(), points.begin(), points.end());
        }
    }
    // Unnamed stretches are dropped only after the walk: until then they keep apart two stretches
    // of one street. Elements A, (unnamed), A give two entries for A, not one line that jumps the
    // gap.
    std::erase_if(streets, [](const RouteStreet& street) { return street.name == "(unnamed)"; });
    return streets;
}
}  // namespace MorvaHost
