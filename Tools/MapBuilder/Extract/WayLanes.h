#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The lanes of a way as its tags give them, per direction of travel. OSM lists lanes from left to right as the
// driver sees them; here the rightmost lane comes first, as the map's lane records number them.
namespace MapBuilder
{
// Arrow bits of a lane, as the lane records' direction category holds them.
enum ELaneArrow : uint16_t
{
    kArrowThrough = 1 << 0,
    kArrowSlightRight = 1 << 1,
    kArrowRight = 1 << 2,
    kArrowSharpRight = 1 << 3,
    kArrowReverse = 1 << 4,
    kArrowSharpLeft = 1 << 5,
    kArrowLeft = 1 << 6,
    kArrowSlightLeft = 1 << 7,
};

// Vehicle-type bits of a lane's direction entry.
enum ELaneVehicle : uint16_t
{
    kLaneCar = 1 << 0,
    kLaneTaxi = 1 << 1,
    kLaneBus = 1 << 2,
    kLaneTruck = 1 << 3,
    kLaneBicycle = 1 << 4,
    kLaneMotorcycle = 1 << 5,
    kLaneResidential = 1 << 6,
    kLaneHighOccupancy = 1 << 7,
    kLaneEmergency = 1 << 8,
    kLaneDelivery = 1 << 9,
};
inline constexpr uint16_t kLaneMotorVehicles = kLaneCar | kLaneTaxi | kLaneBus | kLaneTruck | kLaneMotorcycle |
                                               kLaneResidential | kLaneHighOccupancy | kLaneEmergency | kLaneDelivery;

// The line between a lane and the next lane on its left, as the lane records code it.
enum class ELaneDivider : uint8_t
{
    None = 0,
    LongDashed = 1,     // crossed both ways
    SingleSolid = 3,    // crossed neither way
    RightwardOnly = 4,  // crossed only from the left lane into this one
    LeftwardOnly = 5,   // crossed only from this lane into the left one
};

struct TaggedLane
{
    uint16_t arrows = 0;  // ELaneArrow bits; 0 for a lane without arrows
    ELaneDivider divider = ELaneDivider::None;
    uint16_t vehicles = kLaneMotorVehicles;
    bool ending = false;  // "merge_to_left" or "merge_to_right": the lane ends after the way

    bool operator==(const TaggedLane&) const = default;
};

struct WayLanes
{
    std::vector<TaggedLane> forward;   // along the way's points, rightmost first
    std::vector<TaggedLane> bothWays;  // shared by both directions ("lanes:both_ways", an odd "lanes" count)
    std::vector<TaggedLane> backward;  // against the points, rightmost first
    bool derived = false;              // from lane counts alone: no tag said anything of a single lane

    size_t Count() const { return forward.size() + bothWays.size() + backward.size(); }
    bool operator==(const WayLanes&) const = default;
};
}  // namespace MapBuilder
