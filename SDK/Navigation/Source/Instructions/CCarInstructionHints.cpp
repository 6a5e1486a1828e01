/*
 * Collects the spoken extras of a car manoeuvre from two sides. Handlers connected to the
 * navigation and routing signals turn published lanes and signs into small tables, and match
 * computed routes with the driven one to raise the new-route flag. The tables are swapped in and
 * copied out under one mutex, so a reader gets a whole publication or the one before. The
 * side-street count instead walks the run's trajectory road by road and asks the map for the roads
 * at each node, within a time budget. That walk moves the shared cursor, so code that runs after
 * it finds the trajectory elsewhere.
 */
#include "Navigation/Source/Instructions/CCarInstructionHints.h"

#include "Navigation/Source/Analyzers/Results/CLanesInfo.h"
#include "Navigation/Source/Analyzers/Results/CNaviSignInfo.h"
#include "Navigation/Source/Interface/INavigationSignals.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/IGraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Routing/Source/Routing/Common/ComputeJobLibrary/IRoutingSignals.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"

#include "Library/Source/Async/CFuture.h"
#include "PAL/System/ClockSource.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace Navigation
{
namespace
{
using units::length::meter_t;

// Cap for one node's query; the whole walk is still bound by kStreetCountBudget, so two slow nodes
// can use it up.
constexpr std::chrono::milliseconds kNodeWait{200};
constexpr std::chrono::milliseconds kSideRoadWait{50};
// The walk ends this far past the junction even when the road into it is never met.
constexpr double kPastJunction = 50.0;  // metres
// All bits set marks a road end that has no node offset; the walk then tries the other road at
// that node.
constexpr uint32_t kNoOffset = ~uint32_t(0);

bool Has(const MapReader::IRoadSimple& road, MapReader::ERoadAttribute attribute)
{
    return road.GetAttribute().GetAttribute(attribute) != 0;
}

// Whether the cursor's passage of the road runs against its geometry.
bool TravelledBackward(const Position::ITrajectory& trajectory, const MapReader::CObjectId& road)
{
    // A route may use the same road more than once, so the last listed entry at or before the
    // cursor decides. With entries at 100 (forward) and 900 (backward), a cursor at 500 gives
    // false and one at 950 gives true.
    bool backward = false;
    const meter_t at = trajectory.DistanceFromStart();
    for (const auto& [entry, against] : trajectory.IsBackward(road))
        if (entry <= at)
            backward = against;
    return backward;
}

// The wait left of the budget, at most limit.
std::chrono::milliseconds WaitLeft(PAL::EngineClock::time_point deadline, std::chrono::milliseconds limit)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - PAL::EngineClock::now());
    // Past the deadline the difference is negative and becomes 0, which still accepts a future
    // that is ready. With 70 ms left, a limit of 200 gives 70 and a limit of 50 gives 50.
    return std::clamp(left, std::chrono::milliseconds(0), limit);
}

// A read that ended in an exception counts as not arrived, so callers reach GetValue only for a
// future that holds a value.
template <class T> bool Arrived(const Library::CFuture<T>& future, std::chrono::milliseconds wait)
{
    return future.WaitFor(wait) == Library::EFutureStatus::Ready && !future.HasException();
}
}  // namespace

CCarInstructionHints::CCarInstructionHints(MapReader::ISDKMapReader& reader, INavigationSignals& signals,
                                           Routing::IRoutingSignals& routing)
    : m_reader(reader)
{
    // A slot may run as soon as it is connected; the tables and route pointers it touches are
    // constructed before this body starts.
    signals.m_lanesChanged.connect(this, &CCarInstructionHints::OnLanes);
    signals.m_signpostsChanged.connect(this, &CCarInstructionHints::OnNaviSign);
    routing.PrimaryComputeFinished.connect(this, &CCarInstructionHints::OnComputeFinished);
    signals.m_currentRouteChanged.connect(this, &CCarInstructionHints::OnCurrentRouteChanged);
}

void CCarInstructionHints::OnLanes(const CLanesInfo& info)
{
    // Built without the lock and moved in at the end, so readers wait only for the move. Roads
    // missing from this publication lose their old hint.
    std::unordered_map<MapReader::CObjectId, Audio::VoiceLanesInfo> hints;
    for (const CRouteRoadData& road : info.m_roads)
    {
        // Lane advice is read off the arrows the road into the junction has in the map, never off lanes guessed
        // for it from the road before or from a count alone.
        if (!road.m_bMappedArrows)
            continue;
        const int32_t lanes = static_cast<int32_t>(road.m_lanes.size());
        int32_t first = -1;
        int32_t highlighted = 0;
        bool blockEnded = false;
        for (int32_t i = 0; i < lanes; ++i)
        {
            if (!road.m_lanes[size_t(i)].IsHighlighted())
            {
                // Plain lanes before the first highlighted one leave this false; only a plain lane
                // after the block closes it.
                blockEnded = first >= 0;
                continue;
            }
            if (blockEnded)
            {
                MORVA_LOG(Warn) << "Gap between highlighted lanes";
                // Only the first block is kept: with lanes 0 and 2 of 3 highlighted, the hint
                // takes 1 lane and has 2 after it.
                break;
            }
            first = first < 0 ? i : first;
            ++highlighted;
        }
        // The last value counts the lanes after the block in list order: 5 lanes with 2 and 3
        // highlighted give 5 - 2 - 2 = 1. A road with nothing highlighted gets no entry.
        if (first >= 0)
            hints[road.m_id] = Audio::VoiceLanesInfo(lanes, highlighted, lanes - highlighted - first);
    }
    std::lock_guard lock(m_tablesMutex);
    m_mapLanes = std::move(hints);
}

