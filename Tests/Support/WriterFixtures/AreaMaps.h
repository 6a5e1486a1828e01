#pragma once

#include "MapWriter/Areas/AreaGeometryBlock.h"
#include "MapWriter/Areas/AreaTileFile.h"
#include "MapWriter/Folder/MapFolder.h"

#include <map>
#include <string>

namespace MorvaTest::AreaMaps
{
// A water square of two fans and a triangle beside it, 16-bit points (AreaGeometryReaderTest draws it).
MapWriter::AreaGeometryBlock WaterSquare();

// The area tiles of a map box (1e-5 degree), split in two at its middle longitude by an area tree of step 1000:
//
//   top    +-------------+-------------+
//          | tile 0      | tile 1      |     tile 0: rectangles "west" (the water square) and "west 2" (a park
//          | west, west2 | east        |             raster cell), each over the western half
//   bottom +-------------+-------------+     tile 1: rectangle "east" over the eastern half (the water square)
//          left        middle        right
MapWriter::AreaTileFile TwoTiles(const MapWriter::Bounds& box);

// The country map of CountryMapFolder (box x 700000..800000, y 4700000..4750000) with the given files beside its
// level-2 file; "wcl": the world map (box of the whole earth) instead. Files block-compressed (zlib) or plain.
MapWriter::MapFolder Folder(const std::string& code, const std::map<MapWriter::EMapFileKind, MapWriter::Bytes>& files,
                            bool compressed);

inline const MapWriter::Bounds kGermanyBox{700000, 4750000, 800000, 4700000};
inline const MapWriter::Bounds kWorldBox{-18000000, 9000000, 18000000, -9000000};
}  // namespace MorvaTest::AreaMaps
