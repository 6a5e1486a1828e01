// The set-up half of the search: the two endpoints, the settings adjusted to the leg, and the seeds of the front.

#include "Routing/Source/Routing/Common/Search/RouteComputeBase.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontFactory.h"
#include "Routing/Source/Routing/Common/Search/Internal/EndStretches.h"
#include "Routing/Source/Routing/Common/SearchContexts/ElementCostContext.h"
#include "Routing/Source/Routing/Common/SearchContexts/TravelTime.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "PAL/System/CLowTime.h"

#include <optional>
#include <utility>
#include <vector>

namespace RouteCompute
{
namespace
{
// Legs longer than this are not worth a shortest search.
constexpr double kLongestShortestLeg = 500'000.0;  // metres
// Below this a car search prices roads at town speed, with smaller speed changes between road classes.
constexpr double kShortCarLeg = 30'000.0;  // metres

// Reference speeds, metres per hour.
constexpr uint32_t kPedestrianScale = 4'500;
constexpr uint32_t kBicycleScale = 35'000;
constexpr uint32_t kVehicleScale = 95'000;
constexpr uint32_t kShortLegVehicleScale = 65'000;

// One factor for each road class, falling from 1.0 to 0.7. SetNecessaryRouteSettings copies the
// whole array over the settings' own, so a short car leg uses no factor from the table it
// replaces.
constexpr std::array<float, Routing::CRouteComputeSettings::kRoadClasses> kShortLegSpeedChange{1.0f,  0.96f, 0.91f,
                                                                                               0.88f, 0.8f,  0.7f};

// The road ends and the class, country and attributes of the request's nearest-accessible-point road; false when
// there is no road or its end is not a position.
bool ReadEndpointRoad(const Track::CWaypoint& waypoint, ComputeEndpointInfo& endpoint)
{
    // The road is checked here once for the whole set-up: TakeJunction and the SetAditional…
    // methods dereference it without a test, so they may run only after this has returned true.
    const auto& road = waypoint.GetCtrlPtProfile().GetNAPRoad();
    if (!road || !road->GetXYZLastPosition().IsValid())
    {
        return false;
    }
    const auto roadClass = static_cast<uint8_t>(road->GetAttribute().GetAttribute(MapReader::RoadClass));
    endpoint.m_nOldId = road->GetOldId();
    endpoint.m_nNameOffset = static_cast<uint32_t>(road->GetComplexOffset());
    // These are defaults: the primary end is the road's last position with its to-point. They stay
    // in force when the waypoint later names no points of its own.
    endpoint.m_primaryPosition = road->GetXYZLastPosition();
    endpoint.m_primaryPoint = {road->GetToPointOffset(), roadClass, road->GetIso()};
    endpoint.m_secondaryPoint = {road->GetFromPointOffset(), roadClass, road->GetIso()};
    endpoint.m_attributes = road->GetAttribute();
    // Cleared because no secondary position is written here. SeedStretches reads the secondary end
    // only under this flag, so one left from an earlier set-up is not seeded.
    endpoint.m_bHasSecondary = false;
    endpoint.m_place = waypoint.Place();
    return true;
}

// A waypoint at an end of its road is left or reached at that junction alone, by whatever road meets it there.
void TakeJunction(const Track::CWaypoint& waypoint, ComputeEndpointInfo& endpoint)
{
    // Reads the place stored by ReadEndpointRoad, and must run after the road ends are filled in,
    // since it overwrites the primary end and drops the secondary one. Away from a junction it
    // changes nothing.
    const RoadPlace& place = endpoint.m_place;
    if (!place.AtJunction())
    {
        return;
    }
    const auto& road = waypoint.GetCtrlPtProfile().GetNAPRoad();
    endpoint.m_primaryPosition = place.Junction();
    // Position and offset must name the same end: the from-point at the road's first end, the
    // to-point at its last. The road class and map stay those of the waypoint's own road.
    endpoint.m_primaryPoint.m_nPointOffset = place.AtFirst() ? road->GetFromPointOffset() : road->GetToPointOffset();
    endpoint.m_bHasSecondary = false;
}

// The first point is the primary one, a second the secondary one.
void TakeRoadEnds(const std::vector<Track::MapPosition>& points, ComputeEndpointInfo& endpoint)
{
    // An empty list keeps the end that ReadEndpointRoad chose. With one point the secondary flag
    // stays false, and points after the second are ignored.
    if (!points.empty())
    {
        endpoint.m_primaryPoint.m_nPointOffset = static_cast<uint32_t>(points[0].pointOffset);
        endpoint.m_primaryPosition = points[0].position;
    }
    if (points.size() > 1)
    {
        endpoint.m_secondaryPoint.m_nPointOffset = static_cast<uint32_t>(points[1].pointOffset);
        endpoint.m_secondaryPosition = points[1].position;
        endpoint.m_bHasSecondary = true;
    }
}

// Turns one end of the start road into the element a seed drives. An endpoint without a road gives
// a default element, which SeedEntry prices at zero, unless forceElements asks for a stretch
// regardless.
CGraphElement ArtificialStart(const ComputeEndpointInfo& endpoint, const EndpointPoint& point,
                              const Library::LONGPOSITION_XYZ& position, bool forceElements)
{
    if (endpoint.m_nOldId == CGraphElement::kNoOffset && !forceElements)
    {
        return CGraphElement();
    }
    return EndStretches::StartStretch(endpoint, point, position);
}
}  // namespace

// Prepares a leg before its search. The endpoints come first, because the connection check needs
// their maps, the progress total needs the air distance, and the avoids are built from settings
// already adjusted to the leg.
bool RouteComputeBase::_InitializeComputedPath(bool bothRoadEnds, const TrafficAvoidSource& trafficAvoids)
{
    if (!InitializeLogic(m_pFrom, m_pTo, bothRoadEnds))
    {
        return false;
    }
    // Tested before any avoid data is prepared, so a leg between unconnected maps ends here with
    // its error set.
    if (!m_rProvider.ExistOfflineMapConnection(m_logicBundle.m_fromInfo.m_primaryPoint.m_iso,
                                               m_logicBundle.m_toInfo.m_primaryPoint.m_iso))
    {
        m_rStatus.SetError(Routing::CComputeStatus::csEDiscontinuousNetwork);
        return false;
    }
    m_rStatus.SetPhase(Routing::CComputeStatus::Search);
    // Progress is counted in whole metres of air distance: 12,345.6 m gives a total of 12,345.
    m_rStatus.SetProgessTotal(static_cast<int64_t>(m_logicBundle.m_dAirDistance));
    m_rStatus.SetProgressPassed(0);
    m_rAvoids.UseRegionsOf(m_rProvider.Maps().manager);
    m_rAvoids.PrepareAvoidsTmpData(trafficAvoids(m_rSettings), Routing::ReadAdjacencyFrom(m_rProvider.Maps().facade));
    return true;
}

bool RouteComputeBase::InitializeLogic(const Track::CWaypoint* from, const Track::CWaypoint* to, bool bothRoadEnds)
{
    m_logicBundle.m_nStartTick = CLowTime::TimeGetTickApp();
    // The short-circuit order matters: each endpoint's road is read and checked before the call
    // that dereferences it, and the target is not touched once the start has failed.
    if (!ReadEndpointRoad(*from, m_logicBundle.m_fromInfo) || !SetAditionalFromRoadInfo(from, bothRoadEnds) ||
        !ReadEndpointRoad(*to, m_logicBundle.m_toInfo) || !SetAditionalToRoadInfo(to, bothRoadEnds))
    {
        return false;
    }
    // Taken after both endpoints are final, since a junction may have moved the primary position.
    // The air distance in turn must be known before the settings are chosen from it.
    m_logicBundle.m_targetPosition = m_logicBundle.m_toInfo.m_primaryPosition;
    m_logicBundle.m_dAirDistance = Library::Geometry::HaversineDistance(m_logicBundle.m_fromInfo.m_primaryPosition,
                                                                        m_logicBundle.m_toInfo.m_primaryPosition);
    SetNecessaryRouteSettings();
    return true;
}

bool RouteComputeBase::SetAditionalFromRoadInfo(const Track::CWaypoint* from, bool bothRoadEnds)
{
    ComputeEndpointInfo& endpoint = m_logicBundle.m_fromInfo;
    if (!bothRoadEnds)
    {
        std::vector<Track::MapPosition> sources;
        from->SourcePoints(sources);
        TakeRoadEnds(sources, endpoint);
        TakeJunction(*from, endpoint);
        return true;
    }
    const auto& road = from->GetCtrlPtProfile().GetNAPRoad();
    // With both ends asked for, the start's primary end is the road's last position and its
    // secondary end the first, so the search may leave in either direction.
    endpoint.m_primaryPosition = road->GetXYZLastPosition();
    endpoint.m_primaryPoint.m_nPointOffset = road->GetToPointOffset();
    endpoint.m_secondaryPosition = road->GetXYZFirstPosition();
    endpoint.m_secondaryPoint.m_nPointOffset = road->GetFromPointOffset();
    endpoint.m_bHasSecondary = true;
    // Judged before TakeJunction, which may replace one end and drop the other: both ends of the
    // road must be valid even if the junction alone is then used.
    const bool valid = endpoint.m_primaryPosition.IsValid() && endpoint.m_secondaryPosition.IsValid();
    TakeJunction(*from, endpoint);
    return valid;
}

bool RouteComputeBase::SetAditionalToRoadInfo(const Track::CWaypoint* to, bool bothRoadEnds)
{
    ComputeEndpointInfo& endpoint = m_logicBundle.m_toInfo;
    if (!bothRoadEnds)
    {
        std::vector<Track::MapPosition> targets;
        to->TargetPoints(targets);
        TakeRoadEnds(targets, endpoint);
        TakeJunction(*to, endpoint);
        return true;
    }
    const auto& road = to->GetCtrlPtProfile().GetNAPRoad();
    // The positions are the other way round from the start's: here the road's first position is
    // the primary one, and so the one the target position and air distance are taken from, unless
    // a junction replaces it.
    endpoint.m_primaryPosition = road->GetXYZFirstPosition();
    endpoint.m_secondaryPosition = road->GetXYZLastPosition();
    endpoint.m_bHasSecondary = true;
    endpoint.m_primaryPoint.m_nPointOffset =
        road->GetToPointOffset() != 0 ? road->GetToPointOffset() : road->GetFromPointOffset();
    const bool valid = endpoint.m_primaryPosition.IsValid() && endpoint.m_secondaryPosition.IsValid();
    TakeJunction(*to, endpoint);
    return valid;
}

// Adjusts the shared settings in place, so the pricing and filtering that read m_rSettings later
// see the changed values.
void RouteComputeBase::SetNecessaryRouteSettings()
{
    Routing::CRoutingSettings& routing = m_rSettings.m_routingSettings;
    // The limit itself still counts as short enough: a shortest search over exactly 500 km stays
    // one, while 620 km becomes a fastest search.
    if (m_logicBundle.m_dAirDistance > kLongestShortestLeg && routing.m_eRouteComputeType == Routing::Shortest)
    {
        routing.m_eRouteComputeType = Routing::Fastest;
    }
    switch (routing.m_eVehicle)
    {
    case Routing::Pedestrian:
        m_rSettings.SetVehicleInfo(Routing::Pedestrian, 4);
        m_rSettings.ResetSpeedChangeConst(0.0);
        m_logicBundle.m_nCostScale = kPedestrianScale;
        break;
    case Routing::Bicycle:
        m_rSettings.ResetSpeedChangeConst(0.5);
        m_logicBundle.m_nCostScale = kBicycleScale;
        break;
    default:
        // The float is widened, not retyped: 0.11f as a double is about 0.1099999994, so writing
        // 0.11 here would change the value slightly.
        m_rSettings.ResetSpeedChangeConst(double(0.11f));
        m_logicBundle.m_nCostScale = kVehicleScale;
        // Follows the reset so that the short-leg table has the last word. A 12 km leg gets scale
        // 65,000 and the table; one of exactly 30 km keeps 95,000.
        if (m_logicBundle.m_dAirDistance < kShortCarLeg)
        {
            m_logicBundle.m_nCostScale = kShortLegVehicleScale;
            m_rSettings.m_arrSpeedChange = kShortLegSpeedChange;
        }
        break;
    }
}

void RouteComputeBase::_InitComputeFront(PriorityFront* front, ComputeEndpointInfo& endpoint, bool skipSecondary,
                                         bool forceElements, double timeZoneOffsetMinutes)
{
    // Needs the target endpoint, target position and air distance from InitializeLogic, as both
    // the choice of seeds and their prices read them.
    for (const CGraphElement& stretch : SeedStretches(endpoint, skipSecondary, forceElements))
        front->Add(SeedEntry(stretch, timeZoneOffsetMinutes));
}

// Gives one to three elements: the secondary end if present and not skipped, the primary end, and
// a direct stretch to the target if there is one. The primary is added even when it is a default
// element, so the front never starts empty.
std::vector<CGraphElement> RouteComputeBase::SeedStretches(const ComputeEndpointInfo& endpoint, bool skipSecondary,
                                                           bool forceElements) const
{
    std::vector<CGraphElement> stretches;
    if (!skipSecondary && endpoint.m_bHasSecondary)
    {
        stretches.push_back(
            ArtificialStart(endpoint, endpoint.m_secondaryPoint, endpoint.m_secondaryPosition, forceElements));
    }
    stretches.push_back(ArtificialStart(endpoint, endpoint.m_primaryPoint, endpoint.m_primaryPosition, forceElements));
    if (std::optional<CGraphElement> direct = EndStretches::DirectStretch(endpoint, m_logicBundle.m_toInfo))
    {
        stretches.push_back(std::move(*direct));
    }
    return stretches;
}

// A seed is priced as the stretch of road it drives, with nothing before it: no junction, turn or U-turn.
PriorityFrontEntry* RouteComputeBase::SeedEntry(const CGraphElement& stretch, double timeZoneOffsetMinutes)
{
    const Library::LONGPOSITION_XYZ& end = stretch.GetToPosition();
    ElementCostContext context;
    context.m_pSettings = &m_rSettings;
    context.m_element = stretch;
    context.m_byRoadClass = static_cast<uint8_t>(stretch.m_attributes.GetAttribute(MapReader::RoadClass));
    context.m_bySpeedCategory = static_cast<uint8_t>(stretch.m_attributes.GetAttribute(MapReader::SpeedCategory));
    context.m_nTimeAtStart = static_cast<uint32_t>(m_nStartTime);
    context.m_nTimeAtEnd = TimeAtEnd(m_rSettings, stretch, stretch.GetLength(), 0);
    context.m_dTimeZoneOffset = timeZoneOffsetMinutes;
    context.m_bPositiveDirection = true;
    // A stretch that ends at the target has nothing left to cover, and an invalid end offers no
    // position to measure from; both count as zero.
    context.m_dDistanceToTarget = stretch.IsArtifEnd() || !end.IsValid()
                                      ? 0.0
                                      : Library::Geometry::HaversineDistance(end, m_logicBundle.m_targetPosition);
    context.m_dDistanceToStart = 0.0;
    context.m_dStartToTargetDistance = m_logicBundle.m_dAirDistance;
    // A seed lies on the start's own road, so it is in the start map by definition. It is in the
    // target map too when the map ids match, as on a leg within one map.
    context.m_bInStartMap = context.m_bEntryInStartMap = true;
    context.m_bInTargetMap = context.m_bEntryInTargetMap =
        stretch.GetIso() == m_logicBundle.m_toInfo.m_primaryPoint.m_iso;
    // A seed without a road (none given, or a start at a junction) drives nothing.
    const bool drives = stretch.IsValid() && stretch.m_nRoadOffset != CGraphElement::kNoOffset;
    // A seed that drives nothing skips the cost manager and enters the front with cost and
    // priority 0.
    const auto [cost, priority] = drives ? m_pCostManager->EvaluateNode(context) : std::pair<double, double>(0.0, 0.0);
    // The factory takes priority before cost, the reverse of the pair EvaluateNode returns. The
    // first null pointer is the preceding entry, which _VisitVertex fills with the entry it
    // expands: a seed has none.
    return PriorityFrontFactory::CreateRegularPriorityFrontEntry(
        m_entries, priority, cost, stretch, nullptr, 0, 0, context.m_nTimeAtEnd, 0.0, PriorityFrontEntry::kNoRC4Stretch,
        {}, nullptr, nullptr);
}
}  // namespace RouteCompute
