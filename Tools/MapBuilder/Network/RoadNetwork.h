#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The road network of an extract as the map formats need it: roads cut at every junction, the junctions with the
// roads that meet there, and the turn restrictions as sequences of roads. Ids and orders follow the extract's ids,
// so that one extract always gives one network.
namespace MapBuilder
{
// 1e-5 degree, as the map formats store positions.
struct Point
{
    int32_t x = 0;  // longitude
    int32_t y = 0;  // latitude

    bool operator==(const Point&) const = default;
};

enum class EDirection : uint8_t
{
    Both,
    Forward,   // along the points only
    Backward,  // against the points only
};

struct RoadAttributes
{
    uint8_t roadClass = 4;      // 0 the most important (motorways) to 4 (local roads), as the element ids count
    uint8_t speedCategory = 7;  // 0 the fastest to 7
    EDirection direction = EDirection::Both;
    uint16_t speedLimit = 0;  // km/h, 0 when the extract gives none
    bool ferry = false;
    bool roundabout = false;
    bool tunnel = false;
    bool bridge = false;
    bool toll = false;
    bool ramp = false;
    bool controlledAccess = false;
    bool unpaved = false;
    bool walkway = false;
    bool pedestrianZone = false;
    bool endsProhibitedManoeuvre = false;  // the last road of a turn restriction

    bool operator==(const RoadAttributes&) const = default;
};

// The language of the extract's plain names ("name"), which say no language.
inline constexpr std::string_view kPlainNameLanguage = "und";

struct Name
{
    std::string language;  // the map data's three-letter code, or kPlainNameLanguage
    std::string text;      // UTF-8

    bool operator==(const Name&) const = default;
};

// A way of the extract with a road class, its points resolved.
struct Way
{
    int64_t id = 0;
    RoadAttributes attributes;
    std::vector<Name> names;
    std::vector<int64_t> nodes;
    std::vector<Point> points;  // one per node
};

struct RawRestriction
{
    int64_t id = 0;
    bool only = false;  // "only_*": every other way out is prohibited
    std::vector<int64_t> from;
    std::vector<int64_t> viaNodes;
    std::vector<int64_t> viaWays;
    std::vector<int64_t> to;
};

struct JunctionRoad
{
    uint32_t road = 0;
    bool reversed = false;  // the road ends at the junction
};

struct Junction
{
    int64_t node = 0;
    Point position;
    std::vector<JunctionRoad> roads;
};

// A way's stretch between two junctions.
struct Road
{
    int64_t way = 0;
    uint32_t from = 0;  // junction indexes
    uint32_t to = 0;
    std::vector<Point> points;  // from the from-junction to the to-junction, no two neighbours equal
    RoadAttributes attributes;
    std::vector<Name> names;
};

// Roads in driving order that must not be driven one after the other, kept at the junction they pass.
struct Restriction
{
    int64_t relation = 0;
    uint32_t junction = 0;
    std::vector<std::vector<uint32_t>> sequences;
};

struct RoadNetwork
{
    std::vector<Junction> junctions;  // by node id
    std::vector<Road> roads;          // by way id, then along the way
    std::vector<Restriction> restrictions;
};

// The kinds of settlement the extract's place nodes name, biggest first.
enum class EPlace : uint8_t
{
    Capital,
    City,
    Town,
    Suburb,
    Village,
    Quarter,
};

// A named place node: the centre of a city, town or part of one.
struct CityCentre
{
    int64_t node = 0;
    Point position;
    EPlace place = EPlace::Town;
    std::string name;  // the extract's plain name
};

// A closed way of a land use the map's areas know, as the extract gives it.
struct Outline
{
    int64_t way = 0;
    uint8_t kind = 0;           // the area kind of the map formats: the number of its bit
    std::vector<Point> points;  // closed: the last point is the first
};

using Triangle = std::array<Point, 3>;

// A land-use area cut into triangles.
struct LandArea
{
    int64_t way = 0;
    uint8_t kind = 0;
    std::vector<Triangle> triangles;
};

// A point of interest: a node, or a closed way at the mean of its points, with a tag the POI table maps.
struct Poi
{
    int64_t id = 0;
    bool fromWay = false;
    uint16_t category = 0;  // the map formats' POI category
    Point position;
    std::vector<Name> names;                               // the plain name first, then by language code
    std::string brand;                                     // empty without one
    std::vector<std::pair<uint8_t, std::string>> details;  // the format's detail attribute and its text

    auto Key() const { return std::make_pair(fromWay, id); }
};

// What the builder left out, by reason, with the first ids for the messages.
struct Skipped
{
    std::map<std::string, uint64_t> tags;  // "key" or "key=value"
    uint64_t waysWithMissingNodes = 0;
    uint64_t degenerateWays = 0;
    uint64_t restrictions = 0;
    uint64_t areas = 0;
    uint64_t pois = 0;
    std::vector<std::string> messages;  // the first kMaxMessages

    static constexpr size_t kMaxMessages = 20;
    void Note(std::string message)
    {
        if (messages.size() < kMaxMessages)
            messages.push_back(std::move(message));
    }
};
}  // namespace MapBuilder
