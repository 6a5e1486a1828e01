#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/CarriagewayReturn.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include <cmath>

namespace RouteCompute
{
namespace
{
// As the search prices a turn onto the other carriageway.
constexpr float kBackDegrees = 30.0f;

bool IsOneWay(const CGraphElement& element)
{
    return (element.m_attributes.GetAttribute(MapReader::PosDirection) != 0) !=
           (element.m_attributes.GetAttribute(MapReader::NegDirection) != 0);
}

bool OnLevelZero(const Routing::CWPPartElementInterface* element)
{
    return element != nullptr && element->GetElementInfo().IsValid() && element->GetElementInfo().GetGraphLevel() == 0;
}
// Whether the route enters the one element heading back along the other, by their own segments at their ends.
bool HeadsBack(MapReaderServiceProvider& provider, const Routing::CWPPartElementInterface& left,
               const Routing::CWPPartElementInterface& entered)
{
    const auto before = provider.ShapePointNextTo(left.GetElementInfo(), true);
    const auto after = provider.ShapePointNextTo(entered.GetElementInfo(), false);
    if (!before || !after)
        return false;
    const Library::Heading leaving = before->GetHeading(left.GetToXYPosition());
    const Library::Heading entering = entered.GetFromXYPosition().GetHeading(*after);
    return leaving.IsValid() && entering.IsValid() && std::fabs(entering - leaving) >= 180.0f - kBackDegrees;
}
}  // namespace

std::optional<size_t> CarriagewayReturn(MapReaderServiceProvider& provider, const Routing::CTrackWPPartInterface& part,
                                        const Routing::CJunctionEntry& junction)
{
    if (junction.elementIndex < 1 || size_t(junction.elementIndex) >= part.GetPartsCount())
        return std::nullopt;
    // The element the route leaves its road by: the incoming one, or one after it on the road still.
    const Routing::CWPPartElementInterface* leaving = part.GetPart(size_t(junction.elementIndex) - 1);
    if (!OnLevelZero(leaving) || !IsOneWay(leaving->GetElementInfo()))
        return std::nullopt;
    const std::vector<MapReader::CObjectId> names = provider.RoadNames(leaving->GetElementInfo());
    if (names.empty())
        return std::nullopt;
    bool left = false;
    double driven = 0.0;
    for (size_t i = size_t(junction.elementIndex); i < part.GetPartsCount() && driven <= kCarriagewayReturnMetres; ++i)
    {
        const Routing::CWPPartElementInterface* element = part.GetPart(i);
        if (!OnLevelZero(element))
            return std::nullopt;
        const bool onTheRoad =
            IsOneWay(element->GetElementInfo()) && provider.RoadNames(element->GetElementInfo()) == names;
        if (onTheRoad && HeadsBack(provider, *leaving, *element))
            return i;
        if (onTheRoad && left)
            return std::nullopt;
        if (onTheRoad)
            leaving = element;
        left = left || !onTheRoad;
        driven += element->GetLength();
    }
    return std::nullopt;
}
}  // namespace RouteCompute
