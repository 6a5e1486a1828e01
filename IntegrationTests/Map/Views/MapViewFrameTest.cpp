// What a frame leaves beside the picture: the largest area the camera can show, flat and on the globe, and the
// camera's speeds over the last frames, as timed samples on the engine's clock.
#include "Map/Views/ViewConstants.h"

#include "Support/MapView/MapViewFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using MapTest::kMonaco;
using MapTest::kPi;
using MapTest::kStraightDown;

// Within a unit of the rectangle: the area's edges are the outline's own extremes, rounded.
void ExpectInside(const Library::LONGRECT& area, const Library::DOUBLEPOSITION& point)
{
    EXPECT_TRUE(point.lX >= area.lLeft - 1.0 && point.lX <= area.lRight + 1.0 && point.lY >= area.lBottom - 1.0 &&
                point.lY <= area.lTop + 1.0)
        << point.lX << ", " << point.lY << " outside " << area.lLeft << ", " << area.lTop << " to " << area.lRight
        << ", " << area.lBottom;
}

class MapViewFrameTest : public MorvaTest::MapViewFixture
{
protected:
    void Place(float distance, float tilt, float rotation)
    {
        OnEngine(
            [&]
            {
                Map::CViewCamera& camera = View().GetViewCamera();
                camera.SetPosition(kMonaco, {});
                camera.SetDistance(distance, {});
                camera.SetRotation(rotation, {});
                camera.SetTilt(tilt, {});
                camera.SetScreenCenter(Library::Point2(0.5f, 0.5f), {});
            });
        Frames(1);
    }
    Library::LONGRECT Area() const
    {
        Library::LONGRECT area;
        OnEngine([&] { area = View().GetMaxVisibleArea(); });
        return area;
    }
    // The view's corners and the middles of its edges on the ground; false when one of them has none.
    bool Outline(std::vector<Library::DOUBLEPOSITION>& points) const
    {
        bool all = true;
        OnEngine(
            [&]
            {
                for (const int x : {0, m_Size.cx / 2, m_Size.cx})
                    for (const int y : {0, m_Size.cy / 2, m_Size.cy})
                    {
                        const Library::DOUBLEPOSITION geo = View().ScreenToGeo(Library::Point2i(x, y));
                        all = all && !(geo == Library::DOUBLEPOSITION::Invalid);
                        points.push_back(geo);
                    }
            });
        return all;
    }
};

// Straight down on flat ground the area is the ground under the view: d tan(half the field of view) either side, the
// longitudes widened by the latitude's cosine. Tilted or turned it still holds all the view shows.
TEST_F(MapViewFrameTest, TheFlatVisibleAreaIsTheGroundUnderTheView)
{
    constexpr double kDistance = 3000.0;
    Place(static_cast<float>(kDistance), kStraightDown, 0.0f);
    const double tanY = std::tan(kPi / 6.0);
    const double halfWidth = kDistance * tanY * m_Size.cx / m_Size.cy / std::cos(kMonaco.lY * 1e-5 * kPi / 180.0);
    const double halfHeight = kDistance * tanY;
    const Library::LONGRECT area = Area();
    EXPECT_NEAR(area.lLeft, kMonaco.lX - halfWidth, halfWidth * 0.01);
    EXPECT_NEAR(area.lRight, kMonaco.lX + halfWidth, halfWidth * 0.01);
    EXPECT_NEAR(area.lTop, kMonaco.lY + halfHeight, halfHeight * 0.01);
    EXPECT_NEAR(area.lBottom, kMonaco.lY - halfHeight, halfHeight * 0.01);

    for (const auto& [tilt, rotation] : {std::pair{-1.0f, 0.7f}, std::pair{-1.3f, -2.5f}})
    {
        SCOPED_TRACE(tilt);
        Place(static_cast<float>(kDistance), tilt, rotation);
        std::vector<Library::DOUBLEPOSITION> outline;
        ASSERT_TRUE(Outline(outline));
        const Library::LONGRECT seen = Area();
        for (const Library::DOUBLEPOSITION& point : outline)
            ExpectInside(seen, point);
    }
}

// On the globe the area holds the view's outline on the sphere; at the first level of detail it is a few degrees.
TEST_F(MapViewFrameTest, TheGlobeVisibleAreaHoldsWhatTheViewShows)
{
    for (const float distance : {50000.0f, 600000.0f, 1500000.0f})
    {
        SCOPED_TRACE(distance);
        Place(distance, kStraightDown, 0.3f);
        std::vector<Library::DOUBLEPOSITION> outline;
        ASSERT_TRUE(Outline(outline));
        const Library::LONGRECT seen = Area();
        for (const Library::DOUBLEPOSITION& point : outline)
            ExpectInside(seen, point);
        EXPECT_LT(int64_t{seen.lRight} - seen.lLeft, 36000000);
    }
}

