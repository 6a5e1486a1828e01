#pragma once

// The public names of a map view's display units, its layers and a layer's data state (their engine numbers in
// MapLayerConversions.h).

#include <cstdint>

namespace Morva
{
namespace Map
{
enum class EUnits : std::int32_t
{
    Kilometers = 0,
    Miles = 1,
    Native = 2,  // those of the country shown
};

enum class EGeometryGroup : std::int32_t
{
    AddressPoint = 1,
    Area = 2,
    Borders = 3,
    City2D = 4,
    CityCenter = 5,
    Collections = 6,
    Country = 7,
    Globe = 8,
    Junctions = 9,
    LandMark = 10,
    MapObjects = 11,
    SmartLabel = 12,
    Pois = 13,
    Roads = 14,
    Route = 15,
    Sky = 16,
    SpeedCams = 17,
    Terrain = 18,
    Traffic = 19,
    Vehicle = 20,
};

enum class EDataState : std::int32_t
{
    NoData = 0,
    Loading = 1,
    Loaded = 2,
};
}  // namespace Map
}  // namespace Morva
