// Scripted pointer sequences and gesture calls on a straight-down camera over Monaco, and the camera they leave,
// computed by hand from the view's field of view (60 degrees over its height) and distance: a pixel is
// 2 d tan(30 degrees) / height scene units of ground.
#include "Map/Views/ViewConstants.h"

#include "Support/MapView/MapViewFixture.h"

#include "Library/Source/Input/CPointerEventArgs.h"
#include "PAL/System/CLowTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using Library::CPointerEventArgs;
using MapTest::kMonaco;
using MapTest::kPi;
using MapTest::kStraightDown;

class MapViewGesturesTest : public MorvaTest::MapViewFixture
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
                camera.SetPosition(kMonaco, {});
                camera.SetDistance(kDistance, {});
                camera.SetRotation(0.0f, {});
                camera.SetTilt(kStraightDown, {});
            });
        Frames(1);
    }

    void Pointer(CPointerEventArgs::EType type, uint32_t finger, int x, int y)
    {
        CPointerEventArgs event;
        event.m_eType = type;
        event.m_nPointerId = finger;
        event.m_iX = x;
        event.m_iY = y;
        event.m_dwTime = CLowTime::TimeGetTickApp();
        OnEngine([&] { Window().PointerEvent(event); });
    }

    Library::DOUBLEPOSITION Geo(int x, int y) const
    {
        Library::DOUBLEPOSITION geo;
        OnEngine([&] { geo = View().ScreenToGeo(Library::Point2i(x, y)); });
        return geo;
    }
    Library::DOUBLEPOSITION Position() const
    {
        Library::DOUBLEPOSITION position;
        OnEngine([&] { position = View().GetViewCamera().GetPosition(); });
        return position;
    }
    float Distance() const
    {
        float distance = 0.0f;
        OnEngine([&] { distance = View().GetViewCamera().GetDistance(); });
        return distance;
    }
    // Scene units of ground per pixel at the distance.
    double PixelSize(double distance) const { return 2.0 * distance * std::tan(kPi / 6.0) / m_Size.cy; }
    // Scene units of longitude per unit of ground at Monaco.
    static double Eastward() { return 1.0 / std::cos(kMonaco.lY * 1e-5 * kPi / 180.0); }

    static constexpr float kDistance = 2000.0f;
};

TEST_F(MapViewGesturesTest, AOneFingerDragCarriesTheGroundUnderIt)
{
    const Library::DOUBLEPOSITION grabbed = Geo(100, 100);
    Pointer(CPointerEventArgs::Pressed, 1, 100, 100);
    Pointer(CPointerEventArgs::Moved, 1, 130, 120);
    Pointer(CPointerEventArgs::Moved, 1, 150, 100);
    Pointer(CPointerEventArgs::Released, 1, 150, 100);
    Frames(1);
    const Library::DOUBLEPOSITION moved = Position();
    const double pixel = PixelSize(kDistance);
    EXPECT_NEAR(moved.lX - kMonaco.lX, -50.0 * pixel * Eastward(), pixel);
    EXPECT_NEAR(moved.lY - kMonaco.lY, 0.0, pixel);
    const Library::DOUBLEPOSITION under = Geo(150, 100);
    EXPECT_NEAR(under.lX, grabbed.lX, 1.5 * pixel * Eastward());
    EXPECT_NEAR(under.lY, grabbed.lY, 1.5 * pixel);
}

// Two fingers one above the other spread from 80 to 120 pixels apart around the middle, one after the other, a move
// a frame: the camera comes 1.5 times nearer and the ground between the fingers stays there (each step scales around
// the fingers' centre, then drags the ground from the centre before to the centre after).
TEST_F(MapViewGesturesTest, ASpreadingPinchBringsTheCameraNearerAroundTheFingers)
{
    const Library::DOUBLEPOSITION middle = Geo(128, 96);
    Pointer(CPointerEventArgs::Pressed, 1, 128, 56);
    Pointer(CPointerEventArgs::Pressed, 2, 128, 136);
    Pointer(CPointerEventArgs::Moved, 1, 128, 36);
    Frames(1);
    Pointer(CPointerEventArgs::Moved, 2, 128, 156);
    Pointer(CPointerEventArgs::Released, 2, 128, 156);
    Pointer(CPointerEventArgs::Released, 1, 128, 36);
    Frames(1);
    EXPECT_NEAR(Distance(), kDistance / 1.5f, kDistance * 0.002f);
    const Library::DOUBLEPOSITION under = Geo(128, 96);
    const double pixel = PixelSize(kDistance / 1.5);
    EXPECT_NEAR(under.lX, middle.lX, 1.5 * pixel * Eastward());
    EXPECT_NEAR(under.lY, middle.lY, 1.5 * pixel);
}

// A cancelled touch forgets its finger: the move after it drags nothing. The wheel's event sets the distance it
// carries.
TEST_F(MapViewGesturesTest, ACancelledTouchDragsNothingAndTheWheelSetsTheDistance)
{
    Pointer(CPointerEventArgs::Pressed, 1, 100, 100);
    Pointer(CPointerEventArgs::Cancelled, 1, 100, 100);
    Pointer(CPointerEventArgs::Moved, 1, 160, 100);
    Frames(1);
    EXPECT_EQ(Position(), kMonaco);
    Pointer(CPointerEventArgs::Zoom, 0, 0, 1234);
    EXPECT_FLOAT_EQ(Distance(), kDistance) << "not before the next frame";
    Frames(1);
    EXPECT_FLOAT_EQ(Distance(), 1234.0f);
}

