/*
 * Tests a route assembled from ready-made parts: ids and copying, sums over the parts, restriction
 * runs, transit countries, joined geometry and the taking over of newer durations. No map is read;
 * helpers turn short lists of pieces into elements with chosen attributes, those into a validated
 * part, and the parts into a route. The route shares its parts with whoever holds them, so a test
 * can change or invalidate one later and see the route answer differently.
 */
#include "Routing/Source/Routing/Track/Route/CRoute.h"

#include "Routing/Support/CarSettings.h"

#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include "MapReader/Source/MapReader/Map/AttributeMask.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using RouteCompute::CRoute;
using Routing::CWPPartRestriction;

// The defaults describe a plain road in "deu", so an empty pair of braces in a test's list is one
// such element.
struct Piece
{
    int kinds = 0;  // restriction kinds: highways, tolls, ferries
    bool ramp = false;
    const char* iso = "deu";
};

// A valid part of elements 100 units long each, one after the other eastwards from x.
std::shared_ptr<Routing::CTrackWPPartInterface> PartOf(const std::vector<Piece>& pieces, int32_t x = 0)
{
    auto part =
        std::make_shared<Routing::CTrackWPPartInterface>(RoutingTest::CarSettings(), nullptr, nullptr, false, false);
    for (const Piece& piece : pieces)
    {
        CGraphElement graph;
        graph.m_attributes.SetMask(&MapReader::CAttributeMask::defNewRoadAttributeMask);
        graph.m_attributes.SetAttribute2(0, 0);
        // Each kind is a bit, so one piece may carry several. The bit is turned into the road
        // attribute behind the kind: highways becomes controlled access, and being a ramp is a
        // separate attribute on top.
        graph.m_attributes.SetAttributeValue(MapReader::ControlledAccess,
                                             (piece.kinds & CWPPartRestriction::highways) != 0);
        graph.m_attributes.SetAttributeValue(MapReader::Toll, (piece.kinds & CWPPartRestriction::tolls) != 0);
        graph.m_attributes.SetAttributeValue(MapReader::Ferry, (piece.kinds & CWPPartRestriction::ferries) != 0);
        graph.m_attributes.SetAttributeValue(MapReader::Ramp, piece.ramp);
        graph.SetIso(Library::CIso(piece.iso));
        graph.SetFromPosition({x, 0, 0});
        graph.SetToPosition({x + 100, 0, 0});
        auto element = std::make_unique<RouteCompute::Track::CWPPartElementCommon>(graph);
        element->SetGeometry({{x, 0}, {x + 100, 0}});
        element->SetDuration(10.0);
        part->AppendElement(std::move(element));
        // Neighbours share an end point, 0 to 100 and then 100 to 200, which is what lets the
        // route join them.
        x += 100;
    }
    // Set by hand at 100 and 10 for each piece, so two pieces make a part of length 200 and
    // duration 20.
    part->SetLength(100.0 * static_cast<double>(pieces.size()));
    part->SetDuration(10.0 * static_cast<double>(pieces.size()));
    part->Validate();
    return part;
}

std::shared_ptr<CRoute> RouteOf(const std::vector<std::shared_ptr<Routing::CTrackWPPartInterface>>& parts)
{
    auto route = std::make_shared<CRoute>(Routing::Offline, RoutingTest::CarSettings());
    for (const auto& part : parts)
        route->AddPartToList(part);
    return route;
}

TEST(CRouteTest, IdsAreTakenInTurnAndAssignmentTakesTheSourcesId)
{
    CRoute first(Routing::Offline, RoutingTest::CarSettings());
    CRoute second(Routing::Google, RoutingTest::CarSettings());
    EXPECT_EQ(second.GetId(), first.GetId() + 1);

    second.AddPartToList(PartOf({{}, {}}));
    second.Computed(true);
    // The cast selects the constructor that takes an IRoute. It makes a new route, with the next
    // id and the service Offline although the source has Google, but it holds the same part
    // objects and does not clone them.
    CRoute copy(static_cast<Routing::IRoute&>(second));
    EXPECT_EQ(copy.GetId(), second.GetId() + 1);
    EXPECT_EQ(copy.GetService(), Routing::Offline);
    EXPECT_EQ(copy.At(0), second.At(0));

    // Assignment takes the parts, the computed flag and the id, and leaves the requests and the service.
    first = second;
    EXPECT_EQ(first.GetId(), second.GetId());
    EXPECT_EQ(first.At(0), second.At(0));
    EXPECT_TRUE(first.IsComputed());
    EXPECT_EQ(first.GetService(), Routing::Offline);
}

