/*
 * Finds by brute force which lanes a highlight of the cheapest lane paths has to contain and which
 * it may contain. Enumeration walks every connected choice of one lane per road and keeps, for
 * each pair of first and last lane, the lowest cost with all paths that reach it.
 * EnumerateLanePaths drops the dearer pairs and turns the rest into must and may marks, which
 * differ where paths tie. Admits then holds the highlights recorded in the roads against these
 * marks. The number of paths can grow exponentially with the roads, so this suits short routes.
 */
#include "Support/Lanes/LanePaths.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <utility>

namespace MorvaTest
{
namespace
{
using Navigation::CRouteRoadData;
using Lanes = std::vector<size_t>;  // one lane per road

// The lowest cost between one first and one last lane, and the paths tied at it. The starting cost
// of FLT_MAX lets the first real path replace it.
struct Pair
{
    float cost = FLT_MAX;
    std::vector<Lanes> cheapest;
};

class Enumeration
{
public:
    Enumeration(const std::vector<CRouteRoadData>& roads, bool relaxed) : m_roads(roads), m_relaxed(relaxed)
    {
        // Divisors summed wide and then held at the largest 64-bit value.
        m_divisors.assign(roads.size(), 0.0f);
        unsigned __int128 sum = 0;
        // Sums from the second last road back to the first, so a divisor is the length weight from
        // road k up to, but not including, the last road. Weights of 100, 200 and 50 give divisors
        // of 300, 200 and 0. There must be at least one road, or size() - 1 wraps around.
        for (size_t k = roads.size() - 1; k-- > 0;)
        {
            sum += static_cast<uint64_t>(std::max<int64_t>(roads[k].m_nLengthWeight, 0));
            const unsigned __int128 largest = std::numeric_limits<uint64_t>::max();
            m_divisors[k] = static_cast<float>(static_cast<uint64_t>(sum < largest ? sum : largest));
        }
    }

    std::map<std::pair<size_t, size_t>, Pair> Run()
    {
        for (size_t lane = 0; lane < m_roads.front().m_routeLanes.size(); ++lane)
        {
            if (!m_roads.front().m_routeLanes[lane])
                continue;
            m_path = {lane};
            Walk(0.0f);
        }
        // The pairs are moved out, so an Enumeration can be run once.
        return std::move(m_pairs);
    }

    size_t m_tried = 0;

private:
    // A path that has left the route lanes cannot come back to them. The relaxed mode lets any
    // lane lead to any other where the road widens, but still within the bounds of the
    // connectivity table.
    bool Connected(size_t k, size_t i, size_t j) const
    {
        const CRouteRoadData& a = m_roads[k];
        const CRouteRoadData& b = m_roads[k + 1];
        if (i >= a.m_lanesConnectivity.size() || j >= a.m_lanesConnectivity[i].size())
            return false;
        if (!a.m_routeLanes[i] && b.m_routeLanes[j])
            return false;
        return (m_relaxed && a.m_lanes.size() < b.m_lanes.size()) || a.m_lanesConnectivity[i][j];
    }

    float Weight(size_t k, size_t i, size_t j) const
    {
        const CRouteRoadData& a = m_roads[k];
        if (a.m_nLengthWeight == 0)
            return 0.0f;
        // The offset brings j into the numbering of road k: from lane 1 to lane 1 with an offset
        // of 1 crosses one lane.
        const int64_t crossed =
            std::llabs(static_cast<int64_t>(j) + m_roads[k + 1].m_nConnectedLanesOffset - static_cast<int64_t>(i));
        // The divisor shrinks along the route, so the same crossing costs more the later it comes.
        // One lane at a divisor of 500 costs 20, or 2 if the lane entered is forming and 10 if it
        // is forming and ending.
        float weight = static_cast<float>(crossed) * 10000.0f / m_divisors[k];
        const std::vector<CLaneInfo>& next = m_roads[k + 1].m_lanes;
        if (crossed == 1 && j < next.size())
        {
            if (next[j].GetFormingEnding() == CLaneInfo::Forming)
                weight *= 0.1f;
            else if (next[j].GetFormingEnding() == CLaneInfo::FormingAndEnding)
                weight *= 0.5f;
        }
        return weight;
    }

    // Extends m_path by one road per call, depth first, and removes the lane again on return, so
    // the path is unchanged for the caller.
    void Walk(float cost)
    {
        const size_t k = m_path.size() - 1;
        if (k + 1 == m_roads.size())
        {
            // Counted before the check of the last lane, so paths that end off the route lanes are
            // included in the number tried.
            ++m_tried;
            if (!m_roads[k].m_routeLanes[m_path.back()])
                return;
            Pair& pair = m_pairs[{m_path.front(), m_path.back()}];
            // A cheaper path clears the earlier ones and then passes the equality test below,
            // which adds it. The comparison is exact, so paths tie only if their float sums agree
            // to the last bit.
            if (cost < pair.cost)
                pair = {cost, {}};
            if (cost == pair.cost)
                pair.cheapest.push_back(m_path);
            return;
        }
        for (size_t j = 0; j < m_roads[k + 1].m_routeLanes.size(); ++j)
        {
            if (!Connected(k, m_path.back(), j))
                continue;
            m_path.push_back(j);
            // The lane on road k has to be read by index, because back() is already j.
            Walk(cost + Weight(k, m_path[k], j));
            m_path.pop_back();
        }
    }

