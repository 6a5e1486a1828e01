#pragma once

#include "Support/WriterFixtures/RoadMaps.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace MorvaTest::LevelGraphMaps
{
// A routing graph on levels 1 to 4 of several maps, by junction name; each road an element record of its level's
// graph file, written by the map writer into road maps of the RoadMaps box.
//
//   Graph graph;
//   graph.junctions["a"] = {"deu", 1, 100000, 4500000};
//   graph.junctions["b"] = {"deu", 1, 200000, 4500000};
//   graph.roads.push_back({11, "a", "b"});
//   const Written written = Write(graph);  // written.maps to load, written.offsets["a"] to start from
struct Junction
{
    std::string map;
    uint8_t level = 1;
    int32_t x = 0;
    int32_t y = 0;
    // Listed in the connection block of its level, and continued in the maps that list the same position.
    bool border = false;
    std::optional<std::string> up;    // the same junction on the next level up
    std::optional<std::string> down;  // and down (never level 0)
    // Prohibited manoeuvres through the junction, level-0 road ids in driving order.
    std::vector<std::vector<uint32_t>> prohibited;
};

// A road between two junctions of one map and level, open along from -> to and, unless one-way, back.
struct Road
{
    uint32_t id = 0;  // its level-0 road offset, which is its road id
    std::string from;
    std::string to;
    bool oneWay = false;
    bool prohibitedManoeuvres = false;  // its turns are looked up in the junction's prohibited manoeuvres
};

struct Graph
{
    std::map<std::string, Junction> junctions;
    std::vector<Road> roads;  // at most 15 at a junction
};

struct Written
{
    std::vector<RoadMaps::RoadMap> maps;      // one per map code, with the graph files of the levels used
    std::map<std::string, uint32_t> offsets;  // of each junction's record in its level's graph file
};

// Throws std::invalid_argument for a road whose ends lie on different maps or levels, an unknown junction name or
// a junction on level 0 or above 4.
Written Write(const Graph& graph);
}  // namespace MorvaTest::LevelGraphMaps
