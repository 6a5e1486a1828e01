/*
 * Checks the values a shader receives for its built-in uniforms, from the lookup of a name's flag
 * to the pointer that each typed getter returns. The getters draw on static state: the renderer
 * singleton, CShader's camera and object pointers and the frame counter. The fixture sets up the
 * singleton and the pointers before each test and clears them after it. Some results are the
 * address of a live field, which the tests compare by address; others are computed, and the
 * view-projection matrix and the sine are held until the frame counter moves. A test that changes
 * their inputs must therefore advance the counter before it looks for a new value.
 */
#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Resources/Shaders/CShader.h"

#include "PAL/Graphics/GL/CLowGL.h"
#include "PAL/System/CVirtualClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
using Library::CShader;
using Library::Matrix4;
using Library::Point3;
using Library::Point4;

// The built-in values read the renderer singleton (made by name, without a context: the matrices need none), the
// camera and the object of the draw.
class BuiltInUniforms : public testing::Test
{
protected:
    // The renderer must exist before a test sets matrices through it. Camera and object are
    // members of the fixture, so the static pointers stay valid for the length of a test.
    void SetUp() override
    {
        ASSERT_TRUE(Renderer::CRenderer::Instantiate());
        Renderer::CFOV fov;
        fov.Set(90.0f, Library::CSize{100, 100});
        fov.SetNearFar(1.0f, 100.0f);
        m_Camera.SetFOV(fov);
        m_Camera.Update();
        CShader::ms_pCamera = &m_Camera;
        CShader::ms_pObject = &m_Object;
    }
    // The statics outlive the fixture, so the pointers are cleared before its members go, and the
    // flip is reset in case a test stopped while it was on.
    void TearDown() override
    {
        CShader::ms_pCamera = nullptr;
        CShader::ms_pObject = nullptr;
        Renderer::CRenderer::ms_bRenderVerticalFlip = false;
        Renderer::CRenderer::Destroy();
    }
    Renderer::CRenderer& Renderer() { return *Renderer::CRenderer::ms_pRenderer; }

    Renderer::CCamera m_Camera;
    Renderer::CGeometryObject m_Object;
};

// Copies the elements into a vector, so that two matrices are compared element by element, exactly
// and without a tolerance.
std::vector<float> Elements(const Matrix4& m)
{
    return std::vector<float>(std::begin(m.m_m), std::end(m.m_m));
}

// Sets the diagonal alone and relies on Matrix4's default constructor for the other elements.
// Products of such matrices are easy to check by hand, but they commute, so they say nothing about
// the order of a multiplication.
Matrix4 Diagonal(float x, float y, float z, float w)
{
    Matrix4 m;
    m.m_m[0] = x;
    m.m_m[5] = y;
    m.m_m[10] = z;
    m.m_m[15] = w;
    return m;
}

// A plain name has to match whole, so "hu_mPMVMatrixes" gets no flag. A family is matched by its
// prefix and the rest of the name is left for the getter to read, but a bare "hu_vDimsTexture"
// belongs to none.
TEST(BuiltInUniformFlags, ByExactNameOrFamilyPrefix)
{
    const struct
    {
        const char* name;
        // Flags go up to bit 40, so they need 64 bits, and the shifts below need the ull suffix.
        uint64_t flag;
    } cases[] = {
        {"hu_mPMVMatrix", 1},
        {"hu_fGroundMpp", 1ull << 16},
        {"hu_vOriginFOVPoint_3", 1ull << 39},
        {"hu_vOriginFOVVector_11", 1ull << 40},
        {"hu_vDimsTexture0", 1ull << 21},
        {"hu_vDimsTexture_u_tAmbient", 1ull << 23},
        {"hu_vDimsTexture", 0},
        {"hu_mPMVMatrixes", 0},
        {"u_vColor", 0},
        {"", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<uint64_t>(CShader::GetHandledUniformFlag(Root::CString(c.name))), c.flag);
    }
    // 40 rows, one bit each, bit 15 unused.
    std::set<uint64_t> bits;
    // The set drops duplicates, so its size equals the table's just when no two rows share a bit.
    for (const auto& [name, flag] : CShader::ms_arrHandledUniforms)
        bits.insert(static_cast<uint64_t>(flag));
    EXPECT_EQ(CShader::ms_arrHandledUniforms.size(), 40u);
    EXPECT_EQ(bits.size(), 40u);
    EXPECT_EQ(bits.count(1ull << 15), 0u);
    EXPECT_EQ(*bits.rbegin(), 1ull << 40);
}

