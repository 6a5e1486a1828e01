#include "MorvaHost/UnnamedRoad.h"

#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"

namespace MorvaHost
{
std::string UnnamedRoad(const MapReader::CRoadFerryAttribute& attributes)
{
    if (!attributes.IsValid())
        return "an unnamed road";
    if (attributes.GetAttribute(MapReader::Walkway) != 0)
        return "an unnamed footway";
    if (attributes.GetAttribute(MapReader::Ferry) != 0)
        return "an unnamed ferry";
    if (attributes.GetAttribute(MapReader::Ramp) != 0)
        return "an unnamed ramp";
    return "an unnamed road of class " + std::to_string(attributes.GetAttribute(MapReader::RoadClass));
}
}  // namespace MorvaHost
