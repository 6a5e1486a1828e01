/*
 * Draws one road grid as ways between named places, divides the ways at the border into two
 * extracts and runs each through the map builder. Drawing hands out the node and way ids;
 * BuildSide uses its names to find the built junctions again and fills each map's places, which
 * Place and Road then search. The order of drawing matters: a place must exist before a way names
 * it, and a way before a restriction or a change of attributes looks it up, or the map lookup
 * throws std::out_of_range.
 */
#include "Support/BuiltMaps/GridMap.h"

#include "MapBuilder/Network/NetworkBuilder.h"

#include <cmath>
#include <numbers>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace MorvaTest::BuiltMaps
{
namespace
{
using MapBuilder::GeoPoint;
using MapBuilder::RoadAttributes;

// The south-west corner of the grid, 10 degrees east and 45 north, in 1e-5 degree.
constexpr GeoPoint kOrigin{1000000, 4500000};
// With 111195 m to a degree, a metre north is about 0.899 units.
constexpr double kUnitsPerMetreNorth = 100000.0 / 111195.0;
// About 1.272 units, fixed at the latitude of the south edge. Columns therefore keep one longitude
// all the way up, and at the north edge, near 46.35 degrees, a nominal 10 km between them is only
// about 9.76 km.
const double kUnitsPerMetreEast = kUnitsPerMetreNorth / std::cos(45.0 * std::numbers::pi / 180.0);
constexpr int kRoundaboutColumn = 4;
constexpr int kRoundaboutRow = 5;
constexpr double kRoundaboutRadius = 100;
const std::array<std::string, 2> kCodes = {"deu", "aut"};

// Metres from the corner may be negative, as the ferry places west of the grid are. At(75000, 0)
// gives x = 1000000 + 95387 = 1095387, the border's longitude.
GeoPoint At(double east, double north)
{
    return {kOrigin.x + static_cast<int32_t>(std::lround(east * kUnitsPerMetreEast)),
            kOrigin.y + static_cast<int32_t>(std::lround(north * kUnitsPerMetreNorth))};
}

std::string Crossing(int column, int row)
{
    return "c" + std::to_string(column) + "r" + std::to_string(row);
}

uint8_t ClassOfLine(int line)
{
    if (line % 3 == 0)
        return line % 6 == 3 ? 0 : 1;
    return line % 2 == 1 ? 2 : 3;
}

// The class indexes the table, so it must be 0 to 4.
RoadAttributes Attributes(uint8_t roadClass)
{
    static constexpr uint8_t kSpeedCategory[] = {0, 1, 3, 4, 5};
    RoadAttributes attributes;
    attributes.roadClass = roadClass;
    attributes.speedCategory = kSpeedCategory[roadClass];
    attributes.controlledAccess = roadClass <= 1;
    return attributes;
}

// There are words for classes 0 to 3 only, those ClassOfLine returns. Class 0 on row 3 gives
// "Motorway East-West 3".
std::string LineName(uint8_t roadClass, bool eastWest, int line)
{
    static const char* const kKinds[] = {"Motorway", "Expressway", "Primary", "Secondary"};
    return std::string(kKinds[roadClass]) + (eastWest ? " East-West " : " North-South ") + std::to_string(line);
}

// The ways and turn restrictions of both maps before the border splits them, junctions named.
class Drawing
{
public:
    void Place(const std::string& name, GeoPoint position)
    {
        // Ids count up from 1 in the order of the calls. The 315 places drawn here stay far below
        // 1000000, where the ids of shape points start, so the two ranges do not meet.
        const int64_t node = static_cast<int64_t>(m_names.size()) + 1;
        m_nodeOf[name] = node;
        m_names[node] = name;
        m_positions[node] = position;
    }

    // A way from place to place through the points between; its id.
    int64_t Way(const std::string& from, const std::string& to, const RoadAttributes& attributes,
                const std::string& name, const std::vector<GeoPoint>& between = {})
    {
        MapBuilder::Way way;
        // The id is the index in m_ways plus one, which AttributesOf relies on to get back to the
        // way.
        way.id = static_cast<int64_t>(m_ways.size()) + 1;
        way.attributes = attributes;
        way.names = {{std::string(MapBuilder::kPlainNameLanguage), name}};
        way.nodes.push_back(m_nodeOf.at(from));
        way.points.push_back(m_positions.at(way.nodes.back()));
        for (const GeoPoint& point : between)
        {
            // Shape points get a node id but no name, so NameOf answers null for them.
            way.nodes.push_back(m_nextShapeNode++);
            way.points.push_back(point);
        }
        way.nodes.push_back(m_nodeOf.at(to));
        way.points.push_back(m_positions.at(way.nodes.back()));
        // Stored under both orders, so a lookup need not know which way round the road was drawn.
        // A second way between the same two places would take over both keys.
        m_wayOf[{from, to}] = way.id;
        m_wayOf[{to, from}] = way.id;
        m_ways.push_back(std::move(way));
        return m_ways.back().id;
    }

    // The reference points into m_ways, so use it before the next call of Way, which may move the
    // vector's elements.
    RoadAttributes& AttributesOf(const std::string& from, const std::string& to)
    {
        return m_ways[static_cast<size_t>(m_wayOf.at({from, to}) - 1)].attributes;
    }

    // A turn restriction over the places in driving order: via the middle place's node when there are three,
    // else via the ways between the second and the last but one.
    void Restrict(bool only, const std::vector<std::string>& places)
    {
        MapBuilder::RawRestriction restriction;
        restriction.id = static_cast<int64_t>(m_restrictions.size()) + 1;
        restriction.only = only;
        // Needs at least three places. For c5r3, c5r4, c6r4, c6r3 the from way is c5r3-c5r4, the
        // one via way c5r4-c6r4 and the to way c6r4-c6r3. With three places the loop below does
        // not run and only the via node is set.
        restriction.from = {m_wayOf.at({places[0], places[1]})};
        restriction.to = {m_wayOf.at({places[places.size() - 2], places.back()})};
        if (places.size() == 3)
            restriction.viaNodes = {m_nodeOf.at(places[1])};
        for (size_t i = 1; i + 2 < places.size(); ++i)
            restriction.viaWays.push_back(m_wayOf.at({places[i], places[i + 1]}));
        m_restrictions.push_back(std::move(restriction));
    }

    // The ways on one side of the border, which is on both.
    MapBuilder::Extract ExtractOf(size_t side) const
    {
        // Computed by At just as the border places are, so both round to the same x and the <=
        // below counts a point on the border as west.
        const int32_t border = At(GridMaps::kBorderMetres, 0).x;
        MapBuilder::Extract extract;
        for (const MapBuilder::Way& way : m_ways)
        {
            // A way goes west only if no point of it lies beyond the border, else it goes east as
            // a whole. Nothing is cut here, so a road that crosses must already be drawn as two
            // ways that meet at a border place.
            bool west = true;
            for (const GeoPoint& point : way.points)
                west = west && point.x <= border;
            if (west == (side == 0))
                extract.ways.push_back(way);
        }
        // The restrictions run over columns 1 to 6 only, at most 60 km east, so all of them belong
        // to the west side.
        if (side == 0)
            extract.restrictions = m_restrictions;
        return extract;
    }

    const std::string* NameOf(int64_t node) const
    {
        const auto found = m_names.find(node);
        return found == m_names.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, int64_t> m_nodeOf;
    std::map<int64_t, std::string> m_names;
    std::map<int64_t, GeoPoint> m_positions;
    std::map<std::pair<std::string, std::string>, int64_t> m_wayOf;
    std::vector<MapBuilder::Way> m_ways;
    std::vector<MapBuilder::RawRestriction> m_restrictions;
    int64_t m_nextShapeNode = 1000000;
};

bool IsRoundabout(int column, int row)
{
    return column == kRoundaboutColumn && row == kRoundaboutRow;
}

// The end of a grid road at a crossing: the ring's entry that faces the road at the roundabout.
std::string EndAt(int column, int row, const char* side)
{
    return IsRoundabout(column, row) ? std::string("roundabout.") + side : Crossing(column, row);
}

void DrawGrid(Drawing& drawing)
{
    const double step = GridMaps::kSpacingMetres;
    for (int row = 0; row < GridMaps::kLines; ++row)
    {
        for (int column = 0; column < GridMaps::kLines; ++column)
        {
            if (!IsRoundabout(column, row))
                drawing.Place(Crossing(column, row), At(column * step, row * step));
        }
        drawing.Place("border." + std::to_string(row), At(GridMaps::kBorderMetres, row * step));
    }
    for (int row = 0; row < GridMaps::kLines; ++row)
    {
        const uint8_t roadClass = ClassOfLine(row);
        const std::string name = LineName(roadClass, true, row);
        for (int column = 0; column + 1 < GridMaps::kLines; ++column)
        {
            // A road going east leaves its western crossing on the east side and reaches the next
            // on the west side. In row 5 the road from column 3 ends at "roundabout.w" and the
            // next one starts at "roundabout.e".
            const std::string west = EndAt(column, row, "e");
            const std::string east = EndAt(column + 1, row, "w");
            // True for column 7 alone, 70 to 80 km east: its road becomes two ways of 5 km that
            // share the border's node.
            if (column * step < GridMaps::kBorderMetres && (column + 1) * step > GridMaps::kBorderMetres)
            {
                const std::string border = "border." + std::to_string(row);
                drawing.Way(west, border, Attributes(roadClass), name);
                drawing.Way(border, east, Attributes(roadClass), name);
            }
            else
            {
                drawing.Way(west, east, Attributes(roadClass), name);
            }
        }
    }
    for (int column = 0; column < GridMaps::kLines; ++column)
    {
        const uint8_t roadClass = ClassOfLine(column);
        for (int row = 0; row + 1 < GridMaps::kLines; ++row)
            drawing.Way(EndAt(column, row, "n"), EndAt(column, row + 1, "s"), Attributes(roadClass),
                        LineName(roadClass, false, column));
    }
}

// Before the grid, whose roads end at the ring.
void PlaceRoundabout(Drawing& drawing)
{
    const double east = kRoundaboutColumn * GridMaps::kSpacingMetres;
    const double north = kRoundaboutRow * GridMaps::kSpacingMetres;
    const double r = kRoundaboutRadius;
    drawing.Place("roundabout.n", At(east, north + r));
    drawing.Place("roundabout.e", At(east + r, north));
    drawing.Place("roundabout.s", At(east, north - r));
    drawing.Place("roundabout.w", At(east - r, north));
}

void DrawRoundabout(Drawing& drawing)
{
    const double east = kRoundaboutColumn * GridMaps::kSpacingMetres;
    const double north = kRoundaboutRow * GridMaps::kSpacingMetres;
    const double r = kRoundaboutRadius;
    RoadAttributes ring = Attributes(3);
    ring.roundabout = true;
    // Ties the driving direction to the order of the places in each Way call below.
    ring.direction = MapBuilder::EDirection::Forward;
    // Anticlockwise, as traffic on the right drives it, each quarter through its middle point.
    const double d = r * std::numbers::sqrt2 / 2;
    // d is about 70.7 m, which puts the middle point on the circle, 100 m from the centre. Each
    // quarter starts at the node where the one before it ends, so the ring closes.
    drawing.Way("roundabout.n", "roundabout.w", ring, "Roundabout", {At(east - d, north + d)});
    drawing.Way("roundabout.w", "roundabout.s", ring, "Roundabout", {At(east - d, north - d)});
    drawing.Way("roundabout.s", "roundabout.e", ring, "Roundabout", {At(east + d, north - d)});
    drawing.Way("roundabout.e", "roundabout.n", ring, "Roundabout", {At(east + d, north + d)});
}

void DrawFerries(Drawing& drawing)
{
    const double north = 5 * GridMaps::kSpacingMetres;
    RoadAttributes ferry = Attributes(3);
    ferry.ferry = true;
    // Replaces the 4 that Attributes sets for class 3; 6 is not in its table.
    ferry.speedCategory = 6;
    ferry.controlledAccess = false;
    drawing.Place("ferry.port", At(-500, north));
    drawing.Place("ferry.island", At(-25500, north));
    drawing.Place("ferry.village", At(-27500, north));
    drawing.Way(Crossing(0, 5), "ferry.port", Attributes(4), "Harbour Road");
    // The three shape points bend the line up to 2 km north of the straight course between the
    // harbours.
    drawing.Way("ferry.port", "ferry.island", ferry, "Island Ferry",
                {At(-6000, north + 1500), At(-13000, north + 2000), At(-20000, north + 1000)});
    drawing.Way("ferry.island", "ferry.village", Attributes(4), "Island Road");

    const double east = 3 * GridMaps::kSpacingMetres;
    const double south = 12 * GridMaps::kSpacingMetres;
    // p and q are 2000 m apart; the other two sides, 1000 m across and 2000 m up, are about 2236
    // m.
    drawing.Place("cycle.p", At(east + 1000, south + 1000));
    drawing.Place("cycle.q", At(east + 3000, south + 1000));
    drawing.Place("cycle.r", At(east + 2000, south + 3000));
    drawing.Place("cycle.q.end", At(east + 3300, south + 1000));
    drawing.Place("cycle.r.end", At(east + 2000, south + 3300));
    drawing.Way(Crossing(3, 12), "cycle.p", Attributes(4), "Lake Road");
    drawing.Way("cycle.p", "cycle.q", ferry, "Lake Ferry PQ");
    drawing.Way("cycle.q", "cycle.r", ferry, "Lake Ferry QR");
    drawing.Way("cycle.r", "cycle.p", ferry, "Lake Ferry RP");
    drawing.Way("cycle.q", "cycle.q.end", Attributes(4), "Q Landing");
    drawing.Way("cycle.r", "cycle.r.end", Attributes(4), "R Landing");
}

// Streets of 4 x 4 crossings 400 m apart, 1 km north-east of the grid crossing they are linked to.
void DrawTown(Drawing& drawing, const std::string& town, int column, int row)
{
    // One digit each for i and j, so "westby.03" is the north-west corner; the names stay
    // unambiguous as long as both are below 10.
    const auto name = [&town](int i, int j) { return town + "." + std::to_string(i) + std::to_string(j); };
    const double east = column * GridMaps::kSpacingMetres + 1000;
    const double north = row * GridMaps::kSpacingMetres + 1000;
    for (int i = 0; i < 4; ++i)
    {
        for (int j = 0; j < 4; ++j)
            drawing.Place(name(i, j), At(east + 400 * i, north + 400 * j));
    }
    // Any town other than "westby" gets the Eastby street names.
    const std::string street = town == "westby" ? "Westby" : "Eastby";
    for (int i = 0; i < 4; ++i)
    {
        for (int j = 0; j + 1 < 4; ++j)
        {
            // i is the fixed line in both calls: an avenue runs north at east index i, a street
            // runs east at north index i. That makes 12 pieces of each.
            drawing.Way(name(i, j), name(i, j + 1), Attributes(4), street + " Avenue " + std::to_string(i));
            drawing.Way(name(j, i), name(j + 1, i), Attributes(4), street + " Street " + std::to_string(i));
        }
    }
    drawing.Way(Crossing(column, row), name(0, 0), Attributes(4), street + " Link");
}

Drawing Draw()
{
    Drawing drawing;
    PlaceRoundabout(drawing);
    DrawGrid(drawing);
    DrawRoundabout(drawing);
    DrawFerries(drawing);
    DrawTown(drawing, "westby", 1, 1);
    DrawTown(drawing, "eastby", 12, 12);
    // These limits change only the one 10 km piece between the two crossings. ExtractOf copies the
    // ways later, so the change reaches the built map.
    drawing.AttributesOf("c1r6", "c1r7").maxWeight = 7500;
    drawing.AttributesOf("c1r6", "c1r7").maxHeight = 3500;
    drawing.AttributesOf("c1r8", "c1r9").maxHeight = 4200;
    // With false the listed route is forbidden; with true it is the only one allowed.
    drawing.Restrict(false, {"c2r1", "c2r2", "c1r2"});
    drawing.Restrict(true, {"c4r2", "c5r2", "c6r2"});
    drawing.Restrict(false, {"c5r3", "c5r4", "c6r4", "c6r3"});
    drawing.Restrict(true, {"c2r7", "c2r8", "c3r8", "c3r9"});
    return drawing;
}

GridMap BuildSide(const Drawing& drawing, MapBuilder::Extract extract, size_t side, MapBuilder::EFileBlocks blocks)
{
    GridMap map;
    map.code = kCodes[side];
    map.restrictions = extract.restrictions;
    map.network = MapBuilder::BuildNetwork(extract);
    // Looked at after BuildNetwork has run on this copy of the extract. Any message ends the build
    // with an exception, so a test does not get a map with parts of the drawing left out.
    if (!extract.skipped.messages.empty())
        throw std::logic_error("the grid map: " + extract.skipped.messages.front());
    // Has to happen before BuildMap, which is given the network with these flags. The null check
    // comes first because a junction's node may have no name.
    for (MapBuilder::Junction& junction : map.network.junctions)
    {
        const std::string* name = drawing.NameOf(junction.node);
        junction.border = name && name->starts_with("border.");
    }
    map.build = MapBuilder::BuildMap(map.network, {}, {}, {}, {map.code, 2024, 1}, blocks);
    for (uint32_t junction = 0; junction < map.network.junctions.size(); ++junction)
    {
        const std::string* name = drawing.NameOf(map.network.junctions[junction].node);
        if (!name)
            continue;
        // Only junctions of this side are entered. A border place is therefore in both maps, with
        // the junction index and offsets of each map's own network.
        GridPlace& place = map.places[*name];
        place.position = map.network.junctions[junction].position;
        place.junction = junction;
        for (size_t level = 0; level < MapBuilder::kGraphLevels; ++level)
            place.offsets[level] = map.build.junctionOffsets[level][junction];
    }
    return map;
}
}  // namespace

const GridPlace& GridMap::Place(const std::string& name) const
{
    const auto found = places.find(name);
    if (found == places.end())
        throw std::out_of_range("the grid map " + code + " has no place \"" + name + "\"");
    return found->second;
}

// Goes through the roads in order and returns the first that joins the two junctions directly;
// places with another junction between them have no road here. An unknown name already throws in
// Place.
GridRoad GridMap::Road(const std::string& from, const std::string& to) const
{
    const uint32_t a = Place(from).junction;
    const uint32_t b = Place(to).junction;
    for (uint32_t road = 0; road < network.roads.size(); ++road)
    {
        const MapBuilder::Road& data = network.roads[road];
        if ((data.from == a && data.to == b) || (data.from == b && data.to == a))
            return {road, build.roadOffsets[road], data.from == b};
    }
    throw std::out_of_range("the grid map " + code + " has no road " + from + "-" + to);
}

GridMaps BuildGridMaps(MapBuilder::EFileBlocks blocks)
{
    const Drawing drawing = Draw();
    GridMaps grid;
    // Both sides come from the same drawing, so a border place has the same node id and position
    // in each.
    for (size_t side = 0; side < grid.maps.size(); ++side)
        grid.maps[side] = BuildSide(drawing, drawing.ExtractOf(side), side, blocks);
    return grid;
}

const GridMaps& SharedGridMaps()
{
    // Built on the first call, with other threads waiting for it. If the build throws, the next
    // call tries again.
    static const GridMaps grid = BuildGridMaps();
    return grid;
}
}  // namespace MorvaTest::BuiltMaps
