/*
 * Drives a Map::CCameraPosition on a virtual clock and checks what it draws, what it reports and
 * how it limits requests. The tests ask for a value with a setter, advance m_clock, call Update
 * and read the getters, so the expected numbers follow from the elapsed milliseconds alone.
 * CCompletions collects the completion signal, and the order of its reports matters as much as
 * their content. Limits come from skin functions, which the fixture ships and activates anew for
 * each limiter.
 */
#include "Map/Source/Map/Views/Camera/CCameraPosition.h"
#include "Map/Source/Map/Views/Camera/CViewCamera.h"

#include "Map/Views/Camera/CameraClock.h"
#include "Support/MapView/MapSkinFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace
{
using Curve = Map::AnimationProperties::Curve;
// Cut to six decimals: half of it is the 1.570796 that the tilt cases expect for straight down.
constexpr float kPi = 3.141592f;

// Every completion the camera position reports, in order.
struct CCompletions : sigslot::has_slots<>
{
    explicit CCompletions(Map::CCameraPosition& camera)
    {
        // sigslot ends the connection when either side is destroyed. The tests still declare the
        // camera first, so the listener goes before it.
        camera.m_sigAnimationCompleted.connect(this, &CCompletions::On);
    }
    // completed is true for an animation that reached its end and false for one that was replaced
    // or cancelled.
    void On(Map::AnimationId id, bool completed) { reports.emplace_back(id, completed); }
    std::vector<std::pair<Map::AnimationId, bool>> reports;
};

class CCameraPositionTest : public MorvaTest::MapSkinFixture
{
protected:
    // A limiter of the one value everywhere.
    Map::CCameraPosition::Limiter Constant(float value)
    {
        // A new name on each call, c0, c1 and so on, so that one test can hold several limiters.
        const std::string name = "c" + std::to_string(m_nConstants++);
        // Appended, not replaced: the skin shipped next holds every constant made so far.
        // std::to_string keeps six decimals, enough for the limits used here, such as 0.100000.
        m_strConstants += "<object name=\"" + name +
                          "\" type=\"CLinearFunction\"><parent type=\"CFunctionObject\"><definition><x value=\"" +
                          std::to_string(value) + "\"/><y value=\"" + std::to_string(value) +
                          "\"/><z value=\"0\"/><w value=\"1\"/></definition></parent></object>";
        ShipSkin("<skin><f>" + m_strConstants + "</f></skin>");
        // The function returns a value, so the fatal ASSERT_TRUE would not compile here. The
        // lookup below needs the skin to be active already.
        EXPECT_TRUE(Activate());
        return Get<Library::COneParameterFunctionObject>(("f/" + name).c_str());
    }

    // Declared before the camera, so the virtual clock is installed before the camera is
    // constructed and outlives it.
    MapTest::CameraClock m_clock;
    Map::CCameraPosition m_camera;
    int m_nConstants = 0;
    std::string m_strConstants;
};

// Each curve as timed samples of a distance animation from 100 to 300 over 400 ms, then its completion, reported
// once.
TEST_F(CCameraPositionTest, EveryCurveAsTimedSamples)
{
    // Serves only as the source of the interpolators; no frame of it is run.
    Map::CViewCamera curves(nullptr, nullptr);
    const struct
    {
        Curve curve;
        // Distances at a quarter, half and three quarters of the 400 ms. Accelerate squares the
        // share of time: at 100 ms 100 + 200 * 0.0625 = 112.5. Decelerate mirrors it: 100 + 200 *
        // (1 - 0.5625) = 187.5.
        float at100;
        float at200;
        float at300;
    } cases[] = {
        {Curve::Linear, 150.0f, 200.0f, 250.0f},     {Curve::Accelerate, 112.5f, 150.0f, 212.5f},
        {Curve::Decelerate, 187.5f, 250.0f, 287.5f}, {Curve::AccelerateDecelerate, 129.29f, 200.0f, 270.71f},
        {Curve::Bounce, 226.02f, 240.32f, 280.18f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.curve));
        Map::CCameraPosition camera;
        CCompletions completions(camera);
        // Brings the camera to 100 and flushes the report of that change, which needs a frame at a
        // later tick. Without the extra millisecond and the clear, it would turn up among the
        // reports of the animation under test.
        camera.SetDistance(100.0f, 0, nullptr, false);
        camera.Update();
        m_clock.Advance(1);
        camera.Update();
        completions.reports.clear();
        const std::shared_ptr<Library::CBaseInterpolator> ease = curves.InterpolatorForCurve(c.curve);
        // The setter gets a raw pointer; the shared pointer above stays in scope until the last
        // frame of the case.
        const Map::AnimationId id = camera.SetDistance(300.0f, 400, ease.get(), false);
        for (const float expected : {c.at100, c.at200, c.at300})
        {
            m_clock.Advance(100);
            camera.Update();
            // The expected values are rounded to two decimals, hence the tolerance.
            EXPECT_NEAR(camera.GetDistance(), expected, 0.01f);
        }
        EXPECT_TRUE(completions.reports.empty());
        m_clock.Advance(100);
        camera.Update();
        EXPECT_FLOAT_EQ(camera.GetDistance(), 300.0f);
        // One frame past the end: the comparison after it shows that the completion came and that
        // it did not come twice.
        m_clock.Advance(100);
        camera.Update();
        EXPECT_EQ(completions.reports, (std::vector<std::pair<Map::AnimationId, bool>>{{id, true}}));
    }
}

