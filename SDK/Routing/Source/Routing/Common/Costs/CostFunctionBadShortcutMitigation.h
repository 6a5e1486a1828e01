#pragma once

#include "Routing/Source/Routing/Common/Costs/CostFunctionsFwd.h"

namespace RouteCompute
{
class PriorityFrontEntry;

// A path that leaves an avoided toll road or motorway and joins it again a little later has dodged the avoid
// without gaining anything: on rejoining, 15 times the distance since leaving is charged, priced at 20 km/h, and
// the distance is cleared.
//
//   RouteCompute::CostFunctionBadShortcutMitigationAvoids rejoin(avoids);
class CostFunctionBadShortcutMitigationAvoids
{
public:
    // avoids: the search's, which outlive it.
    explicit CostFunctionBadShortcutMitigationAvoids(const Routing::CAvoids& avoids);

    void Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                  const FundamentalType& fundamentalType) const;

private:
    const Routing::CAvoids* m_pAvoids;
};

// The same for a detour over local roads (class 4) that returns to the road it left: 15 times the distance
// driven on class 4 (the road rejoined included), priced at 20 km/h, and the class-4 record is cleared. A detour
// shorter than a block (kShortestBadShortcutMetres, from leaving the road to rejoining it) is the geometry of a
// junction (a side street's mouth, a link between two nodes of the road), no rat run: its return clears the record
// and costs nothing, as 15 times its length at 20 km/h outweighed what it could save. So does a return heading against
// the road left (a loop through side streets to turn round, which skips none of the road): priced, it made routes
// turn back on the main road instead; and a return onto the very road left, round the block to drive it again. A
// return to the road left over another main road ends the stretch too, at no cost.
inline constexpr double kShortestBadShortcutMetres = 100.0;

class CostFunctionBadShortcutMitigationRC4
{
public:
    // A return is told by the name offset (the road's side-data record) alone.
    CostFunctionBadShortcutMitigationRC4() = default;
    // With the map access a return is told by the road's names too: the side data of roads of one name differs
    // where their lanes or signs do. provider: the search's, which outlives it.
    explicit CostFunctionBadShortcutMitigationRC4(MapReaderServiceProvider& provider) : m_pProvider(&provider) {}

    void Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                  const FundamentalType& fundamentalType) const;

private:
    // left: the road the stretch left, where the path still holds it (none beyond the stretch's elements).
    bool ReturnsToTheRoadLeft(const ElementCostContext& context, const PriorityFrontEntry* left) const;

    MapReaderServiceProvider* m_pProvider = nullptr;
};
}  // namespace RouteCompute
