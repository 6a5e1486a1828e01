/*
 * Holds two constant tables about the map view's layers and answers lookups in them. One table is
 * sorted by creation order and is searched by kind; the other is sorted by the enum's value and is
 * indexed directly. A new kind therefore needs an entry in both, at the place each order demands.
 */
#include "Map/Source/Map/Groups/MapLayerKinds.h"

#include <array>

namespace Map
{
namespace
{
using G = EGeometryGroup;

// In creation order.
constexpr std::array<LayerKind, kLayerKindCount> kKinds{{
    {G::Globe, "Map::CGlobeGroup", 1, false},
    {G::Area, "Map::CAreaGroup", 2, true},
    {G::Terrain, "Map::CTerrainGroup", 3, false},
    {G::Sky, "Map::CSkyGroup", 4, false},
    {G::Borders, "Map::BordersGroup", 5, true},
    {G::Roads, "Map::CRoadsGroup", 6, true},
    {G::LandMark, "Map::CLandMarkGroup", 7, true},
    {G::Country, "Map::CCountryGroup", 8, false},
    {G::City2D, "Map::CCity2DGroup", 9, true},
    {G::MapObjects, "Map::CMapObjectsGroup", 10, false},
    {G::Traffic, "Map::CTrafficGroup", 11, false},
    {G::Route, "Map::CRouteGroup", 12, false},
    {G::Junctions, "Map::CJunctionsGroup", 13, false},
    {G::Vehicle, "Map::CVehicleGroup", 14, false},
    {G::SmartLabel, "Map::SmartLabelGroup", 15, false},
    {G::SpeedCams, "Map::CSpeedCamsGroup", 16, true},
    {G::Pois, "Map::CPoisGroup", 17, true},
    {G::CityCenter, "Map::CCityCenterGroup", 18, true},
    {G::AddressPoint, "Map::CAddressPointGroup", 19, true},
    {G::Collections, "Map::CCollectionsGroup", 20, false},
    {G::Debug, "Map::CDebugGroup", 21, false},
}};

// Indexed by the enum's value, not by creation order; slot 0 is null because the values start at
// 1.
constexpr std::array<const char*, kLayerKindCount + 1> kNames{
    nullptr, "AddressPoint", "Area",     "Borders",    "City2D",     "CityCenter", "Collections", "Country",
    "Globe", "Junctions",    "LandMark", "MapObjects", "SmartLabel", "Pois",       "Roads",       "Route",
    "Sky",   "SpeedCams",    "Terrain",  "Traffic",    "Vehicle",    "Debug"};
}  // namespace

// A linear search, since the table's order is not that of the enum's values: Roads has the value
// 14 but stands sixth.
const LayerKind* FindLayerKind(EGeometryGroup group)
{
    for (const LayerKind& kind : kKinds)
        if (kind.m_eGroup == group)
            return &kind;
    return nullptr;
}

// Points at kLayerKindCount entries in static storage; the caller must bring that count, as
// nothing marks the end.
const LayerKind* LayerKindsInCreationOrder()
{
    return kKinds.data();
}

// The range is tested before indexing, so a value cast from elsewhere is harmless: 14 gives
// "Roads", 0 and 22 give null.
const char* LayerKindName(EGeometryGroup group)
{
    const auto value = static_cast<int32_t>(group);
    return value >= 1 && value <= kLayerKindCount ? kNames[static_cast<size_t>(value)] : nullptr;
}
}  // namespace Map
