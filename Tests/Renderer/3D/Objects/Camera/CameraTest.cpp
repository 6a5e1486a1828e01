/*
 * Checks the camera's frustum, projection, screen conversions and moving world offset against
 * values worked out by hand. Most tests take a camera from SquareCamera, change its place,
 * rotation or flags, and call Update before reading its public matrices, planes and offset. In the
 * scene x is the longitude, y the height and z the negated latitude, and the camera looks along -z
 * until it is rotated. The eye's translation is local: it is what remains once the world offset is
 * taken away, with x also scaled by the cosine of the latitude.
 */
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using Library::Point3;
using Renderer::CCamera;
using Renderer::CFOV;

// Minus half a turn's half, -pi/2 about x, which turns the view direction from -z to -y.
constexpr float kStraightDown = -1.5707963f;

// 90 degrees over a square viewport: at a distance d the frustum reaches d to each side.
CCamera SquareCamera(float zNear = 1.0f, float zFar = 100.0f)
{
    // The field of view gets its size and clip distances before the camera receives it, and Update
    // runs last, as tests read planes and matrices straight from the returned camera.
    CCamera camera;
    CFOV fov;
    fov.Set(90.0f, Library::CSize{100, 100});
    fov.SetNearFar(zNear, zFar);
    camera.SetFOV(fov);
    camera.Update();
    return camera;
}

TEST(CFOV, PixelFactorsOfTheVerticalAngle)
{
    CFOV fov;
    fov.Set(60.0f, Library::CSize{640, 480});
    // At a distance d the view is 2 d tan(30) high, shared by 480 pixels: 2 * 0.57735 / 480 =
    // 0.0024056 units a pixel for each unit of distance, so about 2.4 units a pixel at 1000.
    const float expected = 2.0f * std::tan(30.0f * 3.141592f / 180.0f) / 480.0f;
    EXPECT_FLOAT_EQ(fov.m_fDistanceToMpp, expected);
    EXPECT_FLOAT_EQ(fov.m_fDistanceToRealMpp, expected);
    EXPECT_NEAR(fov.m_fDistanceToMpp, 0.00240562, 1e-7);
    EXPECT_NEAR(fov.m_fFOVX, 75.1782, 1e-3);  // 2 atan(4/3 tan 30)

    fov.Set(Library::CSize{640, 480});
    EXPECT_EQ(fov.m_nType, CFOV::FtOrthographic);
    EXPECT_FLOAT_EQ(fov.m_fDistanceToMpp, 0.002f);
    EXPECT_FLOAT_EQ(fov.m_fFOVY, 60.0f);  // the angles stay
}

TEST(CFOV, PlanesPointInwardAndEdgesJoinTheirCorners)
{
    const CCamera camera = SquareCamera();
    const CFOV& fov = camera.m_FOV;
    // At a depth of 50 the frustum reaches 50 to each side, so (3, -2) is well inside and has to
    // lie on the positive side of every plane.
    const Point3 inside(3.0f, -2.0f, -50.0f);
    for (const Library::Point4& plane : fov.m_arrPlanes)
        EXPECT_GT(plane.x * inside.x + plane.y * inside.y + plane.z * inside.z + plane.w, 0.0f);
    // Half the width equals the depth at 90 degrees: 1 at the near plane and 100 at the far one,
    // whose z is -100 because the view runs along -z.
    EXPECT_NEAR(fov.m_arrPoints[0].x, -1.0f, 1e-5);  // near left-bottom
    EXPECT_NEAR(fov.m_arrPoints[0].y, -1.0f, 1e-5);
    EXPECT_NEAR(fov.m_arrPoints[6].x, 100.0f, 1e-3);  // far right-top
    EXPECT_FLOAT_EQ(fov.m_arrPoints[6].z, -100.0f);
    for (int edge = 0; edge < CFOV::kEdgeCount; ++edge)
    {
        // The pair is ordered: the edge vector runs from the first corner to the second, and
        // swapping the two would flip its sign.
        const auto [from, to] = CFOV::m_VectorsIndices[edge];
        EXPECT_EQ(fov.m_arrVectors[edge], fov.m_arrPoints[to] - fov.m_arrPoints[from]) << edge;
    }
}

