// How the lanes of each road line up with the road before it, and which lanes begin or end at a split or merge.
#include "Navigation/Source/Analyzers/Lanes/LanesAnalyzerCompute.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

namespace Navigation
{
namespace
{
constexpr int64_t kNoLane = std::numeric_limits<int32_t>::max();

// laneNumber counts from road.m_nFirstLane: with a first lane of 1, number 3 reads m_lanes[2]. A
// number outside the lane list counts as not forming.
bool IsForming(const CRoadData& road, int64_t laneNumber)
{
    const int64_t index = laneNumber - road.m_nFirstLane;
    if (index < 0 || index >= static_cast<int64_t>(road.m_lanes.size()))
        return false;
    const uint32_t state = road.m_lanes[static_cast<size_t>(index)].GetFormingEnding();
    return state == CLaneInfo::Forming || state == CLaneInfo::FormingAndEnding;
}

const CLanesDirections* Find(const LanesAnalyzerCompute::LaneDirections& directions, const CRoadData& road)
{
    const auto found = directions.find(CComplexObjectId(road.m_id, road.m_toId));
    return found == directions.end() ? nullptr : &found->second;
}

// The key is the pair under which _FillHelperMaps stored the array: the from-road and the array's
// last road. The ArrayRef is resolved at this call, so the pointer must not be kept while arrays
// are appended to the owning road.
const CConectedArray* Find(const LanesAnalyzerCompute::ConnectedArrays& arrays, const CRoadData& a,
                           const CRoadData& b)
{
    const auto found = arrays.find(CComplexObjectId(a.m_id, b.m_id));
    return found == arrays.end() ? nullptr : &*found->second;
}
}  // namespace

void LanesAnalyzerCompute::_AlignLanesOnRoute(std::vector<CRouteRoadData>& roads, ConnectedArrays& connectedArrays,
                                              LaneDirections& laneDirections)
{
    for (size_t k = 0; k + 1 < roads.size(); ++k)
    {
        const CLanesDirections* da = Find(laneDirections, roads[k]);
        const CLanesDirections* db = Find(laneDirections, roads[k + 1]);
        if (da && db)
            _AlignLanesOnRoad(roads[k], roads[k + 1], Find(connectedArrays, roads[k], roads[k + 1]), *da, *db);
    }
}

void LanesAnalyzerCompute::_AlignLanesOffRoute(std::vector<CRouteRoadData>& roads, ConnectedArrays& connectedArrays,
                                               LaneDirections& laneDirections)
{
    for (size_t k = 0; k + 1 < roads.size(); ++k)
    {
        const CLanesDirections* da = Find(laneDirections, roads[k]);
        for (CRoadData& leaving : roads[k].m_leavingRoads)
        {
            const CLanesDirections* other = Find(laneDirections, leaving);
            if (da && other)
                _AlignLanesOnRoad(roads[k], leaving, Find(connectedArrays, roads[k], leaving), *da, *other);
        }
    }
}

// Sets b.m_nConnectedLanesOffset so that index j on b lies opposite index j + offset on a, the
// form in which _FillHighlight counts crossed lanes. A one-to-one pair of car lanes decides first,
// then lanes that fan out, then lanes that merge; without connections the lane counts decide.
void LanesAnalyzerCompute::_AlignLanesOnRoad(const CRouteRoadData& a, CRoadData& b, const CConectedArray* connection,
                                             const CLanesDirections& da, const CLanesDirections& db)
{
    const auto laneCountA = static_cast<int64_t>(a.m_lanes.size());
    const auto laneCountB = static_cast<int64_t>(b.m_lanes.size());
    const auto difference = [&](int64_t f, int64_t t)
    { return static_cast<int32_t>((f - a.m_nFirstLane) - (t - b.m_nFirstLane)); };
    if (!connection || connection->GetCLanesCount() == 0 || connection->GetOffsetsCount() == 0)
    {
        // With right-side driving index 0 lines up with index 0, otherwise the highest indexes do.
        // Three lanes into two then give 1, which puts b's index 1 opposite a's index 2.
        b.m_nConnectedLanesOffset = b.m_bRightSideDriving ? 0 : static_cast<int32_t>(laneCountA - laneCountB);
        return;
    }
    if (connection->GetIdAt(connection->GetOffsetsCount() - 1) != b.m_id)
        return;

    struct Pair
    {
        int64_t f;
        int64_t t;
    };
    std::vector<Pair> pairs;
    std::vector<Pair> carPairs;
    std::map<int64_t, int> fromCount;
    std::map<int64_t, int> toCount;
    for (uint32_t i = 0; i < connection->GetCLanesCount(); ++i)
    {
        const Pair pair{connection->GetFromRoadIndex(i), connection->GetToRoadIndex(i)};
        pairs.push_back(pair);
        // Only car pairs are counted, so a connection of another lane does not spoil a car lane's
        // one-to-one match; pairs keeps them all for the fallback.
        if (_IsCarLane(da, static_cast<size_t>(pair.f)) && _IsCarLane(db, static_cast<size_t>(pair.t)))
        {
            carPairs.push_back(pair);
            ++fromCount[pair.f];
            ++toCount[pair.t];
        }
    }

    const Pair* chosen = nullptr;
    for (const Pair& pair : carPairs)
    {
        // A lane that splits or merges has no single counterpart and cannot anchor the roads. Of
        // the car pairs 1-1, 1-2 and 2-3 only 2-3 remains, and with first lanes of 1 the offset is
        // 1 - 2 = -1.
        if (fromCount[pair.f] != 1 || toCount[pair.t] != 1)
            continue;
        if (!chosen || (b.m_bRightSideDriving ? pair.f < chosen->f : pair.f > chosen->f))
            chosen = &pair;
    }
    if (chosen)
    {
        b.m_nConnectedLanesOffset = difference(chosen->f, chosen->t);
        return;
    }

    int64_t minF = kNoLane;
    int64_t maxF = 0;
    for (const Pair& pair : pairs)
    {
        minF = std::min(minF, pair.f);
        maxF = std::max(maxF, pair.f);
    }
    int64_t lo = -1;
    int64_t hi = 0;
    int64_t lowMax = -1;
    for (const Pair& pair : pairs)
    {
        if (IsForming(b, pair.t))
            continue;
        if (pair.f == minF)
        {
            lo = lo < 0 ? pair.t : std::min(lo, pair.t);
            hi = std::max(hi, pair.t);
        }
        if (pair.f == maxF)
            lowMax = lowMax < 0 ? pair.t : std::min(lowMax, pair.t);
    }
    // lo and hi differ when minF fans out over several lanes of b. Unless the case below centres
    // it, the smaller of the offsets at minF and maxF is taken, each measured to its lowest
    // target.
    if (lo != hi)
    {
        // A single source lane is set near the middle of the wider road. The division truncates
        // toward zero, so one lane into two gives 0, and without right-side driving -1, which puts
        // b's index 1 opposite a's index 0.
        if (minF == maxF && laneCountA < laneCountB)
        {
            b.m_nConnectedLanesOffset = static_cast<int32_t>((laneCountA - laneCountB) / 2);
            if (!b.m_bRightSideDriving)
                --b.m_nConnectedLanesOffset;
        }
        else
            b.m_nConnectedLanesOffset = std::min(difference(minF, lo), difference(maxF, lowMax));
        return;
    }

    // lo == hi means that minF has a non-forming target, so this loop sets both limits and the
    // next one finds a source lane for each.
    int64_t tLow = kNoLane;
    int64_t tHigh = 0;
    for (const Pair& pair : pairs)
    {
        if (IsForming(b, pair.t))
            continue;
        tLow = std::min(tLow, pair.t);
        tHigh = std::max(tHigh, pair.t);
    }
    int64_t fLoMin = kNoLane;
    int64_t fLoMax = 0;
    int64_t fHiMin = kNoLane;
    for (const Pair& pair : pairs)
    {
        if (pair.t == tLow)
        {
            fLoMin = std::min(fLoMin, pair.f);
            fLoMax = std::max(fLoMax, pair.f);
        }
        if (pair.t == tHigh)
            fHiMin = std::min(fHiMin, pair.f);
    }
    const int32_t low = difference(fLoMin, tLow);
    // One source lane for tLow settles the offset. Several mean a merge, where the smaller offset
    // of the two outer targets is taken: pairs 1-1 and 2-1 with first lanes of 1 give min(0, 0) =
    // 0.
    b.m_nConnectedLanesOffset = fLoMin == fLoMax ? low : std::min(difference(fHiMin, tHigh), low);
}

// A true entry of splits names a lane index on a whose branches on b may become Forming; a true
// entry of merges names one on b whose sources on a may become Ending. Rows of
// a.m_lanesConnectivity are lanes of a and columns lanes of b, so a split reads a row and a merge
// a column.
void LanesAnalyzerCompute::_SetFormingFlag(CRouteRoadData& a, CRouteRoadData& b, LaneFlags& splits,
                                           LaneFlags& merges, CLanesAnalyzedPart::EJunctionType type)
{
    if (type == CLanesAnalyzedPart::BothSides)
        return;
    const auto mark = [&a, &b, type](const LaneFlags& entries, bool split)
    {
        CRoadData& x = split ? static_cast<CRoadData&>(b) : static_cast<CRoadData&>(a);
        const auto state = split ? CLaneInfo::Forming : CLaneInfo::Ending;
        const auto connected = [&a, split](size_t k, size_t u)
        {
            if (split)
                return k < a.m_lanesConnectivity.size() && u < a.m_lanesConnectivity[k].size() &&
                       a.m_lanesConnectivity[k][u];
            return u < a.m_lanesConnectivity.size() && k < a.m_lanesConnectivity[u].size() &&
                   a.m_lanesConnectivity[u][k];
        };
        for (const auto& [key, value] : entries)
        {
            if (!value || key < 0)
                continue;
            const auto k = static_cast<size_t>(key);
            const size_t count = split ? (k < a.m_lanesConnectivity.size() ? a.m_lanesConnectivity[k].size() : 0)
                                       : a.m_lanesConnectivity.size();
            if (count == 0 || count > x.m_lanes.size())
                continue;
            // The start value 1 is odd, so an unconnected lane between first and last stays
            // unmarked in the mixed case below.
            std::vector<uint32_t> recorded(count, 1);
            int64_t first = -1;
            int64_t last = -1;
            bool withArrow = false;
            bool withoutArrow = false;
            bool dropped = false;
            for (size_t u = 0; u < count && !dropped; ++u)
            {
                if (!connected(k, u))
                    continue;
                // A connected lane that already carries a state drops the whole entry, so that
                // state is not overwritten.
                if (x.m_lanes[u].GetFormingEnding() != CLaneInfo::None)
                {
                    dropped = true;
                    continue;
                }
                if (first < 0)
                    first = static_cast<int64_t>(u);
                else
                    last = static_cast<int64_t>(u);
                recorded[u] = x.m_lanes[u].GetLaneDirectionCategory();
                ((recorded[u] & 1) != 0 ? withArrow : withoutArrow) = true;
            }
            // last is set from the second connected lane on, so an entry with fewer than two
            // connected lanes is passed over.
            if (dropped || first < 0 || last < 0)
                continue;
            // When the low bit of the direction category differs among the connected lanes, those
            // without it are marked, whichever side they lie on.
            if (withArrow && withoutArrow)
            {
                for (auto u = static_cast<size_t>(first); u <= static_cast<size_t>(last); ++u)
                {
                    if ((recorded[u] & 1) == 0)
                        x.m_lanes[u].SetFormingEnding(
                            static_cast<CLaneInfo::EFormingEndingLane>(x.m_lanes[u].GetFormingEnding() | state));
                }
                return;
            }
            // A fan that reaches the highest index keeps its lowest lane: connected indexes 1 and
            // 2 of three mark index 2. A fan from index 0 keeps its highest lane: 0 and 1 mark
            // index 0. One that spans the whole road takes the first branch unless type is
            // OtherSide.
            if (static_cast<size_t>(last) == count - 1 && type != CLanesAnalyzedPart::OtherSide)
            {
                for (auto u = static_cast<size_t>(first) + 1; u <= static_cast<size_t>(last); ++u)
                    x.m_lanes[u].SetFormingEnding(state);
            }
            else if (first == 0 && type != CLanesAnalyzedPart::SmallerAngleSide)
            {
                for (size_t u = 0; u < static_cast<size_t>(last); ++u)
                    x.m_lanes[u].SetFormingEnding(state);
            }
        }
    };
    mark(splits, true);
    mark(merges, false);
}
}  // namespace Navigation
