#pragma once

#include "MapBuilder/Extract/GeoPoint.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The guidance data of a road network, as the map's records hold it: bridges, tunnels and level crossings, the
// cameras of the maps folder's speed-camera database, the signposts at the ends of roads and the lanes of roads.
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

// The kinds of sign line, numbered as the sign records number them.
enum class ESignLine : uint8_t
{
    RouteNumber = 1,
    ExitNumber = 2,
    StreetName = 3,
    ExitName = 4,
    Pictogram = 5,
    PlaceName = 6,
};

struct SignLine
{
    ESignLine type = ESignLine::PlaceName;
    bool exit = false;  // a line of the exit (its number and name), else of a destination
    std::string text;
    uint8_t pictogram = 0;  // the pictogram's code (SignTags.h), for a pictogram line

    bool operator==(const SignLine&) const = default;
};

// Colours of a signpost, four 8-bit channels with red in the lowest byte, then green, blue and alpha.
struct SignColours
{
    uint32_t background = 0;
    uint32_t border = 0;
    uint32_t text = 0;

    auto operator<=>(const SignColours&) const = default;
};

// A signpost at the end of a road: where it points (the road that leaves the junction) and what it reads, top line
// first.
struct Signpost
{
    std::vector<uint32_t> toRoads;
    std::vector<SignLine> lines;
    std::optional<SignColours> colours;

    bool operator==(const Signpost&) const = default;
};

struct RoadSigns
{
    uint32_t road = 0;
    std::vector<Signpost> signposts;

    bool operator==(const RoadSigns&) const = default;
};

// A lane of a road's lane record. The record lists the lanes across the whole road, lane 1 the rightmost as seen
// driving along the road's points: the lanes along the points from the right edge, then those shared by both
// directions, then those against the points, so that lane 1 is also the rightmost of a driver along the points, and
// the last lane the rightmost of one against them (traffic keeps right).
struct RecordLane
{
    uint32_t word = 0;      // the lane data: arrows in bits 0-8, divider in bits 9-12, bit 30 an ending lane
    uint8_t direction = 0;  // 0 both ways, 1 along the road's points, 2 against them
    uint16_t vehicles = 0;  // ELaneVehicle bits

    bool operator==(const RecordLane&) const = default;
};

// The lanes of a road that lead into a road leaving a junction at the road's end.
struct LaneConnection
{
    uint32_t to = 0;                               // the road reached
    std::vector<std::pair<uint8_t, uint8_t>> pairs;  // lane numbers: of the road, of the road reached

    bool operator==(const LaneConnection&) const = default;
};

struct RoadLanes
{
    uint32_t road = 0;
    std::vector<RecordLane> lanes;
    std::vector<LaneConnection> connections;  // at the junctions of three or more roads where the road ends
    bool derived = false;                     // from lane counts alone

    bool operator==(const RoadLanes&) const = default;
};

struct RoadGuidance
{
    std::vector<SpeedCamera> cameras;  // by id
    uint64_t camerasLeftOut = 0;       // devices and section ends the extract does not hold
    std::vector<RoadSigns> signs;      // by road
    uint64_t exitsOffJunctions = 0;    // motorway junction nodes where no exit leaves a road
    std::vector<Brunnel> brunnels;     // by road, level crossings after its bridge or tunnel
    uint64_t crossingsOffRoads = 0;    // level crossings on no road for cars (of footways or railways alone)
    std::vector<RoadLanes> lanes;      // by road
    uint64_t connectionsLeftOut = 0;   // lane connections beyond the room of their road's record
    uint64_t countedWaysLeftOut = 0;   // ways with lane counts alone, their lanes not written (Lanes.h)
};
}  // namespace MapBuilder
