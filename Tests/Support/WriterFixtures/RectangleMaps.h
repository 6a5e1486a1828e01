#pragma once

#include "MapWriter/Folder/MapFolder.h"
#include "MapWriter/Header/MapHeader.h"
#include "MapWriter/Rectangles/RectangleFiles.h"

#include <map>
#include <string>

namespace MorvaTest::RectangleMaps
{
// Maps for the rectangle queries, written by the map writer; every level file holds a rectangle index over
// rectangles whose one element (id 0) is the rectangle's name. Coordinates in 1e-5 degree:
//
//   deu  map box x 0..1000000, y 4000000..5000000; its country (the index bounds) x 200000..1000000,
//        y 4100000..4900000, so x 0..200000 lies in the box but outside the country.
//        level 0: groups W, E (x 200000..600000..1000000) × blocks S, N (y 4100000..4500000..4900000) × two
//                 rectangles each, 200000 wide: "WS0" "WS1" "WN0" "WN1" "ES0" "ES1" "EN0" "EN1"
//        level 1: groups W, E × entries S, N: "WS" "WN" "ES" "EN"; level 2: entries "W" "E"
//        area grid (Lod 0): 4 × 4 cells of 250000 over the map box, named "c{column}r{row}"; cells c1r1 and
//                 c2r2 are empty, the top row (r3) is filled
//   aut  map box x 1000000..2000000, the same latitudes, its neighbour to the east; one rectangle "AT" of the
//        whole box at every level, one area cell "c0r0"
//   wcl  the world; levels 2 and 3: "east" x 17000000..18000000 and "west" x -18000000..-17000000 (both
//        y -100000..100000) beside the 180-degree meridian, "europe" x 0..2000000, y 4000000..5000000; area grid
//        (world Lod 0): 4 × 2 cells of 9000000, all filled
struct Map
{
    std::string code;
    MapWriter::MapHeader header;
    std::map<MapWriter::EMapFileKind, MapWriter::LevelFile> levels;  // lead and level header offset set on writing
    std::map<MapWriter::EMapFileKind, MapWriter::AreaFile> areas;
};

// united writes the records with united rectangles (and says so in the header).
Map Germany(bool united = false);
Map Austria();
Map World();

// The level file of a kind of a map as written: the ".l2g" file starts with the map header.
MapWriter::WrittenRectangleFile EncodeLevel(const Map& map, MapWriter::EMapFileKind kind);
MapWriter::WrittenRectangleFile EncodeArea(const Map& map, MapWriter::EMapFileKind kind);
// The map's folder, its files block-compressed (zlib) or plain; a file of keep ends after that many bytes.
MapWriter::MapFolder Folder(const Map& map, bool compressed,
                            const std::map<MapWriter::EMapFileKind, size_t>& keep = {});
}  // namespace MorvaTest::RectangleMaps
