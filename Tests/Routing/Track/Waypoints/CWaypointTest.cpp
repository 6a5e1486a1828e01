/*
 * Checks how a requested stop on a road becomes the junctions a route may start from, the
 * junctions it may arrive at, and the verdict whether a search entry has arrived. Each test builds
 * a request on the small picture map, passes it to CWaypoint with the map provider and the
 * settings, and compares the points as junction letters, so that both their number and their order
 * count. The arrival tests run no search: they build priority front entries by hand and give them
 * to Reached. The map must be loaded before the provider is made, which SetUp sees to.
 */
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Routing/Support/PictureRouting.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontFactory.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
using RouteCompute::Track::CWaypoint;
using RouteCompute::Track::MapPosition;

// AB and BC are main roads; BD is one-way from B to D; no turn from CB onto BA.
//
//   A-------B-------C
//           v
//           D
class CWaypointTest : public RoutingTest::PictureRouting
{
protected:
    void SetUp() override
    {
        PictureRouting::SetUp();
        LoadPicture({.picture = R"(
A-------B-------C
        v
        D
)",
                     .names = {},
                     .classes = {{"AB", 2}, {"BC", 2}},
                     .bans = {{"C", "B", "A"}}});
        m_provider.emplace(RoutingMaps());
    }

    // The stop itself is at; reference is the place the user meant, which may lie beside the road.
    // Without a valid reference, at serves for both, so the request favours no side of the road.
    // Tests about the arrival side pass a reference a few units north or south and leave at on the
    // line.
    Routing::CComputeRequest Request(const std::string& road, const Library::LONGPOSITION& at,
                                     Library::Heading heading = Library::Heading::Invalid,
                                     const Library::LONGPOSITION& reference = Library::LONGPOSITION::Invalid,
                                     uint64_t edge = 0)
    {
        return Routing::CComputeRequest(Road(road), reference.IsValid() ? reference : at, at, edge, Routing::Exact,
                                        m_settings.m_routingSettings.m_eVehicle, heading, Root::CString(), 0.0,
                                        Library::LONGRECT::Invalid);
    }

    // The junction letters of the points, in order.
    std::string Ends(const std::vector<MapPosition>& points) const
    {
        // Points are matched by exact x and y, height left out. A point that stands at none of the
        // four junctions adds no letter, so the text can be shorter than the list. B followed by A
        // gives "BA", which differs from "AB".
        std::string letters;
        for (const MapPosition& point : points)
        {
            for (const char letter : std::string("ABCD"))
            {
                if (Library::LONGPOSITION(point.position.lX, point.position.lY) == Junction(letter))
                    letters += letter;
            }
        }
        return letters;
    }
    std::string Sources(const CWaypoint& waypoint) const
    {
        std::vector<MapPosition> points;
        waypoint.SourcePoints(points);
        return Ends(points);
    }
    std::string Targets(const CWaypoint& waypoint) const
    {
        std::vector<MapPosition> points;
        waypoint.TargetPoints(points);
        return Ends(points);
    }

    std::optional<RouteCompute::MapReaderServiceProvider> m_provider;  // reads the maps, so made once they are up
    // The vehicle is set before the routing settings go into the compute settings. Tests may
    // change m_routingSettings afterwards: each test gets a fixture of its own, so the change does
    // not reach the next one.
    Routing::CRouteComputeSettings m_settings{[]
                                              {
                                                  Routing::CRoutingSettings settings(false);
                                                  settings.m_eVehicle = Routing::CarBasic;
                                                  return settings;
                                              }()};
};

TEST_F(CWaypointTest, AOneWayRoadIsLeftWhereTrafficLeavesItAndReachedWhereItEnters)
{
    const auto waypoint = CWaypoint::Create(*m_provider, Request("BD", Between('B', 'D', 0.5)), m_settings);
    // From halfway along BD a car can only drive on to D, and to get there it must have come in at
    // B.
    EXPECT_EQ(Sources(*waypoint), "D");
    EXPECT_EQ(Targets(*waypoint), "B");
    EXPECT_TRUE(waypoint->IsValid());
}