void CCarInstructionHints::OnNaviSign(const std::vector<CNaviSignInfo>& signs)
{
    std::vector<Root::CString> numbers;
    std::vector<Audio::VoiceSingpostInfo> texts;
    for (const CNaviSignInfo& sign : signs)
    {
        if (!sign.m_bIsOnRoute)
            continue;
        for (const CSignInfoElement& element : sign.m_elements)
        {
            MORVA_LOG(Trace) << "Na signposte je: " << int(element.m_ePictogram) << " a " << element.m_strName;
            if (element.m_eType == CSignInfoElement::RouteNumber)
                numbers.push_back(element.m_strName);
            else if (element.m_eType == CSignInfoElement::ExitName || element.m_eType == CSignInfoElement::PlaceName)
                texts.emplace_back(element.m_strName, element.m_strPhoneme, element.m_strNameIso, element.m_iso);
        }
    }
    std::lock_guard lock(m_tablesMutex);
    m_arrRouteNumbers = std::move(numbers);
    m_arrSignpostTexts = std::move(texts);
}

// Works as a pair with OnCurrentRouteChanged, since the two signals can come in either order:
// whichever comes second finds the route noted by the first and raises m_bNewRoute.
void CCarInstructionHints::OnComputeFinished(std::shared_ptr<Routing::IRouteID>, std::shared_ptr<Routing::IRoute> route)
{
    if (!route)
        return;
    // Driven already when the application set it from an earlier slot of the same signal.
    if (m_pDrivenRoute.lock() == route)
        m_bNewRoute = true;
    else
        m_pComputedRoute = route;
}

void CCarInstructionHints::OnCurrentRouteChanged(std::shared_ptr<Routing::IRoute> route)
{
    m_pDrivenRoute = route;
    // The null check matters: an expired or empty weak pointer locks to null and would otherwise
    // match a cleared route.
    if (route && m_pComputedRoute.lock() == route)
    {
        m_bNewRoute = true;
        // Forgotten once matched, so that setting the same route again does not make its start due
        // twice.
        m_pComputedRoute.reset();
    }
}

std::vector<Root::CString> CCarInstructionHints::RouteNumbers() const
{
    std::lock_guard lock(m_tablesMutex);
    // Returns a copy made under the lock, which the caller can keep while the next publication
    // replaces the table.
    return m_arrRouteNumbers;
}

std::vector<Audio::VoiceSingpostInfo> CCarInstructionHints::SignpostTexts() const
{
    std::lock_guard lock(m_tablesMutex);
    return m_arrSignpostTexts;
}

bool CCarInstructionHints::GetLanesInstructionIntern(const Routing::CJunctionEntry& junction,
                                                     Audio::VoiceLanesInfo& out) const
{
    {
        std::lock_guard lock(m_tablesMutex);
        const auto hint = m_mapLanes.find(junction.fromRoadId);
        if (hint == m_mapLanes.end())
            return false;
        out = hint->second;
    }
    // out is already filled here, so a caller must go by the result and not by its contents. 2
    // lanes of 3 pass; 3 of 3 do not, as there is nothing to choose.
    return out.m_nLanesToTake > 0 && out.m_nLanesOnLeft >= 0 && out.m_nLanesCount >= 1 &&
           out.m_nLanesToTake != out.m_nLanesCount;
}