// A null matrix marks that side as identity, and the product then comes from the other side alone.
// With both set, the diagonals multiply: 2 x 5, 3 x 5, 4 x 5 give 10, 15, 20. The vertical flip
// negates y even when both sides are identity.
TEST_F(BuiltInUniforms, ProjectionModelViewByTheIdentityMarks)
{
    const Matrix4 projection = Diagonal(2, 3, 4, 1);
    const Matrix4 modelView = Diagonal(5, 5, 5, 1);
    const auto pmv = [] { return *CShader::GetHandledUniformDtFloatMat4(CShader::HuPMVMatrix); };
    Renderer().SetProjectionMatrix(nullptr);
    Renderer().SetModelViewMatrix(nullptr);
    EXPECT_EQ(Elements(pmv()), Elements(Matrix4::m_Identity));
    Renderer::CRenderer::ms_bRenderVerticalFlip = true;
    EXPECT_EQ(Elements(pmv()), Elements(Diagonal(1, -1, 1, 1)));
    Renderer::CRenderer::ms_bRenderVerticalFlip = false;
    Renderer().SetProjectionMatrix(&projection);
    EXPECT_EQ(Elements(pmv()), Elements(projection));
    Renderer().SetModelViewMatrix(&modelView);
    EXPECT_EQ(Elements(pmv()), Elements(Diagonal(10, 15, 20, 1)));
    Renderer().SetProjectionMatrix(nullptr);
    EXPECT_EQ(Elements(pmv()), Elements(modelView));
    // The stored matrices whatever the marks say.
    EXPECT_EQ(CShader::GetHandledUniformDtFloatMat4(CShader::HuPMatrix), &Renderer().GetProjectionMatrix());
    EXPECT_EQ(CShader::GetHandledUniformDtFloatMat4(CShader::HuMVMatrix), &Renderer().GetModelViewMatrix());
}

// The view-projection matrix and the sine are worked out at the first request of a frame and kept
// until the counter changes. The first matrix is just the baseline for the repeat in the same
// frame.
TEST_F(BuiltInUniforms, ViewProjectionAndTheSineOnceAFrame)
{
    const Matrix4 projection = Diagonal(2, 2, 2, 1);
    Renderer().SetProjectionMatrix(&projection);
    const Matrix4 first = *CShader::GetHandledUniformDtFloatMat4(CShader::HuPVMatrix);
    m_Camera.SetTranslationLocal(Point3(5, 0, 0));
    m_Camera.Update();
    EXPECT_EQ(Elements(*CShader::GetHandledUniformDtFloatMat4(CShader::HuPVMatrix)), Elements(first));  // the same frame
    ++CLowGL::m_dwCurrentFrame;
    // The view moves the world opposite to the camera, so a camera at x = 5 gives -5, which the
    // projection scales by 2 to -10.
    EXPECT_FLOAT_EQ(CShader::GetHandledUniformDtFloatMat4(CShader::HuPVMatrix)->m_m[12], -10.0f);

    ++CLowGL::m_dwCurrentFrame;
    // 10.25 seconds times pi is five full turns plus a quarter of pi, whose sine is the square
    // root of one half. A quarter of a second later the sine would be 1, so an unchanged value
    // shows that the clock was not read again.
    PAL::CVirtualClock clock(std::chrono::system_clock::time_point{}, std::chrono::milliseconds(10250));
    PAL::CInstalledClock installed(clock);
    const float sine = *CShader::GetHandledUniformDtFloat(CShader::HuSin11);
    EXPECT_NEAR(sine, std::sqrt(0.5f), 1e-4f);  // the sine of the tick in seconds times pi
    clock.Advance(std::chrono::milliseconds(250));
    const float* again = CShader::GetHandledUniformDtFloat(CShader::HuSin11);
    EXPECT_EQ(*again, sine);
}

// The step is 1 up to one kilometre and grows by one each time the distance passes a doubling, the
// bounds included below: 4000 is still 3, 4001 is 4. The height is divided by 1000 to get
// kilometres. The frame counter stands still through the loop, so these values must follow the
// camera at each call.
TEST_F(BuiltInUniforms, GroundDistanceInDiscreteSteps)
{
    const struct
    {
        float height;
        float steps;
    } cases[] = {{0, 1}, {500, 1}, {1000, 1}, {1001, 2}, {2000, 2}, {2001, 3}, {4000, 3}, {4001, 4}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.height);
        m_Camera.SetTranslationLocal(Point3(0, c.height, 0));
        EXPECT_EQ(*CShader::GetHandledUniformDtFloat(CShader::HuDiscreteLog2GroundDistanceInKm), c.steps);
        EXPECT_FLOAT_EQ(*CShader::GetHandledUniformDtFloat(CShader::HuGroundDistanceInKm), c.height / 1000.0f);
    }
    // Compared by address: the getter hands out the field itself, so later changes to it are seen
    // without another copy.
    EXPECT_EQ(CShader::GetHandledUniformDtFloat(CShader::HuFrameTime), &CShader::ms_fFrameTime);
    EXPECT_EQ(CShader::GetHandledUniformDtFloat(CShader::HuCameraDistanceToMpp), &m_Camera.m_FOV.m_fDistanceToMpp);
}

