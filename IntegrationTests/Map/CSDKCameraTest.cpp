// The camera as the public interface sees it, over a view drawn frame by frame on the engine's virtual clock: zoom
// levels as distances animated in time, the completion of every animation reported exactly once (run to its end,
// replaced or cancelled), and the camera's position signal.
#include "Map/Source/CSDKCamera.h"

#include "Map/Views/ViewConstants.h"

#include "Support/MapView/MapViewFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
using Curve = Map::AnimationProperties::Curve;
using Reports = std::vector<std::pair<Map::AnimationId, bool>>;

// What the camera's signals said.
struct CCameraSignals : sigslot::has_slots<>
{
    void OnCompleted(Map::AnimationId id, bool completed) { completions.emplace_back(id, completed); }
    void OnPosition(const Library::DOUBLEPOSITION& position, const float& zoom, const float& rotation,
                    const float& tilt)
    {
        last = {position, zoom, rotation, tilt};
        ++positions;
    }

    Reports completions;
    struct
    {
        Library::DOUBLEPOSITION position;
        float zoom = 0.0f;
        float rotation = 0.0f;
        float tilt = 0.0f;
    } last;
    int positions = 0;
};

class CSDKCameraTest : public MorvaTest::MapViewFixture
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
                m_camera.SetView(&View());
                m_camera.m_sigAnimationCompleted.connect(&m_signals, &CCameraSignals::OnCompleted);
                m_camera.m_sigPositionChanged.connect(&m_signals, &CCameraSignals::OnPosition);
                m_camera.SetPosition(MapTest::kMonaco, {});
                m_camera.SetZoomLevel(15.0f, {});
                m_camera.SetTilt(MapTest::kStraightDown, {});
            });
        Frames(2);
        m_signals.completions.clear();
    }
    void TearDown() override
    {
        if (m_engine)
            OnEngine([&] { m_signals.disconnect_all(); });
        MapViewFixture::TearDown();
    }
    float ZoomLevel() const
    {
        float zoom = 0.0f;
        OnEngine([&] { zoom = m_camera.GetZoomLevel(); });
        return zoom;
    }

    CSDKCamera m_camera;
    CCameraSignals m_signals;
};

// The level of a distance by hand: the view's diagonal on the ground is 2 d sqrt(tan² of half of each field of
// view), 200 scene units at level 20 and twice that a level less.
float LevelOfDistance(double distance, double width, double height)
{
    const double tanY = std::tan(MapTest::kPi / 6.0);
    const double tanX = tanY * width / height;
    return static_cast<float>(20.0 - std::log2(2.0 * distance * std::hypot(tanX, tanY) / 200.0));
}

double DistanceOfLevel(double zoom, double width, double height)
{
    const double tanY = std::tan(MapTest::kPi / 6.0);
    const double tanX = tanY * width / height;
    return 200.0 * std::pow(2.0, 20.0 - zoom) / 2.0 / std::hypot(tanX, tanY);
}

// From level 15 to 17 over 400 ms on a straight line of distances: the level at each frame of 100 ms, then the
// completion once, a frame after the end.
TEST_F(CSDKCameraTest, AZoomAnimationAsTimedSamples)
{
    Map::AnimationId id = 0;
    OnEngine([&] { id = m_camera.SetZoomLevel(17.0f, Map::AnimationProperties(Curve::Linear, 400)); });
    ASSERT_NE(id, 0u);
    const double from = DistanceOfLevel(15.0, m_Size.cx, m_Size.cy);
    const double to = DistanceOfLevel(17.0, m_Size.cx, m_Size.cy);
    for (const double share : {0.25, 0.5, 0.75, 1.0})
    {
        SCOPED_TRACE(share);
        Frames(1, std::chrono::milliseconds(100));
        EXPECT_NEAR(ZoomLevel(), LevelOfDistance(from + (to - from) * share, m_Size.cx, m_Size.cy), 1e-3f);
        EXPECT_NEAR(m_signals.last.zoom, ZoomLevel(), 1e-4f) << "the position signal carries the level";
    }
    EXPECT_EQ(m_signals.completions, (Reports{{id, true}}));
    Frames(3, std::chrono::milliseconds(100));
    EXPECT_EQ(m_signals.completions, (Reports{{id, true}}));
}

// Replaced by another of the same value, cancelled, or given without time: each identifier reported once, the
// replaced and the cancelled ones as not completed.
TEST_F(CSDKCameraTest, EveryAnimationIsReportedOnce)
{
    Map::AnimationId first = 0;
    Map::AnimationId second = 0;
    Map::AnimationId turn = 0;
    OnEngine(
        [&]
        {
            first = m_camera.SetZoomLevel(16.0f, Map::AnimationProperties(Curve::Decelerate, 500));
            second = m_camera.SetZoomLevel(14.0f, Map::AnimationProperties(Curve::Decelerate, 500));
            turn = m_camera.SetRotation(1.0f, Map::AnimationProperties(Curve::Linear, 500));
        });
    EXPECT_EQ(m_signals.completions, (Reports{{first, false}}));
    Frames(2, std::chrono::milliseconds(100));
    OnEngine([&] { m_camera.CancelAnimation(turn); });
    EXPECT_EQ(m_signals.completions, (Reports{{first, false}, {turn, false}}));
    OnEngine([&] { m_camera.CancelAllAnimations(); });
    EXPECT_EQ(m_signals.completions, (Reports{{first, false}, {turn, false}, {second, false}}));
    const float stopped = ZoomLevel();
    EXPECT_GT(stopped, 14.0f);
    EXPECT_LT(stopped, 15.0f);
    Map::AnimationId atOnce = 0;
    OnEngine([&] { atOnce = m_camera.SetTilt(-1.0f, {}); });
    Frames(5, std::chrono::milliseconds(100));
    EXPECT_FLOAT_EQ(ZoomLevel(), stopped) << "a cancelled animation stays where it was";
    EXPECT_EQ(m_signals.completions, (Reports{{first, false}, {turn, false}, {second, false}, {atOnce, true}}));
}
}  // namespace
