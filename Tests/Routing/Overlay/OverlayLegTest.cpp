// A car leg over the routing overlay of a picture map: the plan's roads and the search kept to them give the route the
// search over the whole graph gives, also where a price depends on the way taken (a ban over a via road, which the
// overlay holds as a node of its own for the via road); a map without overlay cells leaves the leg to that search and
// says why.
#include "Routing/Source/Routing/Overlay/OverlayLeg.h"
#include "Routing/Source/Routing/Car/CRoutingCar.h"
#include "Routing/Source/Routing/Overlay/OverlayMetric.h"
#include "Routing/Source/Routing/Overlay/RouteOverlays.h"

#include "Routing/Support/ClassedPicture.h"
#include "Routing/Support/GridRouting.h"
#include "Routing/Support/LegSearch.h"
#include "Routing/Support/OverlayLegRun.h"

#include "MapBuilder/Output/MapBuild.h"
#include "MapWriter/Overlay/OverlayFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{
struct OverlayOutcome
{
    std::string fallback;  // empty when answered over the overlay
    std::string path;
    Routing::CComputeStatus::EResult result = Routing::CComputeStatus::csESuccess;
};

// The legs of a fixture's maps over the overlay and over the whole graph, its paths told as it tells them.
template <class Fixture> class OverlayLegs : public Fixture
{
protected:
    // The leg as the car's executor tries it over the overlay.
    OverlayOutcome OverOverlay(const Routing::CComputeRequest& from, const Routing::CComputeRequest& to)
    {
        return OverOverlay(from, to, m_overlays);
    }

    OverlayOutcome OverOverlay(const Routing::CComputeRequest& from, const Routing::CComputeRequest& to,
                               RouteCompute::Overlay::RouteOverlays& overlays)
    {
        std::list<CGraphElement> path;
        const RoutingTest::OverlayLegRun run = RoutingTest::RunOverOverlay(
            *this->m_provider, overlays, this->m_settings, from, to,
            RoutingTest::MakeCarSearch(*this->m_provider, this->m_avoids, static_cast<int>(from.GetStartTime()),
                                       RoutingTest::NoTrafficAvoids()),
            path);
        if (!run.metric)
            return {"no overlay", {}};
        return {run.leg.fallbackReason, run.leg.routed ? this->Describe(path) : std::string(), run.result};
    }

    // The leg between the roads is answered over the overlay with the path, which the search over the whole graph
    // drives too.
    void ExpectRoutedOverOverlay(const std::string& from, const std::string& to, const std::string& path)
    {
        SCOPED_TRACE(from + " to " + to);
        ExpectRoutedOverOverlay(this->RequestOn(from), this->RequestOn(to), path);
    }
    void ExpectRoutedOverOverlay(const Routing::CComputeRequest& from, const Routing::CComputeRequest& to,
                                 const std::string& path)
    {
        const OverlayOutcome overlay = OverOverlay(from, to);
        EXPECT_EQ(overlay.fallback, "");
        EXPECT_EQ(overlay.path, path);
        EXPECT_EQ(Searched(from, to), path);
    }

    // The leg searched over the whole graph, the reference.
    RoutingTest::LegOutcome SearchedWhole(const Routing::CComputeRequest& from, const Routing::CComputeRequest& to)
    {
        return this->template Search<RouteCompute::Car::CRoutingCar>(from, to, false, RouteCompute::RecomputeRoute(),
                                                                     static_cast<int>(from.GetStartTime()),
                                                                     RoutingTest::NoTrafficAvoids());
    }
    std::string Searched(const Routing::CComputeRequest& from, const Routing::CComputeRequest& to)
    {
        const RoutingTest::LegOutcome outcome = SearchedWhole(from, to);
        EXPECT_TRUE(outcome.computed) << outcome.result;
        return outcome.path;
    }

    RouteCompute::Overlay::RouteOverlays m_overlays;
};

