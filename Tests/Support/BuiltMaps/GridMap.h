#pragma once

#include "MapBuilder/Network/RoadNetwork.h"
#include "MapBuilder/Output/MapBuild.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace MorvaTest::BuiltMaps
{
// A graded grid of roads 150 km on a side, large enough for the route search's graph levels, split by a border
// into two maps and built by the map builder. Lines run every 10 km: the lines at multiples of 30 km are
// motorways (class 0 at 30 and 90 km, class 1 at 0, 60, 120 and 150 km), the others primary (class 2, odd tens)
// or secondary roads (class 3, even tens). Places are named:
//
//   "c{column}r{row}"     a crossing of the grid, column 0 to 15 west to east, row 0 to 15 south to north
//   "border.{row}"        where row's line crosses the border (75 km east), a junction of both maps
//   "roundabout.n/e/s/w"  the ring at c4r5 (no junction "c4r5"), driven anticlockwise
//   "ferry.port", "ferry.island", "ferry.village"   a 25 km ferry west from c0r5, to an island road
//   "cycle.p/q/r", "cycle.q.end", "cycle.r.end"      a triangle of 2 km ferries, p linked to c3r12
//   "westby.{i}{j}", "eastby.{i}{j}"  town streets, 4 x 4 crossings 400 m apart (i east, j north), linked from
//                         corner 00 to c1r1 and c12r12
//
// Turn restrictions of the west map: no left turn c2r1 > c2r2 > c1r2; only straight on c4r2 > c5r2 > c6r2; no
// U-turn over a via way c5r3 > c5r4 > c6r4 > c6r3; only c2r7 > c2r8 > c3r8 > c3r9 over a via way. The road
// c1r6-c1r7 has truck limits of 7500 kg and 3.5 m in height, the road c1r8-c1r9 one of 4.2 m in height.
//
//   const GridMaps& grid = SharedGridMaps();
//   const GridPlace& crossing = grid.West().Place("border.4");
//   const uint32_t id = grid.West().Road("c2r2", "c1r2").id;  // its level-0 road offset, its road id's offset
struct GridPlace
{
    MapBuilder::GeoPoint position;
    uint32_t junction = 0;  // of the map's network
    // The junction's record offset on each graph level, 0 on a level its roads do not reach.
    std::array<uint32_t, MapBuilder::kGraphLevels> offsets{};
};

struct GridRoad
{
    uint32_t road = 0;      // of the map's network
    uint32_t id = 0;        // its offset in the level-0 road file
    bool reversed = false;  // the road runs from the second place to the first
};

struct GridMap
{
    std::string code;
    MapBuilder::RoadNetwork network;
    std::vector<MapBuilder::RawRestriction> restrictions;  // as stated, before the builder resolved them
    MapBuilder::MapBuild build;
    std::map<std::string, GridPlace> places;

    // std::out_of_range for a place the map does not hold.
    const GridPlace& Place(const std::string& name) const;
    // The road between two places, in either order; std::out_of_range for none.
    GridRoad Road(const std::string& from, const std::string& to) const;
};

struct GridMaps
{
    static constexpr int kLines = 16;  // per direction
    static constexpr double kSpacingMetres = 10000;
    static constexpr double kBorderMetres = 75000;  // east of the west edge

    std::array<GridMap, 2> maps;  // west "deu", east "aut"

    const GridMap& West() const { return maps[0]; }
    const GridMap& East() const { return maps[1]; }
};

GridMaps BuildGridMaps(MapBuilder::EFileBlocks blocks = MapBuilder::EFileBlocks::Brotli);
// Built once per process, block-compressed.
const GridMaps& SharedGridMaps();
}  // namespace MorvaTest::BuiltMaps
