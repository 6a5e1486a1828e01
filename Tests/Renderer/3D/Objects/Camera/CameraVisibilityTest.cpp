#include "Renderer/Source/3D/Objects/Camera/CCamera.h"

#include <gtest/gtest.h>

namespace
{
using Library::CBBox;
using Library::CBSphere;
using Library::Point2;
using Library::Point3;
using Renderer::CCamera;

// At the origin looking down -z, 90 degrees over 100 x 100 pixels, near 1, far 100:
//
//        x = -d      x = d         (at depth d the frustum reaches d to each side)
//          \    z     /
//           \   |    /
//            \  |   /   near plane z = -1, far plane z = -100
//             \ |  /
//               eye
CCamera Camera()
{
    CCamera camera;
    Renderer::CFOV fov;
    fov.Set(90.0f, Library::CSize{100, 100});
    fov.SetNearFar(1.0f, 100.0f);
    camera.SetFOV(fov);
    camera.Update();
    return camera;
}

TEST(CameraVisibility, SphereAtOneRadiusOutsideAPlaneIsCulled)
{
    const CCamera camera = Camera();
    // The near plane is z = -1; a sphere of radius 0.5 centred at z = -0.5 touches it from the eye's side.
    EXPECT_FALSE(camera.IsBSphereInFOV(CBSphere(Point3(0, 0, -0.5f), 0.5f), nullptr, nullptr, nullptr, nullptr,
                                       nullptr));
    EXPECT_TRUE(camera.IsBSphereInFOV(CBSphere(Point3(0, 0, -0.51f), 0.5f), nullptr, nullptr, nullptr, nullptr,
                                      nullptr));
    EXPECT_TRUE(camera.IsBSphereVisible(CBSphere(Point3(0, 0, -0.51f), 0.5f), nullptr, nullptr, nullptr, nullptr,
                                        nullptr));
}

TEST(CameraVisibility, SphereDistanceAndViewDepth)
{
    const CCamera camera = Camera();
    const struct
    {
        const char* name;
        CBSphere sphere;
        float distance;
        float depth;
    } cases[] = {
        {"holds_the_eye", CBSphere(Point3(0, 0, 0), 2.0f), 0.0f, 0.0f},
        {"straddles_the_eye_plane", CBSphere(Point3(0, 0, -0.5f), 2.0f), 0.0f, 0.0f},
        {"wholly_in_front", CBSphere(Point3(0, 0, -10.0f), 1.0f), 9.0f, 9.0f},
        {"in_front_off_axis", CBSphere(Point3(6.0f, 0, -8.0f), 1.0f), 9.0f, 7.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        float distance = -1.0f;
        float depth = -1.0f;
        ASSERT_TRUE(camera.IsBSphereInFOV(c.sphere, nullptr, nullptr, nullptr, &depth, &distance));
        EXPECT_NEAR(distance, c.distance, 1e-5);
        EXPECT_NEAR(depth, c.depth, 1e-5);
    }
    EXPECT_FLOAT_EQ(CCamera::DistanceFromSphere(-5.0f, 2.0f), -3.0f);
    EXPECT_FLOAT_EQ(CCamera::DistanceFromSphere(1.0f, 2.0f), 0.0f);
}

TEST(CameraVisibility, OffsetFormScalesTheRadiusOnlyUpward)
{
    const CCamera camera = Camera();
    // Centre 1.5 radii in front of the near plane, on the eye's side.
    const CBSphere sphere(Point3(0, 0, 0), 1.0f);
    const Point3 offset(0, 0, 0.5f);
    const float half = 0.5f;
    const float twice = 2.0f;
    EXPECT_FALSE(camera.IsBSphereInFOV(sphere, nullptr, nullptr, &offset, nullptr, nullptr));
    EXPECT_FALSE(camera.IsBSphereInFOV(sphere, nullptr, &half, &offset, nullptr, nullptr));
    EXPECT_TRUE(camera.IsBSphereInFOV(sphere, nullptr, &twice, &offset, nullptr, nullptr));

    // The box's x extent is scaled both ways: 2 reaches across the left plane, 0.5 stays outside it.
    const CBBox box(Point3(-1, -1, -1), Point3(1, 1, 1));
    const Point3 left(-12.0f, 0, -10.0f);
    EXPECT_TRUE(camera.IsBBoxInFOV(box, nullptr, &twice, &left));
    EXPECT_FALSE(camera.IsBBoxInFOV(box, nullptr, &half, &left));
}

TEST(CameraVisibility, MatrixFormMovesAndScales)
{
    const CCamera camera = Camera();
    Library::Matrix4 m = Library::Matrix4::m_Identity;
    m.m_m[0] = m.m_m[5] = m.m_m[10] = 3.0f;  // scaled by 3 ...
    m.m_m[14] = 2.0f;                        // ... and moved 2 towards the eye: centre z = 2
    EXPECT_FALSE(camera.IsBSphereInFOV(CBSphere(Point3(0, 0, 0), 0.9f), &m, nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(camera.IsBSphereInFOV(CBSphere(Point3(0, 0, 0), 1.1f), &m, nullptr, nullptr, nullptr, nullptr));
    // A box behind the eye comes in front of it when the matrix moves it.
    const CBBox behind(Point3(-1, -1, 5), Point3(1, 1, 6));
    m = Library::Matrix4::m_Identity;
    EXPECT_FALSE(camera.IsBBoxInFOV(behind, &m, nullptr, nullptr));
    m.m_m[14] = -20.0f;
    EXPECT_TRUE(camera.IsBBoxInFOV(behind, &m, nullptr, nullptr));
}

TEST(CameraVisibility, CombinedTestReportsWhichBoundCulled)
{
    const CCamera camera = Camera();
    // A long thin box along the left plane's outside with a sphere big enough to reach in.
    const CBBox box(Point3(-31, -1, -20), Point3(-29, 1, -10));
    const CBSphere reaching(Point3(-30, 0, -15), 12.0f);
    bool bySphere = true;
    bool byBox = false;
    EXPECT_FALSE(camera.IsInFOV(&reaching, &box, nullptr, nullptr, nullptr, nullptr, nullptr, &bySphere, &byBox));
    EXPECT_FALSE(bySphere);
    EXPECT_TRUE(byBox);

    const CBSphere away(Point3(0, 0, 50), 1.0f);
    byBox = false;
    EXPECT_FALSE(camera.IsInFOV(&away, &box, nullptr, nullptr, nullptr, nullptr, nullptr, &bySphere, &byBox));
    EXPECT_TRUE(bySphere);
    EXPECT_FALSE(byBox);  // the box test did not run
    EXPECT_TRUE(camera.IsInFOV(&reaching, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
}

TEST(CameraVisibility, PointsOnTheBorders)
{
    const CCamera camera = Camera();
    float depth = 0.0f;
    EXPECT_FALSE(camera.IsPointInFOV(Point3(0, 0, -1.0f), nullptr, &depth));  // exactly at the near distance
    EXPECT_TRUE(camera.IsPointInFOV(Point3(0, 0, -1.5f), nullptr, &depth));
    EXPECT_FLOAT_EQ(depth, 1.5f);
    EXPECT_FALSE(camera.IsPointInFOV(Point3(0, 0, -100.0f), nullptr, nullptr));  // on the far plane
    // A ground point on the far plane (latitude 100 is local z -100) is inside for the global test.
    EXPECT_TRUE(camera.IsGlobalPointInFOV(0, 100));
    EXPECT_FALSE(camera.IsGlobalPointInFOV(0, 101));
    EXPECT_FALSE(camera.IsGlobalPointInFOV(0, 0));  // at the eye, before the near plane
}

TEST(CameraVisibility, PickingLineRunsFromNearToFar)
{
    const CCamera camera = Camera();
    Library::CLineTemplate<Point3> line;
    ASSERT_TRUE(camera.GetFOVLineFromScreenPoint(line, Library::Point2i(50, 50)));
    EXPECT_NEAR(line.m_ptStart.x, 0.0f, 1e-5);
    EXPECT_NEAR(line.m_ptStart.z, -1.0f, 1e-5);
    EXPECT_NEAR(line.m_ptEnd.z, -100.0f, 1e-4);
    EXPECT_EQ(line.m_ptDir, line.m_ptEnd - line.m_ptStart);
    ASSERT_TRUE(camera.GetFOVLineFromScreenPoint(line, Library::Point2i(100, 100)));  // the right-bottom corner
    EXPECT_NEAR(line.m_ptEnd.x, 100.0f, 1e-3);
    EXPECT_NEAR(line.m_ptEnd.y, -100.0f, 1e-3);
    EXPECT_FALSE(camera.GetFOVLineFromScreenPoint(line, Library::Point2i(-1, 0)));
    EXPECT_FALSE(camera.GetFOVLineFromScreenPoint(line, Library::Point2i(0, 101)));
}

TEST(CameraVisibility, VisibleAreaNeedsAPerspectiveAndTheGround)
{
    CCamera camera = Camera();
    camera.SetTranslationLocal(Point3(0, 10.0f, 0));
    camera.SetRotationRad(Point3(0.8f, 0, 0));  // pitched up beyond the half angle: all edges above the ground
    camera.Update();
    Library::LONGRECT area(1, 2, 3, 4);
    camera.GetVisibleArea(area, 0.0f, 0.0f);
    EXPECT_EQ(area, Library::LONGRECT::Invalid);

    Renderer::CFOV ortho;
    ortho.Set(Library::CSize{100, 100});
    ortho.SetNearFar(1.0f, 100.0f);
    camera.SetFOV(ortho);
    camera.SetRotationRad(Point3(-1.5707963f, 0, 0));
    camera.Update();
    camera.GetVisibleArea(area, 0.0f, 0.0f);
    EXPECT_EQ(area, Library::LONGRECT::Invalid);
}

TEST(CameraVisibility, VisibleAreaOfALowCameraStartsAtItsFeet)
{
    CCamera camera = Camera();
    camera.SetTranslationLocal(Point3(0, 10.0f, 0));
    camera.SetRotationRad(Point3(-0.5f, 0, 0));
    camera.Update();
    Library::LONGRECT area;
    camera.GetVisibleArea(area, 0.0f, 50.0f);  // the eye is below the upper height: the near corners count
    ASSERT_NE(area, Library::LONGRECT::Invalid);
    EXPECT_LE(area.lBottom, 1);  // latitude is minus local z: the ground right in front reaches the eye
    EXPECT_GT(area.lTop, 10);
}

TEST(CameraVisibility, SegmentsCrossOnlyInsideBoth)
{
    const Point2 a[2] = {Point2(0, 0), Point2(2, 2)};
    const Point2 b[2] = {Point2(0, 2), Point2(2, 0)};
    Point2 out;
    EXPECT_TRUE(CCamera::CrossLines(a, b, out));
    EXPECT_NEAR(out.x, 1.0f, 1e-6);
    EXPECT_NEAR(out.y, 1.0f, 1e-6);

    const Point2 c[2] = {Point2(0, 0), Point2(1, 0)};
    const Point2 d[2] = {Point2(1, 0), Point2(1, 1)};
    EXPECT_FALSE(CCamera::CrossLines(c, d, out));  // touching at an end point
    EXPECT_NEAR(out.x, 1.0f, 1e-6);
    EXPECT_NEAR(out.y, 0.0f, 1e-6);

    const Point2 e[2] = {Point2(0, 1), Point2(1, 1)};
    EXPECT_FALSE(CCamera::CrossLines(c, e, out));  // parallel: no division by zero
}

TEST(CameraVisibility, PointInPolygonByTheEvenOddRule)
{
    const Point2 square[4] = {Point2(0, 0), Point2(1, 0), Point2(1, 1), Point2(0, 1)};
    EXPECT_TRUE(CCamera::IsPointInsidePolygon(Point2(0.5f, 0.5f), square, 4));
    EXPECT_TRUE(CCamera::IsPointInsidePolygon(Point2(0.0f, 0.5f), square, 4));   // the left edge
    EXPECT_FALSE(CCamera::IsPointInsidePolygon(Point2(1.0f, 0.5f), square, 4));  // the right edge
    EXPECT_FALSE(CCamera::IsPointInsidePolygon(Point2(1.5f, 0.5f), square, 4));
    EXPECT_FALSE(CCamera::IsPointInsidePolygon(Point2(0.5f, 0.5f), square, 0));
}
}  // namespace