class OverlayLegTest : public OverlayLegs<RoutingTest::LegSearch>
{
protected:
    // A---B---C with the turn from AB onto BD banned, for a fastest car.
    //     |   |
    //     D---E
    void LoadBannedSquare()
    {
        MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
A---B---C
    |   |
    D---E
)");
        picture.bans = {{"A", "B", "D"}};
        Load(picture);
        UseVehicle(Routing::CarBasic, Routing::Fastest);
    }

    // A---B---C---F with the drive from AB over BC onto CE banned and BD slow, for a fastest car.
    //     |   |
    //     D---E
    void LoadViaRoadBan()
    {
        MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
A---B---C---F
    |   |
    D---E
)");
        picture.bans = {{"A", "B", "C", "E"}};
        picture.speedCategories = {{"AB", 0}, {"BC", 0}, {"CF", 0}, {"CE", 0}, {"BD", 7}, {"DE", 0}};
        Load(picture);
        UseVehicle(Routing::CarBasic, Routing::Fastest);
    }

    // The car's metric of a leg's maps.
    std::shared_ptr<const RouteCompute::Overlay::OverlayMetric> CarMetric()
    {
        std::list<CGraphElement> path;
        return RoutingTest::RunOverOverlay(
                   *m_provider, m_overlays, m_settings, RequestOn("AB"), RequestOn("DE"),
                   RoutingTest::MakeCarSearch(*m_provider, m_avoids, 0, RoutingTest::NoTrafficAvoids()), path)
            .metric;
    }
    // The node of the road's letters, driven from the first to the second.
    uint32_t NodeInto(const RouteCompute::Overlay::OverlayTopology& topology, const std::string& road) const
    {
        const std::optional<uint32_t> node = topology.NodeOf(ElementInto(road, road[1]));
        EXPECT_TRUE(node.has_value()) << road;
        return node.value_or(RouteCompute::Overlay::OverlayTopology::kNone);
    }
    // The node a turn from node leads onto on the road's letters; none where no turn does.
    uint32_t NodeAfter(const RouteCompute::Overlay::OverlayMetric& metric, uint32_t node, const std::string& road) const
    {
        for (const RouteCompute::Overlay::Turn& turn : metric.TurnsFrom(node))
        {
            if (metric.Topology().Original(turn.to) == NodeInto(metric.Topology(), road))
                return turn.to;
        }
        return RouteCompute::Overlay::OverlayTopology::kNone;
    }
    // Of the roads, those the node's turns lead onto.
    std::set<std::string> RoadsAfter(const RouteCompute::Overlay::OverlayMetric& metric, uint32_t node,
                                     const std::vector<std::string>& roads) const
    {
        std::set<std::string> after;
        for (const RouteCompute::Overlay::Turn& turn : metric.TurnsFrom(node))
        {
            for (const std::string& road : roads)
            {
                if (metric.Topology().Original(turn.to) == NodeInto(metric.Topology(), road))
                    after.insert(road);
            }
        }
        return after;
    }
};

class OverlayBorderTest : public OverlayLegs<RoutingTest::GridRouting>
{
};

// The turn from AB onto BD is banned: the leg goes round by C and E, over the overlay as over the whole graph.
//
//   A---B---C
//       |   |
//       D---E
TEST_F(OverlayLegTest, ARouteOverTheOverlayDrivesTheRoadsOfTheSearch)
{
    LoadBannedSquare();
    const Routing::CComputeRequest start = RequestOn("AB");
    const Routing::CComputeRequest target = RequestOn("DE");
    const OverlayOutcome overlay = OverOverlay(start, target);
    EXPECT_EQ(overlay.fallback, "");
    EXPECT_EQ(overlay.path, "BC CE DE");
    EXPECT_EQ(Searched(start, target), "BC CE DE");
}

// Customized in the background (as the routing module does for a large map's, here for any): the legs asked for
// meanwhile are searched over the whole graph, and once the metric is made they go over the overlay.
TEST_F(OverlayLegTest, ALegAskedForWhileTheMetricIsCustomizedIsSearchedOverTheWholeGraph)
{
    LoadBannedSquare();
    const Routing::CComputeRequest start = RequestOn("AB");
    const Routing::CComputeRequest target = RequestOn("DE");
    RouteCompute::Overlay::RouteOverlays overlays(
        RouteCompute::Overlay::RouteOverlays::ECustomization::LargeInTheBackground, 0);
    EXPECT_EQ(OverOverlay(start, target, overlays).fallback, "no overlay");
    OverlayOutcome overlay = OverOverlay(start, target, overlays);
    for (int wait = 0; wait < 500 && !overlay.fallback.empty(); ++wait)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        overlay = OverOverlay(start, target, overlays);
    }
    EXPECT_EQ(overlay.fallback, "");
    EXPECT_EQ(overlay.path, "BC CE DE");
}

