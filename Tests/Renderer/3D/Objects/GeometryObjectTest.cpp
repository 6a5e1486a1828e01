/*
 * Checks geometry objects without drawing them: their defaults, their move to a new world offset,
 * their bounds, culling and derived matrices. Local coordinates are global ones minus the offset,
 * with x also multiplied by a correction; an object remembers the offset and correction it was
 * written for, and Recompute takes it from those to the camera's. The transformation type decides
 * whether that changes the matrix or the vertices, and also how bounds and culling treat the
 * matrix. Derived matrices are kept for a frame, so a test must advance CLowGL::m_dwCurrentFrame
 * before it expects new ones.
 */
#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Objects/CGeometryRecompute.h"
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"

#include "PAL/Graphics/GL/CLowGL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using Library::CBBox;
using Library::CBSphere;
using Library::Matrix4;
using Library::Point3;
using Renderer::CCamera;
using Renderer::CGeometryObject;
using Renderer::CObject3D;

// A camera whose world offset moved to (1000, 0, -2000) with a correction of 0.5, as after a jump of the map.
CCamera MovedCamera()
{
    CCamera camera;
    camera.m_bWorldOffsetEnabled = true;
    camera.m_vWorldOffset = Point3(1000.0f, 0.0f, -2000.0f);
    // The correction scales x alone: global (1500, 0, -2500) becomes ((1500 - 1000) * 0.5, 0,
    // -2500 + 2000) = (250, 0, -500).
    camera.m_fCorrectionX = 0.5f;
    return camera;
}

// An object of three written positions in local coordinates of the zero offset.
void WritePositions(CGeometryObject& object, const std::vector<Point3>& points)
{
    // GetVertexBuffer is usable on a fresh object, whereas GetVertexBufferPointer gives null when
    // there is no buffer.
    auto* stream = object.GetVertexBuffer()->GetVerticesStreamSafe(false, false, 0);
    Point3* data = stream->Lock(0, static_cast<int32_t>(points.size()), static_cast<int32_t>(points.size()));
    std::copy(points.begin(), points.end(), data);
    // Without an upload the positions stay in main memory, where Recompute can rewrite them and no
    // GL context is needed.
    stream->Unlock(Renderer::UcNoUpload, false, nullptr);
}

TEST(GeometryObject, DefaultsAndReset)
{
    CGeometryObject object(Root::CString("road"));
    EXPECT_EQ(object.GetObjectName(), Root::CString("road"));
    EXPECT_EQ(object.GetDepthGroup(), CGeometryObject::DgWorld);
    EXPECT_EQ(object.GetTransformationType(), CObject3D::TtCameraOnly);
    EXPECT_EQ(object.m_RenderPasses.m_dwRenderPasses, Renderer::CRenderPasses::RpFirst);
    EXPECT_EQ(object.m_Stencil[CGeometryObject::SvWriteMask], 255u);
    EXPECT_EQ(object.m_Stencil[CGeometryObject::SvFunction], static_cast<uint32_t>(Library::C3DTypes::FtAlways));
    EXPECT_EQ(object.m_Stencil[CGeometryObject::SvReference], 255u);
    EXPECT_EQ(object.m_vDepthRange, Library::Point2(0.0f, 1.0f));
    EXPECT_FALSE(object.m_BBox.m_bHasPoints);
    EXPECT_FALSE(object.m_BSphere.m_bValid);
    EXPECT_EQ(object.GetSize(Library::CResource::MtMem), 0);

    // From here on fields are moved off their defaults, so that Reset has something to undo.
    object.SetProperties(CGeometryObject::DgOverlay, CObject3D::TtViewport, CGeometryObject::VtBBox, true);
    object.m_bStencil = true;
    object.m_Stencil[CGeometryObject::SvReference] = 3;
    // Called only for its effect: the object now has a buffer, which Reset must drop.
    object.GetVertexBuffer();
    object.SetBounds(CBBox(Point3(0, 0, 0), Point3(2, 2, 2)), nullptr);
    object.Reset();
    EXPECT_EQ(object.GetDepthGroup(), CGeometryObject::DgWorld);
    EXPECT_EQ(object.GetVisibilityTest(), CGeometryObject::VtNone);
    EXPECT_FALSE(object.m_bCallUpdate);
    EXPECT_FALSE(object.m_bStencil);
    EXPECT_EQ(object.m_Stencil[CGeometryObject::SvReference], 255u);
    EXPECT_EQ(object.GetVertexBufferPointer(), nullptr);
    EXPECT_TRUE(object.m_BBox.m_bHasPoints);  // the bounds stay
}

