#pragma once

#include "Support/RoutingGraph/OsmCarRulesData.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/LongPosition.h"

#include <cstddef>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace MorvaTest::Traces
{
// A map matcher of the tests' own over the OpenStreetMap ways of an extract themselves (OsmCarRules' reading of its
// car roads), not over the engine's map, for the engine's matcher to be measured against. Newson and Krumm's model
// with every state kept: a fix's candidates are the nearest points of the car roads' segments within the radius (a
// node once, however many segments end there), scored by a normal density of the fix's sigma; a step between the
// candidates of consecutive fixes by an exponential of beta in how far the drive between them, along the nodes as the
// one-ways allow (a Dijkstra of its own), differs from the straight distance. Fixes without a candidate are passed
// over; where no candidate of a fix can be reached, the chain restarts there.
//
//   const OsmWayMatcher matcher(rules.Read());
//   const OsmWayMatcher::Matched matched = matcher.Match(fixes, {.sigma = 10.0});
//   const bool driven = matcher.Drove(matched, roadMiddle);
class OsmWayMatcher
{
public:
    using NodeId = RoutingGraph::NodeId;
    using Segment = std::pair<NodeId, NodeId>;  // as the extract's ways list them

    struct Settings
    {
        double sigma = 5.0;    // metres
        double beta = 10.0;    // metres
        double radius = 50.0;  // metres around a fix
    };

    struct Matched
    {
        std::set<Segment> driven;  // the segments the chosen drive runs over, at least in part
        size_t restarts = 0;       // chains begun after the first
        size_t matchedFixes = 0;
    };

    // The ways must outlive the matcher.
    explicit OsmWayMatcher(const RoutingGraph::OsmCarRules::Data& ways);

    // Fixes in 1e-5 degree, one a step of the drive.
    Matched Match(const std::vector<Library::DOUBLEPOSITION>& fixes, const Settings& settings) const;

    // Whether the point (1e-5 degree) lies within a metre and a half of a segment driven.
    bool Drove(const Matched& matched, const Library::LONGPOSITION& point) const;

private:
    struct Candidate;
    struct Reached;

    std::vector<Candidate> CandidatesNear(const Library::DOUBLEPOSITION& fix, double radius) const;
    // The metres from the candidate to every node reached within the limit, and the node each was reached from.
    Reached DriveFrom(const Candidate& from, double limit) const;
    // Metres from the candidate the drive started at to the candidate, none when not reached.
    double DriveTo(const Candidate& from, const Reached& reached, const Candidate& to) const;
    // The segments the drive from one candidate to the other runs over.
    void AddDrive(const Candidate& from, const Candidate& to, double limit, std::set<Segment>& driven) const;
    bool Along(NodeId from, NodeId to) const;
    // Every segment that comes within a cell of the point (some 150 m, above any radius matched with).
    std::vector<Segment> SegmentsNear(const Library::LONGPOSITION& point) const;

    const RoutingGraph::OsmCarRules::Data& m_ways;
    // The car roads' segments by cell of the grid (kCell units of 1e-5 degree a side) their boxes meet.
    std::map<std::pair<int32_t, int32_t>, std::vector<Segment>> m_cells;
};
}  // namespace MorvaTest::Traces