// From AB over BC the turn onto CE is banned, and BD is slow: the overlay holds the ban (BC has a node of its own for
// a drive from AB, without the turn onto CE), so its plan from the start on AB drives round by BD, as the search over
// the whole graph does; to a target on CE it arrives from E, not over the banned turn.
//
//   A---B---C---F
//       |   |
//       D---E
TEST_F(OverlayLegTest, ABanOverAViaRoadIsDrivenRoundAsTheSearchDrives)
{
    LoadViaRoadBan();
    ExpectRoutedOverOverlay("AB", "DE", "BD DE");
    ExpectRoutedOverOverlay("AB", "CE", "BD DE CE");
}

// A start at B keeps no ban of the road it is bound to: it drives on over BC onto CE, as the search does, where a
// start on AB goes round by D.
//
//   A---B---C---F
//       |   |
//       D---E
TEST_F(OverlayLegTest, AStartAtTheBansFirstJunctionKeepsNoBanOverAViaRoad)
{
    LoadViaRoadBan();
    ExpectRoutedOverOverlay(RequestAt('B', "AB"), RequestOn("DE"), "BC CE DE");
}

// From AB over BC the turn onto CE is banned: the turn from AB leads onto a node of BC's own for that way in, whose
// turns are BC's but the one onto CE; from DB the turn leads onto BC's node, which keeps the turn onto CE.
//
//   A---B---C---F
//       |   |
//       D---E
TEST_F(OverlayLegTest, ABanOverAViaRoadGivesTheViaRoadANodeOfItsOwnForTheBansWayIn)
{
    LoadViaRoadBan();
    const auto metric = CarMetric();
    ASSERT_NE(metric, nullptr);
    const RouteCompute::Overlay::OverlayTopology& topology = metric->Topology();
    const uint32_t bc = NodeInto(topology, "BC");
    const uint32_t fromA = NodeAfter(*metric, NodeInto(topology, "AB"), "BC");
    ASSERT_NE(fromA, RouteCompute::Overlay::OverlayTopology::kNone);
    EXPECT_NE(fromA, bc);
    EXPECT_EQ(topology.Original(fromA), bc);
    EXPECT_EQ(topology.ElementOf(fromA).m_nRoadOffset, topology.ElementOf(bc).m_nRoadOffset);
    EXPECT_EQ(topology.NodeCount(), topology.Maps()[0].graph->entries.size() + 1);
    EXPECT_EQ(RoadsAfter(*metric, fromA, {"CE", "CF"}), (std::set<std::string>{"CF"}));
    EXPECT_EQ(NodeAfter(*metric, NodeInto(topology, "DB"), "BC"), bc);
    EXPECT_EQ(RoadsAfter(*metric, bc, {"CE", "CF"}), (std::set<std::string>{"CE", "CF"}));
}

// From AB over BC and CD the turn onto DE is banned: BC has a node of its own for the drive from AB, and CD one for
// the drive on from that node, without the turn onto DE; a drive onto BC or CD from any other road keeps it. The leg
// from AB to DE goes round by F, G and H, as the search over the whole graph does.
//
//   A---B---C---D---E
//       |   |   |
//       F---G---H
TEST_F(OverlayLegTest, ABanOverTwoViaRoadsGivesEachANodeOfItsOwnOnTheBansWay)
{
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
A---B---C---D---E
    |   |   |
    F---G---H
)");
    picture.bans = {{"A", "B", "C", "D", "E"}};
    Load(picture);
    UseVehicle(Routing::CarBasic, Routing::Fastest);
    const auto metric = CarMetric();
    ASSERT_NE(metric, nullptr);
    const RouteCompute::Overlay::OverlayTopology& topology = metric->Topology();
    const uint32_t cd = NodeInto(topology, "CD");
    const uint32_t bcFromA = NodeAfter(*metric, NodeInto(topology, "AB"), "BC");
    ASSERT_NE(bcFromA, NodeInto(topology, "BC"));
    const uint32_t cdFromA = NodeAfter(*metric, bcFromA, "CD");
    ASSERT_NE(cdFromA, RouteCompute::Overlay::OverlayTopology::kNone);
    EXPECT_NE(cdFromA, cd);
    EXPECT_EQ(topology.Original(cdFromA), cd);
    EXPECT_EQ(RoadsAfter(*metric, cdFromA, {"DE", "DH"}), (std::set<std::string>{"DH"}));
    EXPECT_EQ(NodeAfter(*metric, NodeInto(topology, "GC"), "CD"), cd);
    EXPECT_EQ(NodeAfter(*metric, NodeInto(topology, "BC"), "CD"), cd);
    EXPECT_EQ(NodeAfter(*metric, NodeInto(topology, "FB"), "BC"), NodeInto(topology, "BC"));
    EXPECT_EQ(RoadsAfter(*metric, cd, {"DE", "DH"}), (std::set<std::string>{"DE", "DH"}));
    EXPECT_EQ(topology.NodeCount(), topology.Maps()[0].graph->entries.size() + 2);
    ExpectRoutedOverOverlay("AB", "DE", "BF FG GH DH DE");
}