// The enum value chooses the family and the number at the end of the uniform's name chooses the
// member, which is why these getters also take the name. A point is the address of a stored
// corner. An edge is a difference of two corners, for number 5 corner 6 minus corner 7, so it is
// compared by value.
TEST_F(BuiltInUniforms, CameraVectorsAndTheOriginFrustumFamilies)
{
    EXPECT_EQ(CShader::GetHandledUniformDtFloatVec3(CShader::HuCameraPos, Root::CString()), &m_Camera.m_vTranslation);
    EXPECT_EQ(CShader::GetHandledUniformDtFloatVec3(CShader::HuNormalizedViewDir, Root::CString()),
              &m_Camera.m_vViewDir);
    EXPECT_EQ(CShader::GetHandledUniformDtFloatVec4(CShader::HuCameraNearFar), &m_Camera.m_FOV.m_vNearFar);
    EXPECT_EQ(CShader::GetHandledUniformDtFloatVec3(CShader::HuOriginFOVPointOf, Root::CString("hu_vOriginFOVPoint_3")),
              &m_Camera.m_OriginFOV.m_arrPoints[3]);
    const Point3* edge =
        CShader::GetHandledUniformDtFloatVec3(CShader::HuOriginFOVVectorOf, Root::CString("hu_vOriginFOVVector_5"));
    EXPECT_EQ(*edge, m_Camera.m_OriginFOV.m_arrPoints[6] - m_Camera.m_OriginFOV.m_arrPoints[7]);

    // Names the families cannot serve give the stored value.
    const Point3* stored = CShader::GetHandledUniformDtFloatVec3(CShader::HuNone, Root::CString());
    for (const char* name : {"hu_vOriginFOVPoint_9", "hu_vOriginFOVPoint_", "hu_vOriginFOVPoint_-1"})
        EXPECT_EQ(CShader::GetHandledUniformDtFloatVec3(CShader::HuOriginFOVPointOf, Root::CString(name)), stored)
            << name;
    EXPECT_EQ(CShader::GetHandledUniformDtFloatVec3(CShader::HuOriginFOVVectorOf, Root::CString("hu_vOriginFOVVector_12")),
              stored);
    // A uniform of a row declared with another type reads that type's stored value.
    EXPECT_EQ(CShader::GetHandledUniformDtFloatVec2(CShader::HuFrameTime, Root::CString("hu_fFrameTime")),
              CShader::GetHandledUniformDtFloatVec2(CShader::HuNone, Root::CString()));
}

TEST_F(BuiltInUniforms, ObjectMatricesAndThePass)
{
    // The model scales by 2 and then moves by 6 in x, so its inverse scales by 0.5 and moves by -6
    // / 2 = -3.
    m_Object.m_matModel = Diagonal(2, 2, 2, 1);
    m_Object.m_matModel.m_m[12] = 6.0f;
    EXPECT_EQ(CShader::GetHandledUniformDtFloatMat4(CShader::HuMMatrix), &m_Object.m_matModel);
    // A new frame starts before the inverse is read, so a result kept for the previous frame could
    // not answer for this model matrix.
    ++CLowGL::m_dwCurrentFrame;
    const Matrix4& inverse = *CShader::GetHandledUniformDtFloatMat4(CShader::HuMIMatrix);
    EXPECT_FLOAT_EQ(inverse.m_m[0], 0.5f);
    EXPECT_FLOAT_EQ(inverse.m_m[12], -3.0f);
    EXPECT_EQ(Elements(*CShader::GetHandledUniformDtFloatMat4(CShader::HuFrameTime)), Elements(Matrix4::m_Identity));  // unserved

    Renderer::CGeometryObject::ms_eCurrentRenderPass = Renderer::CRenderPasses::RpSecond;
    EXPECT_EQ(*CShader::GetHandledUniformDtInt(CShader::HuRenderPass), 2);
    // The pass is static and TearDown does not touch it, so it is put back here for the tests that
    // follow.
    Renderer::CGeometryObject::ms_eCurrentRenderPass = Renderer::CRenderPasses::RpFirst;
    EXPECT_FALSE(*CShader::GetHandledUniformDtBool(CShader::HuIsGlobeView));
    EXPECT_TRUE(CShader::GetHandledUniformDtTexture2D(CShader::HuSceneTexture1).IsEmpty());

    // Without an object or a camera the values are the stored ones, not a crash.
    CShader::ms_pObject = nullptr;
    CShader::ms_pCamera = nullptr;
    EXPECT_EQ(Elements(*CShader::GetHandledUniformDtFloatMat4(CShader::HuNormalMatrix)), Elements(Matrix4::m_Identity));
    EXPECT_NE(CShader::GetHandledUniformDtFloatVec3(CShader::HuCameraPosOS, Root::CString()), nullptr);
}
}  // namespace
