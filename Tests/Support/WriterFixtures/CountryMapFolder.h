#pragma once

#include "MapWriter/Folder/MapFolder.h"
#include "MapWriter/Header/MapHeader.h"
#include "MapWriter/Rectangles/RectangleFiles.h"

#include <string>

namespace MorvaTest
{
// Map folders that the map manager loads, written by the map writer. The level-2 file starts with a plain map
// header naming the map's code, behind it the level header and one rectangle with two elements; it is stored
// block-compressed (zlib), as the map reader's default settings read map files.
//
//   MapWriter::WriteMapFolder(storage, MorvaTest::CountryMapFolder("deu"));  // deu.x.2018.06/deu.l2g
//   MapWriter::MapFolder monaco = MorvaTest::CountryMapFolder("MCO", 2019, 3);
//   monaco.storage = MapWriter::EMapStorage::Package;                         // MCO.x.2019.03/MCO.pak
MapWriter::MapFolder CountryMapFolder(const std::string& code, int year = 2018, int month = 6);

// A header naming country (any text: a test may lie), with a bounding box.
MapWriter::MapHeader CountryMapHeader(const std::string& country);

// The decoded level-2 file behind header: the header's level header offset is set to the header's end.
MapWriter::WrittenRectangleFile CountryLevel2Content(MapWriter::MapHeader header);

// That content block-compressed with zlib.
MapWriter::Bytes CountryLevel2File(const MapWriter::MapHeader& header);
}  // namespace MorvaTest
