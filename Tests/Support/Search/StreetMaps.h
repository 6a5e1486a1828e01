#pragma once

#include "MapWriter/Bytes.h"
#include "MapWriter/Folder/MapFolder.h"
#include "MapWriter/Names/NameFile.h"
#include "MapWriter/Objects/AddressPoints.h"
#include "MapWriter/Search/StreetRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace MorvaTest
{
// The map "mco" of a street of house numbers, as the address-point details read it: the sample index of Monaco
// (SearchSamples.h) with the street "Avenue Albert II" added, whose street records (".nhn") name its blocks of
// address points, the names given, one junction and a level-0 block of the road attribute layout. The pack and
// the street records are stored block-compressed or plain; the address points (".anh") are the caller's.
//
//   StreetMap map = WriteStreetMap(streets, names.content, /*compressed=*/true);
//   map.folder.files.files[MapWriter::EMapFileKind::Anh] = points;
struct StreetMap
{
    MapWriter::MapFolder folder;
    uint32_t street = 0;  // the street's entry in the index
};

// House numbers along a street: their texts in a names file, and their address points 10 units apart from x 742000
// on y 4373000, the first firstBlock of them in one ".anh" block and the others in a second. The point unreadable,
// when given, names a text past the names file.
struct StreetNumbers
{
    MapWriter::WrittenNameFile names;
    MapWriter::AddressPointFile points;
};

StreetNumbers NumbersAlongAStreet(const std::vector<std::string>& numbers, size_t firstBlock,
                                  std::optional<size_t> unreadable = std::nullopt);

StreetMap WriteStreetMap(const MapWriter::WrittenStreetRecords& streets, const MapWriter::Bytes& names,
                         bool compressed);
// content as the map files are stored: in a block-compressed container, or plain.
MapWriter::Bytes StoredMapFile(MapWriter::Bytes content, bool compressed);
}  // namespace MorvaTest
