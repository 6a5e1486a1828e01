#include "Routing/Source/Routing/Car/CRoutingCar.h"

#include "Routing/Support/GridRouting.h"

#include "Routing/Source/Routing/Common/Restrictions/RecomputeData.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "MapWriter/Folder/MapFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>

namespace
{
using Routing::CComputeStatus;

// Car routes over the graded grid: rows and columns every 10 km, motorways on the lines at 30 and 90 km (class 0)
// and at 0, 60, 120 and 150 km (class 1), a border at 75 km between "deu" and "aut".
class GridRoutesTest : public RoutingTest::GridRouting
{
protected:
    RoutingTest::LegOutcome Drive(const Routing::CComputeRequest& from, const Routing::CComputeRequest& to)
    {
        return Search<RouteCompute::Car::CRoutingCar>(from, to, false, RouteCompute::RecomputeRoute(),
                                                      static_cast<int>(from.GetStartTime()),
                                                      RoutingTest::NoTrafficAvoids());
    }
};

// From c2r4-c3r4 in the west to c12r4-c13r4 in the east, 100 km: the shortest way keeps to row 4 (a secondary
// road); the fastest crosses on the motorway of row 3.
TEST_F(GridRoutesTest, ACarCrossesTheBorderIntoTheOtherMap)
{
    const struct
    {
        Routing::ERouteComputeType type;
        const char* crossing;
    } cases[] = {
        {Routing::Shortest, "c3r4 c4r4 c5r4 c6r4 c7r4 border.4 c8r4 c9r4 c10r4 c11r4 c12r4 target"},
        {Routing::Fastest, " c7r3 border.3 c8r3 c9r3 c10r3 c11r3 c12r3 c12r4 target"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        m_status.Reset();
        UseVehicle(Routing::CarBasic, c.type);
        const RoutingTest::LegOutcome outcome =
            Drive(RequestOn(West(), "c2r4", "c3r4"), RequestOn(East(), "c12r4", "c13r4"));
        ASSERT_TRUE(outcome.computed) << outcome.result;
        EXPECT_TRUE(outcome.path.starts_with("c3r4 ")) << outcome.path;
        EXPECT_TRUE(outcome.path.ends_with(c.crossing)) << outcome.path;
        EXPECT_EQ(outcome.result, CComputeStatus::csESuccess);
    }
}

// The status hears the visited count only now and then while the search runs, and its last count when it ends.
TEST_F(GridRoutesTest, TheStatusHoldsTheSearchsCountWhenItEnds)
{
    UseVehicle(Routing::CarBasic, Routing::Fastest);
    const RoutingTest::LegOutcome outcome =
        Drive(RequestOn(West(), "c2r4", "c3r4"), RequestOn(East(), "c12r4", "c13r4"));
    ASSERT_TRUE(outcome.computed) << outcome.result;
    ASSERT_GT(outcome.visited % 64, 0u) << "a count the status hears anyway proves nothing";
    EXPECT_EQ(m_status.GetProgressValue(), outcome.visited * 3);
}

// The island road leads only to the 25 km ferry; on the lake, Q and R have a ferry of their own beside the way
// round by P.
TEST_F(GridRoutesTest, FerriesCarryTheCarWhereNoRoadLeads)
{
    const struct
    {
        const char* name;
        Routing::CComputeRequest from;
        Routing::CComputeRequest to;
        const char* places;
    } cases[] = {
        {"off the island", RequestOn(West(), "ferry.village", "ferry.island"), RequestOn(West(), "c0r5", "c1r5"),
         "ferry.island ferry.port c0r5 target"},
        {"across the lake", RequestOn(West(), "cycle.q.end", "cycle.q"), RequestOn(West(), "cycle.r", "cycle.r.end"),
         "cycle.q cycle.r target"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_status.Reset();
        const RoutingTest::LegOutcome outcome = Drive(c.from, c.to);
        ASSERT_TRUE(outcome.computed) << outcome.result;
        EXPECT_EQ(outcome.path, c.places);
    }
}

// The road c1r6-c1r7 carries limits of 7.5 t and 3.5 m in height, c1r8-c1r9 one of 4.2 m: a truck goes round each
// limit it is above, and takes a road whose limit it meets exactly; a car takes both whatever its settings say.
TEST_F(GridRoutesTest, ATruckGoesRoundTheLimitsItIsAbove)
{
    const struct
    {
        const char* name;
        Routing::ERouteVehicle vehicle;
        uint32_t kilograms;
        uint32_t millimetres;
        bool takesTheLowHeavyLimitedRoad;
        bool takesTheHighLimitedRoad;
    } cases[] = {
        {"car", Routing::CarBasic, 40000, 4500, true, true},
        {"5 t, 3 m truck", Routing::TransportTruck, 5000, 3000, true, true},
        {"7.5 t, 3.5 m truck", Routing::TransportTruck, 7500, 3500, true, true},
        {"12 t, 3 m truck", Routing::TransportTruck, 12000, 3000, false, true},
        {"5 t, 4 m truck", Routing::TransportTruck, 5000, 4000, false, true},
        {"5 t, 4.3 m truck", Routing::TransportTruck, 5000, 4300, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        UseVehicle(c.vehicle, Routing::Fastest);
        m_settings.m_routingSettings.SetDimensionalRestriction(Routing::TotalWeight, c.kilograms);
        m_settings.m_routingSettings.SetDimensionalRestriction(Routing::Height, c.millimetres);
        const struct
        {
            const char* start[2];
            const char* target[2];
            const char* limited;
            bool taken;
        } legs[] = {{{"c1r5", "c1r6"}, {"c1r7", "c1r8"}, "c1r6 c1r7", c.takesTheLowHeavyLimitedRoad},
                    {{"c1r7", "c1r8"}, {"c1r9", "c1r10"}, "c1r8 c1r9", c.takesTheHighLimitedRoad}};
        for (const auto& leg : legs)
        {
            SCOPED_TRACE(leg.limited);
            m_status.Reset();
            const RoutingTest::LegOutcome outcome =
                Drive(RequestOn(West(), leg.start[0], leg.start[1], c.vehicle),
                      RequestOn(West(), leg.target[0], leg.target[1], c.vehicle));
            ASSERT_TRUE(outcome.computed) << outcome.result;
            EXPECT_EQ(outcome.path.find(leg.limited) != std::string::npos, leg.taken) << outcome.path;
        }
    }
}

// The east map goes away while the search is on its way there (at its second progress report): its junctions then
// read as absent, the front runs empty and the search ends with its code instead of a route.
TEST_F(GridRoutesTest, AMapUnloadedMidSearchEndsTheSearch)
{
    int reports = 0;
    Routing::CComputeStatus status(nullptr,
                                   [this, &reports](const std::shared_ptr<Routing::IRouteID>&, float, int)
                                   {
                                       if (++reports == 2)
                                       {
                                           EXPECT_TRUE(m_manager->UnloadMaps({Library::CIso("aut")}));
                                       }
                                   });
    status.SetState(CComputeStatus::Computing);
    UseVehicle(Routing::CarBasic, Routing::Fastest);
    const Routing::CComputeRequest from = RequestOn(West(), "c2r4", "c3r4");
    const Routing::CComputeRequest to = RequestOn(East(), "c12r4", "c13r4");
    const auto start = RouteCompute::Track::CWaypoint::Create(*m_provider, from, m_settings);
    const auto target = RouteCompute::Track::CWaypoint::Create(*m_provider, to, m_settings);
    RouteCompute::Car::CRoutingCar search(status, *m_provider, start.get(), target.get(), m_avoids, m_settings, false,
                                          RouteCompute::RecomputeRoute(), static_cast<int>(from.GetStartTime()),
                                          RoutingTest::NoTrafficAvoids());
    std::list<CGraphElement> path;
    uint32_t visited = 0;
    int32_t arrival = 0;
    EXPECT_FALSE(search.ComputeMinPath(path, visited, arrival));
    EXPECT_GE(reports, 2);
    EXPECT_TRUE(path.empty());
    EXPECT_EQ(status.GetLastError(), CComputeStatus::csEFrontEmpty);
}

// Neither map has its level-2 graph file: the search climbs no higher than level 1 and still finds the way.
class GridWithoutLevel2Test : public GridRoutesTest
{
protected:
    void Alter(MapWriter::MapFolder& folder) const override
    {
        folder.files.files.erase(MapWriter::EMapFileKind::Graph2);
    }
};

TEST_F(GridWithoutLevel2Test, TheSearchKeepsToTheLevelsTheMapsHave)
{
    UseVehicle(Routing::CarBasic, Routing::Fastest);
    const RoutingTest::LegOutcome outcome =
        Drive(RequestOn(West(), "c2r4", "c3r4"), RequestOn(East(), "c12r4", "c13r4"));
    ASSERT_TRUE(outcome.computed) << outcome.result;
    EXPECT_TRUE(outcome.path.ends_with(" c7r3 border.3 c8r3 c9r3 c10r3 c11r3 c12r3 c12r4 target")) << outcome.path;
}
}  // namespace