// AB, BC and CD are private, the start on AB: the car's costs waive the price of a block's roads near a start among
// them, and the overlay's metric of such a start waives it too, so its plan costs no more than the search's drive.
//
//   A---B---C---D---E
TEST_F(OverlayLegTest, AStartAmongTheRoadsOfABlockIsRoutedOverTheOverlay)
{
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture("A---B---C---D---E");
    for (const char* road : {"AB", "BC", "CD"})
        picture.access[road] = {{"access", "private"}};
    Load(picture);
    UseVehicle(Routing::CarBasic, Routing::Fastest);
    const OverlayOutcome overlay = OverOverlay(RequestOn("AB"), RequestOn("DE"));
    EXPECT_EQ(overlay.fallback, "");
    EXPECT_EQ(overlay.path, "BC CD DE");
    EXPECT_EQ(Searched(RequestOn("AB"), RequestOn("DE")), "BC CD DE");
}

// No way over the overlay joins the square to the road H-I: its end cut off is the one the search over the whole
// graph names, the destination's from the square, the start's from H-I, and no route is searched for over the whole.
//
//   A---B---C---D
//   |   |   |
//   E---F---G      H---I
TEST_F(OverlayLegTest, AnEndCutOffIsTheOneTheSearchOverTheWholeGraphNames)
{
    Load(RoutingTest::ClassedPicture(R"(
A---B---C---D
|   |   |
E---F---G      H---I
)"));
    UseVehicle(Routing::CarBasic, Routing::Fastest);
    const struct
    {
        const char* from;
        const char* to;
        Routing::CComputeStatus::EResult cutOff;
    } cases[] = {{"AB", "HI", Routing::CComputeStatus::csETargetCutOff},
                 {"HI", "FG", Routing::CComputeStatus::csEStartCutOff}};
    for (const auto& leg : cases)
    {
        SCOPED_TRACE(std::string(leg.from) + " to " + leg.to);
        const OverlayOutcome overlay = OverOverlay(RequestOn(leg.from), RequestOn(leg.to));
        EXPECT_EQ(overlay.fallback, "");
        EXPECT_EQ(overlay.result, leg.cutOff);
        m_status.Reset();
        const RoutingTest::LegOutcome searched = SearchedWhole(RequestOn(leg.from), RequestOn(leg.to));
        EXPECT_FALSE(searched.computed);
        EXPECT_EQ(searched.result, leg.cutOff);
    }
}

// CD is one way, and from BC over CD the turn onto DE is banned: the start's side is the few roads from A to D, though
// the overlay's turns, each priced after the road before it alone, lead on to the square. The road K-X is longer
// than the start's side, which the search names cut off, as the search over the whole graph does.
//
//   A---B---C-->D---E---F
//                   |   |
//                   G---H
//                   |   |
//                   I---J
//
//   K---L---M---N---O---P---Q---R---S---T---U---V---W---X
TEST_F(OverlayLegTest, AStartCutOffByABanOverAViaRoadIsTheEndNamed)
{
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
A---B---C---D---E---F
                |   |
                G---H
                |   |
                I---J

K---L---M---N---O---P---Q---R---S---T---U---V---W---X
)");
    picture.bans = {{"B", "C", "D", "E"}};
    picture.access["CD"] = {{"oneway", "yes"}};
    Load(picture);
    UseVehicle(Routing::CarBasic, Routing::Fastest);
    const OverlayOutcome overlay = OverOverlay(RequestOn("AB"), RequestOn("QR"));
    EXPECT_EQ(overlay.fallback, "");
    EXPECT_EQ(overlay.result, Routing::CComputeStatus::csEStartCutOff);
    m_status.Reset();
    const RoutingTest::LegOutcome searched = SearchedWhole(RequestOn("AB"), RequestOn("QR"));
    EXPECT_FALSE(searched.computed);
    EXPECT_EQ(searched.result, Routing::CComputeStatus::csEStartCutOff);
}

