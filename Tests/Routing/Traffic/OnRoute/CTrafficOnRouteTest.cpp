/*
 * Checks how reported traffic events are laid over the legs of an offline route and turned into
 * road avoids for a new computation. A test puts events into m_entries, which CTrafficOnRoute
 * fetches through a callback; SetOnRouteFlag then writes the matching stretches into the route's
 * own traffic flags, while GetAvoids returns the avoids of the events that count. User choices
 * attach to the flags kept per event, so an event has to be taken in by an earlier call before it
 * can be chosen. The route and the avoids see a new choice at their next call.
 */
#include "Routing/Source/Routing/Traffic/OnRoute/CTrafficOnRoute.h"

#include "Routing/Support/CarSettings.h"
#include "Routing/Support/ClassedPicture.h"
#include "Routing/Support/FacadeJunctionReads.h"
#include "Routing/Support/PictureRouting.h"

#include "Routing/Source/Routing/Common/MapAccess/RoadGraphElement.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Avoids/RoadAvoid.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"
#include "Routing/Source/Routing/Traffic/CTrafficRouteFlags.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/InlineExecutor.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Traffic/Source/Struct/TrafficEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace
{
using RouteCompute::ComputeTrafficEvents::CTrafficOnRoute;
using PartPtr = std::shared_ptr<Routing::CTrackWPPartInterface>;

//   A-------B-------C-------D      each road 80 m, on graph level 0 only
class CTrafficOnRouteTest : public RoutingTest::PictureRouting
{
protected:
    void SetUp() override
    {
        PictureRouting::SetUp();
        LoadPicture(RoutingTest::ClassedPicture("A-------B-------C-------D"));
    }

    // An event over the roads, "AB" along a road, "ba" against it, of length metres and delay seconds.
    std::shared_ptr<Traffic::CTrafficEntry> Event(uint32_t id, const std::vector<std::string>& roads,
                                                  double metres = 50, double delay = 600) const
    {
        auto entry = std::make_shared<Traffic::CTrafficEntry>();
        entry->m_nId = id;
        entry->m_dLength = metres;
        entry->m_dDelay = delay;
        Traffic::CTrafficEntry::Roads eventRoads;
        Traffic::CTrafficEntry::Orientations orientations;
        for (const std::string& road : roads)
        {
            eventRoads.push_back(Road(Upper(road)));
            // The case of the first letter gives the direction: "ba" looks up road AB and marks it
            // as run against.
            orientations.push_back(std::isupper(road[0]) ? MapReader::OrientationSet : MapReader::OrientationClear);
        }
        // The polyline holds one point, the first of the first road's geometry, and the tests by
        // distance to the vehicle work from it.
        entry->m_vecPolyline = {eventRoads.front()->GetGeometry()->front()};
        entry->SetRoadInfo(std::move(eventRoads), std::move(orientations));
        entry->SetValid(true);
        return entry;
    }

    // A leg over the roads, "AB" along a road, "ba" against it.
    PartPtr Leg(const std::vector<std::string>& roads, bool valid = true) const
    {
        auto part = std::make_shared<Routing::CTrackWPPartInterface>(RoutingTest::CarSettings(), nullptr, nullptr,
                                                                     false, false);
        double length = 0.0;
        for (const std::string& letters : roads)
        {
            const auto road = Road(Upper(letters));
            CGraphElement graph = RouteCompute::GraphElementOfRoad(*road);
            std::vector<Library::LONGPOSITION> points = *road->GetGeometry();
            // For a road driven against its direction both the end positions and the geometry are
            // turned round; with just one of them turned, the element would contradict itself.
            if (std::islower(letters[0]))
            {
                const auto from = graph.GetFromPosition();
                graph.SetFromPosition(graph.GetToPosition());
                graph.SetToPosition(from);
                std::reverse(points.begin(), points.end());
            }
            auto element = std::make_unique<RouteCompute::Track::CWPPartElementCommon>(graph);
            element->SetGeometry(std::move(points));
            // The start distance is set before the element's own length is added, so three roads
            // of 80 m start at 0, 80 and 160. The length is read before the element is moved into
            // the leg.
            element->SetFromStartDistance(length);
            length += element->GetLength();
            part->AppendElement(std::move(element));
        }
        part->SetLength(length);
        // A leg that is not validated still has its elements and its length, so a test can tell
        // whether such a leg is skipped.
        if (valid)
            part->Validate();
        return part;
    }

    std::shared_ptr<RouteCompute::CRoute> RouteOf(const std::vector<PartPtr>& legs,
                                                  Routing::ERouteService service = Routing::Offline) const
    {
        auto route = std::make_shared<RouteCompute::CRoute>(service, RoutingTest::CarSettings());
        for (const PartPtr& leg : legs)
            route->AddPartToList(leg);
        return route;
    }

    // "offset+length:entry" per stretch, metres rounded.
    std::string Stretches(const std::shared_ptr<Routing::IRoute>& route)
    {
        // The future gives back the same route that was passed in. The stretches are read from the
        // route itself, since that is where they are written.
        Library::CFuture<std::shared_ptr<Routing::IRoute>> filled = m_traffic.SetOnRouteFlag(route);
        EXPECT_EQ(TakeInTime(filled), route);
        std::string text;
        for (const CTrafficRouteData& data : route->GetRawTrafficFlags().getOnRouteData())
            text += (text.empty() ? "" : " ") + std::to_string(std::lround(data.m_dOffset)) + "+" +
                    std::to_string(std::lround(data.m_dLength)) + ":" + std::to_string(data.m_dwEntryId);
        return text;
    }

    static std::string Upper(std::string letters)
    {
        for (char& letter : letters)
            letter = static_cast<char>(std::toupper(letter));
        return letters;
    }

    double Metres(const std::string& road) const { return Road(road)->GetRoadLength(); }

    // Read anew at each query, so a test changes the reported events by assigning here between two
    // calls.
    CTrafficOnRoute::Entries m_entries;
    // Shows whether the traffic module was asked at all.
    int m_nEntryQueries = 0;
    // Declared before m_traffic, whose initialiser takes it; members are initialised in the order
    // of their declaration.
    Library::IExecutor& m_executor = Library::InlineExecutor();
    // The facade is looked up at each read: the engine is made after the members.
    CTrafficOnRoute m_traffic{[this]
                              {
                                  ++m_nEntryQueries;
                                  return m_entries;
                              },
                              [this](const MapReader::CAdjacentBufferStart& start)
                              { return RoutingTest::FacadeJunctionReads(m_manager->Facade())(start); },
                              m_executor};
};

TEST_F(CTrafficOnRouteTest, RoutesWithoutOfflineLegsGetNoStretches)
{
    // A stretch left from before, with an id that no event here has, tells a route that was left
    // alone from one that was emptied.
    CTrafficRouteData old;
    old.m_dwEntryId = 99;
    const auto online = RouteOf({Leg({"AB"})}, Routing::Google);
    online->GetRawTrafficFlags().Add(old);
    const auto empty = RouteOf({});
    empty->GetRawTrafficFlags().Add(old);
    m_entries = {Event(1, {"AB"})};

    EXPECT_EQ(m_traffic.SetOnRouteFlag(nullptr).GetValue(), nullptr);
    // A route from an online service keeps the flags it came with, here the old stretch at offset
    // 0 with length 0.
    EXPECT_EQ(Stretches(online), "0+0:99");
    // An offline route without legs loses its old stretch, and neither route causes a query for
    // events.
    EXPECT_EQ(Stretches(empty), "");
    EXPECT_EQ(m_nEntryQueries, 0);
}

// Runs of the route over an event's roads in the event's order give one stretch each; a single element counts
// only when it runs the event's way.
TEST_F(CTrafficOnRouteTest, StretchesAreRunsInTheEventsOrder)
{
    const long ab = std::lround(Metres("AB"));
    const long bc = std::lround(Metres("BC"));
    struct Case
    {
        const char* name;
        std::vector<std::string> event;
        std::vector<std::vector<std::string>> legs;
        std::string stretches;
    };
    // With roads of 80 m, the first case expects "80+160:1": the run starts after AB and covers BC
    // and CD. In the last case the invalid leg gives no stretch and adds no length, so the second
    // run starts at 160 and not at 240.
    const Case cases[] = {
        {"along two roads",
         {"BC", "CD"},
         {{"AB", "BC", "CD"}},
         std::to_string(ab) + "+" + std::to_string(2 * bc) + ":1"},
        {"against the order", {"BC", "CD"}, {{"dc", "cb", "ba"}}, ""},
        {"one road along", {"BC"}, {{"AB", "BC"}}, std::to_string(ab) + "+" + std::to_string(bc) + ":1"},
        {"one road, driven against", {"BC"}, {{"cb", "ba"}}, ""},
        {"one road against, driven against", {"bc"}, {{"cb", "ba"}}, "0+" + std::to_string(bc) + ":1"},
        {"twice",
         {"AB", "BC"},
         {{"AB", "BC"}, {"AB", "BC"}},
         "0+" + std::to_string(ab + bc) + ":1 " + std::to_string(ab + bc) + "+" + std::to_string(ab + bc) + ":1"},
        {"an invalid leg between",
         {"AB", "BC"},
         {{"AB", "BC"}, {"CD"}, {"AB", "BC"}},
         "0+" + std::to_string(ab + bc) + ":1 " + std::to_string(ab + bc) + "+" + std::to_string(ab + bc) + ":1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_entries = {Event(1, c.event)};
        std::vector<PartPtr> legs;
        // A leg made of CD alone is left invalid when the route has three legs, which picks out
        // the middle leg of the last case.
        for (const auto& leg : c.legs)
            legs.push_back(Leg(leg, /*valid=*/leg != std::vector<std::string>{"CD"} || c.legs.size() < 3));
        EXPECT_EQ(Stretches(RouteOf(legs)), c.stretches);
    }
}

TEST_F(CTrafficOnRouteTest, AStretchCarriesItsShareOfTheDelay)
{
    const auto route = RouteOf({Leg({"AB", "BC"})});
    // Event 1 is longer than AB, so AB takes 80 / 1000 of its 600 s, about 48 s. Event 2 is
    // shorter than BC and gives its whole 600 s, not a multiple of it.
    m_entries = {Event(1, {"AB"}, /*metres=*/1000, /*delay=*/600), Event(2, {"BC"}, /*metres=*/10, /*delay=*/600)};
    Stretches(route);
    double first = 0.0;
    double second = 0.0;
    // The delays are sorted by event id, so the order of the stretches in the route does not
    // matter.
    for (const CTrafficRouteData& data : route->GetRawTrafficFlags().getOnRouteData())
        (data.m_dwEntryId == 1 ? first : second) = data.m_dDelay;
    EXPECT_NEAR(first, 600 * Metres("AB") / 1000, 1e-6);
    EXPECT_EQ(second, 600.0);
    EXPECT_FALSE(route->GetRawTrafficFlags().getNeedAvoid());
    // 48 + 600 = 648 s, rounded up to whole minutes, is 660 s.
    EXPECT_EQ(CTrafficOnRoute::GetDelayOnRoute(route, 0.0), 660.0);
    EXPECT_EQ(CTrafficOnRoute::GetDelayOnRoute(nullptr, 0.0), 0.0);

    // The choice finds event 2 because filling the route above has already made its flags. The
    // route shows it after it is filled again.
    m_traffic.SetUserAvoid(2);
    Stretches(route);
    EXPECT_TRUE(route->GetRawTrafficFlags().getNeedAvoid());
}

// The user's choice lives while the traffic module reports its event, and is gone once it stops.
TEST_F(CTrafficOnRouteTest, UserChoicesFollowTheReportedEvents)
{
    Routing::CRouteComputeSettings settings(RoutingTest::CarSettings());
    // Plain events get no avoids for the shortest type, so the number of avoids is the number of
    // events the user has chosen to avoid.
    settings.m_routingSettings.m_eRouteComputeType = Routing::Shortest;
    const auto avoids = [&] { return m_traffic.GetAvoids(settings).GetValue().size(); };

    m_entries = {Event(1, {"AB"}), Event(2, {"CD"})};
    // This choice is lost: no query has brought event 1 in yet. The call to avoids() below makes
    // the flags, and the same choice then holds.
    m_traffic.SetUserAvoid(1);  // no flags yet
    EXPECT_EQ(avoids(), 0u);
    m_traffic.SetUserAvoid(1);
    EXPECT_EQ(avoids(), 1u);
    m_traffic.SetUserAvoidAll(true);
    EXPECT_EQ(avoids(), 2u);

    m_entries = {Event(2, {"CD"})};
    // The update runs while event 1 is missing from the report, which drops its flags and the
    // choice with them. When it comes back it is a plain event, so event 2 alone is counted.
    m_traffic.UpdateTrafficFlags();
    m_entries = {Event(1, {"AB"}), Event(2, {"CD"})};
    EXPECT_EQ(avoids(), 1u);
    // Taking back the choice for all events also clears the one still held for event 2.
    m_traffic.SetUserAvoidAll(false);
    EXPECT_EQ(avoids(), 0u);

    settings.m_routingSettings.m_bCanUseTraffic = false;
    // The count is taken before the last calls, to show that with traffic switched off the events
    // are not even fetched, although all of them are to be avoided.
    const int queries = m_nEntryQueries;
    m_traffic.SetUserAvoidAll(true);
    EXPECT_EQ(avoids(), 0u);
    EXPECT_EQ(m_nEntryQueries, queries);
}

// Plain events count only near the vehicle, and only once its position is known.
TEST_F(CTrafficOnRouteTest, PlainEventsCountNearTheVehicle)
{
    Routing::CRouteComputeSettings settings(RoutingTest::CarSettings());
    // The fastest type is used because it gives plain events avoids without any choice by the
    // user.
    settings.m_routingSettings.m_eRouteComputeType = Routing::Fastest;
    m_entries = {Event(1, {"AB"})};
    EXPECT_TRUE(m_traffic.GetAvoids(settings).GetValue().empty());
    m_traffic.SetPosition(Junction('A'));
    const std::list<CRoadAvoid> avoids = m_traffic.GetAvoids(settings).GetValue();
    ASSERT_EQ(avoids.size(), 1u);
    // The event's 50 m are shorter than AB, so the full 600 s count, a penalty of about 0.167
    // hours.
    EXPECT_FLOAT_EQ(avoids.front().GetPenalty(), 600.0f / 3600.0f);
    // The vehicle is moved 10 degrees to the east while the event stays the same, so the avoid
    // goes away through the position alone.
    m_traffic.SetPosition(Library::LONGPOSITION(Junction('A').lX + 1000000, Junction('A').lY));
    EXPECT_TRUE(m_traffic.GetAvoids(settings).GetValue().empty());
}
}  // namespace