// Three separate reasons for Recompute to do nothing: the object is already at the camera's
// offset, the camera's offset is disabled, or the object lives in screen coordinates.
TEST(GeometryObject, RecomputeMovesOnlyWhenTheOffsetMoved)
{
    const CCamera camera = MovedCamera();
    CGeometryObject object;
    object.CopyOffset(camera);
    EXPECT_FALSE(object.Recompute(camera));  // unchanged: nothing to do
    CCamera disabled = camera;
    disabled.m_bWorldOffsetEnabled = false;
    // Takes the object back to the zero offset, so that it differs from the camera again and only
    // the disabled flag can hold Recompute back.
    object.ResetOffset();
    EXPECT_FALSE(object.Recompute(disabled));
    EXPECT_EQ(object.m_vOffset, Point3::Null);
    object.SetTransformationType(CObject3D::TtViewport);
    EXPECT_FALSE(object.Recompute(camera));
    EXPECT_EQ(object.m_vOffset, Point3::Null);  // screen objects never follow the offset
}

// When the matrix places the object, its vertices are relative to the object and need no change;
// moving the translation moves them all.
TEST(GeometryObject, ObjectsPlacedByTheirMatrixMoveTheirTranslation)
{
    const CCamera camera = MovedCamera();
    CGeometryObject object;
    object.SetTransformationType(CObject3D::TtCameraAndObject);
    // With this flag the matrix's x scale carries the correction as well, so Recompute must adjust
    // element 0 along with the translation.
    object.m_bMultVerticesX = true;
    object.m_matModel.m_m[0] = 4.0f;
    object.m_matModel.m_m[12] = 1500.0f;  // global x 1500 at offset 0, correction 1
    object.m_matModel.m_m[14] = -2500.0f;
    WritePositions(object, {Point3(1, 2, 3)});
    // False means that no vertices were rewritten, not that nothing changed: the matrix, the
    // offset and the correction are all updated.
    EXPECT_FALSE(object.Recompute(camera));
    EXPECT_FLOAT_EQ(object.m_matModel.m_m[0], 2.0f);    // 4 * 1 * 0.5
    EXPECT_FLOAT_EQ(object.m_matModel.m_m[12], 250.0f); // (1500 + 0 - 1000) * 0.5
    // z is only shifted: -2500 + 0 + 2000 = -500.
    EXPECT_FLOAT_EQ(object.m_matModel.m_m[14], -500.0f);
    EXPECT_EQ(object.GetVertexBuffer()->GetVerticesStream()->GetData()[0], Point3(1, 2, 3));  // the vertices stay
    EXPECT_EQ(object.m_vOffset, camera.m_vWorldOffset);
    EXPECT_EQ(object.m_fOffsetCorrectionX, 0.5f);
}