// Both ends at B, one on AB and one on BC: the leg arrives without leaving B, over the overlay as over the whole
// graph, not round the square.
//
//   A---B---C
//   |       |
//   D-------E
TEST_F(OverlayLegTest, EndsAtOneJunctionAreRoutedThere)
{
    Load(RoutingTest::ClassedPicture(R"(
A---B---C
|       |
D-------E
)"));
    UseVehicle(Routing::CarBasic, Routing::Fastest);
    const auto atB = [&](const std::string& road)
    {
        const Library::LONGPOSITION at(Junction('B'));
        return Routing::CComputeRequest(Road(road), at, at, 0, Routing::Exact, Routing::CarBasic,
                                        Library::Heading::Invalid, Root::CString(), 0.0, Library::LONGRECT::Invalid);
    };
    const OverlayOutcome overlay = OverOverlay(atB("AB"), atB("BC"));
    EXPECT_EQ(overlay.fallback, "");
    EXPECT_EQ(overlay.path, "");
    EXPECT_EQ(overlay.result, Routing::CComputeStatus::csESuccess);
    EXPECT_EQ(Searched(atB("AB"), atB("BC")), "");
}

// A map of an older build has no overlay file, and one whose cells leave out its junctions is refused: either way
// the leg is searched over the whole graph, and the route is the search's.
//
//   A---B---C
TEST_F(OverlayLegTest, AMapWithoutAnOverlayFileIsSearchedOverTheWholeGraph)
{
    Load(RoutingTest::ClassedPicture("A---B---C"),
         [](MapBuilder::MapBuild& build) { build.folder.files.files.erase(MapWriter::EMapFileKind::Overlay); });
    UseVehicle(Routing::CarBasic, Routing::Fastest);
    EXPECT_EQ(OverOverlay(RequestOn("AB"), RequestOn("BC")).fallback, "no overlay");
    EXPECT_EQ(Searched(RequestOn("AB"), RequestOn("BC")), "BC");
}

TEST_F(OverlayLegTest, AMapWhoseCellsAreAnothersIsSearchedOverTheWholeGraph)
{
    Load(RoutingTest::ClassedPicture("A---B---C"),
         [](MapBuilder::MapBuild& build)
         {
             build.folder.files.files[MapWriter::EMapFileKind::Overlay] =
                 MapBuilder::CompressedMapFile(MapWriter::EncodeOverlayFile({{16}, {0}, {1}, {}}));
         });
    UseVehicle(Routing::CarBasic, Routing::Fastest);
    EXPECT_EQ(OverOverlay(RequestOn("AB"), RequestOn("BC")).fallback, "no overlay");
    EXPECT_EQ(Searched(RequestOn("AB"), RequestOn("BC")), "BC");
}
// A destination at the border, on the road east of it: the drive from the west arrives there over the west map's
// road, which the overlay's targets hold as the east map's junction's own, and the plan is the search's route.
//
//   c6r4 --- c7r4 --- border.4 --- c8r4      (west map | east map)
TEST_F(OverlayBorderTest, ADestinationAtTheBorderIsReachedOverEitherMapsRoad)
{
    UseVehicle(Routing::CarBasic, Routing::Fastest);
    const Routing::CComputeRequest start = RequestOn(West(), "c6r4", "c7r4");
    const MapBuilder::GeoPoint border = East().Place("border.4").position;
    const Library::LONGPOSITION at(border.x, border.y);
    const Routing::CComputeRequest target(RoadBetween(East(), "border.4", "c8r4"), at, at, 0, Routing::Exact,
                                          Routing::CarBasic, Library::Heading::Invalid, Root::CString(), 0.0,
                                          Library::LONGRECT::Invalid);
    const OverlayOutcome overlay = OverOverlay(start, target);
    EXPECT_EQ(overlay.fallback, "");
    EXPECT_EQ(overlay.path, "c7r4 border.4");
    EXPECT_EQ(Searched(start, target), "c7r4 border.4");
}
}  // namespace
