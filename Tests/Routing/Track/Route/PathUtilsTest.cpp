/*
 * Checks when an alternative route is worth offering, how a path is measured and which toll
 * stretch gets avoided, on routes made by hand without a map. Ends and Detour give a list of x
 * coordinates, PartEndingAt turns it into a part with one element per coordinate, and RouteOf sets
 * the duration and wraps the part in an offline route. A candidate leaves the primary where its
 * elements end at other coordinates, so a shift of one unit is enough.
 */
#include "Routing/Source/Routing/Track/Route/PathUtils.h"

#include "Routing/Support/CarSettings.h"

#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/Map/AttributeMask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
using RouteCompute::CRoute;
namespace PathUtils = RouteCompute::PathUtils;
namespace Track = RouteCompute::Track;

Routing::CRoutingSettings Fastest()
{
    Routing::CRoutingSettings settings = RoutingTest::CarSettings();
    settings.m_eRouteComputeType = Routing::Fastest;
    return settings;
}

// A valid part whose element i ends at ends[i] (x, 0); every element 10 m of graph length, on road i + 1.
std::shared_ptr<Routing::CTrackWPPartInterface> PartEndingAt(const std::vector<int32_t>& ends, bool toll = false)
{
    auto part = std::make_shared<Routing::CTrackWPPartInterface>(Fastest(), nullptr, nullptr, false, false);
    for (size_t i = 0; i < ends.size(); ++i)
    {
        CGraphElement graph;
        // Each element gets its own road number, starting at 1, so that an avoid on one road can
        // be told from its neighbours.
        graph.m_nRoadOffset = static_cast<uint32_t>(i + 1);
        graph.m_nFromPointOffset = 1;
        graph.SetToPointOffset(2);
        graph.SetIso(Library::CIso("deu"));
        graph.m_dLength = 10.0;
        graph.m_attributes.SetMask(&MapReader::CAttributeMask::defNewRoadAttributeMask);
        graph.m_attributes.SetAttribute2(0, 0);
        // Tolls run two on, one off: with five elements i = 0, 1, 3 and 4 carry one, and i = 2
        // splits them into two runs.
        graph.m_attributes.SetAttributeValue(MapReader::Toll, toll && i % 3 != 2);
        graph.SetToPosition({ends[i], 0, 0});
        auto element = std::make_unique<Track::CWPPartElementCommon>(graph);
        element->SetGeometry({{ends[i] - 1, 0}, {ends[i], 0}});
        part->AppendElement(std::move(element));
    }
    part->Validate();
    return part;
}

std::shared_ptr<Routing::IRoute> RouteOf(std::shared_ptr<Routing::CTrackWPPartInterface> part, double seconds)
{
    // The duration is written to the caller's own part, which then goes into the route, so build a
    // new part for each route.
    part->SetDuration(seconds);
    auto route = std::make_shared<CRoute>(Routing::Offline, Fastest());
    route->AddPartToList(part);
    return route;
}

std::vector<int32_t> Ends(int from, int to)
{
    std::vector<int32_t> ends;
    for (int i = from; i < to; ++i)
        ends.push_back(i * 100);
    return ends;
}

// The primary's ends with elements from to to moved off them.
std::vector<int32_t> Detour(int from, int to)
{
    // The list has 40 entries, so from and to must stay within 0 to 40. Detour(10, 28) turns
    // 1000..2700 into 1001..2701 and leaves the other 22 ends alone.
    std::vector<int32_t> ends = Ends(0, 40);
    for (int i = from; i < to; ++i)
        ends[static_cast<size_t>(i)] += 1;
    return ends;
}

TEST(PathUtilsTest, AnAlternativeMayCostMoreTheCheaperThePrimary)
{
    const struct
    {
        // The allowed ratio shrinks as the primary gets longer: 750 / 500 = 1.5, 1333 / 1000 =
        // 1.333, 40500 / 36000 = 1.125, 44000 / 40000 = 1.1. The limit itself still passes; one
        // second more does not.
        double primary, allowed;
    } cases[] = {{500, 750}, {1000, 1333}, {36000, 40500}, {40000, 44000}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.primary);
        const auto primary = RouteOf(PartEndingAt(Ends(0, 40)), c.primary);
        // This detour is long enough on its own, so the duration alone decides both expectations.
        EXPECT_TRUE(PathUtils::IsInterestingAlternative({primary}, RouteOf(PartEndingAt(Detour(10, 28)), c.allowed)));
        EXPECT_FALSE(
            PathUtils::IsInterestingAlternative({primary}, RouteOf(PartEndingAt(Detour(10, 28)), c.allowed + 1)));
    }
}

// Candidate elements 10..15 end where no primary element does: L = [0..10, 17..40], one gap above 5 of 7 elements
// (70 m of 400 m, 17.5 %); with elements 10..27 off it is 19 elements, 47.5 %.
TEST(PathUtilsTest, AnAlternativeMustLeaveEveryKnownRouteForLongEnough)
{
    const auto primary = RouteOf(PartEndingAt(Ends(0, 40)), 1000);
    EXPECT_FALSE(PathUtils::IsInterestingAlternative({primary}, RouteOf(PartEndingAt(Detour(10, 16)), 1000)));
    EXPECT_FALSE(PathUtils::IsInterestingAlternative({primary}, RouteOf(PartEndingAt(Ends(0, 40)), 1000)));
    const auto candidate = RouteOf(PartEndingAt(Detour(10, 28)), 1000);
    EXPECT_TRUE(PathUtils::IsInterestingAlternative({primary}, candidate));
    // The detour that passed against the primary fails once a route with the same ends is among
    // the known ones: one match is enough to refuse it.
    EXPECT_FALSE(
        PathUtils::IsInterestingAlternative({primary, candidate}, RouteOf(PartEndingAt(Detour(10, 28)), 1000)));
}

TEST(PathUtilsTest, PathLengthIsZeroBelowTwoPoints)
{
    EXPECT_EQ(PathUtils::GetPathLength({}), 0.0);
    EXPECT_EQ(PathUtils::GetPathLength({{5, 5}}), 0.0);
    const std::vector<Library::LONGPOSITION> points{{0, 0}, {100, 0}, {100, 100}};
    // The length is the sum over neighbouring points, here two sides of a right angle, not the
    // direct distance from first to last.
    EXPECT_DOUBLE_EQ(PathUtils::GetPathLength(points), Library::Geometry::HaversineDistance(points[0], points[1]) +
                                                           Library::Geometry::HaversineDistance(points[1], points[2]));
}

// Tolls on elements 0, 1, 3, 4: two runs of two; n = 3 takes the last of them.
TEST(PathUtilsTest, TheNthAvoidTakesTheRunAtThatRankOrTheLast)
{
    const auto source = RouteOf(PartEndingAt(Ends(0, 5), /*toll=*/true), 100);
    auto target = PartEndingAt({});
    ASSERT_TRUE(PathUtils::CreateNthAvoidOnRoute(source, *target, 3, 0));
    float penalty = 0.0f;
    bool soft = false;
    CRoadAvoid matched;
    std::vector<bool> avoided;
    for (size_t i = 0; i < 5; ++i)
        avoided.push_back(
            target->GetAvoids().IsAvoided(source->At(0)->GetPart(i)->GetElementInfo(), penalty, soft, matched));
    EXPECT_EQ(avoided.size(), 5u);
    // Two hits make up one whole run; element 2 has no toll and must stay free.
    EXPECT_EQ(std::count(avoided.begin(), avoided.end(), true), 2);
    EXPECT_FALSE(avoided[2]);
}
}  // namespace
