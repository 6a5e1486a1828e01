/*
 * Holds the lanes spoken in a drive log against the turn:lanes tags of an OpenStreetMap extract.
 * LanesHandler collects the tagged ways while the extract is read, and Approaching later finds the
 * one whose stretch leads into a junction the way the route does. LanesTowards picks the lanes
 * whose arrows suit the manoeuvre, and CheckLanesAgainstTheExtract writes them in the log's own
 * form and compares that with each instruction given at the junction's place.
 */
#include "Support/Guidance/OsmTurnLanes.h"

#include "Support/OsmExtract/ReadOsmExtract.h"

#include "Library/Source/Geo/Geometry.h"
#include "Library/Source/Geo/Heading.h"
#include "Library/Source/Geo/LongPosition.h"

#include <osmium/osm/way.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace MorvaTest
{
namespace
{
// Positions are rounded to 1e-5 degree, about 1.1 m of latitude, so a node one step off still
// matches and one two steps north or south does not.
constexpr double kNodeMetres = 1.5;
constexpr float kStretchDegrees = 45.0f;
// Junction types of the route model that are no manoeuvre into a road.
constexpr int kStart = 1;
constexpr int kWaypointEnd = 4;

struct TaggedWay
{
    long long id = 0;
    std::vector<Library::LONGPOSITION> points;  // 1e-5 degree
    std::string forward;                        // turn:lanes, else turn:lanes:forward
    std::string backward;                       // turn:lanes:backward
};

Library::LONGPOSITION Position(double latitude, double longitude)
{
    return Library::LONGPOSITION(static_cast<int32_t>(std::lround(longitude * 1e5)),
                                 static_cast<int32_t>(std::lround(latitude * 1e5)));
}

class LanesHandler : public OsmExtractHandler
{
public:
    explicit LanesHandler(std::vector<TaggedWay>& ways) : m_ways(ways) {}

    void way(const osmium::Way& way) override
    {
        const osmium::TagList& tags = way.tags();
        const char* both = tags.get_value_by_key("turn:lanes");
        const char* forward = tags.get_value_by_key("turn:lanes:forward");
        const char* backward = tags.get_value_by_key("turn:lanes:backward");
        // A way with none of the three tags is not stored, which keeps the search in Approaching
        // to ways that can answer it.
        if (!both && !forward && !backward)
            return;
        TaggedWay tagged{way.id(), {}, both ? both : forward ? forward : "", backward ? backward : ""};
        for (const osmium::NodeRef& node : way.nodes())
        {
            // One node without a location drops the whole way: with a gap, points[i - 1] would no
            // longer be the neighbouring node and the heading taken from it would be wrong.
            if (!node.location().valid())
                return;
            tagged.points.push_back(Position(node.location().lat(), node.location().lon()));
        }
        m_ways.push_back(std::move(tagged));
    }

private:
    std::vector<TaggedWay>& m_ways;
};

}  // namespace

std::vector<std::string> TurnLaneParts(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(piece);
    // getline yields no piece after a final separator, so "left|" would count one lane instead of
    // two. Empty text gives no pieces at all.
    if (!text.empty() && text.back() == separator)
        pieces.emplace_back();
    return pieces;
}

struct OsmTurnLanes::Data
{
    std::vector<TaggedWay> ways;
};

OsmTurnLanes::OsmTurnLanes(const std::string& extractPath) : m_data(std::make_unique<Data>())
{
    LanesHandler lanes(m_data->ways);
    // Nodes are read besides the ways because an OSM way only refers to its nodes, while their
    // positions are stored with the nodes.
    ReadOsmExtract(extractPath, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way, lanes);
}

OsmTurnLanes::~OsmTurnLanes() = default;

size_t OsmTurnLanes::TaggedWays() const
{
    return m_data->ways.size();
}

// The direction of arrival comes from the point the log gives just before the junction. The first
// way in reading order that has a node at the junction, lanes for that direction and a fitting
// heading is taken; later ones are not weighed against it.
std::optional<OsmTurnLanes::Approach> OsmTurnLanes::Approaching(const LoggedJunction& junction) const
{
    const Library::LONGPOSITION at = Position(junction.latitude, junction.longitude);
    const Library::LONGPOSITION from = Position(junction.fromLatitude, junction.fromLongitude);
    const Library::Heading arriving = from.GetHeading(at);
    for (const TaggedWay& way : m_data->ways)
    {
        for (size_t i = 0; i < way.points.size(); ++i)
        {
            if (Library::Geometry::HaversineDistance(way.points[i], at) > kNodeMetres)
                continue;
            // Along the way's nodes into the node, or against them.
            for (const bool along : {true, false})
            {
                // The first node has no stretch leading into it along the way, the last none
                // against it; this also keeps the index below within the points.
                if ((along && i == 0) || (!along && i + 1 == way.points.size()))
                    continue;
                const Library::LONGPOSITION& before = way.points[along ? i - 1 : i + 1];
                const std::string& lanes = along ? way.forward : way.backward;
                if (lanes.empty() || std::fabs(before.GetHeading(way.points[i]) - arriving) > kStretchDegrees)
                    continue;
                return Approach{way.id, lanes};
            }
        }
    }
    return std::nullopt;
}

// Gives lane indices from 0 in the order of the tag, ascending. For "left|through|through;right",
// type 10 finds no slight_right, falls back to right and returns {2}.
std::vector<size_t> LanesTowards(const std::string& lanes, int type, int info)
{
    const std::vector<std::string> arrows = TurnLaneParts(lanes, '|');
    const auto with = [&](const std::vector<std::string>& wanted)
    {
        std::vector<size_t> found;
        for (size_t lane = 0; lane < arrows.size(); ++lane)
        {
            for (const std::string& arrow : TurnLaneParts(arrows[lane], ';'))
            {
                if (std::find(wanted.begin(), wanted.end(), arrow) != wanted.end())
                {
                    found.push_back(lane);
                    // A lane with two fitting arrows, such as "left;slight_left", is listed once,
                    // so the size of the result is a count of lanes.
                    break;
                }
            }
        }
        return found;
    };
    // Info decides before the type: a junction with info 1 is matched to left arrows whatever its
    // type.
    const bool keepLeft = info == 1 || (info >= 13 && info <= 15);
    const bool keepRight = info == 2 || (info >= 16 && info <= 18);
    if (keepLeft || type == 6)
    {
        // The choices are tried in order and the first that finds a lane wins, so a plain left
        // arrow counts only where no lane has a slight_left.
        for (const auto& wanted : {std::vector<std::string>{"slight_left"}, {"left"}, {"through", "none", ""}})
            if (std::vector<size_t> found = with(wanted); !found.empty())
                return found;
        return {};
    }
    if (keepRight || type == 10)
    {
        for (const auto& wanted : {std::vector<std::string>{"slight_right"}, {"right"}, {"through", "none", ""}})
            if (std::vector<size_t> found = with(wanted); !found.empty())
                return found;
        return {};
    }
    // A turn takes the lanes of all three arrows together and has no fallback to through; with no
    // such arrow the result is empty and the caller passes over the junction.
    if (type == 7 || type == 8 || type == 9)
        return with({"left", "sharp_left", "slight_left"});
    if (type == 11 || type == 12 || type == 13)
        return with({"right", "sharp_right", "slight_right"});
    return with({"through", "none", ""});
}

LaneAgreement CheckLanesAgainstTheExtract(const std::string& log, const OsmTurnLanes& extract)
{
    LaneAgreement agreement;
    // Without the lanes analyzer there is nothing to speak.
    if (log.find(" lanes ") == std::string::npos)
        return agreement;
    std::vector<LoggedJunction> junctions = ReadLoggedJunctions(log);
    for (const LoggedJunction& junction : junctions)
    {
        // The start, the end and a waypoint lead into no road: there is no lane to take.
        if (junction.type >= kStart && junction.type <= kWaypointEnd)
            continue;
        const std::optional<OsmTurnLanes::Approach> approach = extract.Approaching(junction);
        if (!approach)
            continue;
        const std::vector<size_t> towards = LanesTowards(approach->lanes, junction.type, junction.info);
        const size_t count = TurnLaneParts(approach->lanes, '|').size();
        // With no fitting lane, or with every lane fitting, the tag gives the driver nothing to
        // choose.
        if (towards.empty() || towards.size() == count)
            continue;
        ++agreement.junctions;
        char expected[32];
        // Number of lanes, number of fitting ones, first fitting one: a right turn, type 11, on
        // "left|through|right" gives "lanes=3/1/2".
        std::snprintf(expected, sizeof expected, "lanes=%zu/%zu/%zu", count, towards.size(), towards.front());
        // A count and a first lane can only describe neighbouring lanes. Lanes 0 and 2 span 2 - 0
        // + 1 = 3 but number 2, so they are no block, and any lanes spoken for them are reported.
        const bool block = towards.back() - towards.front() + 1 == towards.size();
        // Six decimals as in the log, since the place is searched for as text; the closing blank
        // makes the whole longitude match, not just its beginning. Instructions are matched by
        // place and not by route.
        char at[40];
        std::snprintf(at, sizeof at, " at=%.6f,%.6f ", junction.latitude, junction.longitude);
        size_t spoken = 0;
        size_t announced = 0;
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);)
        {
            if (line.find(" instruction say=") == std::string::npos || line.find(at) == std::string::npos ||
                line.find(" say=start ") != std::string::npos)
                continue;
            ++announced;
            const size_t lanes = line.find(" lanes=");
            if (lanes == std::string::npos)
                continue;
            ++spoken;
            const std::string said = line.substr(lanes + 1, line.find(' ', lanes + 1) - lanes - 1);
            if (!block || said != expected)
                agreement.violations.push_back(junction.Name() + ", way " + std::to_string(approach->way) + " \"" +
                                               approach->lanes + "\": " + said + " spoken, " + expected +
                                               " on the way in");
        }
        agreement.spoken += spoken;
        // Silence about lanes is a finding only where the junction was announced at all; one with
        // no instruction in the log is left alone.
        if (announced > 0 && spoken == 0)
            agreement.violations.push_back(junction.Name() + ", way " + std::to_string(approach->way) + " \"" +
                                           approach->lanes + "\": no lanes spoken, " + expected + " on the way in");
    }
    return agreement;
}
}  // namespace MorvaTest
