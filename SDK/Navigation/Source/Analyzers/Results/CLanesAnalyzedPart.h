#pragma once

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/LanesConectivity.h"
#include "MapReader/Source/MapReader/MapObjects/LanesDirections.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <units.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The working records of the lane computation: a road along the trajectory with the roads that meet at the junction
// at its end, each with its lane data, and the pair of road ids its lookup maps are keyed by.
namespace Navigation
{
// A road of a junction with its lanes, as its GetLanes gave them.
class CRoadLanesInfo
{
public:
    CRoadLanesInfo() = default;
    CRoadLanesInfo(std::shared_ptr<MapReader::IRoadExtended> road, CLanesDirections directions,
                   CLanesConectivity conectivity);

    // Equal road ids, lanes and direction of travel.
    bool operator==(const CRoadLanesInfo& other) const;
    bool operator!=(const CRoadLanesInfo& other) const { return !(*this == other); }

    std::shared_ptr<MapReader::IRoadExtended> m_road;
    CLanesDirections m_directions;
    CLanesConectivity m_conectivity;
    bool m_bForward = true;  // the route drives the road along m_geometry
    // The map gives the road's own lanes arrows; lanes it takes over from the road before never have any.
    bool m_bMappedArrows = false;
    // The road's points, reversed once the lane computation has turned the road to the route's direction: the road
    // object itself is shared and never changes.
    std::shared_ptr<const MapReader::RoadGeometry> m_geometry;
};

// A road along the trajectory (the from-road) and the junction at its end.
class CLanesAnalyzedPart
{
public:
    // Where the junction's other roads lie beside the road the route takes.
    enum EJunctionType : int32_t
    {
        NoOtherRoad = 0,
        SmallerAngleSide = 1,
        OtherSide = 2,
        BothSides = 3,
    };

    CLanesAnalyzedPart();

    // The same record objects, ids, indexes, distance (unit equality) and junction type.
    bool operator==(const CLanesAnalyzedPart& other) const;
    bool operator!=(const CLanesAnalyzedPart& other) const { return !(*this == other); }

    MapReader::CObjectId m_fromId;
    MapReader::CObjectId m_toId;  // empty when the from-road has no graph connection at its end
    int32_t m_fromIndex = -1;     // in m_roads; -1 when not known
    int32_t m_toIndex = -1;
    units::length::meter_t m_dDistance{0.0};  // trajectory distance of the from-road's start
    EJunctionType m_eJunctionType = NoOtherRoad;
    std::vector<std::shared_ptr<CRoadLanesInfo>> m_roads;  // every road of the junction, the from-road too
};

// A from-road and a road a connection leads to. A pair and its reverse hash alike.
class CComplexObjectId
{
public:
    CComplexObjectId(MapReader::CObjectId first, MapReader::CObjectId second);

    bool operator==(const CComplexObjectId& other) const;
    bool operator<(const CComplexObjectId& other) const;
    size_t Hash() const { return m_first.Hash() ^ m_second.Hash(); }

    MapReader::CObjectId m_first;
    MapReader::CObjectId m_second;
};
}  // namespace Navigation

template <> struct std::hash<Navigation::CComplexObjectId>
{
    size_t operator()(const Navigation::CComplexObjectId& id) const { return id.Hash(); }
};
