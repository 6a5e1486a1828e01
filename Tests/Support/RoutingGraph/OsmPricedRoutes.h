#pragma once

#include "Support/RoutingGraph/OsmCarRules.h"

#include "Library/Source/Geo/LongPosition.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace MorvaTest::RoutingGraph
{
// Car drives over the extract that OsmCarRules reads, priced by the route search's published cost rules rather than by
// length alone: an edge-based graph of the extract's roads cut at their junctions and a stretch from a junction back to
// itself at its middle node (the map's elements), each priced by its length (shortest) or by its time at its speed
// category, capped by "maxspeed" (fastest), motorways a little cheaper and links a little dearer, unpaved roads 13
// times dearer (the default avoid of a car's settings), roads for access only ("private", "destination", ...) 13 times
// dearer except where the start or the target is on one and the element ends within 1.5 km of it, and entered from a
// road open to all at a prohibited manoeuvre's price (no through road) except so near a target; a junction of three
// roads or more
// costs 50 m at the search's reference speed (fastest only, as a shortest search prices length and no junctions); a
// turn across the oncoming traffic (into the left-turn window of right-hand traffic, the right-turn window of
// left-hand traffic; measured as the search's loader measures it, in whole units, from where the drive entered the
// element: the start on its first) costs the turn preference's penalty (half of it onto a more important road), except
// on motorways, between two one-ways and back onto the same road; a turn back is allowed where the road does not merely
// go on and costs 4 km (12 km on local roads), as a turn round the nose of a divided road does (from a one-way road
// onto another of its name within 30 degrees of straight back by their segments at the junction). Durations are the
// route model's for the elements it reads from the map: each at its category's speed slowed by 0.9, plus the turn
// penalty's time; the pieces a route runs from its ends to the first element, which carry no speed of their own, the
// route model also slows by their class, and the reference does not. The best drive is a Dijkstra over directed
// elements, exact for these costs but one: the search's bad short cut, a return onto a named road left for a class-4
// stretch of 100 m to 3 km, not heading against the element left from where the drive entered it (a loop to turn
// round) nor onto that element itself (a loop round the block), costs 15 times the stretch at 20 km/h (fastest only);
// a return over another main road ends the stretch at no cost. Its stretch rides with the cheapest drive to each
// element, as the search's one label per element carries it (a drive on such a stretch apart from one on none); so
// the best drive's cost is the price of its own points, and where overlapping ways lay one step on two elements the
// price takes the cheaper. Over a walker's rules the walker's costs hold instead, whatever the pricing: the length,
// 10% dearer where paved, 50 times on motorways and links, 1.5 times where cars may go, nothing for junctions and
// turns; durations at 4 km/h.
//
//   const OsmPricedRoutes priced(rules);
//   const auto best = priced.Best(from, to, OsmPricedRoutes::Fastest);     // the cheapest drive
//   const auto engine = priced.Price(Points(*route), OsmPricedRoutes::Fastest);  // a route's own points priced
class OsmPricedRoutes
{
public:
    enum EPricing
    {
        Shortest,
        Fastest,
    };
    // The side of the road the extract's traffic keeps to.
    enum ETraffic
    {
        RightHand,
        LeftHand,
    };
    struct Drive
    {
        double cost = 0.0;    // metres (shortest) or hours (fastest), penalties included
        double metres = 0.0;  // its length
        // Of it on the unpaved roads a car avoids by default (motorways count as paved), and their share of seconds.
        double unpavedMetres = 0.0;
        double unpavedSeconds = 0.0;
        double seconds = 0.0;  // its duration as the route model gives it
        size_t junctions = 0;  // priced junctions passed
        size_t turns = 0;      // turn penalties paid
        size_t turnsBack = 0;
        size_t shortCuts = 0;  // bad short cuts priced
        // What they add to the cost (fastest), in seconds: no time driven, a price.
        double shortCutSeconds = 0.0;
        std::vector<Library::LONGPOSITION> points;  // the nodes driven through, of a best drive only
    };

    // Unpaved roads cost a car this many times their price: its settings avoid them by default.
    static constexpr double kUnpavedFactor = 13.0;

    // Reads the rules' roads; they must outlive this.
    explicit OsmPricedRoutes(const OsmCarRules& rules, ETraffic traffic = RightHand);
    ~OsmPricedRoutes();
    OsmPricedRoutes(const OsmPricedRoutes&) = delete;
    OsmPricedRoutes& operator=(const OsmPricedRoutes&) = delete;

    // The cheapest legal drive between the nodes at the positions (restricted turns and barriers kept); none where
    // there is none or a position is no node of a car road.
    std::optional<Drive> Best(const Library::LONGPOSITION& from, const Library::LONGPOSITION& to,
                              EPricing pricing) const;
    // The route through the points (as OsmCarRules::Breaches takes them) priced by the same rules; points that are no
    // node of a car road are passed over, steps between nodes that no road joins count nothing.
    Drive Price(const std::vector<Library::LONGPOSITION>& points, EPricing pricing) const;

    struct Graph;

private:
    std::unique_ptr<Graph> m_graph;
};
}  // namespace MorvaTest::RoutingGraph
