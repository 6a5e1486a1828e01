#include "Routing/Source/Routing/Common/Costs/CostFunctionBadShortcutMitigation.h"

#include "Routing/Source/Routing/Common/Costs/Internal/CostFunctionSupport.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/SearchContexts/FundamentalCostTypes.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace RouteCompute
{
namespace
{
constexpr uint8_t kLocalRoadClass = 4;
constexpr int32_t kDetourFactor = 15;
constexpr uint32_t kDetourSpeed = 20000;  // metres per hour

int32_t DetourPenaltyMetres(double detour)
{
    return CostSupport::WholeMetres(kDetourFactor * std::trunc(detour));
}

// Whether the move from the entry's element onto the candidate joins a road kind the avoids keep away from.
bool RejoinsAvoided(const Routing::CAvoids& avoids, const ElementCostContext& context, bool globalSwitch,
                    Routing::CAvoids::ECountryAvoid countryFlag, MapReader::ERoadAttribute kind)
{
    const CandidateRoad road = context.Road();
    return (globalSwitch || avoids.IsCountryAvoid(road.Iso(), countryFlag)) && road.Has(kind) &&
           !context.m_pEntry->Road().Has(kind);
}
}  // namespace

CostFunctionBadShortcutMitigationAvoids::CostFunctionBadShortcutMitigationAvoids(const Routing::CAvoids& avoids)
    : m_pAvoids(&avoids)
{
}

void CostFunctionBadShortcutMitigationAvoids::Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                                                       const FundamentalType& fundamentalType) const
{
    if (std::abs(context.m_dDistanceSinceAvoidedArea) < std::numeric_limits<double>::min() ||
        context.m_pEntry == nullptr)
        return;
    const Routing::CAvoids& avoids = *m_pAvoids;
    if (!RejoinsAvoided(avoids, context, avoids.m_bAvoidTollRoads, Routing::CAvoids::tolls, MapReader::TollRoad) &&
        !RejoinsAvoided(avoids, context, avoids.m_bAvoidMotorways, Routing::CAvoids::highways,
                        MapReader::ControlledAccess))
        return;
    costAndPriority.first += fundamentalType->GetCostOfInMetresPenalty(
        DetourPenaltyMetres(context.m_dDistanceSinceAvoidedArea), kDetourSpeed);
    context.m_dDistanceSinceAvoidedArea = 0.0;
    CostSupport::AddMessage(context, "Avoid violation bad shortcut detected!");
}

namespace
{
// The road left for the stretch: the last one before it with the record's side data, back along the path within
// the stretch's 3 km of elements; none beyond them.
const PriorityFrontEntry* RoadLeft(const ElementCostContext& context)
{
    constexpr int kStretchElements = 64;
    int steps = 0;
    for (const PriorityFrontEntry* entry = context.m_pEntry; entry != nullptr && steps < kStretchElements;
         entry = entry->GetPredecessor(), ++steps)
    {
        if (entry->Road().NameOffset() == context.m_nRC4EntryNameOffset && entry->GetRoadClass() != kLocalRoadClass)
            return entry;
    }
    return nullptr;
}

// Whether the road returned on heads against the road left: a loop through side streets to turn round, which
// skips none of the road and is no short cut.
bool TurnsRound(CandidateRoad left, CandidateRoad road)
{
    const auto heading = [](CandidateRoad r) {
        return std::pair<int64_t, int64_t>{int64_t(r.To().lX) - r.From().lX, int64_t(r.To().lY) - r.From().lY};
    };
    const auto [leftX, leftY] = heading(left);
    const auto [roadX, roadY] = heading(road);
    return leftX * roadX + leftY * roadY < 0;
}

// Whether the road returned on is the very road left, driven again from its far end: a loop round the block (to a
// target behind the start on a one-way road), which skips none of it.
bool ComesRoundTo(CandidateRoad left, CandidateRoad road)
{
    return left.Level() == 0 && road.Level() == 0 && left.RoadOffset() == road.RoadOffset() && left.Iso() == road.Iso();
}
}  // namespace

bool CostFunctionBadShortcutMitigationRC4::ReturnsToTheRoadLeft(const ElementCostContext& context,
                                                                const PriorityFrontEntry* left) const
{
    const CandidateRoad road = context.Road();
    if (road.NameOffset() == context.m_nRC4EntryNameOffset)
        return true;
    // The side data of roads of one name differs where their lanes or signs do: the names tell.
    if (m_pProvider == nullptr || left == nullptr || road.Level() != 0 || left->Road().Level() != 0 ||
        road.NameOffset() == CGraphElement::kNoOffset)
        return false;
    const std::vector<MapReader::CObjectId>& names = m_pProvider->RoadNames(left->Road().Element());
    return !names.empty() && names == m_pProvider->RoadNames(road.Element());
}

void CostFunctionBadShortcutMitigationRC4::Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                                                    const FundamentalType& fundamentalType) const
{
    // Roads without a name all carry the no-name offset: a return to one of them is no return to the road left. A
    // shortest route is priced by its length: priced as a bad short cut, a way through local roads made it take
    // detours twice as long. A detour shorter than a block asks for no names.
    if (CostSupport::IsShortest(context) || context.m_nRC4EntryNameOffset == CGraphElement::kNoOffset ||
        context.m_pEntry == nullptr ||
        context.Road().Attribute(MapReader::RoadClass) == kLocalRoadClass)
        return;
    // Back on the road left over another main road the stretch is over: carried on, it priced a later detour from
    // another road as one from this, the main roads between them counted as local.
    if (context.m_pEntry->GetRoadClass() != kLocalRoadClass)
    {
        if (context.Road().NameOffset() == context.m_nRC4EntryNameOffset)
        {
            context.m_nRC4EntryNameOffset = CGraphElement::kNoOffset;
            context.m_dRC4Distance = 0.0;
        }
        return;
    }
    const PriorityFrontEntry* left = RoadLeft(context);
    if (!ReturnsToTheRoadLeft(context, left))
        return;
    // The return ends the stretch either way. The record holds the road rejoined too: the detour is what the entry's
    // record held, and one shorter than a block is no way round through the neighbourhood; nor is a return heading
    // back, which skips none of the road.
    const double stretch = context.m_dRC4Distance;
    context.m_nRC4EntryNameOffset = CGraphElement::kNoOffset;
    context.m_dRC4Distance = 0.0;
    if (context.m_pEntry->GetLastRC4EntryPointRecord().second < kShortestBadShortcutMetres ||
        (left != nullptr && (TurnsRound(left->Road(), context.Road()) || ComesRoundTo(left->Road(), context.Road()))))
        return;
    costAndPriority.first += fundamentalType->GetCostOfInMetresPenalty(DetourPenaltyMetres(stretch), kDetourSpeed);
    CostSupport::AddMessage(context, "RC4 bad shortcut detected!");
}
}  // namespace RouteCompute