// Under the default type no object matrix takes part, so the positions themselves must be
// rewritten, and the box and sphere with them.
TEST(GeometryObject, ObjectsInLocalCoordinatesRewriteTheirVerticesAndBounds)
{
    const CCamera camera = MovedCamera();
    CGeometryObject object;
    WritePositions(object, {Point3(1200, 0, -2100), Point3(1400, 10, -2300)});
    object.RecomputeBounds(nullptr, 0, 0);
    object.SetBounds(object.m_BBox, nullptr);
    // Deliberately unrelated to the box. Moving this sphere itself would put its centre at (-500,
    // 0, 2000), so the centre expected below can only come from the box.
    const CBSphere explicitSphere(Point3(0, 0, 0), 99.0f);
    object.SetBounds(object.m_BBox, &explicitSphere);
    // True reports rewritten vertices. For the first point x is (1200 + 0 - 1000) * 0.5 = 100 and
    // z is -2100 + 2000 = -100; y has no offset here and stays.
    ASSERT_TRUE(object.Recompute(camera));
    const std::vector<Point3>& points = object.GetVertexBuffer()->GetVerticesStream()->GetData();
    EXPECT_EQ(points[0], Point3(100, 0, -100));
    EXPECT_EQ(points[1], Point3(200, 10, -300));
    EXPECT_EQ(object.m_BBox.m_ptMin, Point3(100, 0, -300));
    EXPECT_EQ(object.m_BBox.m_ptMax, Point3(200, 10, -100));
    // The sphere given before is replaced by the one around the re-based box.
    EXPECT_EQ(object.m_BSphere.m_ptCenter, Point3(150, 5, -200));
    EXPECT_TRUE(object.m_BSphere.m_bValid);
    EXPECT_TRUE(object.GetVertexBuffer()->GetVerticesStream()->GetChangedRange().m_bSet);  // left for the upload
}

// The stored offset must describe the vertices as they are. Were the camera's offset recorded
// without rewriting them, the next Recompute would see no difference and the object would stay in
// the wrong place.
TEST(GeometryObject, WithoutVerticesToRewriteTheOldOffsetStays)
{
    const CCamera camera = MovedCamera();
    CGeometryObject bare;
    EXPECT_FALSE(bare.Recompute(camera));
    EXPECT_EQ(bare.m_vOffset, Point3::Null);  // tried again next frame

    CGeometryObject discarded;
    WritePositions(discarded, {Point3(1, 1, 1)});
    // The stream still exists but its main-memory copy is gone, so there is nothing to convert.
    discarded.GetVertexBuffer()->GetVerticesStream()->DiscardData();
    ASSERT_TRUE(discarded.GetVertexBuffer()->GetVerticesStream()->IsDiscarded());
    EXPECT_FALSE(discarded.Recompute(camera));
    EXPECT_EQ(discarded.m_vOffset, Point3::Null);
}

TEST(GeometryObject, RecomputeHelpersAgreeWithTheFormula)
{
    Point3 points[2] = {Point3(10, 1, 2), Point3(-4, 0, 0)};
    // The arguments after the count are the x scale that undoes the old correction, the shift, and
    // the new correction. y and z take only the shift.
    Renderer::CGeometryRecompute::Recompute(points, 2, 2.0f, Point3(1, 2, 3), 0.25f);
    EXPECT_EQ(points[0], Point3(5.25f, 3, 5));  // (10 * 2 + 1) * 0.25
    EXPECT_EQ(points[1], Point3(-1.75f, 2, 3));
    CBSphere sphere(Point3(10, 1, 2), 7.0f);
    Renderer::CGeometryRecompute::Recompute(sphere, 2.0f, Point3(1, 2, 3), 0.25f);
    EXPECT_EQ(sphere.m_ptCenter, Point3(5.25f, 3, 5));
    // Only the centre is converted; the radius stays at 7 although x shrinks by 2 * 0.25 = 0.5.
    EXPECT_EQ(sphere.m_fRadius, 7.0f);
}

