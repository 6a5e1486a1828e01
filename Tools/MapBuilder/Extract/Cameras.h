#pragma once

#include "MapBuilder/Extract/GeoPoint.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The speed and red-light cameras of an extract as tagged: camera nodes, and enforcement relations that name their
// devices and where the enforced traffic comes from.
namespace MapBuilder
{
enum class ECamera : uint8_t
{
    Speed,
    RedLight,
    Section,  // an average-speed section: from its start to its end
};

struct SpeedValue
{
    uint16_t value = 0;
    bool mph = false;

    bool operator==(const SpeedValue&) const = default;
};

struct CameraNodeTags
{
    ECamera kind = ECamera::Speed;
    std::optional<SpeedValue> limit;
    std::optional<uint16_t> direction;  // whole degrees clockwise from north the camera watches traffic going

    bool operator==(const CameraNodeTags&) const = default;
};

struct EnforcementTags
{
    ECamera kind = ECamera::Speed;
    std::optional<SpeedValue> limit;
    std::string street;  // "addr:street", empty without one

    bool operator==(const EnforcementTags&) const = default;
};

struct CameraNode
{
    int64_t node = 0;
    GeoPoint position;
    CameraNodeTags tags;
};

// A "type=enforcement" relation: its devices, and the nodes of its roles "from" and "to".
struct Enforcement
{
    int64_t relation = 0;
    EnforcementTags tags;
    std::vector<int64_t> devices;
    std::vector<int64_t> from;
    std::vector<int64_t> to;
};
}  // namespace MapBuilder
