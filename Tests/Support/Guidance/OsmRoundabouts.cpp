#include "Support/Guidance/OsmRoundabouts.h"

#include "Support/OsmExtract/ReadOsmExtract.h"

#include "Library/Source/Geo/Geometry.h"
#include "Library/Source/Geo/LongPosition.h"

#include <osmium/osm/way.hpp>

#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <utility>

namespace MorvaTest
{
namespace
{
constexpr double kRingNodeMetres = 1.5;
constexpr int kRoundaboutEnter = 5;
constexpr int kRoundaboutExit = 4;
constexpr int kRoundaboutInExit = 19;
// Steps round a ring at most: more is no ring.
constexpr size_t kLongestRing = 1000;

bool IsCarRoad(const char* highway)
{
    static const std::set<std::string> kCarRoads = {"motorway",     "trunk",          "primary",       "secondary",
                                                    "tertiary",     "unclassified",   "residential",   "living_street",
                                                    "service",      "road",           "motorway_link", "trunk_link",
                                                    "primary_link", "secondary_link", "tertiary_link"};
    return highway && kCarRoads.count(highway) != 0;
}

// A road tagged closed to cars (access, motor_vehicle or motorcar no): behind its sign, no exit to take.
bool ClosedToCars(const osmium::TagList& tags)
{
    for (const char* key : {"access", "motor_vehicle", "motorcar"})
    {
        const char* value = tags.get_value_by_key(key);
        if (value && std::strcmp(value, "no") == 0)
            return true;
    }
    return false;
}

bool IsRing(const osmium::TagList& tags)
{
    const char* junction = tags.get_value_by_key("junction");
    return junction && (std::strcmp(junction, "roundabout") == 0 || std::strcmp(junction, "circular") == 0);
}

// 1 along the way's nodes only, -1 against them only, 0 both ways.
int OneWay(const osmium::TagList& tags)
{
    const char* oneway = tags.get_value_by_key("oneway");
    if (!oneway)
        return 0;
    if (std::strcmp(oneway, "yes") == 0 || std::strcmp(oneway, "1") == 0 || std::strcmp(oneway, "true") == 0)
        return 1;
    return std::strcmp(oneway, "-1") == 0 ? -1 : 0;
}
}  // namespace

namespace
{
// The rings and their exits as read.
struct Rings
{
    std::map<long long, long long> next;  // ring node to the ring node after it
    std::map<long long, Library::LONGPOSITION> ringNodes;
    std::map<long long, int> exits;  // 1 at a ring node a car may leave on some road
    // Car roads that are no ring: each node and how many ways out of it along the way a car has.
    std::vector<std::pair<long long, int>> leaving;
};

class RingsHandler : public OsmExtractHandler
{
public:
    explicit RingsHandler(Rings& data) : m_data(data) {}

    void way(const osmium::Way& way) override;

private:
    Rings& m_data;
};
}  // namespace

struct OsmRoundabouts::Data : Rings
{
};

void RingsHandler::way(const osmium::Way& way)
{
    const osmium::TagList& tags = way.tags();
    if (!IsCarRoad(tags.get_value_by_key("highway")))
        return;
    const osmium::WayNodeList& nodes = way.nodes();
    if (IsRing(tags))
    {
        for (size_t i = 0; i < nodes.size(); ++i)
        {
            if (!nodes[i].location().valid())
                continue;
            m_data.ringNodes[nodes[i].ref()] =
                Library::LONGPOSITION(int32_t(std::lround(nodes[i].location().lon() * 1e5)),
                                      int32_t(std::lround(nodes[i].location().lat() * 1e5)));
            if (i + 1 < nodes.size() && nodes[i].ref() != nodes[i + 1].ref())
                m_data.next[nodes[i].ref()] = nodes[i + 1].ref();
        }
        return;
    }
    if (ClosedToCars(tags))
        return;
    const int oneway = OneWay(tags);
    for (size_t i = 0; i < nodes.size(); ++i)
    {
        // Out along the way from any node but its last, against it from any but its first.
        const int out = (i + 1 < nodes.size() && oneway >= 0 ? 1 : 0) + (i > 0 && oneway <= 0 ? 1 : 0);
        if (out > 0)
            m_data.leaving.emplace_back(nodes[i].ref(), out);
    }
}

OsmRoundabouts::OsmRoundabouts(const std::string& extractPath) : m_data(std::make_unique<Data>())
{
    RingsHandler rings(*m_data);
    ReadOsmExtract(extractPath, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way, rings);
    for (const auto& [node, out] : m_data->leaving)
    {
        // Two roads out of one node are one exit to the driver.
        if (m_data->ringNodes.count(node) != 0 && out > 0)
            m_data->exits[node] = 1;
    }
    m_data->leaving.clear();
}

OsmRoundabouts::~OsmRoundabouts() = default;

std::optional<int> OsmRoundabouts::ExitsPassed(const LoggedJunction& entry, const LoggedJunction& exit) const
{
    // The nearest ring node: two of a ring may lie closer together than the log's degrees tell.
    const auto nodeAt = [&](const LoggedJunction& junction) -> std::optional<long long>
    {
        const Library::LONGPOSITION at(int32_t(std::lround(junction.longitude * 1e5)),
                                       int32_t(std::lround(junction.latitude * 1e5)));
        std::optional<long long> nearest;
        double nearestMetres = kRingNodeMetres;
        for (const auto& [node, position] : m_data->ringNodes)
        {
            const double metres = Library::Geometry::HaversineDistance(at.d(), position.d());
            if (metres <= nearestMetres)
            {
                nearest = node;
                nearestMetres = metres;
            }
        }
        return nearest;
    };
    const std::optional<long long> from = nodeAt(entry);
    const std::optional<long long> to = nodeAt(exit);
    if (!from || !to)
        return std::nullopt;
    int exits = 0;
    long long node = *from;
    for (size_t step = 0; step < kLongestRing; ++step)
    {
        const auto next = m_data->next.find(node);
        if (next == m_data->next.end())
            return std::nullopt;
        node = next->second;
        const auto out = m_data->exits.find(node);
        exits += out == m_data->exits.end() ? 0 : out->second;
        if (node == *to)
            return exits;
    }
    return std::nullopt;
}

RoundaboutAgreement CheckRoundaboutExits(const std::vector<LoggedJunction>& junctions, const OsmRoundabouts& rings)
{
    RoundaboutAgreement agreement;
    for (size_t i = 0; i < junctions.size(); ++i)
    {
        const LoggedJunction& entry = junctions[i];
        if (entry.info != kRoundaboutEnter)
            continue;
        // An entry whose route goes on to anything but its exit is as unmatched as one off the rings.
        const LoggedJunction* const exit = i + 1 < junctions.size() ? &junctions[i + 1] : nullptr;
        const bool exitNext =
            exit && exit->route == entry.route && (exit->info == kRoundaboutExit || exit->info == kRoundaboutInExit);
        const std::optional<int> passed = exitNext ? rings.ExitsPassed(entry, *exit) : std::nullopt;
        if (!passed)
        {
            ++agreement.unmatched;
            continue;
        }
        ++agreement.passages;
        if (*passed != entry.exit)
            agreement.violations.push_back(entry.Name() + " says exit " + std::to_string(entry.exit) + ", the ring " +
                                           std::to_string(*passed) + " to " + exit->Name());
    }
    return agreement;
}
}  // namespace MorvaTest