// Replaced, cancelled or run to its end, every animation with an identifier is reported exactly once; a value set
// at once is seen at once and reported at the next frame of a later tick, also at the clock's tick 0.
TEST_F(CCameraPositionTest, EveryAnimationIsReportedExactlyOnce)
{
    CCompletions completions(m_camera);
    const Map::AnimationId atOnce = m_camera.SetDistance(500.0f, 0, nullptr, false);
    EXPECT_NE(atOnce, 0u);
    EXPECT_FLOAT_EQ(m_camera.GetDistance(), 500.0f);
    m_camera.Update();
    EXPECT_TRUE(completions.reports.empty()) << "not yet: the tick has not moved";
    m_clock.Advance(1);
    m_camera.Update();
    ASSERT_EQ(completions.reports, (std::vector<std::pair<Map::AnimationId, bool>>{{atOnce, true}}));

    completions.reports.clear();
    // The second rotation replaces the first inside the setter, so the false report is there
    // before any frame is run.
    const Map::AnimationId first = m_camera.SetRotation(1.0f, 500, nullptr, false);
    const Map::AnimationId second = m_camera.SetRotation(2.0f, 500, nullptr, false);
    EXPECT_EQ(completions.reports, (std::vector<std::pair<Map::AnimationId, bool>>{{first, false}}));
    const Map::AnimationId tilt = m_camera.SetTilt(-1.0f, 500, nullptr, false);
    const Map::AnimationId padding = m_camera.SetPadding({1, 2, 3, 4}, 500, nullptr, false);
    // Only the first of these two calls reports the tilt; the second finds it gone, and 0 names no
    // animation. CancelAllAnimations then ends what still runs, the second rotation and the
    // padding.
    m_camera.CancelAnimation(tilt);
    m_camera.CancelAnimation(tilt);
    m_camera.CancelAnimation(0);
    m_camera.CancelAllAnimations();
    EXPECT_EQ(completions.reports, (std::vector<std::pair<Map::AnimationId, bool>>{
                                       {first, false}, {tilt, false}, {second, false}, {padding, false}}));
    // 1000 ms in all, twice the longest duration, so an animation that survived its cancelling
    // would end and add a fifth report.
    for (int frame = 0; frame < 10; ++frame)
    {
        m_clock.Advance(100);
        m_camera.Update();
    }
    EXPECT_EQ(completions.reports.size(), 4u);
}

