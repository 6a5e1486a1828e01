// The camera as the road styles read it, on a straight-down view over Monaco: its height above the ground and the
// scene units a pixel spans there, against what the screen shows (pixels 20 apart mapped back to the ground).
#include "Map/Source/Map/Groups/World/Roads/Tiles/RoadStyleCamera.h"

#include "Support/MapView/MapViewFixture.h"

#include <gtest/gtest.h>

namespace
{
class RoadStyleCameraTest : public MorvaTest::MapViewFixture
{
};

TEST_F(RoadStyleCameraTest, HeightAndPixelSizeAreWhatTheViewShows)
{
    const Library::DOUBLEPOSITION monaco(7.4200 * 1e5, 43.7350 * 1e5);
    for (const float distance : {400.0f, 3000.0f})
    {
        SCOPED_TRACE(distance);
        LookDown(monaco, distance);
        Map::RoadStyleCamera camera;
        Library::DOUBLEPOSITION top;
        Library::DOUBLEPOSITION bottom;
        float zoom = 0.0f;
        float terrain = 0.0f;
        OnEngine(
            [&]
            {
                camera = Map::RoadStyleCameraOf(View());
                zoom = View().GetZoomLevel();
                terrain = View().GetCameraTerrainHeight();
                top = View().ScreenToGeo(Library::Point2i(m_Size.cx / 2, m_Size.cy / 2 - 10));
                bottom = View().ScreenToGeo(Library::Point2i(m_Size.cx / 2, m_Size.cy / 2 + 10));
            });
        // Scene units are 1e-5 degree of latitude, as the view's positions are.
        const double unitsPerPixel = (top.lY - bottom.lY) / 20.0;
        EXPECT_NEAR(camera.unitsPerPixel, unitsPerPixel, unitsPerPixel * 0.02);
        EXPECT_NEAR(camera.groundKm, (distance - terrain) / 1000.0f, 1e-3f);
        EXPECT_EQ(camera.zoom, zoom);
        EXPECT_EQ(camera.deviceScale, 1.0f);
    }
}
}  // namespace
