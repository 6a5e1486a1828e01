#include "Navigation/Drives/DriveFixtures.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "DriversBehavior/Source/DriversBehaviorManager.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Navigation/Source/DriversBehavior/BehaviorAnalyzers.h"
#include "Position/Source/Position/Module/CSDKPosition.h"

#include "Library/Source/Threading/CThreadPoolManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

// The driver-behaviour events of a drive over the built Monaco, the manager fed by the position module's fixes.
namespace
{
using DriveReplay::CDriveRun;
using DriveReplay::CRouteDriver;
using DriveReplay::DriveEngine;
using DriversBehavior::DriversBehaviorManager;
using MonacoDriverBehaviourTest = NavigationTest::MonacoDrives;

// The events, from whichever thread raised them.
struct Events : sigslot::has_slots<sigslot::multi_threaded_local>
{
    explicit Events(DriversBehaviorManager& manager)
    {
        manager.m_sigSpeeding.connect(this, &Events::Speeding);
        manager.m_sigCurving.connect(this, &Events::Curving);
    }
    void Speeding(const DriversBehavior::BehaviorEventSpeeding& event)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        speeding.push_back(event);
    }
    void Curving(const DriversBehavior::BehaviorEventCurving& event)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        curving.push_back(event);
    }

    std::mutex mutex;
    std::vector<DriversBehavior::BehaviorEventSpeeding> speeding;
    std::vector<DriversBehavior::BehaviorEventCurving> curving;
};

// From where the extract's A8 begins, down through Monaco and east past Menton's bends, at 1.6 times the roads'
// speeds: the vehicle speeds, each event with the road's limit below its speed, and it takes bends too fast, each
// event with the bend's speed below the vehicle's.
TEST_F(MonacoDriverBehaviourTest, ASpeedingDriveRaisesSpeedingAndCorneringEvents)
{
    CDriveRun run({});
    const auto route =
        run.ComputeRoute({Library::LONGPOSITION(734906, 4374413), Library::LONGPOSITION(747433, 4375724)});
    ASSERT_NE(route, nullptr) << run.Log().Text();
    Position::CSDKPosition& position = run.Engine().Position();
    const Navigation::DriversBehaviorServices services{position, position.Trajectories(),
                                                       run.Engine().Context().MapReader(), run.Engine().Context().Maps(),
                                                       Library::CThreadPoolManager::CommonThreadPool()};
    std::unique_ptr<DriversBehaviorManager> manager;
    std::unique_ptr<Events> events;
    DriveEngine::OnEngine(
        [&]
        {
            manager = Navigation::InitilializeDriversBehaviorManager(services);
            events = std::make_unique<Events>(*manager);
            position.m_locationUpdated.connect(manager.get(), &DriversBehaviorManager::AddLocation);
        });
    run.Navigate(route);
    CRouteDriver driver({{route, std::nullopt}}, 1.6);
    run.Drive(driver);
    DriveEngine::OnEngine([&] { manager->Deinitialize(); });
    const std::lock_guard<std::mutex> lock(events->mutex);
    EXPECT_GE(events->speeding.size(), 20u);
    for (const DriversBehavior::BehaviorEventSpeeding& event : events->speeding)
    {
        EXPECT_GT(event.m_speedRestriction.value(), 0.0);
        EXPECT_GT(event.m_currentSpeed.value(), event.m_speedRestriction.value());
        EXPECT_EQ(event.m_currentSpeed.value(), event.m_location.m_speed.value());
    }
    EXPECT_GE(events->curving.size(), 1u);
    for (const DriversBehavior::BehaviorEventCurving& event : events->curving)
    {
        EXPECT_GT(event.m_radius, 0.0f);
        EXPECT_LT(event.m_turnSpeed.value(), event.m_location.m_speed.value());
    }
    DriveEngine::OnEngine([&] { manager.reset(); });
}
}  // namespace
