#pragma once

#include "Routing/Source/Routing/Common/SearchContexts/FundamentalCostTypes.h"

#include "Library/Source/Geo/LongPositionXYZ.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class CGraphElement;

namespace Library
{
class CIso;
}  // namespace Library

namespace MapReader
{
struct ProhibitedManeuver;
}  // namespace MapReader

namespace Routing
{
class CAvoids;
class CRouteComputeSettings;
}  // namespace Routing

namespace RouteCompute
{
class PriorityFrontEntry;
struct AdjacentEdge;

// The prohibited manoeuvres of the junction whose record is at offset that begin with road; null when they cannot
// be read. The backward search reads them through the map access.
using BackwardManoeuvreReader = std::function<std::shared_ptr<const MapReader::ProhibitedManeuver>(
    int offset, const Library::CIso& iso, const MapReader::CObjectId& road)>;

// What driving a road into a junction and on onto the backward search's entry there costs: the road by length and
// speed, priced like the forward search (ferries, IPM blocks, avoids, ramps, motorways, junctions, name changes on
// local roads, roads closed into the junction, road avoids, U-turns, prohibited manoeuvres) but without an estimate
// to the target. Costs are in the unit of the search's cost type.
class BackwardEdgeCost
{
public:
    // referenceSpeed turns metres of penalty into costs; target is the search's target position.
    BackwardEdgeCost(const Routing::CRouteComputeSettings& settings, const Routing::CAvoids& avoids,
                     uint32_t referenceSpeed, const Library::LONGPOSITION_XYZ& target, bool targetInIPMBlock,
                     BackwardManoeuvreReader manoeuvres);

    // The road's own cost, or none when the backward search does not take it. A road class of 6 or more throws
    // std::out_of_range.
    std::optional<double> operator()(const AdjacentEdge& edge, const PriorityFrontEntry& entry) const;

private:
    double RoadCost(const CGraphElement& element, uint32_t roadClass) const;
    double Penalty(int32_t metres) const;
    std::optional<double> ManoeuvreCost(const AdjacentEdge& edge, const PriorityFrontEntry& entry) const;

    const Routing::CRouteComputeSettings& m_rSettings;
    const Routing::CAvoids& m_rAvoids;
    std::shared_ptr<IFundamentalTypeBase> m_pType;
    BackwardManoeuvreReader m_manoeuvres;
    Library::LONGPOSITION_XYZ m_target;
    uint32_t m_nReferenceSpeed;
    bool m_bTargetInIPMBlock;
};
}  // namespace RouteCompute
