/*
 * Reads cameras from the tags of single nodes and of enforcement relations, with one shared parser
 * for speed limits. Only the kind of camera decides whether there is a result; a limit or
 * direction that can't be read is left unset and the camera is kept. Tag values are matched
 * exactly, including their case.
 */
#include "MapBuilder/Osm/CameraTags.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace MapBuilder
{
namespace
{
// clang-format off
constexpr std::pair<std::string_view, ECamera> kEnforcements[] = {
    // enforcement     camera
    {"maxspeed",       ECamera::Speed},
    {"traffic_signals", ECamera::RedLight},
    {"average_speed",  ECamera::Section},
};

// Clockwise from north in steps of 22.5 degrees, so the index gives the angle; the order must not
// change.
constexpr std::string_view kCompassPoints[] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                               "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
// clang-format on

std::optional<uint16_t> DirectionOf(std::string_view value)
{
    for (size_t point = 0; point < std::size(kCompassPoints); ++point)
    {
        // Half degrees round up: "NNE" is point 1, 22.5 degrees, and gives 23; "NNW" is point 15,
        // 337.5 degrees, and gives 338.
        if (kCompassPoints[point] == value)
            return static_cast<uint16_t>(std::lround(point * 22.5) % 360);
    }
    unsigned degrees = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), degrees);
    // The whole text must be a number, so "90 deg" gives none, and a minus sign fails because the
    // type is unsigned. 360 is accepted and becomes 0 below.
    if (error != std::errc() || end != value.data() + value.size() || degrees > 360)
        return std::nullopt;
    return static_cast<uint16_t>(degrees % 360);
}

std::optional<SpeedValue> LimitOf(const TagList& tags)
{
    const std::optional<std::string_view> value = ValueOf(tags, "maxspeed");
    return value ? SpeedValueOf(*value) : std::nullopt;
}
}  // namespace

std::optional<SpeedValue> SpeedValueOf(std::string_view value)
{
    unsigned speed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), speed);
    // Text without leading digits and numbers too large for the type both set the error. The bound
    // of 250 applies to the number as written, in either unit.
    if (error != std::errc() || speed == 0 || speed > 250)
        return std::nullopt;
    // What follows the digits is the unit. "30 mph" leaves " mph" and gives 30 with the flag true;
    // "50" leaves nothing and counts as km/h. The number itself is not converted.
    const std::string_view unit = value.substr(static_cast<size_t>(end - value.data()));
    if (unit == " mph" || unit == "mph")
        return SpeedValue{static_cast<uint16_t>(speed), true};
    if (!unit.empty() && unit != " km/h" && unit != "km/h")
        return std::nullopt;
    return SpeedValue{static_cast<uint16_t>(speed), false};
}

std::optional<CameraNodeTags> MapCameraNodeTags(const TagList& tags)
{
    CameraNodeTags camera;
    // Tested before "highway", so a node tagged both ways is a red-light camera. A missing tag is
    // an empty optional, which equals no text.
    if (ValueOf(tags, "enforcement") == "traffic_signals")
        camera.kind = ECamera::RedLight;
    else if (ValueOf(tags, "highway") != "speed_camera")
        return std::nullopt;
    camera.limit = LimitOf(tags);
    if (const std::optional<std::string_view> direction = ValueOf(tags, "direction"))
        camera.direction = DirectionOf(*direction);
    return camera;
}

std::optional<EnforcementTags> MapEnforcementTags(const TagList& tags)
{
    if (ValueOf(tags, "type") != "enforcement")
        return std::nullopt;
    const std::optional<std::string_view> kind = ValueOf(tags, "enforcement");
    for (const auto& [value, camera] : kEnforcements)
    {
        // Without an "enforcement" tag no row matches. A missing street becomes an empty string
        // and does not refuse the relation.
        if (kind == value)
            return EnforcementTags{camera, LimitOf(tags), std::string(ValueOf(tags, "addr:street").value_or(""))};
    }
    return std::nullopt;
}
}  // namespace MapBuilder
