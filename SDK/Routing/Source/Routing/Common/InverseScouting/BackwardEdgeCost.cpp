#include "Routing/Source/Routing/Common/InverseScouting/BackwardEdgeCost.h"

#include "Routing/Source/Routing/Common/Costs/AvoidedElementFactors.h"
#include "Routing/Source/Routing/Common/InverseScouting/AdjacentEdge.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/Graph/ProhibitedManeuver.h"

#include <algorithm>
#include <vector>

namespace RouteCompute
{
namespace
{
constexpr float kDroppingAvoid = 254.0f;
constexpr double kBannedTurnCost = 200.0;   // raw, in the cost's own unit
constexpr double kIPMNearTarget = 1500.0;  // metres from the target within which an IPM block is not penalised
constexpr int32_t kThroughIPMBlockMetres = 12'000'000;

// The road an entry stands for in a manoeuvre record: its last road above graph level 0.
MapReader::CObjectId RoadOf(const PriorityFrontEntry& entry)
{
    return entry.GetGraphLevel() != 0 ? entry.GetEndRoadId() : entry.GetRoadId();
}

// Whether one of the record's sequences (runs of ids, each ended by an empty id) is driven by the chain: the entry
// first, then the entries towards the target, compared as far as both reach.
bool ChainDrivesASequence(const std::vector<const PriorityFrontEntry*>& chain,
                          const std::vector<MapReader::CObjectId>& roads)
{
    size_t position = 0;
    bool matching = true;
    for (const MapReader::CObjectId& road : roads)
    {
        if (road.IsEmpty())
        {
            if (matching && position > 0)
                return true;
            position = 0;
            matching = true;
            continue;
        }
        if (matching && position < chain.size())
            matching = RoadOf(*chain[position++]) == road;
    }
    return matching && position > 0;
}

uint32_t Attribute(const CGraphElement& element, MapReader::ERoadAttribute attribute)
{
    return element.m_attributes.GetAttribute(attribute);
}
}  // namespace

BackwardEdgeCost::BackwardEdgeCost(const Routing::CRouteComputeSettings& settings, const Routing::CAvoids& avoids,
                                   uint32_t referenceSpeed, const Library::LONGPOSITION_XYZ& target,
                                   bool targetInIPMBlock, BackwardManoeuvreReader manoeuvres)
    : m_rSettings(settings),
      m_rAvoids(avoids),
      m_pType(FundamentalCostTypeFactory::CreateForComputeType(settings.m_routingSettings.m_eRouteComputeType)),
      m_manoeuvres(std::move(manoeuvres)),
      m_target(target),
      m_nReferenceSpeed(referenceSpeed),
      m_bTargetInIPMBlock(targetInIPMBlock)
{
}

std::optional<double> BackwardEdgeCost::operator()(const AdjacentEdge& edge, const PriorityFrontEntry& entry) const
{
    const CGraphElement& element = edge.m_element;
    const uint32_t roadClass = Attribute(element, MapReader::RoadClass);
    const bool intoJunction = edge.m_context.m_bPositiveDirection;
    const bool awayFromJunction = edge.m_context.m_bNegativeDirection;
    // A road closed into the junction is taken only when it is a minor road closed both ways.
    if (!intoJunction && (roadClass <= 2 || awayFromJunction))
        return std::nullopt;

    double cost = RoadCost(element, roadClass);
    const bool ferry = Attribute(element, MapReader::Ferry) != 0;
    if (ferry && !entry.IsFerry())
        cost += Penalty(int32_t(10000 * roadClass + 2000));
    const auto farFromTheTarget = [&](const CGraphElement& road)
    {
        return !(m_bTargetInIPMBlock &&
                 Library::Geometry::HaversineDistance(road.GetToPosition(), m_target) < kIPMNearTarget);
    };
    const bool ipmBlock = Attribute(element, MapReader::IPMblock) != 0;
    if (ipmBlock && farFromTheTarget(element))
        cost *= 13.0;
    // The forward search's price of going on into an IPM block from a road open to all: no through road.
    if (!ipmBlock && entry.Road().Has(MapReader::IPMblock) && farFromTheTarget(entry.Road().Element()))
        cost += m_pType->GetCostOfInMetresPenalty(kThroughIPMBlockMetres, m_nReferenceSpeed);
    cost *= GetAvoidedElementFactor(m_rAvoids, element).factor;
    if (Attribute(element, MapReader::Ramp) != 0)
        cost *= 1.5;
    if (Attribute(element, MapReader::ControlledAccess) != 0)
        cost *= 0.98;
    if (edge.m_context.m_bJunctionOfMoreThanTwo)
        cost += Penalty(50);
    const uint32_t name = element.m_nNameOffset;
    if (roadClass == 4 && name != CGraphElement::kNoOffset && name != entry.Road().NameOffset())
        cost += Penalty(150);
    if (!intoJunction)
        cost = cost * 30.0 + Penalty(2000);

    float penalty = 1.0f;
    bool soft = false;
    CRoadAvoid avoid;
    if (m_rAvoids.IsAvoided(element, penalty, soft, avoid))
    {
        if (penalty == kDroppingAvoid)
            return std::nullopt;
        cost = soft ? cost + penalty : cost * penalty;
    }

    if (!m_rSettings.m_bIgnoreProhibited)
    {
        if (element.m_nRoadOffset == entry.Road().EndRoad())
        {
            const bool local = roadClass == 4;
            cost += Penalty(m_rSettings.m_bAvoidsUTurns ? (local ? 2000 : 10000) : (local ? 500 : 3000));
        }
        if (Attribute(element, MapReader::Prohibited) != 0)
        {
            const std::optional<double> banned = ManoeuvreCost(edge, entry);
            if (!banned)
                return std::nullopt;
            cost += *banned;
        }
    }
    if (cost < 0.0)
        return std::nullopt;
    return cost;
}

double BackwardEdgeCost::RoadCost(const CGraphElement& element, uint32_t roadClass) const
{
    // At time 0 the speed is the element's average speed; nothing is read.
    uint32_t speed = element.GetSpeedAtTime(nullptr, 0, 0.0, true).speed;
    size_t factorClass = roadClass;
    if (Attribute(element, MapReader::Ferry) != 0)
    {
        const size_t level = roadClass == 0 ? 0 : 3;
        speed = m_rSettings.m_arrSpeedLevels.at(level);
        factorClass = std::min<size_t>(level, 2);
    }
    const auto factored = static_cast<uint32_t>(float(speed) * m_rSettings.m_arrSpeedChange.at(factorClass));
    return m_pType->GetCostValueOfRoad(factored, element.GetLength());
}

double BackwardEdgeCost::Penalty(int32_t metres) const
{
    return m_pType->GetCostOfInMetresPenalty(metres, m_nReferenceSpeed);
}

// The raw cost a prohibited manoeuvre through the junction adds; none when the road must not be taken.
std::optional<double> BackwardEdgeCost::ManoeuvreCost(const AdjacentEdge& edge, const PriorityFrontEntry& entry) const
{
    const std::shared_ptr<const MapReader::ProhibitedManeuver> record =
        m_manoeuvres(int(edge.m_context.m_nProhibitedOffset), entry.GetIso(), edge.m_element.GetRoadId());
    if (!record)
        return std::nullopt;
    if (record->roadIds.empty())
        return 0.0;
    if (record->maxSequenceLength <= 1)
    {
        const MapReader::CObjectId onto = RoadOf(entry);
        if (std::find(record->roadIds.begin(), record->roadIds.end(), onto) == record->roadIds.end())
            return 0.0;
        // A banned turn back onto the same road is never taken; any other banned turn is priced.
        if (onto == edge.m_element.GetRoadId())
            return std::nullopt;
        return kBannedTurnCost;
    }
    std::vector<const PriorityFrontEntry*> chain{&entry};
    for (const PriorityFrontEntry* step = entry.GetPredecessor();
         step != nullptr && chain.size() < size_t(record->maxSequenceLength); step = step->GetPredecessor())
        chain.push_back(step);
    return ChainDrivesASequence(chain, record->roadIds) ? kBannedTurnCost : 0.0;
}
}  // namespace RouteCompute
