// The values of the built-in uniforms: the accessors the object renderer asks, by the uniform's data type, with the
// uniform's flag. Each returns the live value of its source or a value it stores until its next call.
#include "Renderer/Source/3D/Resources/Shaders/CShader.h"

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Resources/CRenderTarget.h"
#include "Renderer/Source/3D/Resources/CTexture.h"

#include "PAL/Device/CLowDevice.h"
#include "PAL/Graphics/GL/CLowGL.h"
#include "PAL/System/CLowTime.h"

#include <cmath>
#include <cstdlib>

namespace Library
{
namespace
{
using Renderer::CCamera;
using Renderer::CGeometryObject;

// A value computed once a frame, by the platform frame counter.
template <class T> struct TFrameValue
{
    // Get hands out a reference to this member, so a result read in one frame changes under its
    // holder when a later frame computes anew.
    T m_value{};
    // Starts at the highest counter value, so that an ordinary first frame number differs and the
    // first Get computes.
    uint32_t m_dwFrame = ~0u;

    // The frame number is the only key; what compute captures is not compared. The first call in
    // frame 7 computes and stamps 7, later calls in that frame return the same value whatever they
    // pass, and the first call in frame 8 computes again.
    template <class F> const T& Get(F&& compute)
    {
        if (m_dwFrame != CLowGL::m_dwCurrentFrame)
        {
            m_value = compute();
            m_dwFrame = CLowGL::m_dwCurrentFrame;
        }
        return m_value;
    }
};

// What the accessors store; the starting values are what an unserved flag gives first.
struct TStoredValues
{
    bool m_bValue = false;
    int m_nValue = 0;
    // One is neutral as a factor: a shader that multiplies by a value nobody has supplied yet
    // keeps its result.
    float m_fValue = 1.0f;
    Point2 m_v2Value{1.0f, 1.0f};
    Point3 m_v3Value{1.0f, 1.0f, 1.0f};
    Point4 m_v4Value = Point4::White;
    // Nothing writes to this member, so it stays the identity that every matrix without a source
    // falls back to.
    Matrix4 m_mValue = Matrix4::m_Identity;
    // Has a slot of its own, so that building the product does not overwrite the fallback identity
    // above.
    Matrix4 m_mPMV = Matrix4::m_Identity;
    TFrameValue<Matrix4> m_PV;
    TFrameValue<float> m_Sin11;
};

TStoredValues& Stored()
{
    // Built at the first call, so the copies of Point4::White and Matrix4::m_Identity need not be
    // taken during static initialization, whose order across source files is not fixed. The
    // accessors share this one instance.
    static TStoredValues values;
    return values;
}

const float* StoreFloat(float value)
{
    // All computed floats share this slot: a pointer got for HuGroundMpp reads the scale factor
    // once HuDPIScaleFactor has been asked. The caller must use the value before asking for the
    // next one.
    Stored().m_fValue = value;
    return &Stored().m_fValue;
}

const Renderer::CRenderer* CurrentRenderer()
{
    // Unlike the helper of the same name for file sets, this one never creates a renderer, so a
    // null result is normal here and is checked by the callers.
    return Renderer::CRenderer::ms_pRenderer;
}

// The number after the last "_" of a family name, as atoi reads it; -1 for a name ending in "_".
int FamilyIndex(const Root::CString& name)
{
    // "hu_vOriginFOVPoint_3" gives 3. A tail that is not a number gives 0, as atoi does, and so
    // selects the first entry; the callers check the upper bound.
    const std::string text = name.GetBuffer();
    const size_t underscore = text.rfind('_');
    if (underscore == std::string::npos || underscore + 1 == text.size())
        return -1;
    return std::atoi(text.c_str() + underscore + 1);
}

// The draw's texture of the sampler named by the rest of "hu_vDimsTexture_...", or none.
const CShader::TTexture* TextureOfFamilyName(const Root::CString& name)
{
    // For a sampler "u_tAmbient" the name to match is "hu_vDimsTexture_u_tAmbient". The list must
    // already hold the textures of the current draw, or the size of an earlier draw's texture is
    // found.
    for (const CShader::TTexture& texture : CShader::ms_newTextures)
        if (texture.m_pUniform != nullptr && Root::CString("hu_vDimsTexture_") + texture.m_pUniform->m_strName == name)
            return &texture;
    return nullptr;
}

const Matrix4* ProjectionModelView(TStoredValues& stored)
{
    const Renderer::CRenderer* renderer = CurrentRenderer();
    if (renderer == nullptr)
        return &Matrix4::m_Identity;
    // The identity checks replace a multiplication by a copy: with an identity model-view the
    // product is the projection, and the other way round.
    if (renderer->IsModelViewIdentity())
        stored.m_mPMV = renderer->IsProjectionIdentity() ? Matrix4::m_Identity : renderer->GetProjectionMatrix();
    else if (renderer->IsProjectionIdentity())
        stored.m_mPMV = renderer->GetModelViewMatrix();
    else
        renderer->GetModelViewMatrix().Multiply(stored.m_mPMV, renderer->GetProjectionMatrix());
    // Applied last, after the projection, so it mirrors the finished clip position: element 5 is
    // the second on the diagonal, and -1 there turns y = 0.5 into -0.5 and leaves x, z and w
    // alone.
    if (Renderer::CRenderer::ms_bRenderVerticalFlip)
    {
        Matrix4 flip = Matrix4::m_Identity;
        flip.m_m[5] = -1.0f;
        // The product is both operand and destination of the next step, so the operand is copied
        // first.
        const Matrix4 unflipped = stored.m_mPMV;
        unflipped.Multiply(stored.m_mPMV, flip);
    }
    return &stored.m_mPMV;
}

// The camera's matrices and the object's derived ones, the stored identity without a camera or an object.
const Matrix4* SceneMatrix(CShader::EHandledUniform flag, TStoredValues& stored)
{
    const CCamera* camera = CShader::ms_pCamera;
    CGeometryObject* object = CShader::ms_pObject;
    const Renderer::CRenderer* renderer = CurrentRenderer();
    // A case without its source ends at the stored identity. The others return references into the
    // camera or object, valid only as long as these live and are not changed.
    switch (flag)
    {
    case CShader::HuPVMatrix:
        if (camera == nullptr || renderer == nullptr)
            break;
        // Computed at most once a frame: the first camera and projection asked for in a frame
        // decide the product for all of its draws.
        return &stored.m_PV.Get([camera, renderer] {
            Matrix4 pv;
            camera->m_matView.Multiply(pv, renderer->GetProjectionMatrix());
            return pv;
        });
    case CShader::HuVMatrix:
        return camera != nullptr ? &camera->m_matView : &stored.m_mValue;
    case CShader::HuPIMatrix:
        return camera != nullptr ? &camera->m_matProjectionInv : &stored.m_mValue;
    case CShader::HuMMatrix:
        return object != nullptr ? &object->m_matModel : &stored.m_mValue;
    case CShader::HuNormalMatrix:
        return object != nullptr ? &object->GetNormalMatrix() : &stored.m_mValue;
    case CShader::HuMIMatrix:
        return object != nullptr ? &object->GetInvertedModelMatrix() : &stored.m_mValue;
    case CShader::HuMVIMatrix:
        // Needs both, since the inverse depends on the object's model matrix and on the camera's
        // view.
        return object != nullptr && camera != nullptr ? &object->GetInvertedModelViewMatrix(camera) : &stored.m_mValue;
    case CShader::HuLocalToGeoMatrix:
        return object != nullptr ? &object->GetLocalToGeoMatrix() : &stored.m_mValue;
    default:
        break;
    }
    return &stored.m_mValue;
}
}  // namespace

float CShader::ms_fFrameTime = 0.0f;
// Camera and object are plain pointers that own nothing. The accessors test them for null only, so
// whatever is set here must stay alive until it is replaced or cleared.
const Renderer::CCamera* CShader::ms_pCamera = nullptr;
Renderer::CGeometryObject* CShader::ms_pObject = nullptr;
// The texture size accessor reads this list, so it must be filled before the size uniforms of a
// draw are asked for.
std::vector<CShader::TTexture> CShader::ms_newTextures;
std::vector<CShader::TTexture> CShader::ms_arrTextures;

const bool* CShader::GetHandledUniformDtBool(EHandledUniform flag)
{
    TStoredValues& stored = Stored();
    // Without a camera, or for another flag, the value stored last is returned, false at the
    // start.
    if (flag == HuIsGlobeView && ms_pCamera != nullptr)
        stored.m_bValue = ms_pCamera->IsGlobeView();
    return &stored.m_bValue;
}

const int* CShader::GetHandledUniformDtInt(EHandledUniform flag)
{
    TStoredValues& stored = Stored();
    // The pass is copied as an int, because the caller reads the value through an int pointer.
    if (flag == HuRenderPass)
        stored.m_nValue = static_cast<int>(CGeometryObject::ms_eCurrentRenderPass);
    return &stored.m_nValue;
}

const float* CShader::GetHandledUniformDtFloat(EHandledUniform flag)
{
    TStoredValues& stored = Stored();
    const CCamera* camera = ms_pCamera;
    // Flags that need no camera are served first, so they have a value even while none is set.
    switch (flag)
    {
    case HuFrameTime:
        return &ms_fFrameTime;
    case HuSin11:
        // Milliseconds times 0.001 times pi gives a wave between -1 and 1 with a period of two
        // seconds: 500 ms gives about 1, 1000 ms about 0 and 1500 ms about -1. It is kept for the
        // frame, so all draws of a frame see the same phase.
        return &stored.m_Sin11.Get(
            [] { return std::sin(static_cast<float>(CLowTime::TimeGetTickApp()) * 0.001f * 3.141592f); });
    case HuAlphaTestValue:
        // The null pointer carries only its type, which selects the float form of GetState.
        // Without a renderer the flag falls through to the stored value.
        if (const Renderer::CRenderer* renderer = CurrentRenderer())
            return StoreFloat(renderer->GetState(Renderer::RsAlphaReference, static_cast<const float*>(nullptr)));
        break;
    case HuDPIScaleFactor:
        return StoreFloat(CLowDevice::DeviceGetScaleFactor());
    default:
        break;
    }
    if (camera == nullptr)
        return &stored.m_fValue;
    switch (flag)
    {
    case HuCameraDistanceToMpp:
        // Returned in place, without passing through the shared float slot, so it follows the
        // camera's field.
        return &camera->m_FOV.m_fDistanceToMpp;
    case HuGroundMpp:
        return StoreFloat(camera->GetGroundMpp());
    case HuRealGroundMpp:
        return StoreFloat(camera->GetRealGroundMpp());
    case HuGroundDistance:
        return StoreFloat(camera->GetGroundDistance());
    case HuGroundDistanceInKm:
        return StoreFloat(camera->GetGroundDistance() / 1000.0f);
    case HuDiscreteLog2GroundDistanceInKm:
    {
        // Doubling the distance adds one step: 1000 gives log2(1) + 1 = 1, and 5000 gives 2.32 +
        // 1, rounded up to 4.
        const float steps = std::ceil(std::log2(camera->GetGroundDistance() / 1000.0f) + 1.0f);
        // Short distances end at 1: 300 gives about -0.74 before rounding. A distance of 0 makes
        // the logarithm minus infinity, which also fails the comparison and gives 1.
        return StoreFloat(steps > 1.0f ? steps : 1.0f);
    }
    case HuDistanceScaleFactor:
        return StoreFloat(camera->GetDistanceScaleFactor());
    default:
        return &stored.m_fValue;
    }
}

const Point2* CShader::GetHandledUniformDtFloatVec2(EHandledUniform flag, const Root::CString& name)
{
    TStoredValues& stored = Stored();
    const TTexture* texture = nullptr;
    if (flag == HuDimsTexture0 || flag == HuDimsTexture1)
    {
        // The digit is the place in the draw's texture list, not a texture unit number read from
        // the program.
        const size_t index = flag == HuDimsTexture0 ? 0 : 1;
        texture = index < ms_newTextures.size() ? &ms_newTextures[index] : nullptr;
    }
    else if (flag == HuDimsTextureOf)
    {
        texture = TextureOfFamilyName(name);
    }
    // Without a texture the size stored last stays, (1, 1) at the start. A texture of 256 by 128
    // gives (256, 128).
    if (texture != nullptr && texture->m_pTexture != nullptr)
        stored.m_v2Value = Point2(static_cast<float>(static_cast<unsigned>(texture->m_pTexture->GetWidth())),
                                  static_cast<float>(static_cast<unsigned>(texture->m_pTexture->GetHeight())));
    return &stored.m_v2Value;
}

const Point3* CShader::GetHandledUniformDtFloatVec3(EHandledUniform flag, const Root::CString& name)
{
    TStoredValues& stored = Stored();
    const CCamera* camera = ms_pCamera;
    CGeometryObject* object = ms_pObject;
    // Every vector served here comes from the camera or is relative to it, so without one the
    // stored ones are returned at once.
    if (camera == nullptr)
        return &stored.m_v3Value;
    switch (flag)
    {
    case HuNormalizedViewDir:
        return &camera->m_vViewDir;
    case HuCameraPos:
        return &camera->m_vTranslation;
    case HuCameraPosNP:
        return &camera->m_vNearPlanePoint;
    case HuNormalizedViewDirOS:
        // The object space values need the object as well, because they are expressed in its own
        // coordinates.
        return object != nullptr ? &object->GetNormalizedViewDirOS(camera) : &stored.m_v3Value;
    case HuCameraPosOS:
        return object != nullptr ? &object->GetCameraPositionOS(camera) : &stored.m_v3Value;
    case HuOriginFOVPointOf:
    {
        const int index = FamilyIndex(name);
        // The bounds check matters because the index comes from a name in the shader's source: -1
        // or a number past the last corner gives the stored ones instead of a read outside the
        // array.
        return index >= 0 && index < Renderer::CFOV::kCornerCount ? &camera->m_OriginFOV.m_arrPoints[index]
                                                                   : &stored.m_v3Value;
    }
    case HuOriginFOVVectorOf:
    {
        // Edge k of the frustum at the origin: P4-P0, P5-P1, P7-P3, P6-P2, P7-P4 ... P0-P1 (CFOV's edge table).
        const int index = FamilyIndex(name);
        return index >= 0 && index < Renderer::CFOV::kEdgeCount ? &camera->m_OriginFOV.m_arrVectors[index]
                                                                 : &stored.m_v3Value;
    }
    default:
        return &stored.m_v3Value;
    }
}

const Point4* CShader::GetHandledUniformDtFloatVec4(EHandledUniform flag)
{
    TStoredValues& stored = Stored();
    if (flag == HuViewport && CurrentRenderer() != nullptr)
    {
        const Library::CRect& viewport = CurrentRenderer()->GetViewport();
        // The rectangle's edges become origin and size: left 10, top 20, right 810, bottom 620
        // gives (10, 20, 800, 600).
        stored.m_v4Value = Point4(static_cast<float>(viewport.left), static_cast<float>(viewport.top),
                                  static_cast<float>(viewport.right - viewport.left),
                                  static_cast<float>(viewport.bottom - viewport.top));
    }
    else if (flag == HuCameraNearFar && ms_pCamera != nullptr)
    {
        return &ms_pCamera->m_FOV.m_vNearFar;
    }
    // Reached for the viewport just stored and for flags without a source; the latter get the last
    // viewport, or white if none was stored.
    return &stored.m_v4Value;
}

const Matrix4* CShader::GetHandledUniformDtFloatMat4(EHandledUniform flag)
{
    TStoredValues& stored = Stored();
    const Renderer::CRenderer* renderer = CurrentRenderer();
    // These three follow the renderer's current matrices, which can change between draws, and are
    // therefore read at each call. The rest is left to SceneMatrix, which also handles unserved
    // flags.
    switch (flag)
    {
    case HuPMVMatrix:
        return ProjectionModelView(stored);
    case HuMVMatrix:
        return renderer != nullptr ? &renderer->GetModelViewMatrix() : &stored.m_mValue;
    case HuPMatrix:
        return renderer != nullptr ? &renderer->GetProjectionMatrix() : &stored.m_mValue;
    default:
        return SceneMatrix(flag, stored);
    }
}

ResPtr<CTexture> CShader::GetHandledUniformDtTexture2D(EHandledUniform flag)
{
    // Points at one of the render target's two static lists; the pointer is set on each path that
    // reaches the final line, as the default case returns before it.
    const std::vector<Renderer::CRenderTarget::BufferHandle>* list = nullptr;
    size_t index = 0;
    switch (flag)
    {
    case HuSceneTexture0:
    case HuSceneTexture1:
        list = &Renderer::CRenderTarget::ms_arrColorTextures;
        index = flag == HuSceneTexture0 ? 0 : 1;
        break;
    case HuDepthTexture0:
    case HuDepthTexture1:
        list = &Renderer::CRenderTarget::ms_arrDepthTextures;
        index = flag == HuDepthTexture0 ? 0 : 1;
        break;
    default:
        return {};
    }
    // A slot beyond the list gives an empty pointer, as when only one scene texture exists and the
    // second is asked for. The result is a ResPtr by value, so nothing is kept in the stored
    // values.
    return index < list->size() ? Renderer::CRenderTarget::GetBufferAsTexture((*list)[index]) : ResPtr<CTexture>();
}
}  // namespace Library
