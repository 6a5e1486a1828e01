// The lane computation's driver: the order of its phases, the preparation of the parts and the route highlight.
#include "Navigation/Source/Analyzers/Lanes/LanesAnalyzerCompute.h"

#include "Navigation/Source/Analyzers/Lanes/CLineAnalyzerGraph.h"
#include "Navigation/Source/Analyzers/Results/UnitEquality.h"

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"

#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace Navigation
{
namespace
{
// Stands for the end point of a road whose geometry is null or empty, so callers can compare
// points without a check of their own.
const Library::LONGPOSITION kNoPoint(INT_MIN, INT_MIN);

Library::LONGPOSITION FirstPoint(const CRoadLanesInfo& road)
{
    return road.m_geometry && !road.m_geometry->empty() ? road.m_geometry->front() : kNoPoint;
}

Library::LONGPOSITION LastPoint(const CRoadLanesInfo& road)
{
    return road.m_geometry && !road.m_geometry->empty() ? road.m_geometry->back() : kNoPoint;
}

bool Touches(const CRoadLanesInfo& road, const Library::LONGPOSITION& point)
{
    return FirstPoint(road) == point || LastPoint(road) == point;
}

// The array must hold at least one offset, or the index wraps below zero.
const MapReader::CObjectId& LastId(const CConectedArray& array)
{
    return array.GetIdAt(array.GetOffsetsCount() - 1);
}

size_t Highlighted(const CRouteRoadData& road, size_t count)
{
    size_t highlighted = 0;
    for (size_t lane = 0; lane < count && lane < road.m_lanes.size(); ++lane)
        highlighted += road.m_lanes[lane].IsHighlighted() ? 1 : 0;
    return highlighted;
}
}  // namespace

void LanesAnalyzerCompute::Compute(std::shared_ptr<Position::ITrajectory>& trajectory,
                                   std::vector<CRouteRoadData>& roads)
{
    if (!trajectory)
    {
        if (&roads != &m_lastRoads)
            roads = m_lastRoads;
        return;
    }
    // A distance behind the stored one means that the kept state belongs to a stretch further
    // ahead. The initial -1 does not trigger this for distances from 0 up.
    if (trajectory->DistanceFromStart().value() < m_dLastDistance)
        Reset();
    // Held until the run ends.
    const Position::ITrajectory::Road current = trajectory->CurrentRoad();
    if (!current)
        Reset();
    const int32_t count = _ReadData(trajectory, m_parts);
    const double now = trajectory->DistanceFromStart().value();
    // The end counts as reached when two runs in a row see the same distance, so the comparison
    // must come before the stored value is replaced.
    m_bEndReached = UnitsEqual(now, m_dLastTestDistance);
    m_dLastTestDistance = trajectory->DistanceFromStart().value();
    if (count < 0)
    {
        if (&roads != &m_lastRoads)
            roads = m_lastRoads;
        return;
    }
    if (count == 0)
        return;
    // count is positive here and is held to the parts present. The copy is of shared pointers, so
    // the phases write into the same parts that m_parts keeps for the next run.
    ComputeFromParts(LanesVector(m_parts.begin(), m_parts.begin() + std::min<size_t>(m_parts.size(), count)), roads);
}

// The order of the phases matters. _FillFromToIndexes checks the indexes that later phases use on
// part.m_roads without a test of their own. laneDirections receives copies in _FillHelperMaps, so
// the alignment sees the directions as they were then, while connectedArrays refers to the arrays
// in place and shows what _FillMissingData adds to them.
bool LanesAnalyzerCompute::PrepareRoads(LanesVector& parts, std::vector<CRouteRoadData>& roads)
{
    _SetupComplexJunctions(parts);
    ConnectedArrays connectedArrays;
    ComplexJunctions complexJunctions;
    LaneDirections laneDirections;
    connectedArrays.max_load_factor(1.0f);
    complexJunctions.max_load_factor(1.0f);
    laneDirections.max_load_factor(1.0f);
    if (!_FillFromToIndexes(parts))
        return false;
    _FillRoadDirections(parts);
    _SwitchOppositeRoads(parts);
    _FillHelperMaps(parts, connectedArrays, complexJunctions, laneDirections);
    _SetRouteDirection(parts);
    _FillMissingData(parts, connectedArrays);
    _FillDividersOnRoute(parts, connectedArrays);
    _FillDividersOffRoute(parts);
    _CreateRoads(parts, roads, connectedArrays, complexJunctions);
    _AlignLanesOnRoute(roads, connectedArrays, laneDirections);
    _AlignLanesOffRoute(roads, connectedArrays, laneDirections);
    return true;
}

// The relaxed search runs only when the strict one left some road without a highlighted lane, and
// it adds to the lanes already highlighted. When the preparation fails, the clearing steps still
// judge roads as passed in, and the result is stored for later runs.
void LanesAnalyzerCompute::ComputeFromParts(LanesVector parts, std::vector<CRouteRoadData>& roads)
{
    bool relaxed = false;
    if (PrepareRoads(parts, roads))
    {
        if (!_FillHighlight(roads, false))
            relaxed = !roads.empty() && _FillHighlight(roads, true);
        _RemoveOneLaneRoadsFromStart(roads);
    }
    // Comes first because it may empty roads, and _ClearWhenNoneHighlighted then returns without a
    // warning.
    _ClearWhenAllHighlighted(roads, relaxed);
    _ClearWhenNoneHighlighted(roads);
    if (&roads != &m_lastRoads)
        m_lastRoads = roads;
}

// Turns the from and to ids into positions in part.m_roads. An id that is not found keeps its
// earlier index, which is then range-checked. Only the last part may lack a to-road, since the
// route may end there.
bool LanesAnalyzerCompute::_FillFromToIndexes(LanesVector& parts)
{
    for (size_t p = 0; p < parts.size(); ++p)
    {
        CLanesAnalyzedPart& part = *parts[p];
        if (!part.m_roads.empty())
        {
            const auto indexOf = [&part](const MapReader::CObjectId& id, int32_t current)
            {
                for (size_t r = 0; r < part.m_roads.size(); ++r)
                {
                    if (part.m_roads[r]->m_road->GetId() == id)
                        return static_cast<int32_t>(r);
                }
                return current;
            };
            part.m_fromIndex = indexOf(part.m_fromId, part.m_fromIndex);
            part.m_toIndex = indexOf(part.m_toId, part.m_toIndex);
        }
        // Indexes carried over from a run on more roads must still point at a road.
        if (part.m_fromIndex < 0 || static_cast<size_t>(part.m_fromIndex) >= part.m_roads.size())
            return false;
        if (p + 1 < parts.size() && (part.m_toIndex < 0 || static_cast<size_t>(part.m_toIndex) >= part.m_roads.size()))
            return false;
    }
    return true;
}

// m_bForward means that travel runs from the first to the last geometry point. The from-road leads
// to the junction and the others away from it, so if the junction is the from-road's first point,
// that road is not forward, while another road starting there is.
void LanesAnalyzerCompute::_FillRoadDirections(LanesVector& parts)
{
    for (size_t p = 0; p < parts.size(); ++p)
    {
        CLanesAnalyzedPart& part = *parts[p];
        const auto fromIndex = static_cast<size_t>(part.m_fromIndex);
        CRoadLanesInfo& from = *part.m_roads[fromIndex];
        const Library::LONGPOSITION a = FirstPoint(from);
        const Library::LONGPOSITION b = LastPoint(from);
        // A last part without a to-road takes its direction from the previous part's to-road. The
        // same first point means the same direction; if that point is this road's last one, the
        // geometry is stored the other way round and the flag is inverted.
        if (p > 0 && part.m_toIndex < 0)
        {
            const CLanesAnalyzedPart& previous = *parts[p - 1];
            const CRoadLanesInfo& previousTo = *previous.m_roads[static_cast<size_t>(previous.m_toIndex)];
            const Library::LONGPOSITION start = FirstPoint(previousTo);
            if (start == a)
                from.m_bForward = previousTo.m_bForward;
            else if (start == b)
                from.m_bForward = !previousTo.m_bForward;
            return;
        }
        Library::LONGPOSITION junction = kNoPoint;
        for (size_t r = 0; r < part.m_roads.size(); ++r)
        {
            if (r == fromIndex)
                continue;
            const CRoadLanesInfo& road = *part.m_roads[r];
            const bool touchesA = Touches(road, a);
            const bool touchesB = Touches(road, b);
            // A road that touches both ends does not tell which of them is the junction, so the
            // next road is tried.
            if (touchesA && touchesB)
                continue;
            if (touchesA || touchesB)
            {
                junction = touchesA ? a : b;
                from.m_bForward = !touchesA;
                break;
            }
        }
        for (size_t r = 0; r < part.m_roads.size(); ++r)
        {
            if (r != fromIndex)
                part.m_roads[r]->m_bForward = junction == FirstPoint(*part.m_roads[r]);
        }

        // Arrays with two or more offsets lead through roads in between. Roads further along need
        // not touch the junction, so the test above cannot orient them and the walk below sets
        // them again.
        std::vector<uint32_t> multiRoad;
        for (uint32_t c = 0; c < from.m_conectivity.GetConectivityCount(); ++c)
        {
            if (from.m_conectivity.GetConnectivity(c).GetOffsetsCount() >= 2)
                multiRoad.push_back(c);
        }
        if (multiRoad.empty())
            continue;
        std::unordered_map<MapReader::CObjectId, CRoadLanesInfo*> byId;
        for (const std::shared_ptr<CRoadLanesInfo>& road : part.m_roads)
            byId.insert_or_assign(road->m_road->GetId(), road.get());
        std::unordered_set<MapReader::CObjectId> visited;
        for (uint32_t c : multiRoad)
        {
            const CConectedArray& array = from.m_conectivity.GetConnectivity(c);
            // Each road on the chain starts where the one before ended. If position is a road's
            // last point, the road is not forward and position moves to its first point.
            Library::LONGPOSITION position = junction;
            for (uint32_t k = 0; k < array.GetOffsetsCount(); ++k)
            {
                const auto found = byId.find(array.GetIdAt(k));
                if (found == byId.end())
                    continue;
                CRoadLanesInfo& road = *found->second;
                visited.insert(found->first);
                road.m_bForward = position == FirstPoint(road);
                position = road.m_bForward ? LastPoint(road) : FirstPoint(road);
            }
        }
        for (size_t r = 0; r < part.m_roads.size(); ++r)
        {
            CRoadLanesInfo& road = *part.m_roads[r];
            // Roads off the chains take their direction from an end road they touch: forward if
            // their first point touches it, not forward if only their last point does. Roads that
            // touch none keep the direction set from the junction.
            if (r == fromIndex || visited.count(road.m_road->GetId()) != 0)
                continue;
            for (uint32_t c : multiRoad)
            {
                const auto last = byId.find(LastId(from.m_conectivity.GetConnectivity(c)));
                if (last == byId.end())
                    continue;
                if (Touches(*last->second, FirstPoint(road)))
                {
                    road.m_bForward = true;
                    break;
                }
                if (Touches(*last->second, LastPoint(road)))
                {
                    road.m_bForward = false;
                    break;
                }
            }
        }
    }
}

// The two lookups differ in their keys: directions go under the road's id and the part's to-id,
// connections under the from-id and the last id of the array. For equal keys the later part wins.
// The parts must outlive connectedArrays, which refers into their roads.
void LanesAnalyzerCompute::_FillHelperMaps(LanesVector& parts, ConnectedArrays& connectedArrays,
                                           ComplexJunctions& complexJunctions, LaneDirections& laneDirections)
{
    for (const std::shared_ptr<CLanesAnalyzedPart>& part : parts)
    {
        for (const std::shared_ptr<CRoadLanesInfo>& road : part->m_roads)
            laneDirections.insert_or_assign(CComplexObjectId(road->m_road->GetId(), part->m_toId), road->m_directions);
        CRoadLanesInfo& from = *part->m_roads[static_cast<size_t>(part->m_fromIndex)];
        for (uint32_t c = 0; c < from.m_conectivity.GetConectivityCount(); ++c)
        {
            const CConectedArray& array = from.m_conectivity.GetConnectivity(c);
            if (array.GetOffsetsCount() >= 2)
                complexJunctions.insert_or_assign(CComplexObjectId(part->m_fromId, part->m_toId), true);
            connectedArrays.insert_or_assign(CComplexObjectId(part->m_fromId, LastId(array)),
                                             ArrayRef(from.m_conectivity, c));
        }
    }
}

// Makes each route lane a graph node and searches from each flagged lane of the first road to each
// flagged lane of the last. The cheaper paths are highlighted, and the result tells whether each
// road now has a highlighted lane.
bool LanesAnalyzerCompute::_FillHighlight(std::vector<CRouteRoadData>& roads, bool relaxed) const
{
    const size_t n = roads.size();
    if (n < 2)
        return false;
    // The divisor of road k: the length weights of roads k to n - 2, summed in 64 bits and held at the largest
    // value, so that a long route neither wraps the sum nor makes a late change dearer than an early one.
    std::vector<uint64_t> divisor(n, 0);
    // With three roads and length weights 100 and 50 on the first two, the divisors are 150 and
    // 50, so crossing one lane costs about 67 on the first road and 200 on the second.
    for (size_t k = n - 1; k-- > 0;)
        divisor[k] = SaturatingWeightSum(divisor[k + 1], static_cast<uint64_t>(std::max<int64_t>(
                                                             roads[k].m_nLengthWeight, 0)));
    // base[k] is the node number of road k's first lane: roads of 2 and 3 lanes give 0, 2 and 5
    // for the third. Nodes must be added to the graph in this same order.
    std::vector<size_t> base(n, 0);
    for (size_t k = 1; k < n; ++k)
        base[k] = base[k - 1] + roads[k - 1].m_routeLanes.size();

    CLineAnalyzerGraph graph;
    for (size_t k = 0; k + 1 < n; ++k)
    {
        const CRouteRoadData& road = roads[k];
        const CRouteRoadData& next = roads[k + 1];
        const int64_t offset = next.m_nConnectedLanesOffset;
        for (size_t i = 0; i < road.m_routeLanes.size(); ++i)
        {
            std::vector<CLineAnalyzerGraph::edge> edges;
            for (size_t j = 0; j < next.m_routeLanes.size(); ++j)
            {
                if (!_AreLinesConnected(road, next, i, j, relaxed))
                    continue;
                const int64_t crossed =
                    std::llabs(static_cast<int64_t>(j) + offset - static_cast<int64_t>(i));
                // A length weight of 0 makes lane changes free; on road n - 2 it would also leave
                // a divisor of 0.
                float weight = road.m_nLengthWeight == 0
                                   ? 0.0f
                                   : static_cast<float>(crossed) * 10000.0f / static_cast<float>(divisor[k]);
                // Moving over by one lane into a lane that begins there is hardly a lane change,
                // so a cost of 200 falls to 20, or to 100 if the lane also ends.
                if (crossed == 1 && j < next.m_lanes.size())
                {
                    const CLaneInfo::EFormingEndingLane state = next.m_lanes[j].GetFormingEnding();
                    if (state == CLaneInfo::Forming)
                        weight *= 0.1f;
                    else if (state == CLaneInfo::FormingAndEnding)
                        weight *= 0.5f;
                }
                edges.push_back({static_cast<uint32_t>(base[k + 1] + j), weight});
            }
            graph.Add(edges);
        }
    }
    // The last road's lanes have no edges but need their nodes, as ShortestPath rejects a target
    // outside the graph.
    for (size_t i = 0; i < roads[n - 1].m_routeLanes.size(); ++i)
        graph.Add({});

    struct Path
    {
        std::vector<size_t> prev;
        size_t end;
        float cost;
    };
    std::vector<Path> paths;
    for (size_t i = 0; i < roads[0].m_routeLanes.size(); ++i)
    {
        if (!roads[0].m_routeLanes[i])
            continue;
        for (size_t j = 0; j < roads[n - 1].m_routeLanes.size(); ++j)
        {
            if (!roads[n - 1].m_routeLanes[j])
                continue;
            std::vector<size_t> prev(graph.GetSize(), 0);
            const float cost = graph.ShortestPath(i, base[n - 1] + j, prev);
            if (cost != FLT_MAX)
                paths.push_back({std::move(prev), base[n - 1] + j, cost});
        }
    }
    if (!paths.empty())
    {
        // Paths up to the midpoint between the cheapest and the dearest cost count as good: costs
        // of 10, 20 and 40 give 25, so the first two are highlighted. A single path meets its own
        // threshold.
        const auto [cheapest, dearest] =
            std::minmax_element(paths.begin(), paths.end(), [](const Path& a, const Path& b) { return a.cost < b.cost; });
        const float threshold = (cheapest->cost + dearest->cost) * 0.5f;
        for (const Path& path : paths)
        {
            if (path.cost > threshold)
                continue;
            // Edges lead only from one road to the next, so walking back over prev meets exactly
            // one node per road, and subtracting base[k] gives its lane index.
            size_t node = path.end;
            for (size_t k = n; k-- > 0;)
            {
                const size_t lane = node - base[k];
                if (lane < roads[k].m_lanes.size())
                    roads[k].m_lanes[lane].SetHighlighted();
                if (k > 0)
                    node = path.prev[node];
            }
        }
    }
    // Must run before the final check, since it can take highlights away.
    _CorrectFirstPartLineHighlight(roads);
    return _ExistHighlightedPath(roads);
}

bool LanesAnalyzerCompute::_AreLinesConnected(const CRouteRoadData& a, const CRouteRoadData& b, size_t i, size_t j,
                                              bool relaxed)
{
    if (i >= a.m_lanesConnectivity.size() || j >= a.m_lanesConnectivity[i].size() || i >= a.m_routeLanes.size() ||
        j >= b.m_routeLanes.size())
        return false;
    // No step leads from a lane off the route back onto it. As the searches start and end on
    // flagged lanes, a path that is found stays on the route throughout.
    if (!a.m_routeLanes[i] && b.m_routeLanes[j])
        return false;
    // The relaxed search lets any lane reach any other where the road widens, apart from the steps
    // refused above.
    if (relaxed && a.m_lanes.size() < b.m_lanes.size())
        return true;
    return a.m_lanesConnectivity[i][j];
}

// If the first two roads have equally many route lanes and the first is fully highlighted but the
// second is not, the first takes over the gaps: with three lanes and index 0 dark on the second,
// index 0 goes dark on the first too.
void LanesAnalyzerCompute::_CorrectFirstPartLineHighlight(std::vector<CRouteRoadData>& roads)
{
    if (roads.size() < 3)
        return;
    const size_t n = roads[0].m_routeLanes.size();
    if (n == 0 || roads[1].m_routeLanes.size() != n)
        return;
    const size_t first = Highlighted(roads[0], n);
    const size_t second = Highlighted(roads[1], n);
    if (first <= second || first != n)
        return;
    for (size_t lane = 0; lane < n && lane < roads[0].m_lanes.size() && lane < roads[1].m_lanes.size(); ++lane)
    {
        if (!roads[1].m_lanes[lane].IsHighlighted())
            roads[0].m_lanes[lane].SetHighlighted(false);
    }
}

// An empty list gives true, so callers must handle that case themselves; a road without lanes
// gives false.
bool LanesAnalyzerCompute::_ExistHighlightedPath(const std::vector<CRouteRoadData>& roads)
{
    return std::all_of(roads.begin(), roads.end(),
                       [](const CRouteRoadData& road)
                       {
                           return std::any_of(road.m_lanes.begin(), road.m_lanes.end(),
                                              [](const CLaneInfo& lane) { return lane.IsHighlighted(); });
                       });
}

// Keeps at most one single-lane road ahead of the first wider one: lane counts 1, 1, 1, 3 become
// 1, 3. If no road is wider, there is no choice of lane to show and the list is emptied.
void LanesAnalyzerCompute::_RemoveOneLaneRoadsFromStart(std::vector<CRouteRoadData>& roads)
{
    const auto wide = std::find_if(roads.begin(), roads.end(),
                                   [](const CRouteRoadData& road) { return road.m_lanes.size() > 1; });
    if (wide == roads.end())
        roads.clear();
    else if (wide - roads.begin() > 1)
        roads.erase(roads.begin(), wide - 1);
}

// Guidance that highlights everything tells the driver nothing, so it is dropped. After a strict
// search, dark lanes of type 1 do not prevent this; after a relaxed one, any dark lane keeps the
// roads.
void LanesAnalyzerCompute::_ClearWhenAllHighlighted(std::vector<CRouteRoadData>& roads, bool relaxed)
{
    for (const CRouteRoadData& road : roads)
    {
        for (const CLaneInfo& lane : road.m_lanes)
        {
            if (!lane.IsHighlighted() && (relaxed || lane.GetLaneType() != 1))
                return;
        }
    }
    roads.clear();
}

// One road without a highlighted lane is enough to drop the whole list.
void LanesAnalyzerCompute::_ClearWhenNoneHighlighted(std::vector<CRouteRoadData>& roads)
{
    if (roads.empty() || _ExistHighlightedPath(roads))
        return;
    MORVA_LOG(Warn) << "LaneAnalyzer cant highlight the path!!";
    roads.clear();
}
}  // namespace Navigation