TEST(CFOV, PlaneCrossingsComeInEdgeOrderAndAreAppended)
{
    const CCamera camera = SquareCamera();
    // The vector starts with one point of its own, so a query that cleared it, or wrote from the
    // front, would fail the size check of 1 + 4 or the check of points[0].
    std::vector<Point3> points{Point3(7.0f, 7.0f, 7.0f)};
    // The plane is z + 50 = 0. It lies between the near plane at -1 and the far one at -100 and is
    // parallel to both, so it crosses just the four side edges, at 50 units to each side.
    camera.m_FOV.GetPlaneIntersectionPoints(points, Library::Point4(0.0f, 0.0f, 1.0f, 50.0f));  // z = -50
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[0], Point3(7.0f, 7.0f, 7.0f));
    // The four side edges from the left-bottom, right-bottom, left-top and right-top near corners.
    const float signs[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR(points[1 + i].x, 50.0f * signs[i][0], 1e-3);
        EXPECT_NEAR(points[1 + i].y, 50.0f * signs[i][1], 1e-3);
        EXPECT_NEAR(points[1 + i].z, -50.0f, 1e-4);
    }

    std::vector<Point3> none;
    camera.m_FOV.GetPlaneIntersectionPoints(none, Library::Point4(0.0f, 0.0f, 1.0f, 200.0f));  // beyond the far plane
    EXPECT_TRUE(none.empty());
}

TEST(CCamera, EyePlaneAndAxesFollowTheRotation)
{
    CCamera camera = SquareCamera();
    camera.SetTranslationLocal(Point3(5.0f, 100.0f, 0.0f));
    camera.SetRotationRad(Point3(kStraightDown, 0.0f, 0.0f));
    camera.Update();
    EXPECT_NEAR(camera.m_vViewDir.y, -1.0f, 1e-6);
    // The eye is at a height of 100 and looks down, so the near plane, 1 unit ahead, is met at 99.
    EXPECT_NEAR(camera.m_vNearPlanePoint.y, 99.0f, 1e-5);
    const Point3 ground(5.0f, 0.0f, 0.0f);
    const Library::Point4& eye = camera.m_CameraPlane;
    // The eye plane measures depth along the view direction: the ground point straight below gives
    // 100, the eye's height.
    EXPECT_NEAR(eye.x * ground.x + eye.y * ground.y + eye.z * ground.z + eye.w, 100.0f, 1e-3);

    Point3 back;
    // The view matrix has to carry the eye itself to the origin, whatever the rotation.
    camera.m_matView.TransformPoint43(back, camera.m_vTranslation);
    EXPECT_NEAR(back.Length(), 0.0f, 1e-4);
}

TEST(CCamera, UnchangedClipDistancesLeaveTheProjection)
{
    CCamera camera = SquareCamera(1.0f, 100.0f);
    camera.m_matProjection.m_m[1] = 42.0f;  // a mark a rebuild would wipe
    camera.SetNearFarPlanes(1.0f, 100.0f);
    EXPECT_FLOAT_EQ(camera.m_matProjection.m_m[1], 42.0f);
    camera.SetNearFarPlanes(2.0f, 100.0f);
    EXPECT_FLOAT_EQ(camera.m_matProjection.m_m[1], 0.0f);
    // The vector keeps near, far, their difference and their sum: 2, 100, 100 - 2 = 98 and 100 + 2
    // = 102.
    EXPECT_EQ(camera.m_FOV.m_vNearFar, Library::Point4(2.0f, 100.0f, 98.0f, 102.0f));
    EXPECT_EQ(camera.m_OriginFOV.m_fNear, 2.0f);
}

TEST(CCamera, LockedVisibilityWidensTheFarPlaneOnce)
{
    CCamera camera = SquareCamera(1.0f, 100.0f);
    const Library::Matrix4 normal = camera.m_matProjection;
    camera.LockVisibility(true);
    const Library::Matrix4 locked = camera.m_matCamera;
    // In the usual GL projection this entry is -2fn / (f - n): -200/99 = -2.0202 for a far
    // distance of 100 and -400/199 = -2.0101 for 200.
    EXPECT_NE(camera.m_matProjection.m_m[14], normal.m_m[14]);  // built for a far distance of 200
    // The eye moves between the two locks, so a second capture of the camera matrix would show in
    // its translation entry, 12.
    camera.SetTranslationLocal(Point3(1.0f, 2.0f, 3.0f));
    camera.Update();
    camera.LockVisibility(true);  // no change: the matrix of the first lock stays
    EXPECT_EQ(camera.m_matLockedCamera.m_m[12], locked.m_m[12]);
    camera.LockVisibility(false);
    EXPECT_EQ(camera.m_matProjection.m_m[14], normal.m_m[14]);
}

