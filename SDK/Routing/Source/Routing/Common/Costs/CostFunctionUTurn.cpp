#include "Routing/Source/Routing/Common/Costs/CostFunctionUTurn.h"

#include "Routing/Source/Routing/Common/Costs/Internal/CostFunctionSupport.h"
#include "Routing/Source/Routing/Common/MapAccess/CarriagewayHeading.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/SearchContexts/FundamentalCostTypes.h"

#include "MapReader/Source/MapReader/Graph/OneWay.h"
#include "MapReader/Source/MapReader/Graph/TurnAngle.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace RouteCompute
{
CostFunctionUTurn::PenalizationMatrix CostFunctionUTurn::GetDefaultPenalizationMatrix()
{
    return {{
        {1000, 1000, 3000},
        {4000, 4000, 12000},
        {3000, 3000, 9000},
        {12000, 12000, 27000},
    }};
}

namespace
{
// Onto the road the entry came by, or back over a way that overlaps it: from where the entry ends to where it began,
// as long as the entry. Another road between the same two junctions that is not as long goes another way (the two
// halves of a closed way, two streets round a block): driving on along it is no turn back.
bool TurnsBack(const ElementCostContext& context)
{
    constexpr double kOverlapLength = 0.01;  // relative difference of lengths that still overlap
    if (context.m_pEntry == nullptr)
        return false;
    const CandidateRoad entry = context.m_pEntry->Road();
    const CandidateRoad road = context.Road();
    return road.RoadOffset() == entry.EndRoad() ||
           (entry.From().IsValid() && !(entry.From() == entry.To()) && road.From() == entry.To() &&
            road.To() == entry.From() && std::abs(road.Length() - entry.Length()) <= kOverlapLength * entry.Length());
}
}  // namespace

CostFunctionUTurn::CostFunctionUTurn(uint32_t referenceSpeed, const PenalizationMatrix& matrix,
                                     MapReaderServiceProvider* provider)
    : m_matrix(matrix), m_nReferenceSpeed(CostSupport::CheckedReferenceSpeed(referenceSpeed)), m_pProvider(provider)
{
}

bool CostFunctionUTurn::TurnsOntoTheOtherCarriageway(const ElementCostContext& context) const
{
    // Where only the two meet the road merely bends (a hairpin of a one-way road drawn as two ways).
    if (m_pProvider == nullptr || context.m_pEntry == nullptr || !context.m_bJunctionOfMoreThanTwo)
        return false;
    const CandidateRoad entry = context.m_pEntry->Road();
    const CandidateRoad road = context.Road();
    if (!MapReader::IsOneWay(entry.Attributes()) || !MapReader::IsOneWay(road.Attributes()) || entry.Level() != 0 ||
        road.Level() != 0 || road.NameOffset() == CGraphElement::kNoOffset ||
        entry.NameOffset() == CGraphElement::kNoOffset)
        return false;
    // Within 45 degrees of straight on by the chords the road goes on: no need to read the roads' shapes.
    const Library::AngleDegrees chord =
        GraphGeometry::ComputeAngle({0, 0}, context.m_incomingVector, context.m_roadVector);
    if (!chord.IsValid() || (chord.Get() >= 135.0f && chord.Get() <= 225.0f))
        return false;
    const std::vector<MapReader::CObjectId>& names = m_pProvider->RoadNames(entry.Element());
    if (names.empty() || names != m_pProvider->RoadNames(road.Element()))
        return false;
    return HeadsBackAlongTheOtherCarriageway(*m_pProvider, entry.Element(), road.From(), road.Element(), road.From());
}

void CostFunctionUTurn::Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                                 const FundamentalType& fundamentalType) const
{
    const Routing::CRouteComputeSettings& settings = *context.m_pSettings;
    if (settings.m_bIgnoreProhibited ||
        !(TurnsBack(context) || context.m_bTurnsAtTarget || TurnsOntoTheOtherCarriageway(context)))
        return;
    constexpr uint8_t kLocalRoads = 4;
    const size_t column = std::min<size_t>(settings.m_routingSettings.m_cbRecomputeCount, 2);
    const size_t row = (context.m_byRoadClass == kLocalRoads ? 2 : 0) + (settings.m_bAvoidsUTurns ? 1 : 0);
    costAndPriority.first +=
        fundamentalType->GetCostOfInMetresPenalty(CostSupport::WholeMetres(m_matrix[row][column]), m_nReferenceSpeed);
    CostSupport::AddMessage(context, "UTurn penalty activated");
}
}  // namespace RouteCompute