// With keep-end-time a new animation ends when the running one would have; without it, or after the first ended, it
// takes its own duration.
TEST_F(CCameraPositionTest, KeepingTheEndTime)
{
    const struct
    {
        const char* name;
        bool keep;
        // Counted from the start of the first tilt, while endsAfter counts from the retarget.
        // Kept: the first would end at 500, so after 200 ms the second has 300 left. At 600 the
        // first is over and leaves no end to keep, so the second takes its full 500.
        int64_t retargetAfter;
        int64_t endsAfter;
    } cases[] = {
        {"kept", true, 200, 300},
        {"not kept", false, 200, 500},
        {"after the end", true, 600, 500},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Map::CCameraPosition camera;
        CCompletions completions(camera);
        camera.SetTilt(0.0f, 500, nullptr, false);
        m_clock.Advance(c.retargetAfter);
        camera.Update();
        const Map::AnimationId second = camera.SetTilt(-1.0f, 500, nullptr, c.keep);
        // Stops one millisecond short of the end, then takes that millisecond, which pins the end
        // to the exact tick.
        m_clock.Advance(c.endsAfter - 1);
        camera.Update();
        // back() needs a report to exist: by now the first tilt has been reported, either as
        // replaced or as ended.
        EXPECT_NE(completions.reports.back().first, second);
        m_clock.Advance(1);
        camera.Update();
        EXPECT_EQ(completions.reports.back(), (std::pair<Map::AnimationId, bool>{second, true}));
    }
}

// The first position is taken at once; a later one animates the short way across the 180th meridian. Both are
// clamped in latitude (95 degrees is not -85) and read back wrapped in longitude.
TEST_F(CCameraPositionTest, PositionsAcrossTheMeridianAndThePoles)
{
    // Coordinates count 100000 to the degree, so this is 179 degrees east at latitude 95, which is
    // clamped to 89.99995. Taking the first position starts no animation, hence the identifier 0.
    EXPECT_EQ(m_camera.SetPosition(Library::DOUBLEPOSITION(17900000, 9500000), 0, nullptr, false), 0u);
    EXPECT_EQ(m_camera.GetPosition().lY, 8999995.0);
    // Back to default values, so that the next position does not follow on from the clamped one.
    m_camera.SetCameraPositionValues(Map::CCameraPositionValues());
    m_camera.SetPosition(Library::DOUBLEPOSITION(17900000, 0), 0, nullptr, false);
    // From 179 to -179 degrees the short way is 2 degrees east, 200000 units. A quarter of the
    // time covers 50000 of them, which gives 17950000.
    EXPECT_NE(m_camera.SetPosition(Library::DOUBLEPOSITION(-17900000, 9500000), 1000, nullptr, false), 0u);
    EXPECT_DOUBLE_EQ(m_camera.GetWantedPosition().lY, 8999995.0);
    m_clock.Advance(250);
    m_camera.Update();
    EXPECT_NEAR(m_camera.GetPosition().lX, 17950000.0, 1.0);  // 179.5 degrees, stored as -180.5
    m_clock.Advance(500);
    m_camera.Update();
    // After 750 ms the camera is 1.5 degrees on, at 180.5, which reads back as -179.5.
    EXPECT_NEAR(m_camera.GetPosition().lX, -17950000.0, 1.0);
}

