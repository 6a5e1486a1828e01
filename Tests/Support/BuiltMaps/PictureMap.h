#pragma once

#include "MapBuilder/Output/MapBuild.h"
#include "MapWriter/Graph/JunctionRecord.h"
#include "Support/BuiltMaps/MapPicture.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace MorvaTest::BuiltMaps
{
// The map folder of a map picture, made by the map builder from its in-memory road network (each road a way,
// each ban a turn restriction, each note's lanes and signs the way's "turn:lanes" and "destination") and written by
// the map writer, with the ids the map gave the roads and junctions,
// so that a test asks and expects by name.
//
//   const PictureMap map = BuildPictureMap({.picture = R"(
//       A---B---C
//           v
//           D
//   )", .names = {{"AB", "Rue A"}}, .classes = {{"BC", 2}}, .bans = {{"A", "B", "D"}}});
//   Write(map.build.folder);                       // the map "deu" in the maps storage folder
//   EXPECT_EQ(map.RoadName(map.RoadId("AB")), "Rue A");
struct PictureRoad
{
    std::string letters;  // "AB"
    std::string name;
    uint32_t id = 0;  // the road's offset in the level-0 road file
};

struct PictureMap
{
    std::string code;
    MapBuilder::RoadNetwork network;  // as the map was built from it
    MapBuilder::MapBuild build;
    std::vector<PictureRoad> roads;
    // By letter: the junction's record offset on each graph level, 0 on a level its roads do not reach.
    std::map<char, std::array<uint32_t, MapBuilder::kGraphLevels>> junctionOffsets;

    // The id of the road between the two letters, in either order; std::invalid_argument for no road.
    uint32_t RoadId(const std::string& letters) const;
    // The name of the road of that id; "road {id}" for an id of no road of the picture.
    std::string RoadName(uint32_t id) const;
    // The letter of the junction at that record of the graph level; none for no junction of the picture.
    std::optional<char> JunctionAt(size_t level, uint32_t offset) const;
};

// By letter: a change to the junction's level-0 record before it is written, for a map whose graph lies.
//
//   {{'C', [](MapWriter::JunctionRecord& record) { record.roadCount = 9; }}}
using JunctionRecordChanges = std::map<char, std::function<void(MapWriter::JunctionRecord&)>>;

// By the letters of the road towards which they point: a change to the signposts before they are written, for a map
// whose signs lie.
//
//   {{"BC", [](MapBuilder::Signpost& sign) { sign.lines[0].type = MapBuilder::ESignLine(9); }}}
using SignpostChanges = std::map<std::string, std::function<void(MapBuilder::Signpost&)>>;

// code: the map's three letters. Throws std::invalid_argument for a picture ReadPicture refuses or that draws a
// border, and for a legend that names a road the picture does not draw, a class above 4, a speed category above 7
// or a ban that is no turn between two roads, for drawn lanes the builder does not read, a sign both drawn and in the
// legend, and for a change to a letter the picture does not draw.
PictureMap BuildPictureMap(const MapPicture& picture, const std::string& code = "deu",
                           MapBuilder::EFileBlocks blocks = MapBuilder::EFileBlocks::Brotli,
                           const JunctionRecordChanges& changes = {}, const SignpostChanges& signChanges = {});

// The two maps of a picture that draws a border, neighbours whose graphs go on in each other at the junctions on
// it.
//
//   const PictureMaps maps = BuildPictureMaps({.picture = "A---B---C\n    :"});   // AB in "deu", BC in "aut"
//   Write(maps.maps[0].build.folder);
//   Write(maps.maps[1].build.folder);
struct PictureMaps
{
    std::array<PictureMap, 2> maps;  // west of the border, east of it

    // std::invalid_argument for a code of neither.
    const PictureMap& Map(const std::string& code) const;
};

// codes: the west map's and the east map's. Throws as BuildPictureMap does, for a picture without a border and for
// a ban across it.
PictureMaps BuildPictureMaps(const MapPicture& picture, const std::array<std::string, 2>& codes = {"deu", "aut"},
                             MapBuilder::EFileBlocks blocks = MapBuilder::EFileBlocks::Brotli);
}  // namespace MorvaTest::BuiltMaps
