/*
 * Converts the engine's lane guidance into one public record, road by road. MakeLaneAssistInfo
 * makes each route road from its id, adds what only a route road has, and leaves the rest to
 * FillRoadData, which also serves the leaving roads and calls MakeLane for each lane. An exception
 * from any step leaves through the local record, so the caller never gets a half-filled result.
 */
#include "Core/Navigation/LaneConversions.h"

#include "Core/Navigation/Internal/WholeUnits.h"
#include "Core/Position/GeoCoordinatesFactory.h"

#include <stdexcept>

namespace Morva::Navigation
{
namespace
{
// Bits 0 to 8 of the arrow mask stand for the directions 1 to 9; higher bits are ignored, not
// reported.
constexpr int32_t kDirections = 9;

// The field's value when it is at most the highest the record names.
int32_t Named(uint32_t value, uint32_t highest)
{
    // The value is unsigned, so one comparison covers the whole range. Raising a limit needs a
    // meaning for the new number in the public Lane.
    if (value > highest)
        throw std::logic_error("unhandled enum type");
    return static_cast<int32_t>(value);
}

Lane MakeLane(const CLaneInfo& engine)
{
    Lane lane;
    const uint32_t arrows = engine.GetLaneDirectionCategory();
    // Walking the bits upward gives the directions in ascending order without duplicates: a mask
    // of 0x05 gives Straight (1) and Right (3).
    for (int32_t k = 1; k <= kDirections; ++k)
        if (arrows & (1u << (k - 1)))
            lane.directions.push_back(static_cast<Lane::ELaneDirection>(k));
    // In this order, so that the first field out of range is the one reported.
    lane.laneType = Named(engine.GetLaneType(), 4);
    lane.singleOccupancy = Named(engine.GetSingleOccupancy(), 2);
    lane.minOccupancy = Named(engine.GetMinimumVehicleOccupancy(), 5);
    lane.divider = Named(engine.GetLineDividerType(), 7);
    lane.endType = Named(engine.GetFormingEnding(), 4);
    lane.speedRestriction = engine.GetSpeedRestriction();
    lane.highlighted = engine.IsHighlighted();
    return lane;
}

ObjectId IdOf(const MapReader::CObjectId& id)
{
    return ObjectId(id.Serialize().GetBytes());
}
}  // namespace

// Appends to the geometry and lanes without clearing them, so it needs a freshly made record;
// filling the same one twice would double both lists.
void FillRoadData(const ::Navigation::CRoadData& engine, RoadData& road)
{
    road.rightSideDriving = engine.m_bRightSideDriving;
    road.minLane = static_cast<int32_t>(engine.m_nFirstLane);
    road.maxLane = static_cast<int32_t>(engine.m_nLastLane);
    road.connectedLanesOffset = engine.m_nConnectedLanesOffset;
    road.routeStartDistance = WholeUnits(engine.m_dRouteStartDistance.value());
    road.isExitEntrance = engine.m_bHasExitEntranceLane;
    // A level of 0 is a real one, so a road without a level gets -1.
    road.roadLevel = engine.m_lod ? engine.m_lod->GetValue() : -1;
    road.geometry.reserve(engine.m_geometry.size());
    for (const Library::LONGPOSITION& point : engine.m_geometry)
        road.geometry.push_back(TypeLinkerTempl<Library::LONGPOSITION, Position::GeoCoordinates>()(point));
    road.lanes.reserve(engine.m_lanes.size());
    for (const CLaneInfo& lane : engine.m_lanes)
        road.lanes.push_back(MakeLane(lane));
}

LaneAssistInfo MakeLaneAssistInfo(const ::Navigation::CLanesInfo& engine)
{
    LaneAssistInfo info;
    info.distance = WholeUnits(engine.m_dDistance.value());
    info.canShow = engine.m_bActive;
    info.roadsInLevels.reserve(engine.m_roads.size());
    for (const ::Navigation::CRouteRoadData& engineRoad : engine.m_roads)
    {
        // The id is converted first, so an invalid one throws before a road is added. The
        // reference stays valid through the iteration because nothing else is added to
        // roadsInLevels meanwhile.
        RouteRoadData& road = info.roadsInLevels.emplace_back(IdOf(engineRoad.m_id));
        road.laneConnections = engineRoad.m_lanesConnectivity;
        road.allowedLanes = engineRoad.m_routeLanes;
        road.isComplexJunction = engineRoad.m_bComplexJunction;
        FillRoadData(engineRoad, road);
        road.leavingRoads.reserve(engineRoad.m_leavingRoads.size());
        // Leaving roads get the common road data only, with no lane connections or further leaving
        // roads, so the nesting ends here.
        for (const ::Navigation::CRoadData& engineLeaving : engineRoad.m_leavingRoads)
            FillRoadData(engineLeaving, road.leavingRoads.emplace_back(IdOf(engineLeaving.m_id)));
    }
    return info;
}
}  // namespace Morva::Navigation
