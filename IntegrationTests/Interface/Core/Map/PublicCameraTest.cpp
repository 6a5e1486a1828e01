// The public camera of a public map view over the engine's camera: values set and read back in public units, and
// every animation started through it reported exactly once on the main thread, on the engine's virtual clock.
#include "Interface/Core/Map/PublicMapViewFixture.h"

#include "Dispatch/MainQueueLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace
{
using Morva::Map::AnimationProperties;
using Morva::Map::AnimationValue;
using Morva::Map::AnimationValueType;
using Morva::Map::BatchAnimation;
using Morva::Map::Camera;
using Morva::Position::GeoCoordinates;
using Curve = AnimationProperties::AnimationCurve;

// Every AnimationCompleted heard, by id, each with whether it came on the main thread.
struct CCompletions : Morva::Sigslot::has_slots<>
{
    void Completed(unsigned int id, bool finished)
    {
        heard[id].push_back(finished);
        bOnMain = bOnMain && Dispatch::IsMainThread();
    }
    void Moved(const GeoCoordinates& where, const float& zoomLevel, const float& rotation, const float& tilt)
    {
        lastPosition = where;
        lastValues = {zoomLevel, rotation, tilt};
        bOnMain = bOnMain && Dispatch::IsMainThread();
    }

    std::map<unsigned int, std::vector<bool>> heard;
    GeoCoordinates lastPosition;
    std::vector<float> lastValues;
    bool bOnMain = true;
};

// Over Monaco at zoom 15, the flat map.
Camera::Values OverMonaco()
{
    Camera::Values values;
    values.center = GeoCoordinates(43.7384, 7.4246);
    return values;
}

class PublicCameraTest : public InterfaceTest::PublicMapViewFixture
{
protected:
    PublicCameraTest() : PublicMapViewFixture(OverMonaco()) {}

    void SetUp() override
    {
        PublicMapViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        Camera().AnimationCompleted.connect(&m_completions, &CCompletions::Completed);
        Camera().PositionChanged.connect(&m_completions, &CCompletions::Moved);
    }

    std::vector<bool> Heard(unsigned int id) { return m_completions.heard[id]; }

    const GeoCoordinates m_monaco{43.7384, 7.4246};
    const AnimationProperties m_half{Curve::Linear, 500};
    CCompletions m_completions;
};

// Straight down and north up at Monaco, turned and tilted, each value reads back in public units; the engine's own
// limits leave these inside its range, and the modes outside their tables are free.
TEST_F(PublicCameraTest, ValuesReadBackInPublicUnits)
{
    Camera().SetPosition(m_monaco, {});
    Camera().SetZoomLevel(16.0f, {});
    Camera().SetRotation(90.0f, {});
    Camera().SetTilt(45.0f, {});
    Camera().SetMovementMode(static_cast<Camera::MovementMode>(5));
    Camera().SetRotationMode(static_cast<Camera::RotationMode>(4));
    const GeoCoordinates position = Camera().GetPosition();
    EXPECT_NEAR(position.latitude, m_monaco.latitude, 1e-5);
    EXPECT_NEAR(position.longitude, m_monaco.longitude, 1e-5);
    EXPECT_NEAR(Camera().GetZoomLevel(), 16.0f, 1e-3f);
    EXPECT_NEAR(Camera().GetRotation(), 90.0f, 1e-3f);
    EXPECT_NEAR(Camera().GetTilt(), 45.0f, 1e-3f);
    EXPECT_EQ(Camera().GetMovementMode(), Camera::MovementMode::Free);
    EXPECT_EQ(Camera().GetRotationMode(), Camera::RotationMode::Free);
    const auto [minimum, maximum] = Camera().GetMinMaxZoomLevel();
    EXPECT_LT(minimum, 16.0f);
    EXPECT_GT(maximum, 16.0f);

    // The engine's report of the change reaches the main thread in degrees.
    Advance(kFrameStep);
    ASSERT_EQ(m_completions.lastValues.size(), 3u);
    EXPECT_NEAR(m_completions.lastValues[1], 90.0f, 1e-3f);
    EXPECT_NEAR(m_completions.lastValues[2], 45.0f, 1e-3f);
    EXPECT_NEAR(m_completions.lastPosition.latitude, m_monaco.latitude, 1e-5);
    EXPECT_TRUE(m_completions.bOnMain);
}

// Ids count from 1. An animation that reaches its target is finished; one a newer animation of the same value
// replaces (a change at once too, before a frame takes it), or one cancelled, is not; a value the engine refuses
// (NaN, infinity) ends at once unfinished and leaves the camera where it was. Each id is heard once, on the main
// thread; cancelling an id that ended, or never was, changes nothing.
TEST_F(PublicCameraTest, EveryAnimationEndsExactlyOnce)
{
    Camera().SetRotationMode(Camera::RotationMode::Free);
    Camera().SetRotation(10.0f, {});
    const unsigned int first = Camera().SetRotation(20.0f, m_half);
    const unsigned int replacing = Camera().SetRotation(30.0f, m_half);
    const unsigned int cancelled = Camera().SetPadding(10.0f, 10.0f, 10.0f, 10.0f, m_half);
    const unsigned int notANumber = Camera().SetZoomLevel(std::numeric_limits<float>::quiet_NaN(), m_half);
    const unsigned int infinite = Camera().ZoomBy(std::numeric_limits<float>::infinity(), {160.0f, 120.0f}, m_half);
    EXPECT_EQ(first, 2u);
    EXPECT_EQ(infinite, 6u);
    Camera().CancelAnimation(cancelled);
    Camera().CancelAnimation(99u);
    Advance(std::chrono::milliseconds(1000));
    Camera().CancelAnimation(replacing);
    Advance(kFrameStep);

    // The change at once was replaced before a frame took it.
    EXPECT_EQ(Heard(1), std::vector<bool>{false});
    EXPECT_EQ(Heard(first), std::vector<bool>{false});
    EXPECT_EQ(Heard(replacing), std::vector<bool>{true});
    EXPECT_EQ(Heard(cancelled), std::vector<bool>{false});
    EXPECT_EQ(Heard(notANumber), std::vector<bool>{false});
    EXPECT_EQ(Heard(infinite), std::vector<bool>{false});
    EXPECT_EQ(m_completions.heard.count(99u), 0u);
    EXPECT_TRUE(m_completions.bOnMain);
    EXPECT_NEAR(Camera().GetRotation(), 30.0f, 1e-3f);
    EXPECT_NEAR(Camera().GetZoomLevel(), 15.0f, 1e-3f);
}

// A batch moves its values together under one id and ends once; an empty batch still starts (and ends) one.
TEST_F(PublicCameraTest, BatchesMoveTogetherUnderOneId)
{
    BatchAnimation batch(Curve::Decelerate, 600);
    batch.values.emplace(AnimationValueType::Position, AnimationValue(m_monaco));
    batch.values.emplace(AnimationValueType::ZoomLevel, AnimationValue(17.0f));
    batch.values.emplace(AnimationValueType::Rotation, AnimationValue(30.0f));
    batch.values.emplace(AnimationValueType::Tilt, AnimationValue(60.0f));
    const unsigned int id = Camera().Animate({batch});
    const unsigned int empty = Camera().Animate({});
    Advance(std::chrono::milliseconds(300));
    EXPECT_TRUE(Heard(id).empty());
    Advance(std::chrono::milliseconds(400));

    EXPECT_EQ(Heard(id), std::vector<bool>{true});
    EXPECT_EQ(Heard(empty).size(), 1u);
    EXPECT_NEAR(Camera().GetZoomLevel(), 17.0f, 1e-3f);
    EXPECT_NEAR(Camera().GetRotation(), 30.0f, 1e-3f);
    EXPECT_NEAR(Camera().GetTilt(), 60.0f, 1e-3f);
    EXPECT_NEAR(Camera().GetPosition().longitude, m_monaco.longitude, 1e-5);
}

// A view destroyed while its camera animates takes the camera with it: nothing more reaches the application.
TEST_F(PublicCameraTest, NothingIsHeardOfADestroyedView)
{
    Camera().SetRotation(170.0f, AnimationProperties(Curve::Linear, 2000));
    Advance(kFrameStep);
    ASSERT_TRUE(m_completions.heard.empty()) << m_completions.heard.begin()->first;
    Morva::Map::MapView::DestroyViewInstance(m_pView);
    m_pView = nullptr;
    Advance(std::chrono::milliseconds(2500));
    EXPECT_TRUE(m_completions.heard.empty());
}
}  // namespace
