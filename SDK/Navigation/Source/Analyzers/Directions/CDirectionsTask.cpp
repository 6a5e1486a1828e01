/*
 * Works out which junctions to announce from the vehicle's place on the route, then corrects them
 * for a tunnel. UpdateStatus finds the junction index through the route trace, reads up to two
 * junctions from the associated part and walks the trajectory to the tunnel's end. The record is
 * filled at the very end, so an early return leaves it as the caller passed it.
 */
#include "Navigation/Source/Analyzers/Directions/CDirectionsTask.h"

#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Async/CFuture.h"
#include "PAL/System/CLowTime.h"

#include <algorithm>
#include <utility>

namespace Navigation
{
namespace
{
CRouteJunction JunctionOf(const Routing::IRoute& route, const Routing::CTrackWPPartInterface& part, int index)
{
    std::shared_ptr<Routing::CJunctionEntry> junction = part.ShareJunctionAt(index);
    if (!junction)
        return {};
    return {std::move(junction), route.GetId(), part.GetID(), index};
}

bool IsRoundaboutExit(const CRouteJunction& junction)
{
    const Routing::CJunctionBaseData::EJunctionInfo info = junction.Get()->info;
    return info == Routing::CJunctionBaseData::JIRoundaboutexit ||
           info == Routing::CJunctionBaseData::JIRoundaboutInExit;
}

bool InTunnel(const Position::ITrajectory::Road& road)
{
    return road && road->GetAttribute().GetAttribute(MapReader::Brunnel) != 0;
}
}  // namespace

Library::CFuture<CDirectionInfo> CDirectionsTask::CreateTask(std::shared_ptr<Routing::CRouteTrace> trace,
                                                             std::shared_ptr<Position::ITrajectory> trajectory,
                                                             Library::IExecutor& pool)
{
    return Library::Async("Directions", pool,
                          [trace = std::move(trace), trajectory = std::move(trajectory)]
                          {
                              CDirectionInfo info;
                              CDirectionsTask(trace, trajectory).UpdateStatus(info);
                              return info;
                          });
}

CDirectionsTask::CDirectionsTask(std::shared_ptr<Routing::CRouteTrace> trace,
                                 std::shared_ptr<Position::ITrajectory> trajectory)
    : m_pTrajectory(std::move(trajectory)), m_pRouteTrace(std::move(trace))
{
}

void CDirectionsTask::UpdateStatus(CDirectionInfo& info)
{
    const int element = static_cast<int32_t>(m_pRouteTrace->GetStatus().m_nElementIndex);
    double distance = std::max(0.0, m_pRouteTrace->GetDistanceToPartEnd());
    // Starts at -1 so that a lookup that sets no index is caught by the check below.
    int index = -1;
    m_pRouteTrace->GetValidSectionInfo(element, distance, index);
    const std::shared_ptr<Routing::CTrackWPPartInterface> part = m_pRouteTrace->GetAssociatedWPPartPtr();
    const std::shared_ptr<Routing::IRoute>& route = m_pRouteTrace->GetRoute();
    if (element < 0 || index < 0 || !part || !route)
        return;
    const int count = static_cast<int>(part->GetJunctionsCount());
    CRouteJunction primary = JunctionOf(*route, *part, index);
    // Marked before the tunnel correction, so a junction that later moves to second place is
    // marked too.
    if (primary.m_pJunction)
        primary.m_pJunction->MarkFirstSeen(CLowTime::TimeGetTickApp());
    // A roundabout's exit is never the manoeuvre after its entry: the one after the exit is.
    CRouteJunction secondary;
    if (index + 1 < count)
    {
        secondary = JunctionOf(*route, *part, index + 1);
        // With an entry at index 4 and its exit at 5, the junction at 6 becomes the second one. If
        // 6 is an exit as well, or the part ends there, the second place stays empty.
        if (secondary.m_pJunction && IsRoundaboutExit(secondary))
            secondary = index + 2 < count ? JunctionOf(*route, *part, index + 2) : CRouteJunction();
        if (secondary.m_pJunction && IsRoundaboutExit(secondary))
            secondary = {};
    }
    bool inTunnel = false;
    double tunnelRemaining = 0.0;
    if (m_pTrajectory && InTunnel(m_pTrajectory->CurrentRoad()))
    {
        // Read before the loop, which moves the cursor road by road out of the tunnel or to the
        // end of the path and does not put it back.
        const double start = m_pTrajectory->DistanceFromStart().value();
        while (InTunnel(m_pTrajectory->CurrentRoad()) && m_pTrajectory->NextRoad())
        {
        }
        tunnelRemaining = m_pTrajectory->DistanceFromStart().value() - start;
        inTunnel = true;
        // A junction inside the tunnel is not the next thing to do: driving out of the tunnel is.
        if (tunnelRemaining > distance)
        {
            // With 900 m of tunnel left and a junction after 400 m, the junction moves to second
            // place, the former second one is dropped and the first place is emptied. The primary
            // distance written below is still the one to that junction.
            secondary = std::move(primary);
            primary = {};
            // A junction nearer than the threshold clears the tunnel flag, while the remaining
            // tunnel length is still reported.
            inTunnel = distance >= kTunnelBeforeJunctionMetres;
        }
    }
    info.m_primaryJunction = primary;
    info.m_secondaryJunction = secondary;
    info.m_dPrimaryDistance = distance;
    // Both distances count from the same start, so 1500 and 1200 give 300. With either junction
    // absent the result is 0.
    info.m_dSecondaryDistance = primary.m_pJunction && secondary.m_pJunction
                                    ? secondary.Get()->fromStartDistance - primary.Get()->fromStartDistance
                                    : 0.0;
    info.m_bInTunnel = inTunnel;
    info.m_dTunnelRemaining = tunnelRemaining;
}
}  // namespace Navigation
