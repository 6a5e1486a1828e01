/*
 * Turns road networks into OpenStreetMap XML in one pass over the roads. Each road's ends and
 * inner points go through a shared OsmNodes, which hands back node ids and remembers positions,
 * while the way's text is buffered in a string. Only after the last road is the node set complete,
 * so the nodes are written then, ahead of the buffered ways that refer to them.
 */
#include "NetworkOsm.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace RoutingBenchmark
{
namespace
{
// Shape points get ids above every junction's node id.
constexpr int64_t kFirstShapeNode = int64_t{1} << 40;

// Coordinates are whole 1e-5 degrees, so five decimals lose nothing: 4374000 becomes "43.74000".
std::string Degrees(int32_t units)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.5f", units / 1e5);
    return text;
}

const char* Highway(uint8_t roadClass)
{
    static const char* const kHighways[] = {"trunk", "trunk", "primary", "secondary", "residential"};
    return kHighways[roadClass < 4 ? roadClass : 4];
}

class OsmNodes
{
public:
    // A node id seen before keeps its first position, so a junction shared by two networks is
    // written once.
    int64_t Junction(const MapBuilder::Junction& junction)
    {
        m_positions.emplace(junction.node, junction.position);
        return junction.node;
    }
    int64_t Shape(const MapBuilder::GeoPoint& point)
    {
        // Equal coordinates share one id, across roads and networks too; the counter advances only
        // for a new point.
        const auto [at, added] = m_shapes.try_emplace({point.x, point.y}, m_nextShape);
        if (added)
            m_positions.emplace(m_nextShape++, point);
        return at->second;
    }
    void Write(std::ostream& out) const
    {
        for (const auto& [id, point] : m_positions)
            out << "  <node id=\"" << id << "\" version=\"1\" lat=\"" << Degrees(point.y) << "\" lon=\""
                << Degrees(point.x) << "\"/>\n";
    }

private:
    std::map<int64_t, MapBuilder::GeoPoint> m_positions;
    std::map<std::pair<int32_t, int32_t>, int64_t> m_shapes;
    int64_t m_nextShape = kFirstShapeNode;
};

// Keys and values are the writer's own words: nothing to escape.
void WriteTag(std::ostream& out, const char* key, const char* value)
{
    out << "    <tag k=\"" << key << "\" v=\"" << value << "\"/>\n";
}

void WriteWay(std::ostream& out, int64_t id, const MapBuilder::Road& road, const std::vector<int64_t>& nodes)
{
    out << "  <way id=\"" << id << "\" version=\"1\">\n";
    for (const int64_t node : nodes)
        out << "    <nd ref=\"" << node << "\"/>\n";
    const MapBuilder::RoadAttributes& attributes = road.attributes;
    if (attributes.ferry)
    {
        WriteTag(out, "route", "ferry");
        WriteTag(out, "motorcar", "yes");
    }
    else
        WriteTag(out, "highway", Highway(attributes.roadClass));
    if (attributes.roundabout)
        WriteTag(out, "junction", "roundabout");
    // Direction is relative to the node order, from road.from to road.to; "-1" means travel
    // against it.
    if (attributes.direction == MapBuilder::EDirection::Forward)
        WriteTag(out, "oneway", "yes");
    else if (attributes.direction == MapBuilder::EDirection::Backward)
        WriteTag(out, "oneway", "-1");
    else
        WriteTag(out, "oneway", "no");
    out << "  </way>\n";
}
}  // namespace

void WriteNetworkOsm(const std::vector<const MapBuilder::RoadNetwork*>& networks, const std::filesystem::path& file)
{
    std::ofstream out(file);
    OsmNodes nodes;
    std::string ways;
    // Counts on across the networks, so that way ids stay unique in the file.
    int64_t wayId = 1;
    for (const MapBuilder::RoadNetwork* network : networks)
    {
        for (const MapBuilder::Road& road : network->roads)
        {
            std::vector<int64_t> refs{nodes.Junction(network->junctions[road.from])};
            // The junctions stand in for the first and last points: of 5 points, 1 to 3 become
            // shape nodes. Writing k + 1 avoids the unsigned wrap of size() - 1 on an empty list.
            for (size_t k = 1; k + 1 < road.points.size(); ++k)
                refs.push_back(nodes.Shape(road.points[k]));
            refs.push_back(nodes.Junction(network->junctions[road.to]));
            std::ostringstream way;
            WriteWay(way, wayId++, road, refs);
            ways += way.str();
        }
    }
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osm version=\"0.6\" generator=\"MorvaBenchmarks\">\n";
    nodes.Write(out);
    out << ways << "</osm>\n";
    // A failed open also ends here, since writes to a failed stream do nothing.
    if (!out.good())
        throw std::runtime_error("cannot write " + file.string());
}
}  // namespace RoutingBenchmark
