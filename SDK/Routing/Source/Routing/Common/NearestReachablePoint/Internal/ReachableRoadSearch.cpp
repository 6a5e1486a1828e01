#include "Routing/Source/Routing/Common/NearestReachablePoint/Internal/ReachableRoadSearch.h"

#include "Routing/Source/Routing/Common/NearestReachablePoint/Internal/ElementAccess.h"
#include "Routing/Source/Routing/Common/NearestReachablePoint/Internal/PointCandidates.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/MapAccess/PlaceOnRoad.h"
#include "Routing/Source/Routing/Common/MapAccess/RoadGraphElement.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "Root/Source/Log/Log.h"

#include <exception>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace RouteCompute::NearestReachablePoint
{
namespace
{
constexpr size_t kRunLength = 10;
constexpr int kMaxPops = 15000;

// A junction as the run from the request comes into it: the country of its map, its offset there, the road the run
// arrives by and the road before that one. Keyed by the junction alone, the first arrival to expand it stood for every
// other: where a prohibited turn (or one over a via road) bars that arrival's way on, a legal way in by another road,
// or by the same road turned round at a dead end, was never tried, and a request that can be left (or reached) was
// taken for one that cannot. Every other candidate only looks for the nearest run beyond the request's roads, and
// expands a junction once.
using JunctionKey = std::tuple<uint64_t, int32_t, uint32_t, uint32_t>;
using ExpansionRecord = std::map<JunctionKey, int32_t>;

// No road: before the request's own element, or for a candidate of no run from the request.
constexpr uint32_t kNoRoad = UINT32_MAX;

bool OnARunFromTheRequest(const PointCandidate& candidate)
{
    return candidate.GetConsecutiveAccessiblePointsCount() > 0 && !candidate.GetSource().candidate;
}

JunctionKey WayInto(const PointCandidate& candidate, int32_t pointOffset)
{
    const uint64_t map = candidate.GetIso().GetPacked();
    if (!OnARunFromTheRequest(candidate))
        return {map, pointOffset, kNoRoad, kNoRoad};
    const PointCandidate* parent = candidate.GetParent().get();
    return {map, pointOffset, candidate.GetEndRoad(), parent != nullptr ? parent->GetEndRoad() : kNoRoad};
}

[[noreturn]] void Fail(const char* message)
{
    MORVA_LOG(Error) << message;
    throw std::logic_error(message);
}

// The run of ten a new candidate completes, taken when it began cheaper than the best so far.
void TakeRun(MapReaderServiceProvider& provider, const PointCandidate& candidate, NearestReachableRoadResult& result)
{
    const PointCandidate::Source& source = candidate.GetSource();
    const CGraphElement& before =
        source.candidate ? static_cast<const CGraphElement&>(*source.candidate) : source.element;
    if (source.candidate)
    {
        result.unchanged = false;
    }
    result.road = provider.GetExtendedRoad(before.GetRoadId());
    if (!result.road)
    {
        Fail("NAP Nearest accessible point: loaded best road is nullptr!");
    }
    result.cost = source.cost;
    if (result.unchanged)
    {
        return;
    }
    // The end of the closed road that touches the run; of a road closed only by the turn into it (through a barrier,
    // against a no-turn), the end that turn comes to, from where the road itself is driven: a start in a yard
    // behind a chain is left at the chain, not at the far end of the street beyond it.
    const Library::LONGPOSITION_XYZ first = result.road->GetXYZFirstPosition();
    const bool touchesTheRun = first == source.element.GetFromPosition() || first == source.element.GetToPosition();
    if (touchesTheRun != source.candidate->OpenItself())
    {
        result.position = {first.lX, first.lY};
        result.geometryIndex = 0;
    }
    else
    {
        const Library::LONGPOSITION_XYZ last = result.road->GetXYZLastPosition();
        result.position = {last.lX, last.lY};
        const auto points = result.road->GetGeometry();
        result.geometryIndex = points ? points->size() : 0;
    }
}

// openOnly: the roads closed that way are passed over, not taken as ones to move the request by.
NearestReachableRoadResult HandleAdjacentElements(MapReaderServiceProvider& provider,
                                                  const PointCandidate::Ptr& candidate, int32_t pointOffset,
                                                  CandidateQueue& queue, const SearchContext& context, bool openOnly)
{
    MapReader::CAdjacentBufferStart start;
    start.m_iso = candidate->GetIso();
    start.m_nOffset = pointOffset;
    start.m_bIgnoreProhibited = true;
    start.m_bExcludeWalkways = false;
    start.m_nDirectionFilter = 0;
    const std::shared_ptr<CAdjacentBuffer> junction = provider.GetAdjacentElements(start);
    if (!junction)
    {
        Fail("NAP Nearest accessible point: Adjacent buffer is empty!");
    }
    const int prohibitedOffset = junction->GetProhibitedOffset();
    NearestReachableRoadResult result;
    for (unsigned char i = 0; i < junction->GetRoadsCount(); ++i)
    {
        bool leaving = true;
        bool arriving = true;
        CGraphElement element;
        if (!junction->GetGraphElement(i, leaving, arriving, false, element))
        {
            Fail("NAP Nearest accessible point: could not recover element from buffer!");
        }
        PointCandidate::Ptr next;
        const EEntry entry = EntryInto(provider, element, candidate, context, prohibitedOffset, leaving, arriving);
        if (entry == EEntry::Open)
        {
            // A dead end is left the way it was come into.
            const bool turnsBack = junction->GetRoadsCount() == 1 && element.GetEndRoad() == candidate->GetEndRoad();
            next = candidate->Spawn(element, turnsBack);
            if (!next)
            {
                continue;
            }
        }
        else if (openOnly)
        {
            continue;
        }
        else
        {
            next = std::make_shared<InaccessiblePointCandidate>(candidate->CostOf(element), element, candidate,
                                                                entry == EEntry::BarredTurn);
        }
        queue.push(next);
        if (OnARunFromTheRequest(*next) && context.neighbour.IsValid() && element.GetRoadId() == context.neighbour)
        {
            TakeRun(provider, *next, result);
            return result;
        }
        if (next->GetConsecutiveAccessiblePointsCount() >= kRunLength && result.cost > next->GetSourceCost())
        {
            TakeRun(provider, *next, result);
        }
    }
    return result;
}

NearestReachableRoadResult FindNearestReachablePoint(MapReaderServiceProvider& provider,
                                                     const std::shared_ptr<MapReader::IRoadExtended>& snappedRoad,
                                                     const Library::LONGPOSITION& snappedPosition,
                                                     const SearchContext& context)
{
    if ((context.direction != MapReader::AlongGeometry && context.direction != MapReader::AgainstGeometry) ||
        !snappedRoad)
    {
        Fail("NAP Trying to search for nearest reachable point with invalid input data.");
    }
    NearestReachableRoadResult best;
    CandidateQueue queue;
    ExpansionRecord expanded;

    const CGraphElement start = GraphElementOfRoad(*snappedRoad);
    const bool positive = start.m_attributes.GetAttribute(MapReader::PosDirection) > 0;
    const bool negative = start.m_attributes.GetAttribute(MapReader::NegDirection) > 0;
    // A one-way start is left (or reached) only through the end its direction allows, and through the junction the
    // request stands at by the roads open that way, as its search leaves and reaches it there by whatever road
    // meets it. The others are no way back to move the request by: its road goes on, however cut off.
    const bool leaving = context.direction == MapReader::AlongGeometry;
    const RoadPlace place = PlaceWaypoint(*snappedRoad, snappedPosition);
    bool expandTo = positive == negative || (positive ? leaving : !leaving);
    bool expandFrom = positive == negative || (positive ? !leaving : leaving);
    bool openOnlyTo = !expandTo && place.AtLast();
    bool openOnlyFrom = !expandFrom && place.AtFirst();
    const bool open = positive || negative;
    if (EntryInto(provider, start, nullptr, context, -1, open, open) == EEntry::Open)
    {
        queue.push(std::make_shared<ValidPointCandidate>(0, start, nullptr));
    }
    else
    {
        queue.push(std::make_shared<InaccessiblePointCandidate>(0, start, nullptr));
    }

    for (int pop = 0; pop < kMaxPops && !best.road && !queue.empty(); ++pop)
    {
        const PointCandidate::Ptr candidate = queue.top();
        queue.pop();
        if (!candidate)
        {
            Fail("NAP Nearest accessible point: nullptr in priority queue!");
        }
        const int32_t sourceCost = candidate->GetSourceCost();
        const auto expand = [&](int32_t pointOffset, bool openOnly)
        {
            const JunctionKey key = WayInto(*candidate, pointOffset);
            const auto done = expanded.find(key);
            if (done != expanded.end() && done->second >= sourceCost)
            {
                return;
            }
            NearestReachableRoadResult found =
                HandleAdjacentElements(provider, candidate, pointOffset, queue, context, openOnly);
            if (found.road && found.cost < best.cost)
            {
                best = std::move(found);
            }
            expanded.emplace(key, sourceCost);
        };
        if (expandTo || openOnlyTo)
        {
            expand(static_cast<int32_t>(candidate->GetToPointOffset()), openOnlyTo);
        }
        if (expandFrom || openOnlyFrom)
        {
            expand(static_cast<int32_t>(candidate->m_nFromPointOffset), openOnlyFrom);
        }
        expandTo = expandFrom = true;
        openOnlyTo = openOnlyFrom = false;
    }
    return best;
}

// The roads other than road's own that meet it at the end the request lies at, on graph level 0.
std::vector<std::shared_ptr<MapReader::IRoadExtended>>
OtherRoadsAt(MapReaderServiceProvider& provider, const MapReader::IRoadExtended& road, const RoadPlace& place)
{
    MapReader::CAdjacentBufferStart start;
    start.m_iso = road.GetIso();
    start.m_nOffset = static_cast<int32_t>(place.AtFirst() ? road.GetFromPointOffset() : road.GetToPointOffset());
    start.m_bIgnoreProhibited = true;
    start.m_bExcludeWalkways = false;
    start.m_nDirectionFilter = 0;
    const std::shared_ptr<CAdjacentBuffer> junction = provider.GetAdjacentElements(start);
    std::vector<std::shared_ptr<MapReader::IRoadExtended>> roads;
    for (unsigned char i = 0; junction && i < junction->GetRoadsCount(); ++i)
    {
        bool leaving = true;
        bool arriving = true;
        CGraphElement element;
        if (!junction->GetGraphElement(i, leaving, arriving, false, element) || element.GetRoadId() == road.GetId())
        {
            continue;
        }
        if (auto other = provider.GetExtendedRoad(element.GetRoadId()))
        {
            roads.push_back(std::move(other));
        }
    }
    return roads;
}

// The search from another road than the request's own; empty when a map read failed on its way, so that the road
// is passed over and the move the request's own road found is kept.
std::optional<NearestReachableRoadResult> SearchFromAnotherRoad(MapReaderServiceProvider& provider,
                                                                const std::shared_ptr<MapReader::IRoadExtended>& road,
                                                                const Library::LONGPOSITION& position,
                                                                const SearchContext& context)
{
    try
    {
        return FindNearestReachablePoint(provider, road, position, context);
    }
    catch (const std::exception& error)
    {
        MORVA_LOG(Error) << "NAP Another road at the junction could not be searched: " << error.what();
    }
    return std::nullopt;
}

// A driver drives up to a bollard from either side and leaves it by either: a request at a junction whose own road
// cannot be left (or reached) there is served by another road that meets it and can, before it is moved away. The
// road lookup takes either road at a junction, and took the pocket behind a bollard as often as the street before it.
std::optional<NearestReachableRoadResult> AnotherRoadAtTheJunction(MapReaderServiceProvider& provider,
                                                                   const MapReader::IRoadExtended& road,
                                                                   const Library::LONGPOSITION& position,
                                                                   const SearchContext& context)
{
    const RoadPlace place = PlaceWaypoint(road, position);
    if (!place.AtJunction())
    {
        return std::nullopt;
    }
    for (const std::shared_ptr<MapReader::IRoadExtended>& other : OtherRoadsAt(provider, road, place))
    {
        const RoadPlace there = PlaceWaypoint(*other, position);
        if (!there.AtJunction())
        {
            continue;
        }
        const std::optional<NearestReachableRoadResult> found =
            SearchFromAnotherRoad(provider, other, position, context);
        if (found && found->road && found->unchanged)
        {
            NearestReachableRoadResult result;
            result.road = other;
            result.cost = 0;
            result.unchanged = false;
            result.position = position;
            const auto points = other->GetGeometry();
            result.geometryIndex = there.AtFirst() || !points ? 0 : points->size();
            result.atTheJunction = true;
            return result;
        }
    }
    return std::nullopt;
}
}  // namespace

NearestReachableRoadResult GetNewEndpoint(MapReaderServiceProvider& provider, const Routing::CComputeRequest& request,
                                          const Routing::CComputeRequest& neighbour,
                                          const Routing::CRoutingSettings& settings, const Routing::CAvoids& avoids,
                                          MapReader::ERoadDirection direction)
{
    try
    {
        const auto& road = neighbour.GetSnappedRoad();
        const SearchContext context{settings, avoids, direction, road ? road->GetId() : MapReader::CObjectId()};
        NearestReachableRoadResult found =
            FindNearestReachablePoint(provider, request.GetSnappedRoad(), request.GetSnappedPosition(), context);
        if (found.unchanged)
        {
            return found;
        }
        std::optional<NearestReachableRoadResult> other =
            AnotherRoadAtTheJunction(provider, *request.GetSnappedRoad(), request.GetSnappedPosition(), context);
        return other ? std::move(*other) : found;
    }
    catch (const std::exception& error)
    {
        MORVA_LOG(Error) << "NAP Nearest accessible point failed due to: " << (error.what() ? error.what() : "nullptr");
    }
    catch (...)
    {
        MORVA_LOG(Error) << "NAP Nearest accessible point failed due to: unspecified exception";
    }
    return {};
}
}  // namespace RouteCompute::NearestReachablePoint
