#pragma once

#include "Routing/Source/Routing/Common/Costs/CostFunctionsFwd.h"

#include <array>
#include <cstdint>

namespace RouteCompute
{
// Turning back onto the road the path arrives on or onto a way that overlaps it, or arriving with the target on the
// far side of its road (the driver turns round there), costs a distance from a matrix, priced at the reference
// speed:
// the row by whether the road is a local road (class 4) and whether U-turns are avoided, the column by how often
// the route was recomputed (0, 1, 2 or more). Nothing when the settings ignore prohibited manoeuvres.
//
//   RouteCompute::CostFunctionUTurn uTurns(95000, CostFunctionUTurn::GetDefaultPenalizationMatrix());
class CostFunctionUTurn
{
public:
    // Metres; rows: not class 4, not avoided / not class 4, avoided / class 4, not avoided / class 4, avoided.
    using PenalizationMatrix = std::array<std::array<double, 3>, 4>;

    static PenalizationMatrix GetDefaultPenalizationMatrix();

    // Throws std::invalid_argument for a reference speed of 0. With the map access a turn round the nose of a divided
    // road onto its other carriageway is one too (provider: the search's, which outlives it).
    CostFunctionUTurn(uint32_t referenceSpeed, const PenalizationMatrix& matrix,
                      MapReaderServiceProvider* provider = nullptr);

    void Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                  const FundamentalType& fundamentalType) const;

private:
    // At a junction of more than two roads, from a one-way road onto another of the same names heading back along it
    // (HeadsBackAlongTheOtherCarriageway): however the map splits the road, the driver turns back on it.
    bool TurnsOntoTheOtherCarriageway(const ElementCostContext& context) const;

    PenalizationMatrix m_matrix;
    uint32_t m_nReferenceSpeed;  // metres per hour
    MapReaderServiceProvider* m_pProvider = nullptr;
};
}  // namespace RouteCompute
