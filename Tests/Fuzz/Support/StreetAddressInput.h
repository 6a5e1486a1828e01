#pragma once

#include "MapWriter/Bytes.h"
#include "MapWriter/Folder/MapFolder.h"

#include <cstdint>
#include <string>

namespace MorvaFuzz
{
// The map "mco" of a street of five house numbers, 12 to 20, in two blocks of its address points: the search index
// (the sample Monaco with the street added), the names, the street records of ".nhn" and the address points of
// ".anh", as the engine writes them. A fuzz input names the file it stands for by its first byte (even: ".nhn",
// odd: ".anh"); the rest is that file's content, stored as the map stores it.
//
//   MapWriter::MapFolder folder = StreetAddressMap().folder;
//   ReplaceFile(folder, data, size);
struct CStreetAddressMap
{
    MapWriter::MapFolder folder;
    uint32_t streetEntry = 0;  // the street's entry in the index
    MapWriter::Bytes streets;  // the plain ".nhn" content
    MapWriter::Bytes points;   // the plain ".anh" content
};

const CStreetAddressMap& StreetAddressMap();
// The folder with the input's file in place of the map's own.
MapWriter::MapFolder WithInput(const uint8_t* data, size_t size);
}  // namespace MorvaFuzz
