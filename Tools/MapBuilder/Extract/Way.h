#pragma once

#include "MapBuilder/Extract/GeoPoint.h"
#include "MapBuilder/Extract/Name.h"

#include <array>
#include <compare>
#include <cstdint>
#include <vector>

// The roads of an extract as read: ways with their attributes, and the turn restrictions between them.
namespace MapBuilder
{
enum class EDirection : uint8_t
{
    Both,
    Forward,   // along the points only
    Backward,  // against the points only
};

// Who may use a road beyond what its class says: anyone, only to reach a place on it (private, destination), or
// no one (no, agricultural, forestry).
enum class EAccess : uint8_t
{
    Open,
    Destination,
    Closed,
};

// km/h by speed category, as the map reader's speed levels give them.
inline constexpr std::array<uint8_t, 8> kSpeedLevels = {131, 115, 95, 80, 60, 40, 20, 8};

// A weight limit that binds only between two times of day (maxweight:conditional), on every day.
struct TimedWeight
{
    uint32_t kilograms = 0;   // 0 for none
    uint16_t fromMinute = 0;  // of the day, local time
    uint16_t toMinute = 0;    // the limit ends there; before fromMinute, it ends on the next day

    auto operator<=>(const TimedWeight&) const = default;
};

struct RoadAttributes
{
    uint8_t roadClass = 4;      // 0 the most important (motorways) to 4 (local roads), as the element ids count
    uint8_t speedCategory = 7;  // 0 the fastest to 7; no faster than the speed limit allows
    uint8_t roadType = 9;       // the map reader's road type code: 1 motorways to 9 other roads (RoadTags.cpp)
    EDirection direction = EDirection::Both;
    uint16_t speedLimit = 0;  // km/h, 0 when the extract gives none
    uint32_t maxWeight = 0;   // kg a truck may weigh at most, 0 when the extract gives none
    TimedWeight timedMaxWeight;
    uint32_t maxHeight = 0;   // mm a vehicle may be high at most, 0 when the extract gives none
    bool ferry = false;
    bool roundabout = false;
    bool tunnel = false;
    bool bridge = false;
    bool toll = false;
    bool ramp = false;
    bool controlledAccess = false;
    bool unpaved = false;
    bool walkway = false;
    bool pedestrianZone = false;
    bool endsProhibitedManoeuvre = false;  // the last road of a turn restriction
    bool urban = false;                    // inside a built-up area (UrbanRoads.h)
    bool junctionInternal = false;         // a short connector inside a junction (JunctionInternal.h)
    bool lanes = false;                    // the road has a lane record (Lanes.h)
    EAccess carAccess = EAccess::Open;     // cars and trucks
    EAccess walkerAccess = EAccess::Open;

    bool operator==(const RoadAttributes&) const = default;
    // The road has a truck-restriction record.
    bool HasLogistics() const { return maxWeight != 0 || timedMaxWeight.kilograms != 0 || maxHeight != 0; }
};

// A way of the extract with a road class, its points resolved.
struct Way
{
    int64_t id = 0;
    RoadAttributes attributes;
    std::vector<Name> names;
    std::vector<int64_t> nodes;
    std::vector<GeoPoint> points;  // one per node
    std::string roadNumbers;       // separated by "|"; empty for none
};

struct RawRestriction
{
    int64_t id = 0;
    bool only = false;  // "only_*": every other way out is prohibited
    std::vector<int64_t> from;
    std::vector<int64_t> viaNodes;
    std::vector<int64_t> viaWays;
    std::vector<int64_t> to;
};
}  // namespace MapBuilder
