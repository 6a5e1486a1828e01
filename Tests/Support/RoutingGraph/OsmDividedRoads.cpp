/*
 * Finds where a route leaves a named one-way road and, over a short link, comes back onto another
 * one-way of the same name heading nearly the opposite way. The route's points are first matched
 * to road nodes, then joined into runs of steps, and each run is searched on its own. Headings and
 * link lengths come from node positions, so each node matched must have one in the data.
 */
#include "Support/RoutingGraph/OsmDividedRoads.h"

#include "Support/RoutingGraph/LoaderAngles.h"
#include "Support/RoutingGraph/OsmCarRulesData.h"

#include "Library/Source/Geo/Geometry.h"

namespace MorvaTest::RoutingGraph
{
namespace
{
// An exact reversal is 180, so carriageways up to 30 degrees off parallel still count.
constexpr double kTurnedBackDegrees = 150.0;

struct Step
{
    size_t way = 0;    // the index of a way along it
    size_t point = 0;  // the route point the step starts at
    NodeId from = 0;
    NodeId to = 0;
};

// How far the drive's heading turns from one step to another, 0 to 180 degrees.
double Turned(const OsmCarRules::Data& data, const Step& first, const Step& second)
{
    return HeadingChange(data.positionOf.at(first.from), data.positionOf.at(first.to), data.positionOf.at(second.from),
                         data.positionOf.at(second.to));
}

// False also for a way closed in both directions.
bool OneWay(const OsmCarRules::Data::Way& way)
{
    return way.forward != way.backward;
}
}  // namespace

std::vector<DividedRoadTurn> TurnsBackAcrossDividedRoads(const OsmCarRules::Data& data,
                                                         const std::vector<Library::LONGPOSITION>& points)
{
    const std::vector<std::pair<size_t, NodeId>> nodes = data.NodesAlong(points);
    // The route's steps between nodes that a road joins; a gap starts them afresh.
    std::vector<std::vector<Step>> runs(1);
    for (size_t i = 1; i < nodes.size(); ++i)
    {
        // Segments are keyed in the order of the way's nodes, so a step driven against that order
        // is found only with the pair swapped.
        auto on = data.segments.find({nodes[i - 1].second, nodes[i].second});
        if (on == data.segments.end())
            on = data.segments.find({nodes[i].second, nodes[i - 1].second});
        if (on == data.segments.end())
        {
            runs.emplace_back();
            continue;
        }
        runs.back().push_back({on->second.front(), nodes[i - 1].first, nodes[i - 1].second, nodes[i].second});
    }
    std::vector<DividedRoadTurn> turns;
    for (const std::vector<Step>& steps : runs)
    {
        for (size_t i = 0; i + 1 < steps.size(); ++i)
        {
            const OsmCarRules::Data::Way& from = data.ways[steps[i].way];
            // Unnamed roads are left out because their empty names would all match each other.
            // Only the last step on a way goes further, so leaving it is looked at once.
            if (!OneWay(from) || from.name.empty() || steps[i + 1].way == steps[i].way)
                continue;
            double link = 0.0;
            size_t j = i + 1;
            // The sum may pass the limit by its last step, which the check below rejects. Where
            // the next step already bears the name, the link is 0 metres.
            for (; j < steps.size() && data.ways[steps[j].way].name != from.name && link <= kDividedRoadLinkMetres; ++j)
                link += Library::Geometry::HaversineDistance(data.positionOf.at(steps[j].from),
                                                             data.positionOf.at(steps[j].to));
            if (j == steps.size() || link > kDividedRoadLinkMetres)
                continue;
            const OsmCarRules::Data::Way& to = data.ways[steps[j].way];
            if (OneWay(to) && to.id != from.id && Turned(data, steps[i], steps[j]) >= kTurnedBackDegrees)
                turns.push_back({steps[i + 1].point, from.id, to.id, link});
        }
    }
    return turns;
}
}  // namespace MorvaTest::RoutingGraph