// The offset moves only once the eye is 20000 units from it horizontally; it lies on a grid of 10 units,
// truncated toward zero, and the correction is the cosine of the eye's latitude.
struct OffsetCase
{
    // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits
    // and underscores.
    const char* name;
    Point3 local;  // the eye, from a zero offset
    Point3 offset;
    // Latitudes count 1/100000 degree: 4373116 is 43.73116 degrees, whose cosine is 0.72259131.
    float correction;
    // What is left of the eye after the offset is taken away: x is multiplied by the correction, z
    // is not, and the height stays as it was.
    Point3 localAfter;
};

class WorldOffset : public testing::TestWithParam<OffsetCase>
{
};

TEST_P(WorldOffset, MovesToTheGridUnderTheEye)
{
    const OffsetCase& c = GetParam();
    CCamera camera = SquareCamera();
    camera.m_bWorldOffsetEnabled = true;
    // With a zero offset the local place is also the global one. Floats hold whole numbers exactly
    // up to 16777216, so the large coordinates of the cases lose nothing before the offset is
    // subtracted.
    camera.SetTranslationLocal(c.local);
    camera.Update();
    EXPECT_EQ(camera.m_vWorldOffset, c.offset);
    EXPECT_NEAR(camera.m_fCorrectionX, c.correction, 1e-6);
    EXPECT_NEAR(camera.m_vTranslation.x, c.localAfter.x, 1e-3);
    EXPECT_FLOAT_EQ(camera.m_vTranslation.y, c.localAfter.y);
    EXPECT_NEAR(camera.m_vTranslation.z, c.localAfter.z, 1e-3);
}

// At 19999 the offset stays zero, while 20003 moves it to 20000 and leaves 3. Truncation takes
// -20025 to -20020 and leaves -5, where rounding down would give -20030 and 5. For "monaco_ville"
// 742367 leaves 7, scaled to about 5.06, and z leaves -6. Beyond the pole the latitude is held at
// 9000000, 90 degrees, so the correction is 0 and the eye's z ends at the pole.
INSTANTIATE_TEST_SUITE_P(
    CCamera, WorldOffset,
    testing::Values(OffsetCase{"just_inside", Point3(19999.0f, 500.0f, 0.0f), Point3(0, 0, 0), 1.0f,
                               Point3(19999.0f, 500.0f, 0.0f)},
                    OffsetCase{"at_the_limit", Point3(20003.0f, 500.0f, 0.0f), Point3(20000, 0, 0), 1.0f,
                               Point3(3.0f, 500.0f, 0.0f)},
                    OffsetCase{"west_truncated_toward_zero", Point3(-20025.0f, 500.0f, 0.0f), Point3(-20020, 0, 0),
                               1.0f, Point3(-5.0f, 500.0f, 0.0f)},
                    OffsetCase{"monaco_ville", Point3(742367.0f, 3000.0f, -4373116.0f),
                               Point3(742360, 0, -4373110), 0.72259131f, Point3(7.0f * 0.72259131f, 3000.0f, -6.0f)},
                    OffsetCase{"beyond_the_pole", Point3(20000.0f, 10.0f, -9500000.0f), Point3(20000, 0, -9000000),
                               0.0f, Point3(0.0f, 10.0f, 0.0f)}),
    [](const testing::TestParamInfo<OffsetCase>& info) { return info.param.name; });

TEST(CCamera, LockedOrDisabledOffsetNeverMoves)
{
    CCamera camera = SquareCamera();
    // 50000 is far past the limit of 20000, so an offset that stays zero here is held by the flag
    // or the lock and not by the distance.
    camera.SetTranslationLocal(Point3(50000.0f, 10.0f, 0.0f));
    camera.Update();
    EXPECT_EQ(camera.m_vWorldOffset, Point3::Null);  // tracking is off by default

    camera.m_bWorldOffsetEnabled = true;
    camera.LockVisibility(true);
    camera.Update();
    EXPECT_EQ(camera.m_vWorldOffset, Point3::Null);
    // Unlocking lets the next Update catch up with the eye; 50000 is on the grid already, so the
    // offset takes it whole.
    camera.LockVisibility(false);
    camera.Update();
    EXPECT_EQ(camera.m_vWorldOffset, Point3(50000, 0, 0));
}

// Real places of Monaco (longitude, latitude in 1/100000 degree) seen from 3000 units straight above: the offset
// lands on the 10-unit grid under the eye and the eye stays within ten units of it.
struct MonacoCase
{
    const char* name;
    double longitude;
    double latitude;
    Point3 offset;
    float correction;
};

