#pragma once

// The kinds of the application's map objects and the answers of a map view's model (MapModel.h).

#include <cstdint>

namespace Morva::Map
{
enum class EMapObjectType : std::int32_t
{
    Marker = 1,
    SmartLabel = 3,
    Polyline = 5,
    Route = 6,
    Circle = 9,
    // An engine object of no kind the interface names.
    Unknown = 11,
};

// How a route is drawn: anything but Primary takes the style of a route that is not the chosen one.
enum class ERouteDisplay : std::int32_t
{
    Primary = 0,
    Alternative = 1,
    Custom = 2,  // also any higher number
};

enum class EMapObjectResult : std::int32_t
{
    Success = 0,
    // The view holds no object with that identifier (also for identifier 0).
    NotFound = 1,
    // The object cannot be shown: a marker or circle without a valid position, a route without an engine route,
    // a polyline of fewer than two vertices, a smart label without a text.
    Refused = 2,
    // The view is not ready yet, or its engine view is gone.
    NoEngineModel = 3,
};
}  // namespace Morva::Map