TEST(CRouteTest, LengthDurationAndValidityAddUpOverTheParts)
{
    // The second part starts at 200, where the first ends. The sums are 200+100 for the length and
    // 20+10 for the duration.
    const auto route = RouteOf({PartOf({{}, {}}), PartOf({{}}, 200)});
    EXPECT_EQ(route->Length(), 300.0);
    EXPECT_EQ(route->Duration(), 30.0);
    EXPECT_TRUE(route->Valid());
    // Two different questions: Computed() is already true for these valid parts, while
    // IsComputed() reads a flag that is set by Computed(true), as in the test above.
    EXPECT_TRUE(route->Computed());
    EXPECT_FALSE(route->IsComputed());
    // This is where the last element begins, not the end of the route at 300.
    EXPECT_EQ(route->GetLastJunction(), Library::LONGPOSITION(200, 0));
    Library::LONGRECT boundary;
    EXPECT_TRUE(route->Boundary(boundary));
    EXPECT_EQ(boundary, Library::LONGRECT(0, 0, 300, 0));

    // One invalid part is enough to make the whole route invalid; a route without parts is not
    // valid either.
    route->At(1)->Invalidate();
    EXPECT_FALSE(route->Valid());
    EXPECT_FALSE(CRoute(Routing::Offline, RoutingTest::CarSettings()).Valid());
    EXPECT_EQ(CRoute(Routing::Offline, RoutingTest::CarSettings()).FindClosestPart({0, 0}), Routing::IRoute::kAllParts);
}

TEST(CRouteTest, DistanceDiffIsTheTruncatedDetour)
{
    const CRoute route(Routing::Offline, RoutingTest::CarSettings());
    EXPECT_EQ(route.DistanceDiff({0, 0}, {1000, 0}, {500, 0}), 0);
    const Library::LONGPOSITION off(500, 100);
    // The exact figure is left open; the detour only has to be positive and the same in both
    // directions.
    const int detour = route.DistanceDiff({0, 0}, {1000, 0}, off);
    EXPECT_GT(detour, 0);
    EXPECT_EQ(route.DistanceDiff({1000, 0}, {0, 0}, off), detour);
}

