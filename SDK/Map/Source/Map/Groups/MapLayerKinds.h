#pragma once

#include <cstdint>

namespace Map
{
// The kinds of the map view's 21 layers.
enum class EGeometryGroup : int32_t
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
    Debug = 21,
};

// The data state of a layer or of the whole view.
enum class EDataState : int32_t
{
    Nothing = 0,  // nothing counted yet
    Loading = 1,  // some resources counted are not loaded
    Loaded = 2,
};

// A layer kind's class, where it comes in the view's creation order (1 the first) and whether the data tracker
// follows it. Null for a kind outside 1 to 21.
struct LayerKind
{
    EGeometryGroup m_eGroup;
    const char* m_szClassName;
    int m_nCreationOrder;
    bool m_bTracked;
};
const LayerKind* FindLayerKind(EGeometryGroup group);
// The 21 kinds in creation order: Globe, Area, Terrain, Sky, Borders, Roads, LandMark, Country, City2D, MapObjects,
// Traffic, Route, Junctions, Vehicle, SmartLabel, SpeedCams, Pois, CityCenter, AddressPoint, Collections, Debug.
const LayerKind* LayerKindsInCreationOrder();
constexpr int kLayerKindCount = 21;
// "Roads" for Roads and so on; null outside 1 to 21.
const char* LayerKindName(EGeometryGroup group);
}  // namespace Map
