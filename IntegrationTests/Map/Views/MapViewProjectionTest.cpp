// Between the screen and the map, flat and on the globe, on seeded random cameras and points, against PROJ: the
// distances and bearings on the ground that a straight-down camera shows, as its field of view and distance give
// them by hand, measured in EPSG:3857 (the flat map) and on a geocentric sphere (the globe).
#include "Map/Views/ProjReference.h"

#include "Map/Views/ViewConstants.h"

#include "Support/MapView/MapViewFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace
{
using MapTest::kPi;
using MapTest::kStraightDown;
constexpr double kDegree = kPi / 180.0;
// Metres of a scene unit, 1e-5 degree of latitude on the sphere of EPSG:3857.
constexpr double kUnitMetres = MapTest::ProjReference::kRadius * kDegree * 1e-5;

struct Camera
{
    double longitude;  // degrees
    double latitude;
    float distance;
    float rotation;
};

class MapViewProjReferenceTest : public MorvaTest::MapViewFixture
{
protected:
    // The camera straight down, its screen centre in the middle; the rotation it keeps after its limits.
    float Place(const Camera& camera)
    {
        OnEngine(
            [&]
            {
                Map::CViewCamera& view = View().GetViewCamera();
                const Map::AnimationProperties atOnce;
                view.SetPosition(Library::DOUBLEPOSITION(camera.longitude * 1e5, camera.latitude * 1e5), atOnce);
                view.SetDistance(camera.distance, atOnce);
                view.SetRotation(camera.rotation, atOnce);
                view.SetTilt(kStraightDown, atOnce);
                view.SetScreenCenter(Library::Point2(0.5f, 0.5f), atOnce);
            });
        Frames(1);
        float rotation = 0.0f;
        OnEngine([&] { rotation = View().GetViewCamera().GetRotation(); });
        return rotation;
    }

    Library::DOUBLEPOSITION ScreenToGeo(int x, int y) const
    {
        Library::DOUBLEPOSITION geo;
        OnEngine([&] { geo = View().ScreenToGeo(Library::Point2i(x, y)); });
        return geo;
    }

    // The pixel's offset from the middle as the tangents of its angles off the view's axis, right and up.
    std::pair<double, double> Tangents(int x, int y) const
    {
        const double tanY = std::tan(60.0 * kDegree / 2.0);
        const double tanX = tanY * m_Size.cx / m_Size.cy;
        return {(x - m_Size.cx / 2.0) / (m_Size.cx / 2.0) * tanX, (m_Size.cy / 2.0 - y) / (m_Size.cy / 2.0) * tanY};
    }

    const MapTest::ProjReference m_proj;
    std::mt19937 m_random{20240501};
};

bool Valid(const Library::DOUBLEPOSITION& position)
{
    return !(position == Library::DOUBLEPOSITION::Invalid);
}

double Normalised(double angle)
{
    return std::remainder(angle, 2.0 * kPi);
}

// A flat camera at the distance over the ground shows, at the pixel's tangents, the ground that far from its foot:
// the EPSG:3857 offsets, scaled by the cosine of their latitude, give its metres and its bearing.
TEST_F(MapViewProjReferenceTest, TheFlatMapAgainstWebMercator)
{
    std::uniform_real_distribution<double> longitude(-170.0, 170.0);
    std::uniform_real_distribution<double> latitude(-70.0, 70.0);
    std::uniform_real_distribution<float> distance(300.0f, 9000.0f);
    std::uniform_real_distribution<float> rotation(-3.1f, 3.1f);
    std::uniform_int_distribution<int> x(0, m_Size.cx);
    std::uniform_int_distribution<int> y(0, m_Size.cy);
    for (int round = 0; round < 6; ++round)
    {
        const Camera camera{longitude(m_random), latitude(m_random), distance(m_random), rotation(m_random)};
        SCOPED_TRACE(std::to_string(camera.longitude) + ", " + std::to_string(camera.latitude) + " at " +
                     std::to_string(camera.distance) + " turned " + std::to_string(camera.rotation));
        const float turned = Place(camera);
        OnEngine([&] { ASSERT_EQ(View().GetLod(), 0); });
        const PJ_XY foot = m_proj.WebMercator(camera.longitude, camera.latitude);
        for (int point = 0; point < 12; ++point)
        {
            const int px = x(m_random);
            const int py = y(m_random);
            SCOPED_TRACE(std::to_string(px) + ", " + std::to_string(py));
            const auto [right, up] = Tangents(px, py);
            const double expectedMetres = std::hypot(right, up) * camera.distance * kUnitMetres;
            const Library::DOUBLEPOSITION geo = ScreenToGeo(px, py);
            ASSERT_TRUE(Valid(geo));
            const PJ_XY seen = m_proj.WebMercator(geo.lX * 1e-5, geo.lY * 1e-5);
            const double scale = std::cos((camera.latitude + geo.lY * 1e-5) / 2.0 * kDegree);
            const double east = (seen.x - foot.x) * scale;
            const double north = (seen.y - foot.y) * scale;
            EXPECT_NEAR(std::hypot(east, north), expectedMetres, 0.5 + expectedMetres * 0.0005);
            if (expectedMetres > 50.0)
                EXPECT_NEAR(Normalised(std::atan2(east, north) - (std::atan2(right, up) - turned)), 0.0, 0.001);
        }
    }
}

// A zoom level is the ground diagonal the view shows: 200 scene units at level 20, twice as long a level less (the
// shipped skin). Straight down at the distance of the level, the corners of the view lie that far apart in PROJ's
// metres, and the distance gives the level back.
TEST_F(MapViewProjReferenceTest, ZoomLevelsAreTheGroundDiagonalOfTheView)
{
    std::uniform_real_distribution<float> zoom(14.0f, 20.0f);
    std::uniform_real_distribution<double> latitude(-70.0, 70.0);
    for (int round = 0; round < 6; ++round)
    {
        const float level = zoom(m_random);
        SCOPED_TRACE(level);
        float distance = 0.0f;
        OnEngine([&] { distance = View().ConvertZoomLevelToDistance(level); });
        const Camera camera{7.42, latitude(m_random), distance, 0.0f};
        Place(camera);
        OnEngine([&] { EXPECT_NEAR(View().GetZoomLevel(), level, 1e-3f); });
        const Library::DOUBLEPOSITION topLeft = ScreenToGeo(0, 0);
        const Library::DOUBLEPOSITION bottomRight = ScreenToGeo(m_Size.cx, m_Size.cy);
        const PJ_XY a = m_proj.WebMercator(topLeft.lX * 1e-5, topLeft.lY * 1e-5);
        const PJ_XY b = m_proj.WebMercator(bottomRight.lX * 1e-5, bottomRight.lY * 1e-5);
        const double metres = std::hypot(b.x - a.x, b.y - a.y) * std::cos(camera.latitude * kDegree);
        const double expected = 200.0 * std::pow(2.0, 20.0 - level) * kUnitMetres;
        EXPECT_NEAR(metres, expected, 0.5 + expected * 0.0005);
    }
}

// The globe's camera at its height over the sphere of radius 5000 (its distance in globe units): a ray at angle a
// off its axis meets the sphere at the centre angle asin((r + h) / r sin a) - a from the point below, at the
// bearing of the pixel turned by the camera; none when it passes the sphere by. Measured on a geocentric sphere.
TEST_F(MapViewProjReferenceTest, TheGlobeAgainstAGeocentricSphere)
{
    std::uniform_real_distribution<double> longitude(-175.0, 175.0);
    std::uniform_real_distribution<double> latitude(-60.0, 60.0);
    // Evenly in the logarithm: as many cameras near the globe as far from it.
    std::uniform_real_distribution<float> distance(std::log(20000.0f), std::log(5000000.0f));
    std::uniform_real_distribution<float> rotation(-3.1f, 3.1f);
    std::uniform_int_distribution<int> x(0, m_Size.cx);
    std::uniform_int_distribution<int> y(0, m_Size.cy);
    int missed = 0;
    for (int round = 0; round < 6; ++round)
    {
        const Camera camera{longitude(m_random), latitude(m_random), std::exp(distance(m_random)), rotation(m_random)};
        SCOPED_TRACE(std::to_string(camera.longitude) + ", " + std::to_string(camera.latitude) + " at " +
                     std::to_string(camera.distance) + " turned " + std::to_string(camera.rotation));
        const float turned = Place(camera);
        OnEngine([&] { ASSERT_GT(View().GetLod(), 0); });
        const PJ_XYZ below = m_proj.Geocentric(camera.longitude, camera.latitude);
        const double lambda = camera.longitude * kDegree;
        const double phi = camera.latitude * kDegree;
        // The directions east and north at the point below.
        const PJ_XYZ eastward{-std::sin(lambda), std::cos(lambda), 0.0};
        const PJ_XYZ northward{-std::sin(phi) * std::cos(lambda), -std::sin(phi) * std::sin(lambda), std::cos(phi)};
        const double ratio = 1.0 + camera.distance * C3DMapView::ms_dGlobeRadius /
                                       static_cast<double>(C3DMapView::ms_fGlobeRadiusReal) /
                                       C3DMapView::ms_dGlobeRadius;
        for (int point = 0; point < 12; ++point)
        {
            const int px = x(m_random);
            const int py = y(m_random);
            SCOPED_TRACE(std::to_string(px) + ", " + std::to_string(py));
            const auto [right, up] = Tangents(px, py);
            const double off = std::atan(std::hypot(right, up));
            const Library::DOUBLEPOSITION geo = ScreenToGeo(px, py);
            if (ratio * std::sin(off) >= 0.999)
            {
                // At the rim or past it: nothing, or a point near the horizon.
                missed += Valid(geo) ? 0 : 1;
                if (ratio * std::sin(off) > 1.001)
                    EXPECT_FALSE(Valid(geo));
                continue;
            }
            ASSERT_TRUE(Valid(geo));
            const double expectedAngle = std::asin(ratio * std::sin(off)) - off;
            const PJ_XYZ seen = m_proj.Geocentric(geo.lX * 1e-5, geo.lY * 1e-5);
            const double r2 = MapTest::ProjReference::kRadius * MapTest::ProjReference::kRadius;
            const double cosine = (below.x * seen.x + below.y * seen.y + below.z * seen.z) / r2;
            const double angle = std::acos(std::min(1.0, cosine));
            EXPECT_NEAR(angle, expectedAngle, 2e-6 + expectedAngle * 0.0005);
            if (expectedAngle * MapTest::ProjReference::kRadius > 5000.0)
            {
                const double east = eastward.x * seen.x + eastward.y * seen.y + eastward.z * seen.z;
                const double north = northward.x * seen.x + northward.y * seen.y + northward.z * seen.z;
                EXPECT_NEAR(Normalised(std::atan2(east, north) - (std::atan2(right, up) - turned)), 0.0, 0.002);
            }
        }
    }
    EXPECT_GT(missed, 0) << "no ray passed the globe by";
}
}  // namespace
