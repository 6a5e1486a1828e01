#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace MorvaTest::RoutingGraph
{
// The rules for cars of an OpenStreetMap extract, read with libosmium on their own, not through the map builder: a
// route's points are held to the extract itself, so that a fault of the builder shows as well as one of the search.
// A car road is a highway of the classes a car takes; its one-way comes from "oneway" or what the class or a
// roundabout implies; its access from "motorcar", "motor_vehicle", "vehicle" and "access", the first that says;
// a barrier stops cars as its kind and access tags say; a turn restriction over a via node or via ways forbids its
// turn ("no_") or every other ("only_"), the latter once the from way and the via ways have been driven.
//
//   const OsmCarRules rules(MorvaTest::OsmExtractPath());
//   for (const OsmCarRules::Breach& breach : rules.Breaches(points))
//       std::cout << breach.what << "\n";
class OsmCarRules
{
public:
    struct Breach
    {
        size_t point = 0;  // the route point where it happens
        std::string what;  // "against the one-way of way 177232619", ...
    };

    // Whose rules: a car's as above, or a walker's, who takes the walkways too, by "foot" and "access" (a way not
    // open to walkers is theirs only at the route's ends, as a closed road is a car's; a motorway is open to them only
    // where its "foot" tag says), both ways along every way,
    // through every barrier, keeping no turn restriction and turning back anywhere.
    enum class ETraveller
    {
        Car,
        Walker,
    };

    struct Data;

    // Throws std::runtime_error for an extract that cannot be read.
    explicit OsmCarRules(const std::string& extractPath, ETraveller traveller = ETraveller::Car);
    // Over roads read otherwise (NetworkCarRules.h), their nodes, ways and restrictions filled in.
    explicit OsmCarRules(std::unique_ptr<Data> data);
    ~OsmCarRules();
    OsmCarRules(const OsmCarRules&) = delete;
    OsmCarRules& operator=(const OsmCarRules&) = delete;

    // The rules the route breaks, its points in 1e-5 degree as the route gives them (every node of its roads, and
    // its two ends on their roads). A point that is no node of a car road is passed over; a road closed to cars is
    // a breach only between the runs of such roads at the route's two ends, and a road open only for access to
    // what lies on it ("private", "destination", ...) between where the route first and last is on the through
    // network (the largest network of roads open to every car) and more than 150 m from both ends. Also a
    // breach: two nodes in a row that no road joins (points out of order), turning back over the way just driven
    // where the road merely goes on (one way on for a car; not where it cannot go on or may choose), passing the end
    // to come back to it (from where the route first passes within a metre of its end, more than 30 m to drive),
    // and coming back through its start the same way.
    std::vector<Breach> Breaches(const std::vector<Library::LONGPOSITION>& points) const;

    // Whether a car can drive from the node at one position to the node at the other: along the car roads open to
    // it, the way their one-ways let it, through no barrier that stops it (turn restrictions aside). False for a
    // position of no node of a car road.
    bool Reachable(const Library::LONGPOSITION& from, const Library::LONGPOSITION& to) const;
    // Where no drive joins two nodes, the end that is cut off: an end from which fewer than half the nodes that cars
    // drive from are reached (the start) or which fewer than half of them reach (the destination), by the turns that
    // restrictions over a via node leave (a start on a one-way whose "only straight on" leads into a pocket is cut
    // off); both where both are, and the start where neither is (only turn restrictions over via ways close the way).
    // None where a drive exists.
    enum class EEnd
    {
        Start,
        Destination,
        Both,
    };
    std::optional<EEnd> CutOffEnd(const Library::LONGPOSITION& from, const Library::LONGPOSITION& to) const;
    // The length of the shortest such drive, metres; none where there is none. Through the barriers too when told,
    // as a router whose graph has none drives.
    enum class EBarriers
    {
        Stop,
        Passed,
    };
    std::optional<double> ShortestMetres(const Library::LONGPOSITION& from, const Library::LONGPOSITION& to,
                                         EBarriers barriers = EBarriers::Stop) const;

    // count positions of nodes of roads open to the traveller, drawn with the seed: the same everywhere.
    std::vector<Library::LONGPOSITION> RandomNodes(size_t count, uint32_t seed) const;
    // The same of the nodes where roads end or meet, which are the vertices of an outside router's graph.
    std::vector<Library::LONGPOSITION> RandomJunctions(size_t count, uint32_t seed) const;
    // count pairs of positions along roads open to the traveller, between their nodes, drawn with the seed: every
    // other pair on one stretch between two nodes, the second position behind the first (0.3 and 0.7 of the way).
    std::vector<std::pair<Library::LONGPOSITION, Library::LONGPOSITION>> RandomPairsAlongRoads(size_t count,
                                                                                             uint32_t seed) const;

    // What was read, for other checks over the same roads (OsmCarRulesData.h).
    const Data& Read() const { return *m_data; }

private:
    std::unique_ptr<Data> m_data;
};
}  // namespace MorvaTest::RoutingGraph
