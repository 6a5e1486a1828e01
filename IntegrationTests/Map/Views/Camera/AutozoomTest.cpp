// The autozoom of a view following the vehicle, on the engine's virtual clock with the shipped skin's settings:
// the vehicle lock as timed samples (each step's delay and duration scaled by how far the camera has to go, over
// the 5000 m of the animation), then the repeating choice of the distance by speed and tilt; and the settings that
// would divide by zero or fire without end.
#include "Map/Source/Map/Resources/AutozoomSettings.h"
#include "Map/Views/ViewConstants.h"

#include "Support/MapView/MapViewFixture.h"

#include "Position/Source/Position/Location/CLocation.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include "Library/Source/Geo/Geometry.h"
#include "PAL/System/CLowTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace
{
using Map::CameraMovementMode;
using MapTest::kMonaco;
using std::chrono::milliseconds;

// On Boulevard Albert 1er, heading north along it at 8 m/s (a fix a second), where the position module snaps the
// fixes to the road once it has a few; the camera's start 1000 m west of the last.
constexpr int kFixes = 4;
const Library::DOUBLEPOSITION kFirstFix(742137.0, 4373448.0);
const Library::DOUBLEPOSITION kStep(-0.78, 7.165);
const Library::DOUBLEPOSITION kVehicle(kFirstFix.lX + (kFixes - 1) * kStep.lX, kFirstFix.lY + (kFixes - 1) * kStep.lY);
const Library::DOUBLEPOSITION kStart(kVehicle.lX - 1243.2, kVehicle.lY);
// Out at sea, off every road: neither in town nor on a road.
const Library::DOUBLEPOSITION kAtSea(kMonaco.lX, kMonaco.lY - 2000.0);

Position::CLocation Fix(const Library::DOUBLEPOSITION& position, double metresPerSecond)
{
    return Position::CLocation(position, units::length::meter_t(0.0), units::length::meter_t(5.0),
                               Library::Heading(355.0f), Library::SpeedT<double>(metresPerSecond),
                               Library::Timestamp::Runtime_t::Now(), Library::Timestamp::MorvaUtc_t::Now());
}

class MapViewAutozoomTest : public MorvaTest::MapViewFixture
{
protected:
    void SetUp() override
    {
        MapViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        OnEngine(
            [&]
            {
                Map::CViewCamera& camera = View().GetViewCamera();
                camera.SetPosition(kStart, {});
                camera.SetDistance(3000.0f, {});
                camera.SetTilt(MapTest::kStraightDown, {});
            });
        for (int k = 0; k < kFixes; ++k)
        {
            Feed(Fix(Library::DOUBLEPOSITION(kFirstFix.lX + k * kStep.lX, kFirstFix.lY + k * kStep.lY), 8.0));
            Frames(1, milliseconds(1000));
        }
    }

    // The autozoom starts; the clock's tick then, and the share of the 5000 m of the animation between the camera
    // and the vehicle as the position module shows it.
    void Follow(bool fromTheVehicle = false)
    {
        OnEngine(
            [&]
            {
                const Library::DOUBLEPOSITION vehicle = m_engine->Position().GetLocation().m_interpolated.m_position;
                if (fromTheVehicle)
                    View().GetViewCamera().SetPosition(vehicle, {});
                m_fFactor = static_cast<float>(
                    Library::Geometry::HaversineDistance(View().GetViewCamera().GetPosition(), vehicle) / 5000.0);
                View().GetViewCamera().SetMovementMode(CameraMovementMode::FollowPositionWithAutozoom);
                m_nStart = CLowTime::TimeGetTickApp();
            });
    }
    // Where the view shows the vehicle: on the road.
    Library::DOUBLEPOSITION Shown() const
    {
        Library::DOUBLEPOSITION vehicle;
        OnEngine([&] { vehicle = m_engine->Position().GetLocation().m_snapped.m_position; });
        return vehicle;
    }
    // A frame at that many milliseconds after the start.
    void FrameAt(int64_t at)
    {
        int64_t now = 0;
        OnEngine([&] { now = int64_t{CLowTime::TimeGetTickApp()} - m_nStart; });
        Frames(1, milliseconds(at - now));
    }
    Map::AutozoomSettings& Settings() const
    {
        return *Library::ResPtr<Map::AutozoomSettings>(Skins().Get(Root::CString("map/settings/autozoom"))).Get();
    }
    template <class T> T OfCamera(T (Map::CViewCamera::*read)() const) const
    {
        T value{};
        OnEngine([&] { value = (View().GetViewCamera().*read)(); });
        return value;
    }
    bool Locked() const
    {
        bool locked = false;
        OnEngine([&] { locked = View().GetViewCamera().GetAutozoom()->IsVehicleLockActive(); });
        return locked;
    }

    uint32_t m_nStart = 0;
    float m_fFactor = 0.0f;
};

// About a fifth of the 5000 m (f): the translation at 300 f ms, the zoom in at 1500 f ms over 300 ms (the shortest,
// 1000 f is less), decelerating to the distance of a slow vehicle straight down (1100), the lock over 300 ms after
// that; no zoom out, the vehicle is in view and the camera farther than 1100. Then the camera is on the vehicle.
TEST_F(MapViewAutozoomTest, TheVehicleLockAsTimedSamples)
{
    Follow();
    ASSERT_NEAR(m_fFactor, 0.2f, 0.01f);
    const auto zoomIn = static_cast<int64_t>(1500.0f * m_fFactor);
    const struct
    {
        int64_t at;
        float distance;
        bool locked;
    } samples[] = {{100, 3000.0f, true},           {zoomIn, 3000.0f, true},       {zoomIn + 75, 2168.75f, true},
                   {zoomIn + 150, 1575.0f, true},  {zoomIn + 299, 1100.0f, true}, {zoomIn + 300, 1100.0f, false},
                   {zoomIn + 1400, 1100.0f, false}};
    for (const auto& sample : samples)
    {
        SCOPED_TRACE(sample.at);
        FrameAt(sample.at);
        EXPECT_NEAR(OfCamera(&Map::CViewCamera::GetDistance), sample.distance, 1.0f);
        EXPECT_EQ(Locked(), sample.locked);
    }
    const Library::DOUBLEPOSITION camera = OfCamera(&Map::CViewCamera::GetPosition);
    const Library::DOUBLEPOSITION vehicle = Shown();
    EXPECT_NEAR(camera.lX, vehicle.lX, 1.0);
    EXPECT_NEAR(camera.lY, vehicle.lY, 1.0);
}

// Every second the distance of the situation: fast off town (90 km/h) the panorama, slow again the standard; a tilt
// above 80 degrees from straight down takes the 3D distances with it.
TEST_F(MapViewAutozoomTest, TheDistanceOfTheSituation)
{
    Follow();
    FrameAt(700);
    Feed(Fix(kAtSea, 25.0));
    FrameAt(1700);
    EXPECT_FLOAT_EQ(OfCamera(&Map::CViewCamera::GetWantedDistance), 2600.0f);
    Feed(Fix(kAtSea, 10.0));
    FrameAt(2700);
    EXPECT_FLOAT_EQ(OfCamera(&Map::CViewCamera::GetWantedDistance), 1100.0f);
    OnEngine(
        [&] {
            View().GetViewCamera().SetTilt(-1.0f,
                                           Map::AnimationProperties(Map::AnimationProperties::Curve::Linear, 500));
        });
    FrameAt(2710);
    EXPECT_FLOAT_EQ(OfCamera(&Map::CViewCamera::GetWantedDistance), 800.0f);
    EXPECT_FLOAT_EQ(OfCamera(&Map::CViewCamera::GetWantedTilt), -1.0f);
}

// With no distance to animate over and the camera on the vehicle, every step takes its shortest time; with no period
// for the repeating choice, none repeats (a warning says so) and the engine comes to rest.
TEST_F(MapViewAutozoomTest, SettingsWithoutADistanceOrAPeriod)
{
    OnEngine(
        [&]
        {
            Settings().vehicleLockAnimationMaxDist = 0.0;
            Settings().autoZoomIn.startDeltaTime = 0;
        });
    Follow(/*fromTheVehicle=*/true);
    ASSERT_EQ(m_fFactor, 0.0f);
    FrameAt(400);
    EXPECT_TRUE(std::isfinite(OfCamera(&Map::CViewCamera::GetDistance)));
    EXPECT_FALSE(Locked());
    EXPECT_FLOAT_EQ(OfCamera(&Map::CViewCamera::GetWantedDistance), 1100.0f);
    bool active = true;
    OnEngine([&] { active = View().GetViewCamera().GetAutozoom()->IsActive(); });
    EXPECT_FALSE(active);
    EXPECT_EQ(m_log.CountContaining("W Autozoom: auto_zoom_in has no start_delta_time"), 1u);
    FrameAt(5000);
}
}  // namespace