// The tilt handler subtracts the change and keeps the camera between straight down and level; the rotation
// handler adds its angle.
TEST_F(MapViewGesturesTest, TiltAndRotationSteps)
{
    const struct
    {
        float from;
        float change;
        float tilt;
    } cases[] = {{-0.5f, 0.2f, -0.7f}, {-0.5f, -1.0f, 0.0f}, {-0.5f, 2.0f, -1.570796f}, {-1.2f, -0.3f, -0.9f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.change);
        OnEngine(
            [&]
            {
                View().GetViewCamera().SetTilt(c.from, {});
                View().OnGestureTilt(c.change);
                EXPECT_FLOAT_EQ(View().GetViewCamera().GetWantedTilt(), c.tilt);
            });
    }
    OnEngine(
        [&]
        {
            View().GetViewCamera().SetRotation(0.25f, {});
            View().OnGestureRotate(0.5f, Library::Point2(10.0f, 10.0f));
            EXPECT_FLOAT_EQ(View().GetViewCamera().GetWantedRotation(), 0.75f);
        });
}

// A factor of no use moves nothing: fingers that cross or meet, and a factor of 1.
TEST_F(MapViewGesturesTest, AScaleOfNoUseMovesNothing)
{
    for (const float scale :
         {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1.0f})
    {
        SCOPED_TRACE(scale);
        OnEngine(
            [&]
            {
                EXPECT_EQ(View().GestureScale(scale, Library::Point2(0.5f, 0.5f), {}), 0u);
                EXPECT_FLOAT_EQ(View().GetViewCamera().GetWantedDistance(), kDistance);
                EXPECT_EQ(View().GetViewCamera().GetWantedPosition(), kMonaco);
            });
    }
}

// A drag by pixels moves the ground under the camera's own axes, straight down as between two points; with the
// camera level (a skin without a tilt limit allows it) the rows are read as a degree above the horizon, so that the
// move stays finite.
TEST_F(MapViewGesturesTest, ADragByPixels)
{
    const double pixel = PixelSize(kDistance);
    OnEngine([&] { View().GestureDrag(20.0f, -10.0f, {}); });
    Frames(1);
    const Library::DOUBLEPOSITION moved = Position();
    EXPECT_NEAR(moved.lX - kMonaco.lX, 20.0 * pixel * Eastward(), 0.5 * pixel);
    EXPECT_NEAR(moved.lY - kMonaco.lY, 10.0 * pixel, 0.5 * pixel);

    OnEngine(
        [&]
        {
            View().GetViewCamera().SetTiltLimiter({});
            View().GetViewCamera().SetTilt(0.0f, {});
        });
    Frames(1);
    OnEngine([&] { View().GestureDrag(0.0f, 10.0f, {}); });
    Frames(1);
    OnEngine([&] { EXPECT_EQ(View().GetViewCamera().GetTilt(), 0.0f); });
    const Library::DOUBLEPOSITION level = Position();
    EXPECT_TRUE(std::isfinite(level.lX) && std::isfinite(level.lY)) << level.lX << ", " << level.lY;
}

// A rectangle fitted into the view straight down and north up: its corners on screen, touching two opposite edges;
// one upside down is refused; one across the 180th meridian is as wide as its arc.
TEST_F(MapViewGesturesTest, ARectangleFittedIntoTheView)
{
    const Library::LONGRECT monaco(740000, 4375500, 744500, 4372500);
    OnEngine([&] { EXPECT_NE(View().SetMapRectangle(monaco, {}, {}), 0u); });
    Frames(2);
    float left = 1e9f;
    float right = -1e9f;
    float top = 1e9f;
    float bottom = -1e9f;
    OnEngine(
        [&]
        {
            EXPECT_NEAR(View().GetViewCamera().GetTilt(), kStraightDown, 1e-5f);
            EXPECT_FLOAT_EQ(View().GetViewCamera().GetRotation(), 0.0f);
            for (const Library::LONGPOSITION& corner : {Library::LONGPOSITION(monaco.lLeft, monaco.lTop),
                                                        Library::LONGPOSITION(monaco.lRight, monaco.lBottom)})
            {
                Library::Point2 screen;
                View().GeoToScreen(screen, corner);
                left = std::min(left, screen.x);
                right = std::max(right, screen.x);
                top = std::min(top, screen.y);
                bottom = std::max(bottom, screen.y);
            }
        });
    EXPECT_GE(left, -1.0f);
    EXPECT_LE(right, m_Size.cx + 1.0f);
    EXPECT_GE(top, -1.0f);
    EXPECT_LE(bottom, m_Size.cy + 1.0f);
    const bool touchesSides = left < 2.0f && right > m_Size.cx - 2.0f;
    const bool touchesTopAndBottom = top < 2.0f && bottom > m_Size.cy - 2.0f;
    EXPECT_TRUE(touchesSides || touchesTopAndBottom) << left << " " << right << " " << top << " " << bottom;

    const Library::DOUBLEPOSITION fitted = Position();
    OnEngine([&]
             { EXPECT_EQ(View().SetMapRectangle(Library::LONGRECT(740000, 4372500, 744500, 4375500), {}, {}), 0u); });
    Frames(1);
    EXPECT_EQ(Position(), fitted);
    EXPECT_EQ(m_log.CountContaining("E SetMapRectangle: Invalid rectangle"), 1u);

    OnEngine([&] { View().SetMapRectangle(Library::LONGRECT(17999000, 1000, -17999000, -1000), {}, {}); });
    Frames(2);
    const Library::DOUBLEPOSITION across = Position();
    EXPECT_NEAR(std::fabs(across.lX), 18000000.0, 500.0);
    EXPECT_NEAR(across.lY, 0.0, 500.0);
    EXPECT_LT(Distance(), 20000.0f) << "the arc is 2000 units wide";
}
}  // namespace