TEST(CRouteTest, RestrictionRunsFollowMotorwayRampsAndCountries)
{
    using R = CWPPartRestriction;
    // A motorway ramp still belongs to the run before it, but the motorway after it opens a new
    // one, hence 2 and 1. Toll runs take no notice of ramps and stay whole at 3. An element
    // without the kind ends a run, so the two ferries are counted apart, and a change of country
    // ends it even where the toll goes on.
    const struct
    {
        const char* name;
        std::vector<Piece> pieces;
        std::vector<std::pair<int, size_t>> runs;  // kind without "unpaved", element count
    } cases[] = {
        {"motorway, ramp, motorway",
         {{R::highways}, {R::highways, true}, {R::highways}},
         {{R::highways, 2}, {R::highways, 1}}},
        {"toll, toll ramp, toll", {{R::tolls}, {R::tolls, true}, {R::tolls}}, {{R::tolls, 3}}},
        {"ferry, plain road, ferry", {{R::ferries}, {}, {R::ferries}}, {{R::ferries, 1}, {R::ferries, 1}}},
        {"a border cuts a run", {{R::tolls}, {R::tolls, false, "aut"}}, {{R::tolls, 1}, {R::tolls, 1}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto route = RouteOf({PartOf(c.pieces)});
        std::vector<std::pair<int, size_t>> runs;
        for (const auto& run : route->Restrictions(Library::CIso()))
            runs.emplace_back(run.m_eType, run.m_nElementCount);
        EXPECT_EQ(runs, c.runs);
    }

    const auto austrian = RouteOf({PartOf({{R::tolls}, {R::tolls, false, "aut"}})})->Restrictions(Library::CIso("aut"));
    ASSERT_EQ(austrian.size(), 1u);
    // The index counts from the start of the part, not within the filtered result: the Austrian
    // element is the second one.
    EXPECT_EQ(austrian[0].m_nElementIndex, 1u);
}

TEST(CRouteTest, TheCountryAvoidListReplacesTheElementScan)
{
    const auto route = RouteOf({PartOf({{CWPPartRestriction::tolls}})});
    route->GetRawAvoids() = {{Library::CIso("aut"), Routing::CAvoids::tolls},
                             {Library::CIso("che"), Routing::CAvoids::ferries}};
    const auto swiss = route->Restrictions(Library::CIso("che"));
    ASSERT_EQ(swiss.size(), 1u);
    EXPECT_EQ(swiss[0].m_eType, CWPPartRestriction::ferries);
    // An entry from the list names a kind for a country but has no elements behind it, so it does
    // not count as valid.
    EXPECT_FALSE(swiss[0].IsValid());
    // The only element is a toll road in "deu", yet nothing is returned: once the list is filled,
    // the elements are not scanned.
    EXPECT_TRUE(route->Restrictions(Library::CIso("deu")).empty());
}

TEST(CRouteTest, TransitCountriesAreListedOnceInOrder)
{
    const auto route = RouteOf({PartOf({{0, false, "deu"}, {0, false, "aut"}, {0, false, "deu"}})});
    // The route comes back to "deu" at the end, which adds no second entry.
    EXPECT_EQ(route->GetTransitCountries(), (std::vector<Library::CIso>{Library::CIso("deu"), Library::CIso("aut")}));
}

TEST(CRouteTest, GeometryJoinsElementsInTravelOrder)
{
    auto part = PartOf({{}, {}});
    // The second element stored against the direction of travel.
    part->GetPart(1)->SetGeometry({{200, 0}, {150, 5}, {100, 0}});
    const auto route = RouteOf({part});
    const auto partitions = route->GetPartitionedGeometry();
    ASSERT_EQ(partitions.size(), 1u);
    // The second element is turned round to run from 100 to 200, and the point at 100 that both
    // share appears once, so five stored points become four.
    EXPECT_EQ(partitions[0].points, (std::vector<Library::LONGPOSITION>{{0, 0}, {100, 0}, {150, 5}, {200, 0}}));

    // With a single element the partition is still there but has no points, though the element
    // itself has two.
    const auto single = RouteOf({PartOf({{}})});
    EXPECT_TRUE(single->GetPartitionedGeometry()[0].points.empty());
}

TEST(CRouteTest, NewerDurationsAreTakenFromTheEndWhileTheElementsMatch)
{
    const auto older = RouteOf({PartOf({{}, {}, {}})});
    // Covers 100 to 300 of the older route's 0 to 300. Matched from the end, its elements 1 and 0
    // meet the older 2 and 1, and the older element 0 has no partner and keeps its 10.
    const auto newer = RouteOf({PartOf({{}, {}}, 100)});
    for (size_t i = 0; i < 2; ++i)
        newer->At(0)->GetPart(i)->SetDuration(7.0);
    // The part's total is stored apart from its elements and would stay at 20 if it were not set
    // here as well.
    newer->At(0)->SetDuration(14.0);
    older->UpdateDurations(newer);
    EXPECT_EQ(older->At(0)->GetPart(2)->GetDuration(), 7.0);
    EXPECT_EQ(older->At(0)->GetPart(1)->GetDuration(), 7.0);
    EXPECT_EQ(older->At(0)->GetPart(0)->GetDuration(), 10.0);
    // The older part takes over the newer part's total of 14; it is not added up anew from 10+7+7.
    EXPECT_EQ(older->At(0)->GetDuration(), 14.0);
}

TEST(CRouteTest, DebugRecordsAndAvoidsNeedParts)
{
    auto settings = RoutingTest::CarSettings();
    // Has to be set before the route is made, since the route is given the settings in its
    // constructor.
    settings.SetGenerateExtInfoFlag(true);
    CRoute route(Routing::Offline, settings);
    // Asked before a part is added, so this is the answer of a route with nothing to avoid.
    EXPECT_EQ(route.AvoidNthLongestRoads(nullptr, 1), 2);
    route.AddPartToList(PartOf({{}}));
    route.At(0)->CreateForwardDebugInfo();
    EXPECT_TRUE(route.HasExtendedInfo());
    // Having debug records does not mean that a query returns some: for this rectangle and control
    // value the result is empty.
    EXPECT_TRUE(
        route.GetExtendedRouteInfo(Library::LONGRECT(0, 10, 10, 0), 0, Routing::IRoute::ERouteExtendedInfoControl(1))
            .empty());
}
}  // namespace
