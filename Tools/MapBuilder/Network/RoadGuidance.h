#pragma once

#include "MapBuilder/Extract/GeoPoint.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The guidance data of a road network, as the map's records hold it: bridges, tunnels and level crossings, and the
// cameras of the maps folder's speed-camera database.
namespace MapBuilder
{
enum class EBrunnel : uint8_t
{
    Bridge,
    Tunnel,
    LevelCrossing,
};

// A brunnel record of the road's rectangle: the road's points on a bridge or through a tunnel, or the road's one
// point where it crosses a railway.
struct Brunnel
{
    uint32_t road = 0;
    EBrunnel kind = EBrunnel::Bridge;
    std::vector<GeoPoint> points;

    bool operator==(const Brunnel&) const = default;
};

// The radar types of the speed-camera database that the builder writes (the map reader's codes).
enum ERadarType : int32_t
{
    kFixedSpeedCamera = 1,
    kRedLightCamera = 2,
    kSectionStartCamera = 4,
    kSectionMiddleCamera = 17,
    kSectionEndCamera = 18,
};

// A camera as the database holds it: a number of its own (OSM node ids run past the 32 bits of the database's),
// where it stands and, with a heading, the direction of the traffic it watches; without one it watches both ways.
struct SpeedCamera
{
    int32_t id = 0;
    int64_t node = 0;
    GeoPoint position;
    ERadarType type = kFixedSpeedCamera;
    uint16_t speedLimit = 0;  // 0 for none
    bool mph = false;
    std::optional<uint16_t> heading;  // whole degrees clockwise from north
    std::string street;

    bool operator==(const SpeedCamera&) const = default;
};

struct RoadGuidance
{
    std::vector<SpeedCamera> cameras;  // by id
    uint64_t camerasLeftOut = 0;       // devices and section ends the extract does not hold
    std::vector<Brunnel> brunnels;   // by road, level crossings after its bridge or tunnel
    uint64_t crossingsOffRoads = 0;  // level crossings on no road for cars (of footways or railways alone)
};
}  // namespace MapBuilder