TEST(GeometryObject, BoundsFromPointsAtAStride)
{
    CGeometryObject object;
    // The colour between positions makes the stride matter: stepping by the size of a Point3 would
    // read colours as coordinates.
    struct Vertex
    {
        Point3 position;
        uint32_t colour;
    };
    const Vertex vertices[3] = {{Point3(0, 0, 0), 1}, {Point3(4, -2, 2), 2}, {Point3(2, 6, -2), 3}};
    object.RecomputeBounds(&vertices[0].position, 3, sizeof(Vertex));
    EXPECT_EQ(object.m_BBox.m_ptMin, Point3(0, -2, -2));
    EXPECT_EQ(object.m_BBox.m_ptMax, Point3(4, 6, 2));
    // The sphere's centre is the middle of the box, ((0 + 4) / 2, (-2 + 6) / 2, (-2 + 2) / 2), not
    // the mean of the points.
    EXPECT_EQ(object.m_BSphere.m_ptCenter, Point3(2, 2, 0));
    EXPECT_FLOAT_EQ(object.m_BSphere.m_fRadius, std::sqrt(96.0f) * 0.5f);  // half of the diagonal (4, 8, 4)
    // Without points there is no sphere: once a valid one of infinite radius.
    object.RecomputeBounds(&vertices[0].position, 0, sizeof(Vertex));
    EXPECT_FALSE(object.m_BBox.m_bHasPoints);
    EXPECT_FALSE(object.m_BSphere.m_bValid);
    object.SetBounds(CBBox(), nullptr);
    EXPECT_FALSE(object.m_BSphere.m_bValid);
}