    const std::vector<CRouteRoadData>& m_roads;
    bool m_relaxed;
    std::vector<float> m_divisors;
    Lanes m_path;
    std::map<std::pair<size_t, size_t>, Pair> m_pairs;
};

std::vector<std::vector<bool>> Unmarked(const std::vector<CRouteRoadData>& roads)
{
    std::vector<std::vector<bool>> marks;
    for (const CRouteRoadData& road : roads)
        marks.emplace_back(road.m_lanes.size(), false);
    return marks;
}
}  // namespace

LanePathHighlight EnumerateLanePaths(const std::vector<CRouteRoadData>& roads, bool relaxed)
{
    LanePathHighlight highlight{Unmarked(roads), Unmarked(roads)};
    if (roads.size() < 2)
        return highlight;
    Enumeration enumeration(roads, relaxed);
    const std::map<std::pair<size_t, size_t>, Pair> pairs = enumeration.Run();
    // The count is complete only after Run.
    highlight.paths = enumeration.m_tried;
    if (!pairs.empty())
    {
        float cheapest = FLT_MAX;
        float dearest = 0.0f;
        for (const auto& [ends, pair] : pairs)
        {
            cheapest = std::min(cheapest, pair.cost);
            dearest = std::max(dearest, pair.cost);
        }
        // Pairs up to the midpoint between the cheapest and the dearest are kept: with costs of 0,
        // 4 and 10 the limit is 5 and the last is dropped. A single pair lies on its own limit and
        // stays.
        const float threshold = (cheapest + dearest) * 0.5f;
        for (const auto& [ends, pair] : pairs)
        {
            if (pair.cost > threshold)
                continue;
            for (size_t k = 0; k < roads.size(); ++k)
            {
                const size_t lane = pair.cheapest.front()[k];
                // A lane is a must when all tied paths of a pair use it, and a may when at least
                // one does. With a single cheapest path the two are the same.
                const bool always = std::all_of(pair.cheapest.begin(), pair.cheapest.end(),
                                                [&](const Lanes& path) { return path[k] == lane; });
                // Paths run over m_routeLanes while the marks are sized by m_lanes, so a lane
                // beyond the recorded ones is left unmarked.
                if (always && lane < highlight.must[k].size())
                    highlight.must[k][lane] = true;
                for (const Lanes& path : pair.cheapest)
                {
                    if (path[k] < highlight.may[k].size())
                        highlight.may[k][path[k]] = true;
                }
            }
        }
    }
    // The first road drops the lanes whose counterpart on the second is not highlighted, when it is highlighted
    // whole and more than the second: known only when the paths leave no choice on both.
    const size_t n = roads[0].m_routeLanes.size();
    highlight.firstKnown = highlight.must[0] == highlight.may[0] && highlight.must[1] == highlight.may[1];
    if (highlight.firstKnown && roads.size() >= 3 && n > 0 && roads[1].m_routeLanes.size() == n)
    {
        const auto count = [n](const std::vector<bool>& lanes)
        { return static_cast<size_t>(std::count(lanes.begin(), lanes.begin() + std::min(n, lanes.size()), true)); };
        const size_t first = count(highlight.must[0]);
        // With must marks of 1 1 1 on the first road and 1 1 0 on the second, 3 equals n and
        // exceeds 2, so lane 2 is cleared on the first road. Clearing may as well keeps the two
        // sets equal there.
        if (first == n && first > count(highlight.must[1]))
        {
            for (size_t lane = 0; lane < n && lane < highlight.must[1].size(); ++lane)
            {
                if (!highlight.must[1][lane])
                    highlight.must[0][lane] = highlight.may[0][lane] = false;
            }
        }
    }
    return highlight;
}

bool LanePathHighlight::Admits(const std::vector<CRouteRoadData>& roads) const
{
    if (roads.size() != must.size())
        return false;
    // The first road is skipped when its highlight could not be settled. On the others the
    // highlighted lanes must include the must set and stay within the may set.
    for (size_t k = firstKnown ? 0 : 1; k < roads.size(); ++k)
    {
        for (size_t lane = 0; lane < roads[k].m_lanes.size(); ++lane)
        {
            const bool highlighted = roads[k].m_lanes[lane].IsHighlighted();
            if ((must[k][lane] && !highlighted) || (highlighted && !may[k][lane]))
                return false;
        }
    }
    return true;
}
}  // namespace MorvaTest