TEST_F(CWaypointTest, TheHeadingPicksTheEndOfATwoWayRoadWhenThePositionIsNearIt)
{
    // The heading from A to B is the zero for the turns below, so the cases do not depend on how
    // the picture lies on the map.
    const Library::Heading east = Junction('A').GetHeading(Junction('B'));
    // A turn of 30 degrees off the road's direction still leaves at B, while 90 already counts as
    // facing back and leaves at A. In the last row the heading points straight at B, yet the
    // position is too far from the road for it to count, so both ends are offered, B first.
    const struct
    {
        Library::LONGPOSITION at;
        float turn;
        const char* sources;
    } cases[] = {
        {Between('A', 'B', 0.5), 30.0f, "B"},
        {Between('A', 'B', 0.5), 90.0f, "A"},
        {Between('A', 'B', 0.5), 180.0f, "A"},
        {{Between('A', 'B', 0.5).lX, Between('A', 'B', 0.5).lY + 300}, 0.0f, "BA"},  // 330 m off the road
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.sources);
        const auto waypoint =
            CWaypoint::Create(*m_provider, Request("AB", c.at, Library::Heading(east.Get() + c.turn)), m_settings);
        EXPECT_EQ(Sources(*waypoint), c.sources);
    }
}

TEST_F(CWaypointTest, APedestrianTargetIsBothEndsAndACarTargetOnAMainRoadItsSide)
{
    // All requests in this test share this position on the road; what differs is the vehicle, the
    // reference or the driving side setting.
    const Library::LONGPOSITION middle = Between('A', 'B', 0.5);
    Routing::CRoutingSettings pedestrian(false);
    pedestrian.m_eVehicle = Routing::Pedestrian;
    EXPECT_EQ(
        Targets(*CWaypoint::Create(*m_provider, Request("AB", middle), Routing::CRouteComputeSettings(pedestrian))),
        "BA");

    // The reference lies 20 units, about 22 m, to the north, far enough from the line to have a
    // side.
    const auto north =
        CWaypoint::Create(*m_provider, Request("AB", middle, {}, {middle.lX, middle.lY + 20}), m_settings);
    const auto south =
        CWaypoint::Create(*m_provider, Request("AB", middle, {}, {middle.lX, middle.lY - 20}), m_settings);
    EXPECT_TRUE(north->IsTargetSideFixed());
    EXPECT_EQ(Targets(*north).size(), 1u);
    // Which end belongs to which side is left open here; what is checked is that the two sides
    // give different ends. If north gives "A", the joined text must be "AB", so south must be "B";
    // were south "A" as well, "AA" would fail.
    EXPECT_EQ(Targets(*north) + Targets(*south), Targets(*north) == "A" ? "AB" : "BA");

    // With no reference the destination is on the line itself, so a car gets both ends, as the
    // pedestrian did.
    const auto onTheLine = CWaypoint::Create(*m_provider, Request("AB", middle), m_settings);
    EXPECT_FALSE(onTheLine->IsTargetSideFixed());
    EXPECT_EQ(Targets(*onTheLine), "BA");
    // With this setting off, the same reference 20 units to the north no longer fixes a side.
    m_settings.m_routingSettings.m_bArriveInDrivingSide = false;
    EXPECT_FALSE(CWaypoint::Create(*m_provider, Request("AB", middle, {}, {middle.lX, middle.lY + 20}), m_settings)
                     ->IsTargetSideFixed());
}

