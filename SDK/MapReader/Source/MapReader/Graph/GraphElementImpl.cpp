/*
 * Answers what a graph element cannot tell by itself: its direction at a given time and its
 * logistic data, both read through the map services. Where the element shows that nothing needs
 * reading, a ready future is returned.
 */
#include "MapReader/Source/MapReader/Graph/GraphElementImpl.h"

#include "MapReader/Source/MapReader/Logistic/LogisticReader.h"
#include "MapReader/Source/MapReader/Road/RoadById.h"

#include <chrono>

namespace MapReader
{
namespace
{
// Swaps the two one-way values; other values read the same from both ends and pass unchanged.
ERoadDirection Reversed(ERoadDirection direction)
{
    if (direction == AlongGeometry)
        return AgainstGeometry;
    return direction == AgainstGeometry ? AlongGeometry : direction;
}
}  // namespace

GraphElementImpl::GraphElementImpl(MapServicesPtr services, const CGraphElement& element, ERoadDirection direction,
                                   int32_t toUpLevelOffset)
    : m_element(element), m_pServices(std::move(services)), m_id(element.GetRoadId()), m_direction(direction),
      m_nToUpLevelOffset(toUpLevelOffset)
{
}

Library::CFuture<ERoadDirection> GraphElementImpl::GetRoadDirection(int32_t time) const
{
    // Time -1 asks for the usual direction, which the junction already gave.
    if (time == -1 || m_element.m_attributes.GetAttribute(DirectionTrafficInTime) == 0)
        return Library::MakeReadyFuture(m_direction);
    // The graph positions hold the latitude as the road geometry does, so the first points compare as they are.
    const Library::LONGPOSITION first = GetXYZFirstPosition();
    return RoadReader::ReadLevel0RoadExtended(m_pServices, GetId())
        .Then(
            [stored = m_direction, first,
             time](Library::CFuture<IRoadExtended::Ptr> read) -> Library::CFuture<ERoadDirection>
            {
                const IRoadExtended::Ptr road = read.GetValue();
                if (!road)
                    return Library::MakeReadyFuture(stored);
                const std::shared_ptr<const RoadGeometry> geometry = road->GetGeometry();
                // The road's answer follows its geometry, the caller wants it along the element.
                // For an element from B to A on a road drawn from A to B, the first points differ
                // and AlongGeometry becomes AgainstGeometry.
                const bool alongRoad = geometry && !geometry->empty() && geometry->front() == first;
                return road->GetRoadDirection(std::chrono::seconds(time))
                    .Then([alongRoad](Library::CFuture<ERoadDirection> direction)
                          { return alongRoad ? direction.GetValue() : Reversed(direction.GetValue()); },
                          Library::InlineExecutor());
            },
            Library::InlineExecutor());
}

Library::CFuture<std::shared_ptr<ILogisticInfo>> GraphElementImpl::GetLogisticInfo() const
{
    // Tested before the cast below, which would turn the marker into -1.
    if (GetLogisticOffset() == CGraphElement::kNoOffset)
        return Library::MakeReadyFuture(std::shared_ptr<ILogisticInfo>());
    // The element holds no zone: its road's is found at its first point.
    return LogisticReader::ReadLogistic(m_pServices, GetMapIso(), static_cast<int>(GetLogisticOffset()), 0,
                                        Library::LONGPOSITION(GetXYZFirstPosition()));
}
}  // namespace MapReader
