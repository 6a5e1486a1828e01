#pragma once

#include <cstdint>
#include <iosfwd>

namespace MapReader
{
// The kind of a map object id. The numbers are the first byte of the ids' byte form that applications store:
// never renumber them. Every empty id reports Empty.
enum class EIdType : uint8_t
{
    Empty = 0,
    CityCenterTile = 1,
    PoiTile = 2,
    CustomSparsePoiTile = 3,
    RoadTile = 4,
    ExitTile = 5,
    BrunnelTile = 6,
    AddressPointTile = 7,
    CityMapsTile = 8,
    LandmarkTile = 9,
    AreaTile = 10,
    BorderTile = 11,
    Road = 12,
    AreaRect = 13,
    Poi = 14,
    CustomSparsePoi = 15,
    Exit = 16,
    Brunnel = 17,
    CityCenter = 18,
    Building = 19,  // no kind has it
    Landmark = 20,
    Terrain = 21,  // no kind has it
    AddressPoint = 22,
    Name = 23,
    SpeedCamTile = 24,
    SpeedCam = 25,
    Logistic = 26,
    PoiIcon = 27,
    SparsePoiIcon = 28,
};

// The group of an id kind. A POI kind and its sparse sister share one (Poi, PoiTile, PoiIcon); every other kind
// has its own. Ids of different families order by family, and the empty ids of one family are one value.
enum class ObjectIdFamily : uint32_t
{
    Polymorphic = 0,  // no kind has it
    CityCenter = 1,
    CityCenterTile = 2,
    Poi = 3,
    PoiTile = 4,
    PoiIcon = 5,
    Exit = 6,
    ExitTile = 7,
    Road = 8,
    RoadTile = 9,
    RoadRectangle = 10,  // no kind has it
    Name = 11,
    AddressPoint = 12,
    AddressPointTile = 13,
    SpeedCamTile = 14,
    SpeedCam = 15,
    Brunnel = 16,
    BrunnelTile = 17,
    City2D = 18,  // no kind has it
    City2DTile = 19,
    Landmark = 20,
    LandmarkTile = 21,
    Area = 22,
    AreaTile = 23,
    BorderTile = 24,
    Logistic = 25,
};

// The families whose ids carry the id of the content provider that issued them.
bool IsProviderFamily(ObjectIdFamily family);

// "[id_type=Road]"; a number without a kind prints "[id_type=unknown:29]".
std::ostream& operator<<(std::ostream& stream, EIdType type);
// "[family=Poi]"; a number without a family prints "[family=unknown:30]".
std::ostream& operator<<(std::ostream& stream, ObjectIdFamily family);
}  // namespace MapReader