// A destination within a few metres of the road's line stands on the road: the rounding of its position to the map
// picks no side for the car to arrive on.
TEST_F(CWaypointTest, ADestinationOnTheRoadItselfHasNoSide)
{
    const Library::LONGPOSITION middle = Between('A', 'B', 0.5);
    // The limit lies between 2 and 4 units, so between 2.2 m and 4.4 m, and holds alike to the
    // north and to the south.
    const struct
    {
        int north;  // position units of 1.1 m
        bool sideFixed;
    } cases[] = {{0, false}, {1, false}, {-2, false}, {4, true}, {-4, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.north);
        const auto waypoint =
            CWaypoint::Create(*m_provider, Request("AB", middle, {}, {middle.lX, middle.lY + c.north}), m_settings);
        EXPECT_EQ(waypoint->IsTargetSideFixed(), c.sideFixed);
        // A fixed side leaves one end to arrive at; without one, both ends stay targets.
        EXPECT_EQ(Targets(*waypoint).size(), c.sideFixed ? 1u : 2u);
    }
}

// A target's second record names the junction it stands at: the searches read it as a junction, and none has
// offset 0.
TEST_F(CWaypointTest, EveryTargetRecordNamesItsJunction)
{
    // Arrival by driving side is switched off so that both ends are targets and there is a second
    // record to look at.
    m_settings.m_routingSettings.m_bArriveInDrivingSide = false;
    const auto waypoint = CWaypoint::Create(*m_provider, Request("AB", Between('A', 'B', 0.5)), m_settings);
    std::vector<MapPosition> targets;
    waypoint->TargetPoints(targets);
    // An assertion that stops the test, since the lines below index both records.
    ASSERT_EQ(targets.size(), 2u);
    const auto ab = Road("AB");
    // The first record stands at the road's To end, B, and the second at its From end, A, the same
    // order as in "BA".
    EXPECT_EQ(uint32_t(targets[0].pointOffset), ab->GetToPointOffset());
    EXPECT_EQ(uint32_t(targets[1].pointOffset), ab->GetFromPointOffset());
    EXPECT_NE(targets[1].pointOffset, 0);
}

// A target halfway along AB is reached by the search's stretch of AB from B into it, which counts the banned turn
// from CB; an entry at B, or one that drives AB to its end, has not arrived.
TEST_F(CWaypointTest, TheStretchIntoTheTargetArrivesAndCountsTheBannedTurn)
{
    m_settings.m_routingSettings.m_bArriveInDrivingSide = false;
    const Library::LONGPOSITION middle = Between('A', 'B', 0.5);
    const auto target = CWaypoint::Create(*m_provider, Request("AB", middle), m_settings);
    RouteCompute::PriorityFrontEntries entries;
    // Costs and the other numbers are left at zero, so the verdict can rest only on the element
    // and on the chain of predecessors.
    const auto entry = [&](const CGraphElement& element, RouteCompute::PriorityFrontEntry* predecessor)
    {
        return RouteCompute::PriorityFrontFactory::CreateRegularPriorityFrontEntry(
            entries, 0, 0, element, predecessor, 0, 0, 0, 0.0, RouteCompute::PriorityFrontEntry::kNoRC4Stretch, {},
            nullptr, nullptr);
    };
    // Builds a chain of two entries: a road driven into B, then AB driven from B towards A but cut
    // short at the target. The To position is moved to the middle and the end marked as
    // artificial; the predecessor supplies the road from which the turn at B is made.
    const auto intoTarget = [&](const std::string& from)
    {
        CGraphElement stretch = ElementInto("AB", 'A');
        stretch.SetToPosition({middle, 0});
        stretch.SetIsArtifEnd();
        return entry(stretch, entry(ElementInto(from, 'B'), nullptr));
    };
    const Routing::CRoutingSettings& settings = m_settings.m_routingSettings;
    // C to B to A is the banned turn. It still counts as an arrival, but under a result of its
    // own, so a caller that tests for Arrived alone would miss it.
    EXPECT_EQ(target->Reached(*m_provider, intoTarget("CB"), settings), CWaypoint::ArrivedThroughProhibitedManoeuvre);
    EXPECT_EQ(target->Reached(*m_provider, intoTarget("DB"), settings), CWaypoint::Arrived);
    // This entry stops at B, the near end of the target's road, with the stretch into the target
    // still to drive.
    EXPECT_EQ(target->Reached(*m_provider, entry(ElementInto("CB", 'B'), nullptr), settings), CWaypoint::NotArrived);
    // The road is the right one, but the element runs through to A without the artificial end at
    // the target.
    EXPECT_EQ(target->Reached(*m_provider, entry(ElementInto("AB", 'A'), nullptr), settings), CWaypoint::NotArrived);
    // A null entry answers Arrived, not NotArrived.
    EXPECT_EQ(target->Reached(*m_provider, nullptr, settings), CWaypoint::Arrived);
}