// The limits of distance, rotation, tilt and screen centre, applied to the requested values at each frame.
TEST_F(CCameraPositionTest, TheLimitsOfTheDrawnValues)
{
    const auto degrees = [](float d) { return d * kPi / 180.0f; };
    const struct
    {
        const char* name;
        float rotationLimit;  // NaN: no limiter
        float requestedRotation;
        float rotation;
    } rotations[] = {
        {"free at 180", 180.0f, degrees(100), degrees(100)},
        {"within 30", 30.0f, degrees(100), degrees(30)},
        {"negative forces 0", -1.0f, degrees(-45), 0.0f},
    };
    for (const auto& c : rotations)
    {
        SCOPED_TRACE(c.name);
        // The limiter speaks degrees, the camera radians: a limit of 30 cuts a request of 100
        // degrees to 30.
        m_camera.SetRotationLimits(Constant(c.rotationLimit));
        m_camera.SetRotation(c.requestedRotation, 0, nullptr, false);
        m_camera.Update();
        EXPECT_FLOAT_EQ(m_camera.GetRotation(), c.rotation);
    }
    const struct
    {
        const char* name;
        bool limited;
        // Degrees upwards from straight down: 60 allows -90 to -30, so a request of -10 is drawn
        // at -30.
        float tiltLimit;
        float requested;
        float tilt;
    } tilts[] = {
        {"0 forces straight down", true, 0.0f, degrees(-10), -1.570796f},
        {"60 allows -90 to -30", true, 60.0f, degrees(-10), degrees(-30)},
        {"below straight down is raised", true, 60.0f, degrees(-100), -1.570796f},
        {"no limiter, no limit", false, 0.0f, degrees(-100), degrees(-100)},
    };
    for (const auto& c : tilts)
    {
        SCOPED_TRACE(c.name);
        m_camera.SetTiltLimits(c.limited ? Constant(c.tiltLimit) : Map::CCameraPosition::Limiter());
        m_camera.SetTilt(c.requested, 0, nullptr, false);
        m_camera.Update();
        EXPECT_NEAR(m_camera.GetTilt(), c.tilt, 1e-6f);
        // The limit touches only the drawn tilt; the standard tilt keeps the request.
        EXPECT_FLOAT_EQ(m_camera.GetStandardTilt(), c.requested);
    }
    m_camera.SetScreenCenterLimits(Constant(0.1f));
    // Cut twice. The setter brings 1.5 and -0.2 into 0 to 1, giving 1 and 0; the frame then keeps
    // them within 0.1 of the middle, giving 0.6 and 0.4.
    m_camera.SetScreenCenter(Library::Point2(1.5f, -0.2f), 0, nullptr, false);
    EXPECT_EQ(m_camera.GetWantedScreenCenter(), (Library::Point2(1.0f, 0.0f)));
    m_camera.Update();
    EXPECT_NEAR(m_camera.GetScreenCenter().x, 0.6f, 1e-6f);
    EXPECT_NEAR(m_camera.GetScreenCenter().y, 0.4f, 1e-6f);

    // A minimum above the maximum limits nothing, so 50 stays 50. With the pair in order, 50 and
    // 250 read back as 100 and 200 without a frame in between.
    m_camera.SetDistanceLimits({200.0f, 100.0f});
    m_camera.SetDistance(50.0f, 0, nullptr, false);
    EXPECT_FLOAT_EQ(m_camera.GetDistance(), 50.0f);
    m_camera.SetDistanceLimits({100.0f, 200.0f});
    m_camera.SetDistance(50.0f, 0, nullptr, false);
    EXPECT_FLOAT_EQ(m_camera.GetDistance(), 100.0f);
    m_camera.SetDistance(250.0f, 0, nullptr, false);
    EXPECT_FLOAT_EQ(m_camera.GetDistance(), 200.0f);
}

// A new camera has distance 0 until its first frame gives it 100. Two sets of values count as
// equal despite different paddings or a rotation off by 1e-8, but not with a tilt off by 1e-3; a
// change of padding therefore has to be checked on its own.
TEST_F(CCameraPositionTest, ANewCameraAndTheToleranceOfItsValues)
{
    EXPECT_FLOAT_EQ(m_camera.GetDistance(), 0.0f);
    m_camera.Update();
    EXPECT_FLOAT_EQ(m_camera.GetDistance(), 100.0f);
    Map::CCameraPositionValues a;
    Map::CCameraPositionValues b;
    b.m_Padding = {1, 2, 3, 4};
    b.m_fRotation = 1e-8f;
    EXPECT_EQ(a, b);
    b.m_fTilt = 1e-3f;
    EXPECT_NE(a, b);
}
}  // namespace