TEST(GeometryObject, TransformedBoundsByTransformationType)
{
    CGeometryObject object;
    object.SetBounds(CBBox(Point3(-1, -1, -1), Point3(1, 1, 1)), nullptr);
    object.m_matModel.m_m[0] = 3.0f;
    object.m_matModel.m_m[12] = 10.0f;
    // The matrix scales x by 3 and moves it by 10. Types that apply the whole matrix give -1 * 3 +
    // 10 = 7 to 13; the position-only type gives -1 + 10 = 9 to 11, unless multX adds the x scale.
    // Camera-only and device coordinates ignore the matrix.
    const struct
    {
        CObject3D::ETransformationType type;
        bool multX;
        float minX;
        float maxX;
        float centreX;
    } cases[] = {
        {CObject3D::TtCameraOnly, false, -1, 1, 0},
        {CObject3D::TtCameraAndObject, false, 7, 13, 10},
        {CObject3D::TtViewportAndObject, false, 7, 13, 10},
        {CObject3D::TtCameraAndObjectPosition, false, 9, 11, 10},
        {CObject3D::TtCameraAndObjectPosition, true, 7, 13, 10},
        {CObject3D::TtNormalizedDevice, false, -1, 1, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        object.SetTransformationType(c.type);
        object.m_bMultVerticesX = c.multX;
        const CBBox box = object.GetTransformedBBox();
        EXPECT_FLOAT_EQ(box.m_ptMin.x, c.minX);
        EXPECT_FLOAT_EQ(box.m_ptMax.x, c.maxX);
        EXPECT_FLOAT_EQ(object.GetTransformedBBoxCenter().x, c.centreX);
    }
    CGeometryObject empty;
    empty.SetTransformationType(CObject3D::TtCameraAndObject);
    // An empty box stays empty; it does not become a point at the matrix's translation.
    EXPECT_FALSE(empty.GetTransformedBBox().m_bHasPoints);
}

TEST(GeometryObject, CullingTransformationAndVisibility)
{
    CGeometryObject object;
    const Matrix4* matrix = nullptr;
    const Point3* offset = nullptr;
    const float* scale = nullptr;
    EXPECT_TRUE(object.GetTransformation(&matrix, &offset, &scale));
    // A null matrix with a true result means that the bounds can be culled as they are.
    EXPECT_EQ(matrix, nullptr);
    object.SetTransformationType(CObject3D::TtCameraAndObjectPosition);
    object.m_bMultVerticesX = true;
    EXPECT_TRUE(object.GetTransformation(&matrix, &offset, &scale));
    // The scale is handed out as a pointer into the object's own matrix, so it is valid only as
    // long as the object and follows later changes to it.
    EXPECT_EQ(scale, &object.m_matModel.m_m[0]);
    EXPECT_EQ(offset->x, object.m_matModel.m_m[12]);
    // For screen types false says that the object has no place in the scene to cull against.
    for (CObject3D::ETransformationType screen : {CObject3D::TtViewport, CObject3D::TtNormalizedDevice})
    {
        object.SetTransformationType(screen);
        EXPECT_FALSE(object.GetTransformation(&matrix, &offset, &scale));
    }

    // A box in front of the camera, moved behind it by the model matrix.
    CCamera camera;
    Renderer::CFOV fov;
    fov.Set(90.0f, Library::CSize{100, 100});
    fov.SetNearFar(1.0f, 100.0f);
    camera.SetFOV(fov);
    camera.Update();
    CGeometryObject box;
    box.SetBounds(CBBox(Point3(-1, -1, -11), Point3(1, 1, -9)), nullptr);
    EXPECT_TRUE(box.IsVisible(camera, true, nullptr, nullptr, nullptr, nullptr));
    box.SetTransformationType(CObject3D::TtCameraAndObject);
    // Moves the box from z -11 .. -9 to 9 .. 11, behind a camera that looks down minus z.
    box.m_matModel.m_m[14] = 20.0f;
    bool bySphere = false;
    EXPECT_FALSE(box.IsVisible(camera, true, nullptr, nullptr, &bySphere, nullptr));
    // The out parameter tells that the sphere already ruled the object out.
    EXPECT_TRUE(bySphere);
}

TEST(GeometryObject, DerivedMatricesOnceAFrame)
{
    CGeometryObject object;
    object.m_matModel.m_m[0] = 2.0f;
    object.m_matModel.m_m[13] = 4.0f;
    CCamera first;
    first.SetTranslationLocal(Point3(0, 10, 0));
    first.Update();
    CCamera second;
    second.SetTranslationLocal(Point3(0, 20, 0));
    second.Update();
    // Starts a new frame, so that the next call builds the matrix afresh.
    ++CLowGL::m_dwCurrentFrame;
    const float firstY = object.GetModelViewMatrix(&first).m_m[13];
    EXPECT_FLOAT_EQ(firstY, 4.0f - 10.0f);
    // The second camera would give 4 - 20 = -16, but the matrix kept from the first call is
    // returned whatever camera is passed. Within one frame an object must therefore be used with
    // one camera.
    EXPECT_FLOAT_EQ(object.GetModelViewMatrix(&second).m_m[13], firstY);  // the first call of the frame decides
    EXPECT_FLOAT_EQ(object.GetInvertedModelMatrix().m_m[0], 0.5f);
    // The inverse takes away the translation: 10 - 4 = 6.
    EXPECT_EQ(object.GetCameraPositionOS(&first), Point3(0, 6, 0));  // (0, 10, 0) back through the model
    ++CLowGL::m_dwCurrentFrame;
    EXPECT_FLOAT_EQ(object.GetModelViewMatrix(&second).m_m[13], 4.0f - 20.0f);

    // Back to global coordinates: x undoes the correction, the offset is added.
    object.m_bMultVerticesX = true;
    object.m_fOffsetCorrectionX = 0.5f;
    object.m_vOffset = Point3(100, 0, 200);
    object.m_matModel.m_m[12] = 10.0f;
    ++CLowGL::m_dwCurrentFrame;
    const Matrix4& geo = object.GetLocalToGeoMatrix();
    // 2 / 0.5 = 4 for the scale, and below 10 / 0.5 + 100 = 120 for the x translation. z has no
    // correction, so it is 0 + 200.
    EXPECT_FLOAT_EQ(geo.m_m[0], 4.0f);
    EXPECT_FLOAT_EQ(geo.m_m[12], 120.0f);
    EXPECT_FLOAT_EQ(geo.m_m[14], 200.0f);
    // Normals use the inverse of the model's own x scale, 1 / 2, and not that of the global
    // matrix, which would give 0.25.
    EXPECT_FLOAT_EQ(object.GetNormalMatrix().m_m[0], 0.5f);
}
}  // namespace
