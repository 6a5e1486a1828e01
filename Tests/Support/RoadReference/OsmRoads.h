#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

// The roads of an OpenStreetMap extract read with libosmium alone, for the reference drawing the roads layer is
// checked against: the ways of the highway values the map holds as roads and the ferries, each with the road type the map draws that
// value with (the map's own classification of the values, stated here apart from the builder's tables).
namespace MorvaTest::RoadReference
{
// The road types of the skin's road settings, in their order there.
enum class ERoadStyle
{
    Motorway,
    Main,
    Major,
    LocalConnecting,
    LocalHigh,
    Local,
    LocalMinor,
    Other,
    Ferry,  // a way of "route=ferry"
};
inline constexpr size_t kStyleCount = 9;
// The types' keys in the skin: "Map::CRoadType::" and the key.
inline constexpr std::array<const char*, kStyleCount> kStyleKeys{"RtMotorway",
                                                                 "RtMain",
                                                                 "RtMajor",
                                                                 "RtLocalConnecting",
                                                                 "RtLocalHighImportance",
                                                                 "RtLocal",
                                                                 "RtLocalMinorImportance",
                                                                 "RtOther",
                                                                 "RtFerry"};

struct OsmRoad
{
    ERoadStyle style = ERoadStyle::Other;
    std::vector<Library::LONGPOSITION> line;
    // The way's "oneway" tag: 1 open only in the order of its nodes ("yes", "true", "1"), -1 only against it ("-1"),
    // 0 otherwise.
    int oneway = 0;
    // Closed to cars: the most specific of the way's "motorcar", "motor_vehicle", "vehicle" and "access" tags it has
    // says "no".
    bool closed = false;
};

std::vector<OsmRoad> ReadOsmRoads(const std::string& extract);

// What the extract's highways of any value are called: the lines of the named ones by name, and the road numbers (those a shield holds)
// their "ref" tags give (split at ';', without the spaces around them).
struct OsmRoadNames
{
    std::map<std::string, std::vector<std::vector<Library::LONGPOSITION>>> lines;
    std::set<std::string> numbers;
};

OsmRoadNames ReadOsmRoadNames(const std::string& extract);
}  // namespace MorvaTest::RoadReference
