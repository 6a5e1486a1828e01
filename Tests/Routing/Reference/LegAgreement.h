#pragma once

#include "Routing/Reference/EngineLegs.h"

#include "Support/RoutingGraph/ReferenceDijkstra.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <utility>
#include <vector>

namespace RoutingTest
{
// One pair's engine leg beside the reference's answer to the same question.
struct LegComparison
{
    size_t pair = 0;  // index of the pairs
    EngineLeg leg;
    double engine = 0;     // the leg's length (metres) or time (hours), as the reference's costs are
    double reference = 0;  // kUnreachable when no path exists

    bool BothReach() const { return leg.computed && reference != MorvaTest::RoutingGraph::kUnreachable; }
    // How much longer the engine's leg is, as a share of the reference's; a leg of nothing (the target road ends at
    // the start) is no longer than nothing.
    double Gap() const
    {
        if (reference == 0)
            return engine == 0 ? 0 : std::numeric_limits<double>::infinity();
        return (engine - reference) / reference;
    }
};

enum class LegCost
{
    Metres,
    Hours
};

// The engine's legs for every pair the legs can ask, with their cost but no reference yet. Setup is constructed
// with the arguments after the common ones (see EngineLegs::Run).
template <class Setup, class... Arguments>
std::vector<LegComparison> RunLegs(EngineLegs& legs, const std::vector<std::pair<uint32_t, uint32_t>>& pairs,
                                   LegCost cost, const Arguments&... arguments)
{
    std::vector<LegComparison> comparisons;
    for (size_t i = 0; i < pairs.size(); ++i)
    {
        const auto [from, to] = pairs[i];
        if (!legs.Askable(from, to))
            continue;
        LegComparison comparison{.pair = i, .leg = legs.Run<Setup>(from, to, arguments...)};
        comparison.engine = cost == LegCost::Metres ? comparison.leg.metres : comparison.leg.hours;
        comparisons.push_back(std::move(comparison));
    }
    return comparisons;
}

// Each leg beside the reference Dijkstra over edgeCosts between the same ends.
inline std::vector<LegComparison> WithReference(const EngineLegs& legs, std::vector<LegComparison> comparisons,
                                                const std::vector<double>& edgeCosts)
{
    for (LegComparison& comparison : comparisons)
        comparison.reference = legs.ReferenceCost(comparison.leg, edgeCosts);
    return comparisons;
}

// Rounding of sums taken in another order, and nothing more.
constexpr double kExact = 1e-9;

// "180 of 196 pairs reached by both, 150 exact; largest gap 4.1% (pair 17)".
inline void PrintAgreement(std::ostream& out, const std::vector<LegComparison>& comparisons)
{
    size_t reached = 0;
    size_t exact = 0;
    const LegComparison* widest = nullptr;
    for (const LegComparison& comparison : comparisons)
    {
        if (!comparison.BothReach())
            continue;
        ++reached;
        if (std::fabs(comparison.Gap()) <= kExact)
            ++exact;
        if (widest == nullptr || std::fabs(comparison.Gap()) > std::fabs(widest->Gap()))
            widest = &comparison;
    }
    out << reached << " of " << comparisons.size() << " pairs reached by both, " << exact << " exact";
    if (widest != nullptr)
        out << "; largest gap " << widest->Gap() * 100 << "% (pair " << widest->pair << ": engine " << widest->engine
            << ", reference " << widest->reference << ")";
    out << "\n";
}
}  // namespace RoutingTest
