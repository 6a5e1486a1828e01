/*
 * Runs a Map::CViewCamera frame by frame on a virtual clock and checks its modes, batches, notices
 * and refusal of unusable values. The fixture places the camera at kMonaco and runs one frame, so
 * a test starts from a position already taken. Frame moves the clock and then updates the camera
 * with an optional vehicle position and heading, while CHeard records the signals sent meanwhile.
 * An identifier of 0 from a setter or from Animate means that nothing was started.
 */
#include "Map/Source/Map/Views/Camera/CViewCamera.h"

#include "Map/Views/Camera/CameraClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace
{
using Curve = Map::AnimationProperties::Curve;
using Map::AnimationValue;
using Map::AnimationValueType;
using Map::BatchAnimation;
using Reports = std::vector<std::pair<Map::AnimationId, bool>>;
constexpr float kPi = 3.141592f;
// A default heading stands for no heading at all, not for north.
const Library::Heading kNoHeading;
// 7.42 degrees east and 43.73 north, at 100000 units to the degree.
const Library::DOUBLEPOSITION kMonaco(742000.0, 4373000.0);

// What the view camera says: its completions, movement modes and position notices.
struct CHeard : sigslot::has_slots<>
{
    // Hears only what is sent after it is made, so the fixture's own first frame never shows in
    // the counts. Tests declare it after the camera it listens to.
    explicit CHeard(Map::CViewCamera& camera)
    {
        camera.m_sigAnimationCompleted.connect(this, &CHeard::Completed);
        camera.m_sigMovementModeChanged.connect(this, &CHeard::Mode);
        camera.m_sigPositionChanged.connect(this, &CHeard::Changed);
        camera.m_sigPositionChangeCompleted.connect(this, &CHeard::Settled);
    }
    void Completed(Map::AnimationId id, bool completed) { completions.emplace_back(id, completed); }
    void Mode(Map::CameraMovementMode mode) { modes.push_back(mode); }
    void Changed(const Map::CCameraPosition&) { ++changes; }
    void Settled() { ++settled; }

    Reports completions;
    std::vector<Map::CameraMovementMode> modes;
    int changes = 0;
    int settled = 0;
};

class CViewCameraTest : public testing::Test
{
protected:
    CViewCameraTest()
    {
        // Empty properties set the position at once. The frame after it uses up the first change
        // notice.
        m_camera.SetPosition(kMonaco, {});
        m_camera.Update(Library::DOUBLEPOSITION::Invalid, kNoHeading, kNoHeading);
    }
    // A frame some milliseconds after the last.
    void Frame(int64_t milliseconds, const Library::DOUBLEPOSITION& vehicle = Library::DOUBLEPOSITION::Invalid,
               const Library::Heading& heading = Library::Heading())
    {
        // The clock moves first, so the update already sees the new tick and animations advance by
        // exactly these milliseconds.
        m_clock.Advance(milliseconds);
        m_camera.Update(vehicle, heading, kNoHeading);
    }

    // Declared before the camera, so that the virtual clock is in place for the camera's whole
    // life.
    MapTest::CameraClock m_clock;
    Map::CViewCamera m_camera{nullptr, nullptr};
};

// Following the vehicle: every frame re-targets a 500 ms decelerating move to it and reports the one it replaced;
// without a vehicle position the camera stays.
TEST_F(CViewCameraTest, FollowingTheVehicleReTargetsEveryFrame)
{
    CHeard heard(m_camera);
    m_camera.SetMovementMode(Map::CameraMovementMode::FollowPosition);
    const Library::DOUBLEPOSITION vehicle(743000.0, 4373000.0);
    Frame(100, vehicle);
    Frame(100, vehicle);
    Frame(100, vehicle);
    // Counts the reports with false. Three frames start three moves, and the second and third each
    // replace the one before, which makes 2.
    size_t replaced = 0;
    for (const auto& [id, completed] : heard.completions)
        replaced += completed ? 0 : 1;
    EXPECT_EQ(replaced, 2u);
    const double before = m_camera.GetPosition().lX;
    // The last frame started its move afresh, so the camera is under way but cannot have arrived.
    EXPECT_GT(before, kMonaco.lX);
    EXPECT_LT(before, vehicle.lX);
    // No vehicle from here on. The last move still runs out, since 700 ms is more than its 500,
    // and after that nothing may shift the camera.
    Frame(100);
    Frame(600);
    const double stays = m_camera.GetPosition().lX;
    Frame(100);
    EXPECT_DOUBLE_EQ(m_camera.GetPosition().lX, stays);
}

// The vehicle's heading turns the camera the short way round: 90 degrees to -pi/2; from -170 degrees a heading of
// -170 (a target of +170) is reached by 20 degrees, not 340.
TEST_F(CViewCameraTest, TurningByTheVehicleTakesTheShortWay)
{
    m_camera.SetRotationMode(Map::CameraRotationMode::Vehicle);
    // The first frame starts the turn and the second, 600 ms on, lies past its end. Rotation runs
    // against the heading: 90 degrees becomes -pi/2.
    Frame(10, Library::DOUBLEPOSITION::Invalid, Library::Heading(90.0f));
    Frame(600, Library::DOUBLEPOSITION::Invalid, Library::Heading(90.0f));
    EXPECT_NEAR(m_camera.GetRotation(), -kPi / 2.0f, 1e-5f);

    // An explicit rotation is accepted only in the free mode, so the mode is switched to place the
    // camera at -170 degrees and then switched back.
    m_camera.SetRotationMode(Map::CameraRotationMode::Free);
    m_camera.SetRotation(-170.0f * kPi / 180.0f, {});
    Frame(10);
    m_camera.SetRotationMode(Map::CameraRotationMode::Vehicle);
    Frame(10, Library::DOUBLEPOSITION::Invalid, Library::Heading(-170.0f));
    // The wanted rotation is not wrapped: +170 is written as -190, the equivalent angle nearest to
    // -170.
    EXPECT_NEAR(m_camera.GetWantedRotation(), -190.0f * kPi / 180.0f, 1e-5f);
    Frame(200, Library::DOUBLEPOSITION::Invalid, Library::Heading(-170.0f));
    // 200 of 500 ms at an even pace cover 8 of the 20 degrees, from -170 to -178.
    EXPECT_NEAR(m_camera.GetRotation(), -178.0f * kPi / 180.0f, 1e-4f);
}

// Under NorthUp the mode decides the rotation, so the setter starts nothing and answers 0. The
// batch tests use this refusal to get a step that cannot start.
TEST_F(CViewCameraTest, ExplicitRotationOnlyInTheFreeRotationMode)
{
    m_camera.SetRotationMode(Map::CameraRotationMode::NorthUp);
    EXPECT_EQ(m_camera.SetRotation(1.0f, {}), 0u);
    m_camera.SetRotationMode(Map::CameraRotationMode::Free);
    EXPECT_NE(m_camera.SetRotation(1.0f, {}), 0u);
}

// A change of mode is told once and moves the screen centre to that mode's centre with that mode's animation.
TEST_F(CViewCameraTest, MovementModesAndTheirScreenCentres)
{
    Map::ScreenCenterSettings centres;
    centres.m_followCenter = Library::Point2(0.5f, 0.3f);
    centres.m_freeCenter = Library::Point2(0.5f, 0.5f);
    centres.m_followAnimation = Map::AnimationProperties(Curve::AccelerateDecelerate, 500);
    centres.m_freeAnimation = Map::AnimationProperties(Curve::AccelerateDecelerate, 500);
    m_camera.SetScreenCenterSettings(centres, {});
    CHeard heard(m_camera);
    // The camera is in this mode already, so no signal may come.
    m_camera.SetMovementMode(Map::CameraMovementMode::Free);
    EXPECT_TRUE(heard.modes.empty());
    m_camera.SetMovementMode(Map::CameraMovementMode::FollowPosition);
    EXPECT_EQ(heard.modes, std::vector<Map::CameraMovementMode>{Map::CameraMovementMode::FollowPosition});
    // Half of the 500 ms is half of the way on this symmetric curve: from 0.5 to 0.3 that is 0.4.
    Frame(250);
    EXPECT_NEAR(m_camera.GetCenter().y, 0.4f, 1e-5f);
    // 550 ms in all, past the end of the animation.
    Frame(300);
    EXPECT_FLOAT_EQ(m_camera.GetCenter().y, 0.3f);
}

// A batch of a move and then a zoom is reported once, when the zoom ends, never by its members; a step that starts
// nothing is passed over, and a batch that starts nothing has no identifier.
TEST_F(CViewCameraTest, ABatchIsReportedOnceAfterItsLastStep)
{
    CHeard heard(m_camera);
    BatchAnimation move(Curve::Linear, 200);
    move.m_Values[AnimationValueType::Position] = AnimationValue(Library::DOUBLEPOSITION(743000.0, 4374000.0));
    // Makes the rotation step below one that starts nothing.
    m_camera.SetRotationMode(Map::CameraRotationMode::NorthUp);
    BatchAnimation refused(Curve::Linear, 200);
    refused.m_Values[AnimationValueType::Rotation] = AnimationValue(1.0f);
    BatchAnimation zoom(Curve::Linear, 300);
    zoom.m_Values[AnimationValueType::Zoom] = AnimationValue(5000.0f);
    const Map::AnimationId batch = m_camera.Animate({move, refused, zoom});
    ASSERT_NE(batch, 0u);
    // One millisecond past the move's 200. The move is over and the refused step is skipped, yet
    // nothing is reported because the zoom is still to come.
    Frame(201);
    EXPECT_TRUE(heard.completions.empty());
    // The zoom needs 300 ms from the frame that started it, so this frame lies past its end and
    // the batch is reported under its own identifier.
    Frame(301);
    EXPECT_EQ(heard.completions, (Reports{{batch, true}}));
    // The Zoom value of a batch is the camera's distance.
    EXPECT_FLOAT_EQ(m_camera.GetDistance(), 5000.0f);
    EXPECT_EQ(m_camera.Animate({refused, refused}), 0u);
}

// Cancelling a batch, or every animation, ends the batch with false: its queued steps never start.
TEST_F(CViewCameraTest, CancellingABatch)
{
    // The first step animates two values, so the batch has two members running when it is
    // cancelled; the second step is still queued.
    const auto batchOfTwoSteps = [this]
    {
        BatchAnimation first(Curve::Linear, 500);
        first.m_Values[AnimationValueType::Tilt] = AnimationValue(-1.0f);
        first.m_Values[AnimationValueType::Zoom] = AnimationValue(3000.0f);
        BatchAnimation second(Curve::Linear, 500);
        second.m_Values[AnimationValueType::Zoom] = AnimationValue(4000.0f);
        return m_camera.Animate({first, second});
    };
    const struct
    {
        const char* name;
        bool all;
    } cases[] = {{"the batch", false}, {"all animations", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new listener for each round, so that the reports of the first round do not count in
        // the second.
        CHeard heard(m_camera);
        const Map::AnimationId batch = batchOfTwoSteps();
        Frame(100);
        // Taken 100 ms into the 500 ms zoom, so the distance is somewhere on its way to 3000.
        const float distance = m_camera.GetDistance();
        if (c.all)
            m_camera.CancelAllAnimations();
        else
            m_camera.CancelAnimation(batch);
        // One report although two members were cancelled, and it comes from the call itself,
        // before the next frame.
        EXPECT_EQ(heard.completions, (Reports{{batch, false}}));
        // Cancelling drops the target as well: the wanted distance becomes the one reached, not
        // 3000.
        EXPECT_FLOAT_EQ(m_camera.GetWantedDistance(), distance);
        // Long enough for either step to end, so a zoom still running or a queued step that
        // started would move the distance.
        Frame(600);
        EXPECT_FLOAT_EQ(m_camera.GetDistance(), distance);
        EXPECT_EQ(heard.completions.size(), 1u);
    }
}

// NaN and infinity are refused by every setter: no identifier, and the camera keeps its values through the frames.
TEST_F(CViewCameraTest, NonFiniteValuesAreRefused)
{
    const float nan = std::nanf("");
    const float inf = INFINITY;
    const Map::AnimationProperties quick(Curve::Linear, 100);
    // The cases mix animated setting over 100 ms with setting at once through empty properties.
    // The Invalid marker is refused like the non-finite numbers.
    const struct
    {
        const char* name;
        std::function<Map::AnimationId(Map::CViewCamera&)> set;
    } cases[] = {
        {"position NaN",
         [&](Map::CViewCamera& c) {
             return c.SetPosition({nan, 4373000.0}, quick);
         }},
        {"position infinite",
         [&](Map::CViewCamera& c) {
             return c.SetPosition({742000.0, -inf}, {});
         }},
        {"position marker", [&](Map::CViewCamera& c) { return c.SetPosition(Library::DOUBLEPOSITION::Invalid, {}); }},
        {"distance NaN", [&](Map::CViewCamera& c) { return c.SetDistance(nan, quick); }},
        {"distance infinite", [&](Map::CViewCamera& c) { return c.SetDistance(inf, {}); }},
        {"rotation", [&](Map::CViewCamera& c) { return c.SetRotation(nan, quick); }},
        {"tilt", [&](Map::CViewCamera& c) { return c.SetTilt(-inf, {}); }},
        {"tilt with zoom", [&](Map::CViewCamera& c) { return c.SetTiltWithZoom(nan, inf, quick); }},
        {"screen centre",
         [&](Map::CViewCamera& c) {
             return c.SetScreenCenter({nan, 0.5f}, {});
         }},
        {"padding",
         [&](Map::CViewCamera& c) {
             return c.SetPadding({0.0f, inf, 0.0f, 0.0f}, {});
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A copy, not a reference: it has to keep the old values while the camera goes on.
        const Map::CCameraPositionValues before = m_camera.GetValues();
        EXPECT_EQ(c.set(m_camera), 0u);
        // The relative turns return no identifier, so only the unchanged values after the frame
        // can show that they were refused.
        m_camera.RotateX(nan);
        m_camera.RotateY(inf);
        // Twice the duration of quick, so an animation accepted by mistake would have reached its
        // target.
        Frame(200);
        const Map::CCameraPositionValues& after = m_camera.GetValues();
        EXPECT_FALSE(after != before);
        // Compared separately because the comparison of whole values leaves the padding out.
        EXPECT_EQ(after.m_Padding.top, before.m_Padding.top);
        EXPECT_DOUBLE_EQ(m_camera.GetPosition().lX, kMonaco.lX);
        EXPECT_TRUE(std::isfinite(m_camera.GetWantedDistance()));
    }
}

// A new batch while one runs: the old one keeps its identifier and ends with false when its replaced members end.
TEST_F(CViewCameraTest, ABatchReplacedByAnother)
{
    CHeard heard(m_camera);
    BatchAnimation zoom(Curve::Linear, 500);
    zoom.m_Values[AnimationValueType::Zoom] = AnimationValue(3000.0f);
    // Both batches animate the distance, so starting the newer one replaces the only member of the
    // older. That ends the older batch inside the second Animate call, before any frame.
    const Map::AnimationId older = m_camera.Animate({zoom});
    const Map::AnimationId newer = m_camera.Animate({zoom});
    EXPECT_NE(older, newer);
    EXPECT_EQ(heard.completions, (Reports{{older, false}}));
    Frame(600);
    EXPECT_EQ(heard.completions, (Reports{{older, false}, {newer, true}}));
}

// The first frame tells a change; a frame without one after frames with changes tells the end once.
TEST_F(CViewCameraTest, PositionNoticesAndTheFrameNumber)
{
    // A camera of its own, since the fixture's has already run its first frame.
    Map::CViewCamera fresh(nullptr, nullptr);
    // The frame number reads 0xFFFFFFFF until the first update.
    EXPECT_EQ(fresh.GetUpdateFrame(), 0xFFFFFFFFu);
    CHeard heard(fresh);
    fresh.Update(Library::DOUBLEPOSITION::Invalid, kNoHeading, kNoHeading);
    EXPECT_EQ(heard.changes, 1);
    // Nothing moves in these three frames: the first tells that the change is over and the other
    // two stay silent.
    for (int frame = 0; frame < 3; ++frame)
        fresh.Update(Library::DOUBLEPOSITION::Invalid, kNoHeading, kNoHeading);
    EXPECT_EQ(heard.changes, 1);
    EXPECT_EQ(heard.settled, 1);
    EXPECT_NE(fresh.GetUpdateFrame(), 0xFFFFFFFFu);
}

// Tilt runs from -pi/2, straight down, to 0 at the horizon, and the sum is cut to that range: -1 -
// 1 gives -1.570796 and -0.2 + 0.5 gives 0, while -1 + 0.25 stays -0.75. The result is read
// without a frame, so the turn takes effect at once.
TEST_F(CViewCameraTest, RelativeTiltStaysBetweenStraightDownAndTheHorizon)
{
    const struct
    {
        float from;
        float delta;
        float tilt;
    } cases[] = {{-1.0f, -1.0f, -1.570796f}, {-0.2f, 0.5f, 0.0f}, {-1.0f, 0.25f, -0.75f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.from);
        m_camera.SetTilt(c.from, {});
        m_camera.RotateX(c.delta);
        EXPECT_FLOAT_EQ(m_camera.GetTilt(), c.tilt);
    }
}
}  // namespace
