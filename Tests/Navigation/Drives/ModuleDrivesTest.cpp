#include "Navigation/Drives/DriveFixtures.h"

#include "Support/Audio/SoundTools.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"

#include "Audio/Source/Audio/Module/CSDKAudio.h"
#include "Audio/Source/Audio/SoundInputs/AudioInputFile.h"
#include "Context/Source/ContextEngine/CEngineContext.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"

#include "PAL/Sound/CLowSound.h"
#include "PAL/Sound/SoundSink.h"
#include "PAL/System/CLowSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What the navigation module does around the drive on the graded grid: the application in the background, maps
// released under the route, and the progress along it.
namespace
{
using DriveReplay::CDriveRun;
using DriveReplay::CRouteDriver;
using DriveReplay::DriveEngine;
using NavigationTest::LinesOf;
using NavigationTest::TimeOf;

class ModuleDrivesTest : public NavigationTest::GridDrives
{
protected:
    void TearDown() override
    {
        CLowSystem::SysSetRunningBackground(false);
        GridDrives::TearDown();
    }

    // Along row 1, from between its first two crossings to between its last two.
    std::shared_ptr<Routing::IRoute> RowRoute(CDriveRun& run)
    {
        return run.ComputeRoute({Between("westby.01", "westby.11"), Between("westby.21", "westby.31")});
    }
};

// Set while the application is in the background (without background navigation), the route waits: navigation
// follows none, the fixes are matched against none, until the application comes back and the route is taken up.
TEST_F(ModuleDrivesTest, ARouteSetInTheBackgroundWaitsForTheForeground)
{
    CDriveRun run({});
    const auto route = RowRoute(run);
    ASSERT_NE(route, nullptr) << run.Log().Text();
    CLowSystem::SysSetRunningBackground(true);
    run.Navigate(route);
    run.At(6500, [] { CLowSystem::SysSetRunningBackground(false); });
    CRouteDriver driver({{route, std::nullopt}});
    const std::string log = run.Drive(driver);

    const std::vector<std::string> routes = LinesOf(run.Log(), "route");
    ASSERT_EQ(routes.size(), 2u) << log;
    EXPECT_EQ(routes[0].substr(routes[0].find(" route ")), " route -");
    EXPECT_EQ(routes[1].find(" route R1 parts=1 "), routes[1].find(' ')) << routes[1];
    EXPECT_GE(TimeOf(routes[1]), 6500);
    for (const std::string& fix : LinesOf(run.Log(), "fix"))
        EXPECT_EQ(fix.find(" route=R1 ") == std::string::npos, TimeOf(fix) < 6500) << fix;
    EXPECT_EQ(LinesOf(run.Log(), "finish").size(), 1u) << log;
}

// Releasing the east map leaves the drive in the west alone; releasing the map under the route ends navigation,
// once, and the drive goes on without a route.
TEST_F(ModuleDrivesTest, ReleasingTheMapUnderTheRouteEndsNavigation)
{
    CDriveRun run({});
    const auto route = RowRoute(run);
    ASSERT_NE(route, nullptr) << run.Log().Text();
    run.Navigate(route);
    const auto unload = [&run](const char* code)
    { return [&run, code] { run.Engine().Context().Maps().UnloadMaps({Library::CIso(code)}); }; };
    run.At(10500, unload("aut"));
    run.At(20500, unload("deu"));
    float progressBefore = 0.0f;
    run.At(20400, [&] { progressBefore = run.Engine().Navigation().GetRouteProgress(); });
    CRouteDriver driver({{route, std::nullopt}});
    const std::string log = run.Drive(driver);

    const std::vector<std::string> routes = LinesOf(run.Log(), "route");
    ASSERT_EQ(routes.size(), 2u) << log;
    EXPECT_EQ(routes[1].substr(routes[1].find(" route ")), " route -");
    EXPECT_GE(TimeOf(routes[1]), 20500);
    EXPECT_TRUE(LinesOf(run.Log(), "finish").empty()) << log;
    bool navigating = true;
    DriveEngine::OnEngine([&] { navigating = run.Engine().Navigation().IsNavigating(); });
    EXPECT_FALSE(navigating);
    // 20 s into a drive of about 800 m at the route's speeds: part of the way, by the position module's trace.
    EXPECT_GT(progressBefore, 0.1f);
    EXPECT_LT(progressBefore, 0.9f);
}
// A sound still heard when the drive has ended plays on only as the drive's clock goes on: RunUntil goes on until
// the sink has heard it to its end, and not past its time limit.
TEST_F(ModuleDrivesTest, RunUntilGoesOnUntilASoundHeardAfterTheDriveHasEnded)
{
    const std::string tone = m_roots.Writable("tone.wav");
    ASSERT_EQ(MorvaTest::Audio::SoxTone(tone, 8 * 8000, 8000, 1, 440), "");  // 8 s
    const auto sink = std::make_shared<PAL::Sound::CNullSoundSink>();
    ASSERT_TRUE(PAL::Sound::SoundInitialize(sink));
    {
        CDriveRun::Options options;
        options.audio = true;
        CDriveRun run(options);
        DriveEngine::OnEngine([&]
                              { run.Engine().Audio()->Play(std::make_shared<Audio::AudioInputFile>(tone.c_str())); });
        const auto ended = [&sink]
        {
            const std::vector<PAL::Sound::PlayedBlock> played = sink->Played();
            return !played.empty() && played.back().ended;
        };
        // It starts at the end of the output's period.
        ASSERT_TRUE(run.RunUntil([&sink] { return !sink->Played().empty(); }, std::chrono::milliseconds(100)));
        ASSERT_EQ(sink->Played().size(), 1u) << "playing";
        EXPECT_FALSE(run.RunUntil(ended, std::chrono::seconds(3)));
        EXPECT_FALSE(sink->Played().back().ended);
        EXPECT_TRUE(run.RunUntil(ended, std::chrono::seconds(60)));
        const PAL::Sound::PlayedBlock block = sink->Played().back();
        EXPECT_FALSE(block.stopped);
        EXPECT_GE(block.end - block.start, 8000u);
        EXPECT_LT(block.end - block.start, 8000u + 100u) << "ended at its first step after the sound";
    }
    PAL::Sound::SoundDeinitialize();
}
}  // namespace
