#pragma once

#include <cstdint>
#include <string>

// The kinds of file that make up one country map, numbered as the map reader numbers them, with the extension
// that names each kind's file {base}{extension}. Kind 20 is the folder's "images.pak", which has no base name.
// Public-transport files are no kind: every "*.pt" file of the map folder belongs to the map.
namespace MapWriter
{
enum class EMapFileKind : uint8_t
{
    Name = 1,
    Level0 = 2,
    Level1 = 3,
    Level2 = 4,
    NHName = 5,
    Cof = 6,
    Adrh = 7,
    Traffic = 8,
    Sign = 9,
    Area0 = 10,
    Area1 = 11,
    Area2 = 12,
    Area9 = 13,
    PostalExt = 14,
    Phonem = 15,
    TownBlock = 16,
    Landmarks = 17,
    ArabicZip = 18,
    City2D = 19,
    Images = 20,
    City3D = 21,
    City3DNice = 22,
    City3DHull = 23,
    Cam = 24,
    Rid = 25,
    Tid = 26,
    Level9 = 27,
    Anh = 28,
    NewArea0 = 29,
    NewArea1 = 30,
    NewArea2 = 31,
    NewArea9 = 32,
    NHStreets = 33,
    Area6 = 34,
    Area7 = 35,
    Area8 = 36,
    Header = 37,
    Logistics = 38,
    SpeedProfileGraph = 39,
    PoiTree = 40,
    PoiName = 41,
    Fts = 42,
    Heightmap = 43,
    Graph0 = 44,
    Graph1 = 45,
    Graph2 = 46,
    Graph3 = 47,
    Graph4 = 48,
    Overlay = 49,
};

inline const std::string kPublicTransportExtension = ".pt";
inline const std::string kImagesFileName = "images.pak";
inline const std::string kPackageExtension = ".pak";
inline const std::string kDictionaryExtension = ".dict";

// ".nam" for Name and so on; throws std::invalid_argument for Images and for values outside 1..49.
const std::string& ExtensionOf(EMapFileKind kind);
}  // namespace MapWriter
