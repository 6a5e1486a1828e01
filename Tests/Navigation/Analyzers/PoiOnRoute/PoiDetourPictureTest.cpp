// Places on one road off a motorway route, 1500 m down a local road from it: a detour that far may enter the
// motorway for a petrol station (2000 m) but not for another place (1000 m).
//
//   A-----------B-----------C      AB, BC: the motorway, the route from A to C
//               |
//               |                  BD: 1500 m of local road
//               D
//               |
//               E                  DE: the places' road
#include "Navigation/Source/Analyzers/PoiOnRoute/CAnalyzePoisTask.h"
#include "Navigation/Source/Analyzers/PoiOnRoute/CPoiCandidates.h"

#include "Navigation/Support/OfflineCarRoutes.h"
#include "Routing/Support/LegSearch.h"

#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Support/Library/FutureTestHelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace
{
using MapReader::EPoiType;
using Navigation::CAnalyzePoisTask;
using Navigation::CPoiQuickInfo;

class PoiDetourPicture : public RoutingTest::LegSearch
{
protected:
    void SetUp() override
    {
        LegSearch::SetUp();
        Load({.picture = R"(
A-----------B-----------C
            |
            |
            |
            |
            |
            |
            |
            |
            |
            |
            |
            |
            |
            |
            D
            |
            E
)",
              .metresPerRow = 100,
              .motorways = {"AB", "BC"}});
        UseVehicle(Routing::CarBasic, Routing::Fastest);
        const std::shared_ptr<Routing::IRoute> route = NavigationTest::ComputeCarRoute(
            *m_provider, m_settings.m_routingSettings, {RequestAt('A', "AB"), RequestAt('C', "BC")});
        ASSERT_NE(route, nullptr);
        m_trajectories.emplace(Facade(), ReverseGeocoder(), m_engine->CommonPool(), [] { return nullptr; });
        m_trajectory = TakeInTime(m_trajectories->Create(Position::Trajectory::Policy::Whole,
                                                         std::make_shared<Routing::CRouteTrace>(route, 0, 0)));
        ASSERT_NE(m_trajectory, nullptr);
        ASSERT_TRUE(m_trajectory->IsComplete());
    }
    void TearDown() override
    {
        m_trajectory.reset();
        m_trajectories.reset();
        LegSearch::TearDown();
    }

    // A place of the category beside DE, fraction of the way from D.
    std::shared_ptr<CPoiQuickInfo> Place(EPoiType category, int32_t offset, double fraction) const
    {
        const Library::CIso iso("deu");
        return std::make_shared<CPoiQuickInfo>(Between('D', 'E', fraction), category, MapReader::EPoiGroup(0), iso,
                                               MapReader::CPoiIdImpl::Create(0, iso, offset, 0, false));
    }

    std::optional<Position::Trajectory::CTrajectoryFactory> m_trajectories;
    std::shared_ptr<Position::ITrajectory> m_trajectory;
};

// The answer of DE is kept per category: the pharmacy's refusal is not the petrol station's.
TEST_F(PoiDetourPicture, TheDetourLimitIsThatOfEachPlacesCategory)
{
    CAnalyzePoisTask task(Facade());
    const std::shared_ptr<MapReader::IRoadExtended> road = Road("DE");
    ASSERT_NE(road, nullptr);
    EXPECT_FALSE(task.IsItemReachable(*road, m_trajectory.get(), *Place(EPoiType::Pharmacy, 1, 0.3)).reachable);
    const CAnalyzePoisTask::ReachableItem petrol =
        task.IsItemReachable(*road, m_trajectory.get(), *Place(EPoiType::Petrol_Station, 2, 0.6));
    ASSERT_TRUE(petrol.reachable);
    EXPECT_NEAR(petrol.pathDistance, 1500.0, 20.0) << "BD";
    EXPECT_TRUE(m_trajectory->IsPartOfTrajectory(petrol.element));
}

// Two petrol stations on DE, 60 m and 120 m from D: one walk for the road, each at its own distance, and the
// analyzer's set keeps both.
TEST_F(PoiDetourPicture, TwoPlacesOnOneRoadAreBothKeptEachAtItsDistance)
{
    CAnalyzePoisTask task(Facade());
    const std::shared_ptr<MapReader::IRoadExtended> road = Road("DE");
    ASSERT_NE(road, nullptr);
    Navigation::PoiSet kept;
    std::vector<double> distances;
    for (const auto& place : {Place(EPoiType::Petrol_Station, 1, 0.3), Place(EPoiType::Petrol_Station, 2, 0.6)})
    {
        const CAnalyzePoisTask::ReachableItem answer = task.IsItemReachable(*road, m_trajectory.get(), *place);
        ASSERT_TRUE(answer.reachable);
        place->SetDistance(answer.fromStartDistance, CAnalyzePoisTask::DetourOf(*road, answer, *place));
        distances.push_back(place->UpdateDistance(0.0));
        kept.insert(place);
    }
    EXPECT_EQ(kept.size(), 2u);
    ASSERT_EQ(distances.size(), 2u);
    EXPECT_NEAR(distances[1] - distances[0], 60.0, 2.0);
}
}  // namespace
