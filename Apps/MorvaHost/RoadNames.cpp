/*
 * Finds a road's street name through the map reader and answers later calls for the same road from
 * m_names.
 */
#include "MorvaHost/RoadNames.h"

#include "MorvaHost/TakeInTime.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

namespace MorvaHost
{
const std::string& RoadNames::Of(const MapReader::CObjectId& road)
{
    const auto known = m_names.find(road);
    if (known != m_names.end())
        return known->second;
    // This fallback is stored like a name, so an unnamed road is not read again. When TakeInTime
    // throws, nothing is stored and the next call asks anew.
    std::string text = "(unnamed)";
    const MapReader::IRoadExtended::Ptr extended = TakeInTime(m_reader.GetExtendedRoad(road), "the map reader");
    if (extended)
    {
        const MapReader::IName::Ptr name =
            TakeInTime(extended->GetName(MapReader::IName::StreetName), "the map reader");
        if (name && !name->ToString().IsEmpty())
            text = name->ToString().GetBuffer();
    }
    // The returned reference stays valid while more names are added, since a std::map does not
    // move its elements.
    return m_names.emplace(road, std::move(text)).first->second;
}
}  // namespace MorvaHost
