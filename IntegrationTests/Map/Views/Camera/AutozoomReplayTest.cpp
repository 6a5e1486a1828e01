// The autozoom over a drive replayed on the engine's virtual clock (Tools/DriveReplay): from the A8 above Monaco
// down into the town at the route's speeds, the camera following the vehicle straight down. Each choice of the
// distance is checked against the rule worked out from the route itself: the junction distance within 300 m of
// the end of a route element that has a junction (not at it), else the standard distance in town or at 70 km/h or
// less, else the panorama.
#include "Map/Source/Map/Resources/AutozoomSettings.h"
#include "Map/Source/Map/Resources/C3DMapViewSettings.h"
#include "Map/Source/Map/Views/Camera/Autozoom.h"
#include "Map/Source/Map/Views/Camera/CViewCamera.h"
#include "Map/Views/ViewConstants.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/MapView/MapSkinFixture.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace
{
using Map::CameraMovementMode;

const Library::LONGPOSITION kA8West(734906, 4374413);
const Library::LONGPOSITION kCondamine(742137, 4373448);
constexpr double kNear = 300.0;                   // metres before a junction
constexpr double kLookAhead = 1500.0;             // metres of a change of town ahead
constexpr double kKeepTown = 16.666666666666668;  // m/s
constexpr double kSlow = 19.444444444444443;      // m/s

// A route element as the rule reads it: where it ends along the route, whether a junction is there, and whether it
// runs in town.
struct Stretch
{
    double end;
    bool junction;
    bool urban;
};

std::vector<Stretch> StretchesOf(const Routing::IRoute& route)
{
    std::vector<Stretch> stretches;
    double along = 0.0;
    for (size_t p = 0; p < route.PartCount(); ++p)
    {
        const auto part = route.At(p);
        for (size_t e = 0; e < part->GetPartsCount(); ++e)
        {
            const auto element = part->GetPart(e);
            along += element->GetLength();
            stretches.push_back({along, element->GetJunctionIndex() != Routing::CWPPartElementInterface::kNoJunction,
                                 element->IsUrban()});
        }
    }
    return stretches;
}

// The camera's wanted distance at a frame and what the vehicle was doing then.
struct Sample
{
    int64_t at;
    float distance;
    double along;
    double speed;
};

class AutozoomReplayTest : public MorvaTest::MapSkinFixture
{
protected:
    AutozoomReplayTest()
    {
        std::filesystem::copy(MorvaTest::DefaultMapsFolder(), m_roots.Writable("maps"),
                              std::filesystem::copy_options::recursive);
        ShipProjectSkins();
    }
};

TEST_F(AutozoomReplayTest, TheDistanceOfEachSituationAlongADrive)
{
    ASSERT_TRUE(Activate());
    const Library::ResPtr<Map::AutozoomSettings> settings = Get<Map::AutozoomSettings>("map/settings/autozoom");
    const Library::ResPtr<C3DMapViewSettings> view = Get<C3DMapViewSettings>("map/settings/view");
    ASSERT_NE(settings.Get(), nullptr);
    DriveReplay::CDriveRun::Options options;
    options.navigation = false;
    options.tail = std::chrono::milliseconds(0);
    DriveReplay::CDriveRun run(options);
    const std::shared_ptr<Routing::IRoute> route = run.ComputeRoute({kA8West, kCondamine});
    ASSERT_NE(route, nullptr) << run.Log().Text();
    run.Navigate(route);
    const std::vector<Stretch> stretches = StretchesOf(*route);

    Position::CSDKPosition& position = run.Engine().Position();
    Context::CEngineContext& engine = run.Engine().Context();
    const Map::AutozoomServices services{position, position.Trajectories(), engine.Timer(), engine.Dispatcher()};
    std::unique_ptr<Map::CViewCamera> camera;
    std::vector<Sample> samples;
    run.At(3000,
           [&]
           {
               camera = std::make_unique<Map::CViewCamera>(nullptr, &services);
               camera->SetAutoZoom(settings, view);
               camera->SetTilt(MapTest::kStraightDown, {});
               camera->SetPosition(position.GetLocation().m_snapped.m_position, {});
               camera->SetDistance(3000.0f, {});
           });
    // Every 100 ms the camera's frame; the autozoom started once the position module shows the vehicle, and a sample
    // once it chooses every second.
    for (int64_t at = 3100; at < 900000; at += 100)
        run.At(at,
               [&, at]
               {
                   const Position::CLocationBundle& bundle = position.GetLocation();
                   if (camera->GetMovementMode() == CameraMovementMode::Free && bundle.m_interpolated.IsValid())
                       camera->SetMovementMode(CameraMovementMode::FollowPositionWithAutozoom);
                   camera->Update(bundle.m_snapped.m_position, bundle.m_snapped.m_course, Library::Heading());
                   const std::shared_ptr<Routing::CRouteTrace> trace = position.GetCurrentRouteTrace();
                   // Up to the last metre: at the finish no element lies ahead.
                   if (camera->GetAutozoom()->IsActive() && trace &&
                       trace->GetDistanceFromRouteStart() < stretches.back().end - 1.0)
                       samples.push_back({at, camera->GetWantedDistance(), trace->GetDistanceFromRouteStart(),
                                          bundle.m_raw.m_speed.value()});
               });
    DriveReplay::CRouteDriver driver({{route, std::nullopt}});
    run.Drive(driver);
    DriveReplay::DriveEngine::OnEngine([&] { camera.reset(); });
    ASSERT_GT(samples.size(), 1000u) << run.Log().Text();

    // The rule at each sample, the town kept while fast with a change of town ahead.
    const Map::AutozoomLevels& levels = settings->zoomLevels2D;
    std::vector<float> expected;
    bool urban = false;
    for (const Sample& sample : samples)
    {
        std::optional<double> junction;
        std::optional<double> change;
        const Stretch* current = nullptr;
        for (const Stretch& stretch : stretches)
        {
            // At an element's end (within a centimetre: the sums of the lengths round apart) the vehicle is still on
            // it: at its junction, not before it.
            if (stretch.end < sample.along - 0.01)
                continue;
            if (current == nullptr)
                current = &stretch;
            if (stretch.junction && !junction)
                junction = stretch.end - sample.along;
            if (!change && stretch.urban != current->urban)
                change = stretch.end - sample.along;
        }
        ASSERT_NE(current, nullptr) << sample.along;
        if (!(sample.speed >= kKeepTown && change && *change <= kLookAhead))
            urban = current->urban;
        const bool near = junction && *junction > 0.01 && *junction < kNear;
        const bool slow = urban || sample.speed <= kSlow;
        expected.push_back(near ? levels.junction : slow ? levels.standard : levels.panorama);
    }
    // A choice is made once a second: the distance wanted at a sample is the rule's at one of the samples of the
    // second before it.
    std::vector<float> seen;
    for (size_t k = 0; k < samples.size(); ++k)
    {
        bool agrees = false;
        for (size_t j = k + 1; j-- > 0 && samples[k].at - samples[j].at <= 1100;)
            agrees = agrees || expected[j] == samples[k].distance;
        EXPECT_TRUE(agrees) << "at " << samples[k].at << " ms, " << samples[k].along << " m, " << samples[k].speed
                            << " m/s: " << samples[k].distance << " not " << expected[k];
        if (std::find(seen.begin(), seen.end(), samples[k].distance) == seen.end())
            seen.push_back(samples[k].distance);
    }
    EXPECT_EQ(seen.size(), 3u) << "the drive sees all three situations";
}
}  // namespace
