/*
 * Turns the places of the start and the target on their roads into level-0 graph elements. Two
 * functions build a new element from the start's road and mark it as an artificial start, the mark
 * at which _ConstructPath ends its way back. The third edits a follower in place instead, so its
 * end, length, time and distance to the target change together. No state is kept between calls.
 */
#include "Routing/Source/Routing/Common/Search/Internal/EndStretches.h"

#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/SearchContexts/ElementCostContext.h"
#include "Routing/Source/Routing/Common/SearchContexts/TravelTime.h"

#include "Library/Source/Geo/Geometry.h"

#include <cmath>

namespace RouteCompute::EndStretches
{
namespace
{
// The secondary position counts only while its flag is set, which is how an endpoint open at one
// end rules out a direction in DirectStretch.
bool IsEnd(const ComputeEndpointInfo& endpoint, const Library::LONGPOSITION_XYZ& position)
{
    return position == endpoint.m_primaryPosition ||
           (endpoint.m_bHasSecondary && position == endpoint.m_secondaryPosition);
}

// Positions, length and the artificial marks are left to the caller.
CGraphElement RoadOf(const ComputeEndpointInfo& endpoint, const Library::CIso& iso)
{
    CGraphElement element;
    element.m_nRoadOffset = endpoint.m_nOldId;
    // The road's names go with it: a turn from the stretch is priced as one from its road.
    element.m_nNameOffset = endpoint.m_nNameOffset;
    element.SetIso(iso);
    element.m_attributes = endpoint.m_attributes;
    element.SetGraphLevel(0);
    return element;
}
}  // namespace

// point and end must describe the same road end; nothing here checks it.
CGraphElement StartStretch(const ComputeEndpointInfo& start, const EndpointPoint& point,
                           const Library::LONGPOSITION_XYZ& end)
{
    CGraphElement element = RoadOf(start, point.m_iso);
    element.SetToPosition(end);
    element.SetToPointOffset(static_cast<int>(point.m_nPointOffset));
    element.SetIsArtifStart();
    const RoadPlace& place = start.m_place;
    if (!place.IsPlaced() || place.AtJunction())
    {
        // Both ends coincide, so the length keeps the element's default. An unplaced start still
        // keeps its road offset.
        element.SetFromPosition(end);
        // At a junction the start is on none of its roads, and of none of their names.
        if (place.AtJunction())
            element.m_nRoadOffset = element.m_nNameOffset = CGraphElement::kNoOffset;
        return element;
    }
    element.SetFromPosition(place.Position());
    element.m_dLength = place.MetresTo(end);
    return element;
}

std::optional<CGraphElement> DirectStretch(const ComputeEndpointInfo& start, const ComputeEndpointInfo& target)
{
    const RoadPlace& from = start.m_place;
    const RoadPlace& to = target.m_place;
    if (!(start.m_roadId == target.m_roadId) || !from.IsPlaced() || !to.IsPlaced() || from.AtJunction() ||
        to.AtJunction())
        return std::nullopt;
    // Towards the last point when the target lies beyond the start from the first; either way when they coincide.
    const double ahead = to.along->fromFirst - from.along->fromFirst;
    // With the start 30 m from the first point and the target 80 m, ahead is 50 and only
    // legal(true) can pass; swapped, ahead is -50, only legal(false) can, and the length is 50
    // again.
    const auto legal = [&](bool towardsLast)
    { return IsEnd(start, towardsLast ? from.last : from.first) && IsEnd(target, towardsLast ? to.first : to.last); };
    if (!(ahead >= 0.0 && legal(true)) && !(ahead <= 0.0 && legal(false)))
        return std::nullopt;
    CGraphElement element = RoadOf(start, start.m_primaryPoint.m_iso);
    element.SetFromPosition(from.Position());
    element.SetToPosition(to.Position());
    element.m_dLength = std::fabs(ahead);
    // With both marks and no predecessor, RunSearch takes this as arrived and leaves the path
    // empty.
    element.SetIsArtifStart();
    element.SetIsArtifEnd();
    return element;
}

void CutAtTarget(const ComputeEndpointInfo& target, bool targetSideFixed,
                 const Routing::CRouteComputeSettings& settings, ElementCostContext& follower)
{
    const CandidateRoad road = follower.Road();
    const RoadPlace& place = target.m_place;
    // The offset is matched together with the map's iso, and higher-level elements stay uncut.
    if (road.RoadOffset() != target.m_nOldId || road.Level() != 0 || !place.IsPlaced() || place.AtJunction() ||
        !(road.Iso() == target.m_primaryPoint.m_iso))
        return;
    const Library::LONGPOSITION_XYZ from = road.From();
    const double length = place.MetresTo(from);
    const uint32_t eta = follower.m_pEntry != nullptr ? follower.m_pEntry->GetNodeETA() : 0;
    // Taken before the cut below, while the element still has its whole length.
    follower.m_nTimeAtEnd = TimeAtEnd(settings, road, length, eta);
    // The cut: the road now ends at the target.
    CGraphElement& element = follower.m_element;
    element.m_dLength = length;
    element.SetToPosition(place.Position());
    element.SetIsArtifEnd();
    // Measured to the primary road end, so an arrival reads zero only where the target lies on it.
    follower.m_dDistanceToTarget = Library::Geometry::HaversineDistance(place.Position(), target.m_primaryPosition);
    follower.m_pDistanceMeasuredTo = nullptr;
    follower.m_bTurnsAtTarget = targetSideFixed && !(from == target.m_primaryPosition);
}
}  // namespace RouteCompute::EndStretches