class MonacoLookTo : public testing::TestWithParam<MonacoCase>
{
};

TEST_P(MonacoLookTo, KeepsLocalCoordinatesSmall)
{
    const MonacoCase& c = GetParam();
    CCamera camera = SquareCamera(10.0f, 100000.0f);
    camera.m_bWorldOffsetEnabled = true;
    camera.SetRotationRad(Point3(kStraightDown, 0.0f, 0.0f));
    // The view is straight down, so the eye stands right over the place and the offset under the
    // eye is that of the place too.
    camera.LookTo(Library::Point3d(c.longitude, c.latitude, 0.0), 3000.0f);
    camera.Update();
    EXPECT_EQ(camera.m_vWorldOffset, c.offset);
    EXPECT_NEAR(camera.m_fCorrectionX, c.correction, 1e-6);
    EXPECT_LT(std::fabs(camera.m_vTranslation.x), 10.0f);
    EXPECT_LT(std::fabs(camera.m_vTranslation.z), 10.0f);
    EXPECT_FLOAT_EQ(camera.m_vTranslation.y, 3000.0f);
    // The argument comes as longitude, latitude, height; the stored target has the scene's order,
    // with the height second and the latitude negated.
    EXPECT_EQ(camera.m_vLookToTarget, Library::Point3d(c.longitude, 0.0, -c.latitude));

    // The ground under the eye is in view, and the visible ground holds the place.
    EXPECT_TRUE(camera.IsGlobalPointInFOV(static_cast<int>(c.longitude), static_cast<int>(c.latitude)));
    Library::LONGRECT area;
    camera.GetVisibleArea(area, 0.0f, 100.0f);
    EXPECT_TRUE(area.lLeft < c.longitude && c.longitude < area.lRight);
    EXPECT_TRUE(area.lBottom < c.latitude && c.latitude < area.lTop);
    // 3000 units up at 90 degrees: about 3000 units to each side, longitude widened by the correction.
    EXPECT_NEAR(area.lTop - area.lBottom, 6000, 20);
    // A unit of longitude is shorter on the ground than one of latitude, so the same 6000 units
    // span more of them: 6000 / 0.72259 is about 8303 at "monaco_ville".
    EXPECT_NEAR(area.lRight - area.lLeft, 6000 / c.correction, 30);
}

// "casino" lies on the grid in both directions, so its offset is the place itself; "fontvieille"
// leaves 2 units of longitude and 3 of latitude, since 741672 goes to 741670 and 4372833 to
// 4372830.
INSTANTIATE_TEST_SUITE_P(
    CCamera, MonacoLookTo,
    testing::Values(MonacoCase{"monaco_ville", 742367, 4373116, Point3(742360, 0, -4373110), 0.72259131f},
                    MonacoCase{"casino", 742800, 4373960, Point3(742800, 0, -4373960), 0.72248947f},
                    MonacoCase{"fontvieille", 741672, 4372833, Point3(741670, 0, -4372830), 0.72262545f}),
    [](const testing::TestParamInfo<MonacoCase>& info) { return info.param.name; });

TEST(CCamera, CorrectionOfARectangleUsesTheIntegerMeanLatitude)
{
    // The latitudes 5000000 and 4999999 have the mean 4999999.5, which integer division cuts to
    // 4999999; the exact comparison below would notice a mean taken in floating point.
    const Library::LONGRECT rect(0, 5000000, 10, 4999999);
    EXPECT_EQ(CCamera::GetCorrectionX(rect), CCamera::GetCorrectionX(4999999));
    EXPECT_NEAR(CCamera::GetCorrectionX(4373110.0), 0.72259203, 1e-7);
    EXPECT_EQ(CCamera::GetCorrectionX(Library::LONGPOSITION(0, 4373110)), CCamera::GetCorrectionX(4373110));
    EXPECT_FLOAT_EQ(CCamera::GetCorrectionX(Library::DOUBLEPOSITION(0.0, 0.0)), 1.0f);
}

