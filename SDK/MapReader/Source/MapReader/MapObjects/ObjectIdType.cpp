/*
 * Gives id kinds and families a readable form in streams and tells which families carry a provider
 * id. Both stream operators turn the enum into its number and look the name up by position in a
 * table, so each table has to follow the numbering of its enum.
 */
#include "MapReader/Source/MapReader/MapObjects/ObjectIdType.h"

#include <array>
#include <ostream>

namespace MapReader
{
namespace
{
// Indexed by the number of the kind: Road is 12 and so is its position here. If the size grows
// without a new name, the last entry is a null pointer, which must not be streamed.
constexpr std::array<const char*, 29> kTypeNames = {
    "Empty",        "CityCenterTile", "PoiTile",      "CustomSparsePoiTile",
    "RoadTile",     "ExitTile",       "BrunnelTile",  "AddressPointTile",
    "CityMapsTile", "LandmarkTile",   "AreaTile",     "BorderTile",
    "Road",         "AreaRect",       "Poi",          "CustomSparsePoi",
    "Exit",         "Brunnel",        "CityCenter",   "Building",
    "Landmark",     "Terrain",        "AddressPoint", "Name",
    "SpeedCamTile", "SpeedCam",       "Logistic",     "PoiIcon",
    "SparsePoiIcon"};

// Numbered apart from the kinds: Poi is 3 here but 14 above.
constexpr std::array<const char*, 26> kFamilyNames = {
    "Polymorphic",  "CityCenter", "CityCenterTile", "Poi",           "PoiTile", "PoiIcon",      "Exit",
    "ExitTile",     "Road",       "RoadTile",       "RoadRectangle", "Name",    "AddressPoint", "AddressPointTile",
    "SpeedCamTile", "SpeedCam",   "Brunnel",        "BrunnelTile",   "City2D",  "City2DTile",   "Landmark",
    "LandmarkTile", "Area",       "AreaTile",       "BorderTile",    "Logistic"};

template <size_t N> void PrintName(std::ostream& stream, const std::array<const char*, N>& names, uint32_t value)
{
    if (value < N)
        stream << names[value];
    else
        stream << "unknown:" << value;
}
}  // namespace

bool IsProviderFamily(ObjectIdFamily family)
{
    return family == ObjectIdFamily::Poi || family == ObjectIdFamily::PoiTile || family == ObjectIdFamily::PoiIcon;
}

std::ostream& operator<<(std::ostream& stream, EIdType type)
{
    stream << "[id_type=";
    // The cast also matters for printing: a uint8_t would be streamed as a character, not as a
    // number.
    PrintName(stream, kTypeNames, static_cast<uint32_t>(type));
    return stream << "]";
}

std::ostream& operator<<(std::ostream& stream, ObjectIdFamily family)
{
    stream << "[family=";
    PrintName(stream, kFamilyNames, static_cast<uint32_t>(family));
    return stream << "]";
}
}  // namespace MapReader
