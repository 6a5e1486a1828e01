#pragma once

#include "Routing/Source/Routing/Overlay/Internal/CostHeap.h"
#include "Routing/Source/Routing/Overlay/OverlayMetric.h"
#include "Routing/Source/Routing/Overlay/OverlayQuery.h"

#include "Root/Source/Containers/CFlatHashMap.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace RouteCompute::Overlay
{
constexpr double kUnreachedCost = std::numeric_limits<double>::infinity();

struct QueryLabel
{
    double cost = kUnreachedCost;
    uint32_t from = OverlayTopology::kNone;
    uint8_t cliqueLevel = 0;  // above 0: reached over a clique of that level
};
using QueryLabels = Root::CFlatHashMap<uint32_t, QueryLabel, std::hash<uint32_t>>;

// The cells the ends lie in and leave, by level. A query runs over every road of a cell of level 1 that holds an
// end, and elsewhere over the cliques of the highest level whose cell holds none: a node goes on over the clique of
// the cell it lies in, and backwards over that of the cell it leaves.
class QueryLevels
{
public:
    QueryLevels(const OverlayMetric& metric, const std::vector<QueryEnd>& sources,
                const std::vector<QueryEnd>& targets);

    // The highest level whose cell holds no end; 0 where the level-1 cell holds one. Forwards the node's own cell,
    // backwards the cell it leaves.
    size_t Of(uint32_t node, bool forward) const;

private:
    void Add(size_t level, uint32_t cell);

    const OverlayTopology& m_topology;
    std::vector<std::vector<uint32_t>> m_endCells;
};

// One side of a query: a search from the ends over the query's levels, forwards from sources or backwards from
// targets. A bounded side offers a cost only up to its bound, plus, where it is given the other side's labels, the
// other side's cost at the node: the way back of a corridor.
class QuerySide
{
public:
    QuerySide(const OverlayMetric& metric, const QueryLevels& levels, bool forward, double bound = kUnreachedCost,
              const QueryLabels* other = nullptr);

    void Seed(const QueryEnd& end) { Offer(end.node, end.cost, OverlayTopology::kNone, 0); }
    double MinKey() const { return m_queue.Empty() ? kUnreachedCost : m_queue.Top().first; }
    const QueryLabels& Labels() const { return m_labels; }

    // Settles the next node and offers what follows it; the node settled, none when there was none to settle.
    std::optional<uint32_t> Step();

private:
    void Offer(uint32_t node, double cost, uint32_t from, uint8_t cliqueLevel);
    void Expand(uint32_t node, double cost);

    const OverlayMetric& m_metric;
    const QueryLevels& m_levels;
    const bool m_bForward;
    const double m_dBound;
    const QueryLabels* m_pOther;
    QueryLabels m_labels{1024};
    CostHeap m_queue;
};
}  // namespace RouteCompute::Overlay
