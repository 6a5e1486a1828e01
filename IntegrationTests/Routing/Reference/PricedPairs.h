#pragma once

#include "Routing/Reference/OsmExtracts.h"
#include "Routing/Reference/PairRoute.h"

#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include "Library/Source/Geo/Geometry.h"
#include "Support/RoutingGraph/OsmCarRules.h"
#include "Support/RoutingGraph/OsmPricedRoutes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace RoutingTest
{
// What the routes of seeded pairs gave against the best drives of the reference.
struct PricedOutcome
{
    size_t routed = 0;    // pairs both the engine and the reference route
    size_t within = 0;    // of those, within 1% of the best drive
    size_t breaking = 0;  // routes that break one of the rules
    size_t unrouted = 0;  // pairs the reference routes and the engine does not
};

// The routes of the type between the pairs (pair i from ends[2i] to ends[2i + 1], the first count) beside the best
// drives of the reference: the distribution printed with every pair off by more than 1% and its cause; at least
// withinOnePercentOf100 per 100 within 1%, and every pair the reference routes routed. Lengths are compared for the
// shortest type, and for the fastest the durations by the rules' timing of the route's own roads (the route's own
// durations against that timing are printed apart). Each route is held to the rules too, and each breach printed.
// Each pair more than 1% off says where the difference comes from: the engine's route priced by the same rules costs
// more than the best drive (the search missed it, as where the drive passes far enough from the target for the search
// to climb to coarser graph levels there, which keep minor roads out), costs the same (a tie of costs), or
// costs less (the engine's costs are not the rules': a cost rule differs, or the route takes what the reference
// forbids), and where the route leaves the best drive.
inline PricedOutcome ExpectWithinOnePercent(
    const MorvaTest::RoutingGraph::OsmCarRules& rules, const MorvaTest::RoutingGraph::OsmPricedRoutes& priced,
    Routing::ERouteComputeType type, size_t withinOnePercentOf100, const std::vector<Library::LONGPOSITION>& ends,
    size_t count,
    const std::function<PairRoute(const Library::LONGPOSITION&, const Library::LONGPOSITION&)>& routeOf)
{
    using MorvaTest::RoutingGraph::OsmCarRules;
    using MorvaTest::RoutingGraph::OsmPricedRoutes;
    const OsmPricedRoutes::EPricing pricing =
        type == Routing::Shortest ? OsmPricedRoutes::Shortest : OsmPricedRoutes::Fastest;
    struct Gap
    {
        double gap;  // the route's length or duration over the best drive's, less 1
        size_t pair;
        std::string why;
    };
    std::vector<Gap> gaps;
    std::map<std::string, size_t> causes;
    std::vector<double> durationRatios;  // the route's duration over its roads' time by the rules
    PricedOutcome outcome;
    for (size_t pair = 0; pair < count; ++pair)
    {
        const Library::LONGPOSITION& from = ends[2 * pair];
        const Library::LONGPOSITION& to = ends[2 * pair + 1];
        // Two nodes at one map position: asked for a route from a place to itself, the engine has nothing to tell
        // them apart by.
        if (from == to)
            continue;
        const std::optional<OsmPricedRoutes::Drive> best = priced.Best(from, to, pricing);
        // The reference agrees with itself: its best drive's points are priced as the drive cost.
        if (best)
        {
            EXPECT_NEAR(priced.Price(best->points, pricing).cost, best->cost, 1e-9 * best->cost)
                << "pair " << pair << " " << Degrees(from) << " " << Degrees(to);
        }
        const PairRoute route = routeOf(from, to);
        if (!route.routed || !best || best->metres <= 0.0)
        {
            EXPECT_FALSE(best && !route.routed) << "pair " << pair << " " << Degrees(from) << " " << Degrees(to)
                                                << ": \"" << route.words << "\" where the reference drives "
                                                << best->metres << " m";
            outcome.unrouted += best && !route.routed ? 1 : 0;
            continue;
        }
        const std::vector<Library::LONGPOSITION>& points = route.points;
        const std::vector<OsmCarRules::Breach> breaches = rules.Breaches(points);
        for (const OsmCarRules::Breach& breach : breaches)
            std::cout << "  pair " << pair << " " << Degrees(from) << " " << Degrees(to) << ": " << breach.what << "\n";
        outcome.breaking += breaches.empty() ? 0 : 1;
        const OsmPricedRoutes::Drive own = priced.Price(points, pricing);
        durationRatios.push_back(route.seconds / own.seconds);
        const double gap =
            type == Routing::Shortest ? route.metres / best->metres - 1.0 : own.seconds / best->seconds - 1.0;
        std::string why;
        if (std::abs(gap) > 0.01)
        {
            // The search climbs to coarser graph levels, which keep minor roads out, at junctions farther from the
            // target than its first level threshold, which the target's surroundings set (1.5 times the class-3
            // to-end distance): in a town well under the 10 km floor of sparse surroundings.
            double farthest = 0.0;
            for (const Library::LONGPOSITION& point : best->points)
                farthest = std::max(farthest, Library::Geometry::HaversineDistance(point, to));
            // The gap is the rules' timing of both drives, so how the route model times the route's own roads (its
            // end pieces by class) never makes it: that ratio is printed beside, not taken for the cause.
            why = own.cost > best->cost * 1.0001   ? "the search missed the cheaper drive"
                  : own.cost < best->cost * 0.9999 ? "the route is cheaper than the reference allows"
                                                   : "a tie of costs";
            ++causes[why];
            std::ostringstream detail;
            detail << why << ": route " << route.metres << " m, " << route.seconds << " s, cost " << own.cost
                   << " (" << own.junctions << " junctions, " << own.turns << " turns, " << own.turnsBack
                   << " back, " << own.shortCuts << " short cuts); reference " << best->metres << " m, " << best->seconds
                   << " s, cost " << best->cost << " (" << best->junctions << ", " << best->turns << ", "
                   << best->turnsBack << ", " << best->shortCuts << ")";
            if (type != Routing::Shortest)
                detail << "; the route's own duration is " << route.seconds / own.seconds
                       << " times its roads' time by the rules";
            // Where the route leaves the best drive: the last point of the drive it follows from the drive's start.
            auto on = std::find(points.begin(), points.end(), best->points.front());
            size_t shared = 0;
            for (; on != points.end() && shared < best->points.size(); ++on)
            {
                if (*on == best->points[shared])
                    ++shared;
                else if (shared == 0 || *on != best->points[shared - 1])
                    break;
            }
            detail << "; the drive passes up to " << static_cast<int>(farthest) << " m from the target";
            if (shared > 0 && shared < best->points.size())
                detail << "; leaves it at " << Degrees(best->points[shared - 1]) << " after " << shared << " of its "
                       << best->points.size() << " nodes";
            why = detail.str();
        }
        gaps.push_back({gap, pair, why});
    }
    EXPECT_FALSE(gaps.empty());
    if (gaps.empty())
        return outcome;
    std::sort(gaps.begin(), gaps.end(), [](const Gap& a, const Gap& b) { return a.gap < b.gap; });
    const auto percent = [&](size_t at) { return gaps[std::min(at, gaps.size() - 1)].gap * 100; };
    outcome.routed = gaps.size();
    outcome.within =
        size_t(std::count_if(gaps.begin(), gaps.end(), [](const Gap& g) { return std::abs(g.gap) <= 0.01; }));
    std::cout << (type == Routing::Shortest ? "shortest length" : "fastest duration")
              << " against the best drive priced by the search's rules: " << outcome.within << " of " << gaps.size()
              << " within 1%; lowest "
              << percent(0) << "%, median " << percent(gaps.size() / 2) << "%, 90% " << percent(gaps.size() * 9 / 10)
              << "%, worst " << percent(gaps.size() - 1) << "%; " << outcome.breaking << " routes breaking a rule\n";
    std::sort(durationRatios.begin(), durationRatios.end());
    std::cout << "  the routes' durations over their roads' times by the rules: lowest " << durationRatios.front()
              << ", median " << durationRatios[durationRatios.size() / 2] << ", highest " << durationRatios.back()
              << "\n";
    for (const auto& [why, n] : causes)
        std::cout << "  " << n << " off by more than 1%: " << why << "\n";
    // Every pair more than 1% off, and the five worst whatever they are.
    for (size_t i = gaps.size(); i-- > 0;)
        if (i + 5 >= gaps.size() || std::abs(gaps[i].gap) > 0.01)
            std::cout << "  pair " << gaps[i].pair << " " << Degrees(ends[2 * gaps[i].pair]) << " "
                      << Degrees(ends[2 * gaps[i].pair + 1]) << " (" << gaps[i].gap * 100 << "%): " << gaps[i].why
                      << "\n";
    EXPECT_GE(outcome.within * 100, gaps.size() * withinOnePercentOf100);
    // The reference finds the cheapest drive by its rules; a route cheaper still takes what they forbid or prices
    // differently, as 2 of the 500 fastest car routes on Monaco do.
    EXPECT_LE(causes["the route is cheaper than the reference allows"] * 100, gaps.size());
    return outcome;
}
}  // namespace RoutingTest
