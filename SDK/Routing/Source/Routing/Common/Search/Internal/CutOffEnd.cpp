/*
 * Walks the road graph backwards from a target, breadth first, to tell whether fewer roads lead to
 * it than a search took from the start. The constructor queues the target's junctions through
 * Reach; WalkWithin then calls Step until the queue is empty or the limit is passed, and Step
 * hands each usable road back to Reach. Reach keeps what they share: the queue, the roads and
 * junctions taken, and whether the start was met. CutOffEnd runs one such walk and turns its
 * standing into a compute result.
 */
#include "Routing/Source/Routing/Common/Search/Internal/CutOffEnd.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Track/Waypoints/ProhibitedManoeuvres.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include <algorithm>
#include <utility>

namespace RouteCompute
{
namespace
{
// Where an end's junctions lie.
std::vector<Library::LONGPOSITION> JunctionsOf(const ComputeEndpointInfo& end)
{
    std::vector<Library::LONGPOSITION> junctions{end.m_primaryPosition};
    if (end.m_bHasSecondary)
        junctions.push_back(end.m_secondaryPosition);
    return junctions;
}
}  // namespace

TargetSideWalk::TargetSideWalk(MapReaderServiceProvider& provider, const ComputeEndpointInfo& target, bool pedestrian)
    : TargetSideWalk(provider, target, std::vector<Library::LONGPOSITION>(), pedestrian)
{
}

TargetSideWalk::TargetSideWalk(MapReaderServiceProvider& provider, const ComputeEndpointInfo& target,
                               const ComputeEndpointInfo& start, bool pedestrian)
    : TargetSideWalk(provider, target, JunctionsOf(start), pedestrian)
{
}

TargetSideWalk::TargetSideWalk(MapReaderServiceProvider& provider, const ComputeEndpointInfo& target,
                               std::vector<Library::LONGPOSITION> startJunctions, bool pedestrian)
    : m_rProvider(provider), m_bPedestrian(pedestrian), m_startJunctions(std::move(startJunctions)),
      m_map(target.m_primaryPoint.m_iso)
{
    // Both junctions carry the target's own road as the one to leave by, so a car's walk tests
    // turns onto that road at either end.
    Reach({target.m_primaryPoint.m_iso, target.m_primaryPoint.m_nPointOffset, target.m_roadId, target.m_nOldId},
          target.m_primaryPosition);
    if (target.m_bHasSecondary)
        Reach({target.m_secondaryPoint.m_iso, target.m_secondaryPoint.m_nPointOffset, target.m_roadId,
               target.m_nOldId},
              target.m_secondaryPosition);
}

size_t TargetSideWalk::RoadOutHash::operator()(const RoadOut& road) const noexcept
{
    // The product spreads the road's bits over the whole word, so that the low bits of road and
    // junction do not simply cancel in the xor. A collision costs only time, as equality compares
    // both fields.
    return std::hash<uint64_t>()(road.junction ^ uint64_t{road.road} * 0x9E3779B97F4A7C15ULL);
}

void TargetSideWalk::Reach(const Junction& junction, const Library::LONGPOSITION_XYZ& position)
{
    if (junction.offset == CGraphElement::kNoOffset)
        return;
    // Country in the upper half, offset in the lower: packed 3 and offset 7 give 0x300000007.
    // Holds must build its key the same way.
    const uint64_t key = uint64_t{junction.iso.GetPacked()} << 32 | junction.offset;
    // A junction is taken once for each road it is left by, since the banned turns depend on that
    // road. The check also ends the walk on loops.
    if (!m_seen.insert({key, junction.roadOffset}).second)
        return;
    m_junctions.insert(key);
    // Stays false after the first junction in another map.
    m_bInOneMap = m_bInOneMap && junction.iso == m_map;
    m_queue.push_back(junction);
    const Library::LONGPOSITION& at = position;
    if (std::ranges::find(m_startJunctions, at) != m_startJunctions.end())
        m_bReachedStart = true;
}

void TargetSideWalk::Step()
{
    const Junction at = m_queue.front();
    m_queue.pop_front();
    MapReader::CAdjacentBufferStart start;
    start.m_iso = at.iso;
    start.m_nOffset = static_cast<int32_t>(at.offset);
    start.m_bExcludeWalkways = !m_bPedestrian;
    const std::shared_ptr<CAdjacentBuffer> junction = m_rProvider.GetAdjacentElements(start);
    // Must come before the count goes up: only the first junction's empty read spoils the walk. A
    // later one counts as walked and adds no roads.
    if (!junction && m_nWalked == 0)
        m_bTargetReadNothing = true;
    ++m_nWalked;
    const int manoeuvres = junction ? junction->GetProhibitedOffset() : 0;
    for (unsigned char i = 0; junction && i < junction->GetRoadsCount(); ++i)
    {
        bool away = false;
        bool towards = false;
        CGraphElement road;
        if (!junction->GetGraphElement(i, away, towards, m_bPedestrian, road) || !(towards || m_bPedestrian))
            continue;
        // A drive the search would not take, through a barrier or against a no-turn, does not reach the target.
        if (!m_bPedestrian && manoeuvres > 0 &&
            Utils::TurnBanned(m_rProvider, unsigned(manoeuvres), at.iso, road.GetRoadId(), at.onto))
            continue;
        // The walk goes on from the road's far junction, with this road as the one to leave it by.
        Reach({road.GetIso(), road.GetToPointOffset(), road.GetRoadId(), road.m_nRoadOffset}, road.GetToPosition());
    }
}

bool TargetSideWalk::Holds(const CGraphElement& road) const
{
    return m_junctions.contains(uint64_t{road.GetIso().GetPacked()} << 32 | road.GetToPointOffset());
}

TargetSideWalk::EStanding TargetSideWalk::WalkWithin(uint32_t otherSide)
{
    // With otherSide 5, a walk that runs dry at 5 roads has ended within the limit, while one
    // holding 6 is Open even if its queue is empty. All state is in members, so a later call with
    // a higher limit resumes here.
    for (;;)
    {
        if (m_bTargetReadNothing)
            return EStanding::TellsNothing;
        // Before the end: a junction's roads come in one step, and a walk that ended may still outgrow the other side.
        if (m_seen.size() > otherSide)
            return EStanding::Open;
        if (m_queue.empty())
        {
            // Without a junction to walk from, nothing reaches the target but the start's own road.
            if (m_nWalked == 0 && !m_startJunctions.empty())
                return EStanding::TellsNothing;
            // A walk built without a start never sets this flag, so running dry within the limit
            // makes it Smaller.
            if (!m_bReachedStart)
                return EStanding::Smaller;
            return m_bInOneMap ? EStanding::HoldsStart : EStanding::TellsNothing;
        }
        Step();
    }
}

Routing::CComputeStatus::EResult CutOffEnd(MapReaderServiceProvider& provider, const ComputeEndpointInfo& target,
                                           uint32_t forwardSettled, bool pedestrian)
{
    TargetSideWalk walk(provider, target, pedestrian);
    switch (walk.WalkWithin(forwardSettled))
    {
    case TargetSideWalk::EStanding::Smaller:
        return Routing::CComputeStatus::csETargetCutOff;
    case TargetSideWalk::EStanding::TellsNothing:
        return Routing::CComputeStatus::csEFrontEmpty;
    // This walk was given no start junctions, so HoldsStart does not occur and Open is what
    // arrives here: more roads lead to the target than the search took.
    default:
        return Routing::CComputeStatus::csEStartCutOff;
    }
}
}  // namespace RouteCompute
