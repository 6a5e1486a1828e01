/*
 * Searches the element boundaries of a route part, from m_index upwards, for the next junction to
 * list, and settles its roundabout data on the way. FindCandidate reads a boundary, FirstStep
 * sorts it by type and info, and ferry and roundabout cases are then narrowed to accept or retry.
 * A roundabout entry gets its exit number by probing ahead without moving m_index. Its exit is
 * handled in a later search, which needs the entry to be the last junction in m_list by then,
 * because the direction is written into both. NameRoads stands apart from the search and fills in
 * street names.
 */
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/MotorizedJunctionList.h"

#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadKinds.h"
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadNames.h"
#include "Routing/Source/Routing/Common/JunctionGeneration/JunctionAnalysis.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

namespace RouteCompute
{
namespace
{
using Junction = Routing::CJunctionBaseData;

// Goes to the log for each name a road lacks; the junction's own text then stays empty.
constexpr const char* kNoName = "Routing: Could no read name for direction car.";

// What the candidate search does with the junction it was given.
enum class Step
{
    Accept,
    Retry,  // at the next boundary
    Ferry,
    Roundabout,
};

bool IsRoundaboutPassage(Junction::EJunctionInfo info)
{
    return info == Junction::JIRoundaboutexit || info == Junction::JIRoundaboutenter ||
           info == Junction::JIRoundaboutInExit;
}

// Ferry and Roundabout are interim answers, which FindCandidate still turns into Accept or Retry.
// Roundabout is also the fall-through for a typed junction with any other info, so an ordinary
// turn passes through it and is accepted there for having a type.
Step FirstStep(const Routing::CJunctionEntry& junction)
{
    const Junction::EJunctionInfo info = junction.info;
    if (junction.type == Junction::JTNone)
    {
        if (IsRoundaboutPassage(info))
            return Step::Roundabout;
        if (info == Junction::JIFerry)
            return Step::Ferry;
        return info == Junction::JIInternal ? Step::Accept : Step::Retry;
    }
    // A boundary inside the ring is skipped even when it has a type; without this test it would
    // reach the fall-through below and be accepted.
    if (junction.type == Junction::JTUnassigned || info == Junction::JIRoundabout)
        return Step::Retry;
    if (info == Junction::JIFerry)
        return Step::Ferry;
    return info == Junction::JIExit ? Step::Accept : Step::Roundabout;
}

// On a ferry already: the boarding was announced before.
bool ArrivesByFerry(const Routing::CJunctionEntry& junction)
{
    // The bound check comes first because the index may lie outside the road list; such a junction
    // counts as not arriving by ferry.
    return junction.fromRoadIndex < junction.roads.size() &&
           RoadKinds::IsFerry(junction.roads[junction.fromRoadIndex].m_attributes);
}

// The compass direction of a roundabout exit, counter-clockwise degrees around the centre from the entry.
Junction::EJunctionType RoundaboutDirection(float degrees, uint32_t drivingSide)
{
    // Exclusive upper bounds in ascending order, as the first match wins: 1 gives S, 90 gives E,
    // 180 gives N, and 300 passes every bound and stays SW.
    static constexpr struct
    {
        float below;
        Junction::EJunctionType type;
    } kDirections[] = {
        {2, Junction::JTRoundabout_S},
        {67, Junction::JTRoundabout_SE},
        {112, Junction::EJunctionType(Junction::JTRoundabout_SE + 1)},  // E
        {157, Junction::EJunctionType(Junction::JTRoundabout_SE + 2)},  // NE
        {202, Junction::EJunctionType(Junction::JTRoundabout_SE + 3)},  // N
        {247, Junction::EJunctionType(Junction::JTRoundabout_SE + 4)},  // NW
        {292, Junction::EJunctionType(Junction::JTRoundabout_SE + 5)},  // W
    };
    Junction::EJunctionType type = Junction::EJunctionType(Junction::JTRoundabout_SE + 6);  // SW
    for (const auto& direction : kDirections)
    {
        if (degrees < direction.below)
        {
            type = direction.type;
            break;
        }
    }
    // One offset serves all directions, so the _left values must keep the same order and spacing
    // as the plain ones.
    constexpr int kLeftHandOffset = Junction::JTRoundabout_SE_left - Junction::JTRoundabout_SE;
    return drivingSide == 1 ? Junction::EJunctionType(type + kLeftHandOffset) : type;
}
}  // namespace

bool MotorizedJunctionList::PreviousIsNotRoundabout() const
{
    return m_list.empty() ||
           (m_list.back()->info != Junction::JIRoundabout && m_list.back()->info != Junction::JIRoundaboutenter);
}

std::unique_ptr<Routing::CJunctionEntry> MotorizedJunctionList::FindCandidate()
{
    const Routing::CRouteComputeSettings& settings = m_part.GetRCSettings();
    bool done = false;
    while (true)
    {
        auto junction = std::make_unique<Routing::CJunctionEntry>();
        if (!_GetRouteJunctionInfo(m_provider, m_index, 0, *junction, m_part, m_scratch, PreviousIsNotRoundabout(),
                                   settings))
        {
            // The last pass: a waypoint is still returned, whatever step it gets, unless the exit
            // count below drops it.
            done = true;
            if (junction->info != Junction::JIWaypoint)
                return nullptr;
        }
        // Copied before the roundabout handling changes the junction, and handed to the read of
        // the next boundary.
        m_scratch = *junction;
        Step step = FirstStep(*junction);
        if (step == Step::Ferry)
            step = ArrivesByFerry(*junction) ? Step::Retry : Step::Accept;
        if (step == Step::Roundabout)
        {
            // Tested before the infos, so that an end lying at a roundabout is kept without
            // counting exits or setting a direction.
            if (junction->type == Junction::JTEnd)
            {
                step = Step::Accept;
            }
            else if (junction->info == Junction::JIRoundaboutenter)
            {
                bool dropped = false;
                const bool exits = CountRoundaboutExits(*junction, dropped);
                if (dropped)
                    return nullptr;
                // When the ring runs into the end of the part, the entry is not listed and the
                // search goes on behind it.
                step = exits ? Step::Accept : Step::Retry;
            }
            else if (junction->info == Junction::JIRoundaboutexit)
            {
                SetRoundaboutExitType(*junction);
                step = Step::Accept;
            }
            else
            {
                // Retrying the same boundary would find the same again: move on.
                step = junction->type != Junction::JTNone ? Step::Accept : Step::Retry;
            }
        }
        // On acceptance m_index stays at this junction's boundary; only a retry advances it.
        if (step == Step::Accept || done)
            return junction;
        ++m_index;
    }
}

bool MotorizedJunctionList::CountRoundaboutExits(Routing::CJunctionEntry& entry, bool& dropped)
{
    const Routing::CRouteComputeSettings& settings = m_part.GetRCSettings();
    const auto count = static_cast<int32_t>(m_part.GetPartsCount());
    // Starts one boundary behind the entry and uses its own index, so that m_index still marks the
    // entry afterwards.
    int32_t k = m_index + 1;
    uint8_t passed = 0;
    uint8_t exits = 0;
    bool isExit = false;
    Routing::CJunctionEntry probe;
    while (true)
    {
        // Both are emptied for each probe, so nothing found at one boundary carries over to the
        // next. FindCandidate's copy in m_scratch is lost by this.
        probe = Routing::CJunctionEntry();
        m_scratch = Routing::CJunctionEntry();
        if (!_GetRouteJunctionInfo(m_provider, k, 0, probe, m_part, m_scratch, false, settings))
        {
            dropped = true;
            return false;
        }
        ++k;
        if (probe.info == Junction::JIRoundaboutenter)
        {
            if (probe.type == Junction::JTEnd)
                break;
            continue;
        }
        // The call sets isExit before the increment reads it, so each hit goes to one of two
        // separate tallies.
        if (_IsJunctionRBExit(probe, entry.roundaboutCentre, isExit))
            ++(isExit ? exits : passed);
        if (k >= count || probe.info != Junction::JIRoundabout || probe.type == Junction::JTEnd)
            break;
    }
    // The last flag decides which tally is the exit number. Three hits flagged false, false, true
    // leave passed at 2 and exits at 1, and the result is 1; three times false gives 3.
    if (isExit)
        passed = exits;
    entry.roundaboutExitIndex = passed;
    m_nRoundaboutExit = passed;
    return probe.type != Junction::JTEnd;
}

void MotorizedJunctionList::SetRoundaboutExitType(Routing::CJunctionEntry& exit)
{
    // Without its entry directly before it the exit keeps its type, and FindCandidate accepts it
    // all the same.
    if (m_list.empty() || m_list.back()->info != Junction::JIRoundaboutenter)
        return;
    Routing::CJunctionEntry& entry = *m_list.back();
    Library::LONGPOSITION before = Library::LONGPOSITION::Invalid;
    Library::LONGPOSITION after = Library::LONGPOSITION::Invalid;
    _GetPositionRoundaboutExit(&entry, before, entry.fromRoadId);
    _GetPositionRoundaboutExit(&exit, after, exit.toRoadId);
    // Both points are seen from the entry's centre, so the angle runs from the road driven in on
    // to the road driven out on.
    const float degrees = Library::LONGPOSITION::GetAngle(before, entry.roundaboutCentre, after).Get();
    // Also changes the entry already in the list, so that both junctions tell the same direction.
    exit.type = entry.type = RoundaboutDirection(degrees, exit.drivingSide);
    bool isExit = false;
    if (_IsJunctionRBExit(exit, entry.roundaboutCentre, isExit) && isExit)
        exit.info = Junction::JIRoundaboutInExit;
}

void MotorizedJunctionList::NameRoads(Routing::CJunctionEntry& junction)
{
    const auto extended = [this](const MapReader::CObjectId& id) -> std::shared_ptr<MapReader::IRoadExtended>
    {
        // Looks in the shared road cache first; a road that cannot be found gives null, for which
        // the naming functions leave empty names without logging.
        const std::shared_ptr<MapReader::IRoadSimple> road = FindOrLoad(m_provider, m_roads, id);
        return road ? m_provider.GetExtendedRoad(road) : nullptr;
    };
    // The end has no roads of a junction around it, only the road it ends on.
    const bool endsOnRoad = junction.type == Junction::JTEnd && junction.fromRoadId.IsValid();
    if (junction.fromRoadIndex != Junction::kNoRoad || endsOnRoad)
    {
        junction.fromRoadObject = extended(junction.fromRoadId);
        NameIncomingRoad(junction, junction.fromRoadObject, kNoName);
    }
    if (junction.toRoadIndex != Junction::kNoRoad)
    {
        junction.toRoadObject = extended(junction.toRoadId);
        NameOutgoingRoad(junction, junction.toRoadObject, kNoName);
    }
}
}  // namespace RouteCompute