// The camera moved 10 scene units north a frame of 40 ms: 250 units a second, read as 900 (units as metres, per
// hour); its mean over the samples at most 200 ms old (six frames), falling to 0 once the moves stop. A tenth of a
// radian a frame reads as 398 thousandths of a turn a second, at that frame.
TEST_F(MapViewFrameTest, CameraSpeedsAsTimedSamples)
{
    Place(2000.0f, kStraightDown, 0.0f);
    const struct
    {
        double north;
        float rotation;
        float speed;     // the mean over 200 ms
        float rotating;  // at this frame
    } frames[] = {
        {10, 0.0f, 900.0f, 0.0f}, {20, 0.0f, 900.0f, 0.0f}, {30, 0.1f, 900.0f, 397.9f}, {40, 0.2f, 900.0f, 397.9f},
        {40, 0.2f, 720.0f, 0.0f}, {40, 0.2f, 600.0f, 0.0f}, {40, 0.2f, 450.0f, 0.0f},   {40, 0.2f, 300.0f, 0.0f},
        {40, 0.2f, 150.0f, 0.0f}, {40, 0.2f, 0.0f, 0.0f},
    };
    int number = 0;
    for (const auto& frame : frames)
    {
        SCOPED_TRACE(number++);
        OnEngine(
            [&]
            {
                View().GetViewCamera().SetPosition(Library::DOUBLEPOSITION(kMonaco.lX, kMonaco.lY + frame.north), {});
                View().GetViewCamera().SetRotation(frame.rotation, {});
            });
        Frames(1);
        OnEngine(
            [&]
            {
                EXPECT_NEAR(View().GetAverageCameraSpeed(200.0f), frame.speed, 1.0f);
                EXPECT_NEAR(View().GetAverageCameraRotationSpeed(0.0f), frame.rotating, 0.5f);
            });
    }
}
}  // namespace

namespace
{
// A view whose window is made 0 by 0 (a hidden or minimised window) draws nothing and has no map on it: the
// conversions answer so, not with the numbers a division by its size gives; at its size again it shows the map as
// before.
TEST_F(MapViewFrameTest, AZeroSizedViewDrawsNothingAndHasNoMapOnIt)
{
    Place(2000.0f, kStraightDown, 0.0f);
    const Library::DOUBLEPOSITION middle = [&]
    {
        Library::DOUBLEPOSITION geo;
        OnEngine([&] { geo = View().ScreenToGeo(Library::Point2i(m_Size.cx / 2, m_Size.cy / 2)); });
        return geo;
    }();
    const size_t presented = m_HostView.m_vecFrames.size();
    for (const Library::CSize& size : {Library::CSize{0, 0}, Library::CSize{256, 0}, Library::CSize{0, 192}})
    {
        SCOPED_TRACE(size.cx * 1000 + size.cy);
        OnEngine([&] { Window().Resize(size); });
        Frames(2);
        EXPECT_EQ(m_HostView.m_vecFrames.size(), presented);
        OnEngine(
            [&]
            {
                EXPECT_TRUE(View().ScreenToGeo(Library::Point2i(0, 0)) == Library::DOUBLEPOSITION::Invalid);
                Library::Point2 screen;
                EXPECT_FALSE(View().GeoToScreen(screen, kMonaco.l()));
                for (const Map::C3DMapCamera* camera : {&View().GetFlatCamera(), &View().GetGlobeCamera()})
                    EXPECT_TRUE(std::isfinite(camera->m_FOV.m_fAspect) &&
                                std::isfinite(camera->m_FOV.m_fDistanceToRealMpp));
                EXPECT_TRUE(std::isfinite(View().ConvertZoomLevelToDistance(16.0f)));
            });
    }
    OnEngine([&] { Window().Resize(m_Size); });
    Frames(1);
    EXPECT_EQ(m_HostView.m_vecFrames.size(), presented + 1);
    OnEngine(
        [&]
        {
            const Library::DOUBLEPOSITION again = View().ScreenToGeo(Library::Point2i(m_Size.cx / 2, m_Size.cy / 2));
            EXPECT_NEAR(again.lX, middle.lX, 1.0);
            EXPECT_NEAR(again.lY, middle.lY, 1.0);
        });
}
}  // namespace

#include "Renderer/Source/Resources/CResourceManagers.h"
#include "Renderer/Source/Terrain/C3DMapHeightmap.h"

namespace
{
// Over maps without height data the frames preload no terrain: no cell around the camera was asked for (the cell
// asked for here is the only one the cache holds).
TEST_F(MapViewFrameTest, NoTerrainIsPreloadedOverMapsWithoutHeights)
{
    Place(400.0f, kStraightDown, 0.0f);
    Frames(5);
    OnEngine(
        [&]
        {
            C3DMapHeightmap& heightmap = View().GetHeightmap();
            int columns = 0;
            int rows = 0;
            int spacing = 0;
            int levels = 0;
            ASSERT_FALSE(heightmap.GetCellInfo(columns, rows, spacing, levels));
            constexpr double kCellSize = 3840.0;
            const Library::ResPtr<Library::CImage> cell =
                heightmap.LoadCell(static_cast<int32_t>(std::floor(kMonaco.lX / kCellSize) * kCellSize),
                                   static_cast<int32_t>(std::floor(kMonaco.lY / kCellSize) * kCellSize), 0);
            ASSERT_NE(cell.GetHolder(), nullptr);
            ASSERT_NE(cell.GetHolder()->GetManager(), nullptr);
            EXPECT_EQ(cell.GetHolder()->GetManager()->GetHoldersNum(), 1);
        });
}
}  // namespace
