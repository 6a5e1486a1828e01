/*
 * Charges a path for passing from a road onto a ferry, at the boarding and not again while it
 * stays on ferries. Evaluate first tests the expanded entry and the candidate; only for a boarding
 * does it call FerryLineLength, which reads the map junction by junction to measure the line
 * ahead.
 */
#include "Routing/Source/Routing/Common/Costs/CostFunctionFerry.h"

#include "Routing/Source/Routing/Common/Costs/Internal/CostFunctionSupport.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/SearchContexts/CandidateRoad.h"
#include "Routing/Source/Routing/Common/SearchContexts/FundamentalCostTypes.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"

#include <set>
#include <tuple>

namespace RouteCompute
{
namespace
{
constexpr double kLongFerryLine = 100000.0;  // metres
constexpr int32_t kBoardingMetres = 2000;
constexpr int32_t kBoardingMetresPerRoadClass = 10000;
constexpr unsigned char kFewestRoadsToWalk = 3;

using FerryRoad = std::tuple<uint32_t, uint8_t, uint32_t>;  // map, graph level, road offset

// Builds the query for the roads that meet at the element's end, on that element's own map and
// graph level. For a pedestrian directions are ignored and walkways kept; for other vehicles it is
// the other way round.
MapReader::CAdjacentBufferStart JunctionAtEnd(const CGraphElement& element, bool pedestrian)
{
    MapReader::CAdjacentBufferStart junction;
    junction.m_iso = element.GetIso();
    junction.m_nOffset = static_cast<int32_t>(element.GetToPointOffset());
    junction.m_nGraphLevel = element.GetGraphLevel();
    junction.m_bIgnoreDirection = pedestrian;
    junction.m_bExcludeWalkways = !pedestrian;
    return junction;
}

// Compares the end positions crosswise, which recognizes the same stretch taken in the opposite
// direction.
bool IsReversed(const CGraphElement& candidate, const CGraphElement& walked)
{
    return candidate.GetToPosition() == walked.GetFromPosition() &&
           candidate.GetFromPosition() == walked.GetToPosition();
}
}  // namespace

double FerryLineLength(MapReaderServiceProvider& maps, const CGraphElement& entry,
                       const Routing::CRouteComputeSettings& settings)
{
    const bool pedestrian = settings.m_routingSettings.m_eVehicle == Routing::Pedestrian;
    // The entry's own length counts towards the line: a road of 1 km before a ferry of 99.5 km
    // gives 100.5 km, which is over the long-line limit.
    double length = entry.GetLength();
    CGraphElement walked = entry;
    // The key joins map, graph level and road offset, so equal offsets in different maps or levels
    // stay apart.
    std::set<FerryRoad> taken;
    while (walked.GetToPointOffset() != CGraphElement::kNoOffset)
    {
        const std::shared_ptr<CAdjacentBuffer> junction = maps.GetAdjacentElements(JunctionAtEnd(walked, pedestrian));
        if (!junction || junction->GetRoadsCount() < kFewestRoadsToWalk)
            break;
        bool moved = false;
        CGraphElement road;
        bool forward = false;
        bool backward = false;
        for (unsigned char i = 0; junction->GetGraphElement(i, forward, backward, settings.m_bIgnoreOneWays, road); ++i)
        {
            // The emplace stands last because it also records the road: one that an earlier test
            // rejects is not marked as taken.
            if (!CandidateRoad(road).Has(MapReader::Ferry) || road.GetEndRoad() == walked.GetEndRoad() ||
                IsReversed(road, walked) ||
                !taken.emplace(road.GetIso().GetPacked(), road.GetGraphLevel(), road.m_nRoadOffset).second)
                continue;
            // Branches add up: two ferries of 30 km and 40 km taken at one junction add 70 km.
            length += road.GetLength();
            walked = road;
            moved = true;
        }
        // No new ferry road leaves this junction, so the line ends here.
        if (!moved)
            break;
    }
    return length;
}

CostFunctionFerry::CostFunctionFerry(MapReaderServiceProvider& maps, uint32_t referenceSpeed)
    : m_pMaps(&maps), m_nReferenceSpeed(CostSupport::CheckedReferenceSpeed(referenceSpeed))
{
}

void CostFunctionFerry::Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                                 const FundamentalType& fundamentalType) const
{
    if (context.m_pEntry == nullptr || !context.Road().Has(MapReader::Ferry) || context.m_pEntry->IsFerry())
        return;
    // A ferry of road class 3 costs 3 * 10000 + 2000 = 32000 m, one of class 0 just the 2000 m.
    costAndPriority.first += fundamentalType->GetCostOfInMetresPenalty(
        kBoardingMetresPerRoadClass * context.m_byRoadClass + kBoardingMetres, m_nReferenceSpeed);
    // The walk starts from the entry, not the candidate, since the entry's end is the junction
    // where the ferry is boarded.
    const double line = FerryLineLength(*m_pMaps, context.m_pEntry->Road().Element(), *context.m_pSettings);
    if (line > kLongFerryLine)
        costAndPriority.first +=
            fundamentalType->GetCostOfInMetresPenalty(CostSupport::WholeMetres(line), m_nReferenceSpeed);
    CostSupport::AddMessage(context, "Ferry penalization activated");
}
}  // namespace RouteCompute