TEST(CCamera, ScreenAndSceneRoundTrip)
{
    CCamera camera = SquareCamera();
    const Point3 local(10.0f, -20.0f, -60.0f);
    Point3 screen;
    ASSERT_TRUE(camera.GLToScreen(screen, local));
    // Half the viewport is 50 pixels and x / depth is 10/60, so the point lands at 58.33; y is
    // -20, which lands below the middle at 66.67.
    EXPECT_NEAR(screen.x, 50.0f + 50.0f * 10.0f / 60.0f, 1e-3);
    EXPECT_NEAR(screen.y, 50.0f + 50.0f * 20.0f / 60.0f, 1e-3);  // y grows downward
    EXPECT_TRUE(camera.GLOnScreen(local));
    Point3 back;
    // The screen point still carries the depth written by GLToScreen; x and y alone would name a
    // whole ray, not one point.
    ASSERT_TRUE(camera.ScreenToGL(back, screen));
    EXPECT_NEAR(back.x, local.x, 1e-2);
    EXPECT_NEAR(back.z, local.z, 1e-2);

    EXPECT_FALSE(camera.GLToScreen(screen, Point3(0.0f, 0.0f, 5.0f)));  // behind the eye
    EXPECT_TRUE(camera.GLToScreen(screen, local, Library::CSize{10, 10}));
    // This point falls at 50 + 50 * 90/60 = 125 pixels, 25 past the right edge and more than the
    // 10 passed in.
    EXPECT_FALSE(camera.GLToScreen(screen, Point3(90.0f, 0.0f, -60.0f), Library::CSize{10, 10}));
}

TEST(CCamera, ScreenDepthIsAcceptedUpToASliver)
{
    CCamera camera;
    camera.m_FOV.m_Size = Library::CSize{100, 100};
    // The matrix is set by hand and Update is not called, since a rebuild would replace the
    // identity the cases depend on.
    camera.m_matViewProjection = Library::Matrix4::m_Identity;  // device z is the point's z
    const struct
    {
        float z;
        bool accepted;
    } cases[] = {{0.0f, true}, {1.0f, true}, {1.0001f, true}, {1.0004f, false}, {-1.0f, true}, {-1.1f, false}};
    // The depth written is (z + 1) / 2: 1.0001 gives 1.00005 and passes, 1.0004 gives 1.0002 and
    // fails. At the near end -1 gives 0 and passes, -1.1 gives -0.05 and fails. The depth is
    // written for refused points too.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.z);
        Point3 out;
        EXPECT_EQ(camera.GLToScreen(out, Point3(0.0f, 0.0f, c.z)), c.accepted);
        EXPECT_FLOAT_EQ(out.z, (c.z + 1.0f) * 0.5f);  // written in any case
    }
}

TEST(CCamera, GeographicPointsGoOnScreenThroughTheOffset)
{
    CCamera camera = SquareCamera(10.0f, 100000.0f);
    camera.m_bWorldOffsetEnabled = true;
    camera.SetRotationRad(Point3(kStraightDown, 0.0f, 0.0f));
    camera.LookTo(Library::Point3d(742800.0, 4373960.0, 0.0), 3000.0f);
    camera.Update();
    Library::Point2 screen;
    ASSERT_TRUE(camera.GeoToScreen(screen, Point3(742800.0f, 4373960.0f, 0.0f)));
    // The place looked at from straight above is in the middle of the 100-pixel viewport.
    EXPECT_NEAR(screen.x, 50.0f, 0.1f);
    EXPECT_NEAR(screen.y, 50.0f, 0.1f);
    ASSERT_TRUE(camera.GeoToScreen(screen, Point3(742800.0f, 4374960.0f, 0.0f)));  // 1000 units north: up
    // From 3000 units up, 1000 units north move the point by 50 * 1000/3000 = 16.67 pixels, to
    // 33.33, as y grows downward.
    EXPECT_NEAR(screen.y, 50.0f - 50.0f * 1000.0f / 3000.0f, 0.2f);
}

TEST(CCamera, BaseGroundQueries)
{
    CCamera camera;
    CFOV fov;
    fov.Set(60.0f, Library::CSize{640, 960});
    camera.SetFOV(fov);
    camera.SetTranslationLocal(Point3(0.0f, 1000.0f, 0.0f));
    // The ground distance here is the eye's height, and it is read without an Update after the
    // move.
    EXPECT_FLOAT_EQ(camera.GetGroundDistance(), 1000.0f);
    EXPECT_FLOAT_EQ(camera.GetGroundMpp(), 1000.0f * fov.m_fDistanceToMpp);
    // At 960 pixels of height the real value is half the plain one, 500 against 1000 times the
    // same factor; at 480 pixels, as in the first CFOV test, the two factors are equal.
    EXPECT_FLOAT_EQ(camera.GetRealGroundMpp(), 500.0f * fov.m_fDistanceToMpp);
    EXPECT_FLOAT_EQ(camera.GetDistanceScaleFactor(), 1.0f);
    EXPECT_FALSE(camera.IsGlobeView());
}
}  // namespace
