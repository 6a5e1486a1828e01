/*
 * Finds a turn back across a divided road by following the route from the junction for a short
 * distance. It remembers the last element on the original road and whether the route has left that
 * road since, and compares each later one-way element of the same names with that last element.
 * The first that heads back is the answer; a change of level, or rejoining the road in another
 * direction, ends the search.
 */
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/CarriagewayReturn.h"

#include "Routing/Source/Routing/Common/MapAccess/CarriagewayHeading.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include "MapReader/Source/MapReader/Graph/OneWay.h"

namespace RouteCompute
{
namespace
{
bool OnLevelZero(const Routing::CWPPartElementInterface* element)
{
    return element != nullptr && element->GetElementInfo().IsValid() && element->GetElementInfo().GetGraphLevel() == 0;
}

bool IsOneWay(const Routing::CWPPartElementInterface& element)
{
    return MapReader::IsOneWay(element.GetElementInfo().m_attributes);
}

// Whether the route enters the one element heading back along the other, as the search prices it.
bool HeadsBack(MapReaderServiceProvider& provider, const Routing::CWPPartElementInterface& left,
               const Routing::CWPPartElementInterface& entered)
{
    return HeadsBackAlongTheOtherCarriageway(provider, left.GetElementInfo(), left.GetToXYPosition(),
                                             entered.GetElementInfo(), entered.GetFromXYPosition());
}
}  // namespace

std::optional<size_t> CarriagewayReturn(MapReaderServiceProvider& provider, const Routing::CTrackWPPartInterface& part,
                                        const Routing::CJunctionEntry& junction)
{
    if (junction.elementIndex < 1 || size_t(junction.elementIndex) >= part.GetPartsCount())
        return std::nullopt;
    // The element the route leaves its road by: the incoming one, or one after it on the road still.
    const Routing::CWPPartElementInterface* leaving = part.GetPart(size_t(junction.elementIndex) - 1);
    if (!OnLevelZero(leaving) || !IsOneWay(*leaving))
        return std::nullopt;
    const std::vector<MapReader::CObjectId> names = provider.RoadNames(leaving->GetElementInfo());
    // Without this, any two unnamed one-way roads would compare equal below and pass for the same
    // road.
    if (names.empty())
        return std::nullopt;
    bool left = false;
    double driven = 0.0;
    // driven is the distance to the start of the element, so after a link of 35 m the next element
    // is still tried, and after one of 45 m it is not.
    for (size_t i = size_t(junction.elementIndex); i < part.GetPartsCount() && driven <= kCarriagewayReturnMetres; ++i)
    {
        const Routing::CWPPartElementInterface* element = part.GetPart(i);
        if (!OnLevelZero(element))
            return std::nullopt;
        const bool onTheRoad =
            IsOneWay(*element) && provider.RoadNames(element->GetElementInfo()) == names;
        if (onTheRoad && HeadsBack(provider, *leaving, *element))
            return i;
        // Back on the road after leaving it, but not heading back: the route only rejoined it.
        if (onTheRoad && left)
            return std::nullopt;
        // Moves along while the route stays on the road, so the heading is compared from where it
        // really leaves.
        if (onTheRoad)
            leaving = element;
        left = left || !onTheRoad;
        driven += element->GetLength();
    }
    return std::nullopt;
}
}  // namespace RouteCompute
