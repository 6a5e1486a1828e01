#pragma once

#include "MapBuilder/Extract/Way.h"
#include "MapBuilder/Extract/WaySigns.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace MorvaTest::BuiltMaps
{
// A road network drawn as text, with a legend below it. Junctions are capital letters; a road is a straight line
// from one junction to the next of '-' (west-east), '|' (north-south), '\' or '/' (diagonal), of any length. An
// arrow on a road makes it one-way the way it points: '>' east, '<' west, '^' north, 'v' south; on a diagonal, by
// the arrow's part along it. A '+' on a west-east road and a north-south one is where they cross without meeting, one
// over the other. Spaces are nothing.
//
//   A---B---C        roads "AB", "BC" and "BD"; D is reached from B only
//       v
//       D
//
// A road is known by its two letters, in either order. One column of the picture is metresPerColumn east, one row
// metresPerRow south, from the origin at the top left corner. A character that belongs to no road, a line that
// leads to no junction and two roads between the same junctions are errors.
//
// A number beside the roads is a fix of a trace drawn on the picture, at the cell of its first digit; the numbers
// go from 1 up without a gap. A column of ':' is a border between two maps: the junctions on it are in both, the
// roads west of it in the first map and those east of it in the second; a road may cross it only at a junction.
//
//   1  2  3  4         fixes 1 to 4 along AB; B is in both maps, BC only in the second
//   A--------B--C
//            :
//
// A note in square brackets beside a road tells what it carries for one direction of travel: the lanes, as an
// extract's "turn:lanes" gives them from the left ("left|through;right", "|" between lanes, ";" between the
// arrows of a lane, "none" or nothing for a lane without arrows), or with "to" the places a signpost where the road
// begins names, as a "destination" tag lists them ("to Menton;Nice"). A note stands inside a west-east road (the
// road runs on through it) or right of a road's character, at most one space off. It holds for a one-way road's
// direction; on a road both ways it begins with '>' (from the road's first junction, west of or north of the
// other) or '<' (towards it).
//
//   A--[left|through;right]->--B---C      the lanes of AB towards B
//                              |
//                              | [> to Menton]   the sign at B towards D, for drivers from B
//                              D
//
// A house number beside a road of the picture, tagged as an extract tags it: at a fraction of the road's length
// from its first junction (west of, or north of, the other), metresOff to its left or right as it runs from there.
struct PictureHouse
{
    std::string road;  // "AB"
    std::string number;
    double along = 0.5;
    bool left = true;
    double metresOff = 10;
    std::string street{};  // its "addr:street"; the road's name when empty
};

struct MapPicture
{
    // Every member has an initializer, so that g++ lets designated initializers leave any of them out.
    std::string picture{};
    // A road's name; roads not listed are named by their letters ("AB"), and one listed with "" has no name.
    std::map<std::string, std::string> names{};
    std::map<std::string, uint8_t> classes{};          // a road's class, 0 (motorway) to 4 (local road, the default)
    // {"A", "B", "C"}: no turn from AB onto BC at B; {"A", "B", "C", "D"}: none from AB over BC onto CD, and so on
    // over more via roads
    std::vector<std::vector<std::string>> bans{};
    std::map<std::string, uint8_t> speedCategories{};  // a road's speed category, 0 (fastest) to 7 (the default)
    double metresPerColumn = 10;
    double metresPerRow = 20;
    MapBuilder::GeoPoint origin{742000, 4374000};  // 1e-5 degree
    std::set<std::string> ferries{};               // roads that are ferries, for passengers unless access says: "AB"
    std::set<std::string> ramps{};                 // slip roads: "AB"
    std::set<std::string> motorways{};             // controlled-access roads: "AB"
    std::set<std::string> walkways{};              // footways, steps and paths, for walkers only: "AB"
    std::set<std::string> tunnels{};               // roads in a tunnel: "AB"
    // A road's access tags, read as the builder reads a way's: {"AB", {{"motor_vehicle", "no"}}}.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> access{};
    // A road's "maxspeed", read as the builder reads a way's: {"AB", "50"}.
    std::map<std::string, std::string> limits{};
    // A junction's barrier tags, read as the builder reads a node's: {'B', {{"barrier", "bollard"}}}.
    std::map<char, std::vector<std::pair<std::string, std::string>>> barriers{};
    // House numbers, placed on the roads of their streets by the map builder; with them the map gets its search
    // index, and the address points and ranges the builder writes.
    std::vector<PictureHouse> houses{};
    // The destinations signed towards a road where it begins, at its first junction in the drawing (west of, or north
    // of, the other), as a way's "destination" tags give them: {"BC", {.places = {"Menton"}}}. The map builder puts
    // them on the roads driven into that junction.
    std::map<std::string, MapBuilder::Destinations> destinations{};
};

struct DrawnJunction
{
    char letter = 0;
    MapBuilder::GeoPoint position;
    bool border = false;  // on the border: in both maps
};

// What a road's notes say for one direction of travel along it.
struct DrawnGuidance
{
    std::string lanes;                // "left|through;right"; empty when no note gives lanes
    std::vector<std::string> places;  // signed towards the road where that direction begins
};

struct DrawnRoad
{
    char from = 0;  // the junction it starts at: west of, or north of, the other
    char to = 0;
    MapBuilder::EDirection direction = MapBuilder::EDirection::Both;
    size_t map = 0;            // 1 east of the border
    DrawnGuidance forward{};   // from its first junction
    DrawnGuidance backward{};  // towards it
};

struct Drawing
{
    std::vector<DrawnJunction> junctions;     // by letter
    std::vector<DrawnRoad> roads;             // in the picture's reading order of their first junctions
    std::vector<MapBuilder::GeoPoint> fixes;  // fix 1 first
    bool border = false;                      // two maps
};

// The junctions and roads of the picture; throws std::invalid_argument, naming the row and column, for a picture
// that breaks the rules above.
Drawing ReadPicture(const MapPicture& picture);
// Where the junction of the letter lies; std::invalid_argument for a letter the drawing has no junction of.
MapBuilder::GeoPoint JunctionPosition(const Drawing& drawing, char letter);
// Where fix number lies; std::invalid_argument for a number the drawing has no fix of.
MapBuilder::GeoPoint FixPosition(const Drawing& drawing, size_t number);
// Where the house stands; std::invalid_argument for a road the drawing does not draw.
MapBuilder::GeoPoint HousePosition(const Drawing& drawing, const PictureHouse& house);
}  // namespace MorvaTest::BuiltMaps