// A target at a junction is reached there by any road.
TEST_F(CWaypointTest, ATargetAtAJunctionIsReachedThereByAnyRoad)
{
    const auto target = CWaypoint::Create(*m_provider, Request("AB", Junction('B')), m_settings);
    // The remaining checks have a meaning only if the position was taken as a junction and not as
    // a point along AB.
    ASSERT_TRUE(target->Place().AtJunction());
    RouteCompute::PriorityFrontEntries entries;
    // The entries have no predecessor, so there is no turn to judge and the junction at the
    // element's end decides.
    const auto arriving = [&](const std::string& road, char at)
    {
        return RouteCompute::PriorityFrontFactory::CreateRegularPriorityFrontEntry(
            entries, 0, 0, ElementInto(road, at), nullptr, 0, 0, 0, 0.0,
            RouteCompute::PriorityFrontEntry::kNoRC4Stretch, {}, nullptr, nullptr);
    };
    const Routing::CRoutingSettings& settings = m_settings.m_routingSettings;
    EXPECT_EQ(target->Reached(*m_provider, arriving("CB", 'B'), settings), CWaypoint::Arrived);
    EXPECT_EQ(target->Reached(*m_provider, arriving("AB", 'B'), settings), CWaypoint::Arrived);
    // Being on the requested road is not enough: AB driven into A ends at the wrong junction.
    EXPECT_EQ(target->Reached(*m_provider, arriving("AB", 'A'), settings), CWaypoint::NotArrived);
}

TEST_F(CWaypointTest, ABoundaryWaypointIsReachedInsideItsBoxAndNeedsOne)
{
    Routing::CComputeRequest request = Request("AB", Junction('A'));
    const Library::LONGPOSITION b = Junction('B');
    // The box reaches 10 units from B in x and in y and has B at its corner, so the arrival
    // checked below shows that the border counts as inside.
    Routing::CComputeRequest boxed(Road("AB"), b, b, 0, Routing::TravelVia, Routing::CarBasic,
                                   Library::Heading::Invalid, Root::CString(), 0.0, {b.lX - 10, b.lY + 10, b.lX, b.lY});
    const auto waypoint = CWaypoint::Create(*m_provider, boxed, m_settings);
    ASSERT_NE(waypoint, nullptr);
    EXPECT_FALSE(waypoint->IsExact());
    RouteCompute::PriorityFrontEntries entries;
    // The element is given a To position and no road, so the arrival is decided by where it ends.
    CGraphElement element;
    element.SetToPosition({b.lX, b.lY, 0});
    auto* onBorder = RouteCompute::PriorityFrontFactory::CreateRegularPriorityFrontEntry(
        entries, 0, 0, element, nullptr, 0, 0, 0, 0.0, RouteCompute::PriorityFrontEntry::kNoRC4Stretch, {}, nullptr,
        nullptr);
    EXPECT_EQ(waypoint->Reached(*m_provider, onBorder, m_settings.m_routingSettings), CWaypoint::Arrived);

    Routing::CComputeRequest unboxed(Road("AB"), b, b, 0, Routing::TravelVia, Routing::CarBasic,
                                     Library::Heading::Invalid, Root::CString(), 0.0, Library::LONGRECT::Invalid);
    // Without a valid box Create returns null for this kind of request, so callers have to check
    // the result. CreateExact makes a waypoint from the very same request.
    EXPECT_EQ(CWaypoint::Create(*m_provider, unboxed, m_settings), nullptr);
    EXPECT_NE(CWaypoint::CreateExact(*m_provider, unboxed, m_settings), nullptr);
}
}  // namespace