bool CCarInstructionHints::GetStreetCountToNextJuction(const Routing::CJunctionEntry* junction, int& leftCount,
                                                       int& rightCount, double& leftDistance,
                                                       double& rightDistance) const
{
    // Returning here leaves the four outputs untouched, so callers initialise them.
    // CanPlayLeftRight takes false as no objection to the announcement.
    if (!junction || !m_pRouteTrace || !m_pTrajectory || !m_pRouteTrace->GetAssociatedWPPart())
        return false;
    Position::ITrajectory& trajectory = *m_pTrajectory;
    trajectory.SetPosition(meter_t(m_pRouteTrace->GetDistanceFromRouteStart()));
    leftCount = rightCount = 0;
    leftDistance = rightDistance = 0.0;
    const double start = trajectory.DistanceFromStart().value();
    // Converts the junction's distance along the part to one along the trajectory: start 1000,
    // junction at 700, 400 driven of the part give 1000 + 700 - 400 + 50 = 1350.
    const double end =
        start + junction->fromStartDistance - m_pRouteTrace->GetDistanceFromWPPartStart() + kPastJunction;
    const PAL::EngineClock::time_point deadline = PAL::EngineClock::now() + kStreetCountBudget;
    while (true)
    {
        const std::shared_ptr<MapReader::IRoadSimple> cur = trajectory.CurrentRoad();
        if (!cur || cur->GetId() == junction->fromRoadId || Has(*cur, MapReader::ControlledAccess) ||
            trajectory.DistanceFromStart().value() > end)
            return true;
        // This moves the cursor onto the following road; roads inside an intersection are skipped,
        // so that a junction drawn with several short roads is handled as one node.
        std::shared_ptr<MapReader::IRoadSimple> next = trajectory.NextRoad();
        while (next && Has(*next, MapReader::IntersectionInternal))
            next = trajectory.NextRoad();
        if (!next)
            return true;

        // The node between the two in the direction of travel.
        uint32_t offset =
            TravelledBackward(trajectory, cur->GetId()) ? cur->GetFromPointOffset() : cur->GetToPointOffset();
        // The offset and the iso must come from the same road, which is why the fallback below
        // replaces both.
        Library::CIso iso = cur->GetIso();
        if (offset == kNoOffset)
        {
            offset =
                TravelledBackward(trajectory, next->GetId()) ? next->GetToPointOffset() : next->GetFromPointOffset();
            iso = next->GetIso();
        }
        if (offset == kNoOffset)
            return true;
        MapReader::CAdjacentBufferStart request;
        request.m_iso = iso;
        request.m_nOffset = static_cast<int32_t>(offset);
        request.m_roadId = cur->GetId();
        // Leaves out the two roads the route itself uses, so that they are not counted as side
        // streets.
        request.m_vecExcludedRoads = {cur->GetId(), next->GetId()};
        request.m_bReserved = true;
        request.m_bIgnoreDirection = true;
        Library::CFuture<std::vector<std::shared_ptr<MapReader::IGraphElement>>> read =
            m_reader.GetAdjacentElements(request);
        if (!Arrived(read, WaitLeft(deadline, kNodeWait)))
            return false;
        const std::vector<std::shared_ptr<MapReader::IGraphElement>> roads = read.GetValue();

        // Reads the points before, at and after the cursor to get the route's own angle through
        // the node. The position is put back afterwards, because the distances below and the next
        // step of the walk start from it.
        const meter_t at = trajectory.DistanceFromStart();
        trajectory.PrevPoint();
        const Library::LONGPOSITION p1 = trajectory.CurrentPosition().l();
        trajectory.NextPoint();
        const Library::LONGPOSITION p2 = trajectory.CurrentPosition().l();
        trajectory.NextPoint();
        const Library::LONGPOSITION p3 = trajectory.CurrentPosition().l();
        trajectory.SetPosition(at);
        const Library::AngleDegrees path = Library::LONGPOSITION::GetAngle(p1, p2, p3);

        for (const std::shared_ptr<MapReader::IGraphElement>& element : roads)
        {
            if (!element)
                continue;
            Library::CFuture<std::shared_ptr<MapReader::IRoadExtended>> side =
                m_reader.GetExtendedRoad(element->GetId());
            // A side road that is late or failed is left out of the count and the walk goes on;
            // only a failed node query ends it with false.
            if (!Arrived(side, WaitLeft(deadline, kSideRoadWait)))
                continue;
            const std::shared_ptr<MapReader::IRoadExtended> road = side.GetValue();
            const std::shared_ptr<const MapReader::RoadGeometry> geometry = road ? road->GetGeometry() : nullptr;
            if (!geometry || geometry->size() < 2)
                continue;
            // Takes the side road's point next to the node, whichever end of its geometry touches
            // it; using p2 itself would give no direction.
            const Library::LONGPOSITION q =
                geometry->front() == p2 ? (*geometry)[1] : (*geometry)[geometry->size() - 2];
            const double here = trajectory.DistanceFromStart().value() - start;
            // Set before the side is known, so a distance means something only when its count is
            // not 0. Right-hand roads at 80 and 150 with none on the left give rightDistance 80,
            // but leftDistance 150 with leftCount 0.
            if (leftCount == 0)
                leftDistance = here;
            if (rightCount == 0)
                rightDistance = here;
            // Sides are relative to the route's bend, not to straight ahead: with path 170, a road
            // at 260 counts as left and one at 90 as right. An equal angle falls to the right.
            if (path < Library::LONGPOSITION::GetAngle(p1, p2, q))
                ++leftCount;
            else
                ++rightCount;
        }
    }
}
}  // namespace Navigation
