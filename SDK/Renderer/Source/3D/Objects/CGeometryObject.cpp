/*
 * Keeps the state of one drawable object and prepares it for culling and drawing. Its geometry
 * lives in a vertex buffer made on demand, and bounds are set directly or measured from the
 * written positions. Positions are stored relative to a world offset; when the camera's offset
 * moves, Recompute shifts either the model matrix or the vertices together with their bounds, then
 * stores the new offset. Culling asks GetTransformation how the bounds are placed and passes them
 * to the camera. GetRenderData hands out the buffer's data and creates its drawing state when the
 * renderer supports one.
 */
#include "Renderer/Source/3D/Objects/CGeometryObject.h"

#include "Renderer/Source/3D/Objects/CGeometryRecompute.h"
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CObjectRenderer.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/Resources/ResPtrSerializer.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>

namespace Renderer
{
using Library::CBBox;
using Library::CBSphere;
using Library::Point3;

uint32_t CGeometryObject::ms_clrBBox = 0xFFFFFFFFu;
uint32_t CGeometryObject::ms_clrBSphere = 0xFFFFFFFFu;
uint32_t CGeometryObject::ms_eCurrentRenderPass = CRenderPasses::RpFirst;
int32_t CGeometryObject::m_eForcedDepthGroup = -1;

namespace
{
// The box's centre with half its diagonal as the radius; no sphere (not valid) around a box without points, whose
// corners are the float limits and whose diagonal is infinite.
CBSphere SphereAround(const CBBox& box)
{
    if (!box.m_bHasPoints)
        return CBSphere();
    // For corners (0,0,0) and (2,4,4) the centre is (1,2,2), the diagonal 6 and the radius 3.
    return CBSphere((box.m_ptMin + box.m_ptMax) * 0.5f, (box.m_ptMax - box.m_ptMin).Length() * 0.5f);
}

// Objects of these types are placed without the camera, so a moved world offset does not concern
// them and Recompute leaves them alone.
bool IsScreenSpace(CObject3D::ETransformationType type)
{
    return type == CObject3D::TtViewport || type == CObject3D::TtViewportAndObject ||
           type == CObject3D::TtNormalizedDevice;
}
}  // namespace

CGeometryObject::CGeometryObject()
{
    SetStencilDefaults();
    Reset();
}

CGeometryObject::CGeometryObject(const Root::CString& name) : CGeometryObject()
{
    SetObjectName(name);
}

// The vertex buffer is a raw pointer and must be given back explicitly. A virtual call in a
// destructor does not reach a subclass, so an override of DeleteVertexBuffer does not run from
// here; a subclass with buffers of its own has to release them in its own destructor.
CGeometryObject::~CGeometryObject()
{
    m_pObjectRenderer.reset();
    DeleteVertexBuffer();
}

// With these values the test passes for every pixel and all three operations keep the stored
// value, so switching m_bStencil on alone changes nothing. The function mask of 0 hides all bits
// from a comparison, so a caller that picks another function must set the mask as well.
void CGeometryObject::SetStencilDefaults()
{
    m_Stencil[SvWriteMask] = 255;
    m_Stencil[SvFunction] = Library::C3DTypes::FtAlways;
    m_Stencil[SvFunctionMask] = 0;
    m_Stencil[SvReference] = 255;
    m_Stencil[SvStencilFail] = Library::C3DTypes::OtKeep;
    m_Stencil[SvDepthFail] = Library::C3DTypes::OtKeep;
    m_Stencil[SvPass] = Library::C3DTypes::OtKeep;
}

// The transformation type, model matrix and render passes also keep their values, so an object
// that is reused needs them set again if they should differ.
void CGeometryObject::Reset()
{
    m_pObjectRenderer.reset();
    m_ptrEffect.Reset();
    DeleteVertexBuffer();
    m_eDepthGroup = DgWorld;
    m_bStencil = false;
    SetStencilDefaults();
    m_eVisibilityTest = VtNone;
    m_bCallUpdate = false;
    m_bMultVerticesX = false;
    m_pCustomBBoxes = nullptr;
    m_pCustomBSpheres = nullptr;
    m_vDepthRange = Library::Point2(0.0f, 1.0f);
    ResetOffset();
}

void CGeometryObject::SetProperties(EDepthGroup depthGroup, ETransformationType transformation,
                                    EVisibilityTest visibilityTest, bool callUpdate)
{
    m_eDepthGroup = depthGroup;
    m_eTransformation = transformation;
    m_eVisibilityTest = visibilityTest;
    m_bCallUpdate = callUpdate;
}

// Replaces the base class's answer instead of adding to it: the 64 bytes of the model matrix are
// not counted.
int32_t CGeometryObject::GetSize(EMemTarget target) const
{
    return m_pVertexBuffer != nullptr ? m_pVertexBuffer->GetSize(target) : 0;
}

CVertexBuffer* CGeometryObject::GetVertexBuffer()
{
    // A caller that only wants to look should use GetVertexBufferPointer, which creates nothing.
    // The returned pointer is no longer valid after DeleteVertexBuffer or Reset.
    if (m_pVertexBuffer == nullptr)
        m_pVertexBuffer = CVertexBuffer::Create();
    return m_pVertexBuffer;
}

void CGeometryObject::DeleteVertexBuffer()
{
    if (m_pVertexBuffer != nullptr)
        m_pVertexBuffer->Destroy();
    // Cleared so that a second call does nothing and the next GetVertexBuffer makes a new buffer.
    m_pVertexBuffer = nullptr;
}

void CGeometryObject::SetEffect(const Library::ResPtr<Library::CEffect>& effect)
{
    m_ptrEffect = effect;
}

CVertexBufferBaseRenderData* CGeometryObject::GetRenderData(bool prepare)
{
    if (m_pVertexBuffer == nullptr)
        return nullptr;
    CVertexBufferRenderData* data = m_pVertexBuffer->GetRenderData();
    CRenderer* renderer = CRenderer::ms_pRenderer;
    // An existing state is reused as it is, which is why a change of buffers has to go through
    // InvalidateDrawingStateCache first.
    if (!prepare || renderer == nullptr || data->m_pDrawingStateCache != nullptr ||
        !renderer->m_Caps.Has(CRenderer::RcDrawingStateCache))
        return data;
    // A drawing state records GPU buffers: only when every stream the data has lives in one.
    const CVertexStreamRenderData* streams[] = {data->m_pVertices, data->m_pTexCoords, data->m_pColors, data->m_pIndices};
    // Positions are required, while the other streams may be absent. If one present stream has no
    // server state yet, the data is returned without a drawing state and a later prepared call
    // tries again.
    const bool onServer = data->m_pVertices != nullptr &&
                          std::all_of(std::begin(streams), std::end(streams), [](const CVertexStreamRenderData* stream) {
                              return stream == nullptr || stream->GetServerState() != nullptr;
                          });
    if (onServer)
        renderer->CreateDrawingStateCache(&data->m_pDrawingStateCache);
    return data;
}

// The state records buffers of the moment: it is deleted and made again by the next prepared GetRenderData.
void CGeometryObject::InvalidateDrawingStateCache()
{
    // Goes to the vertex buffer directly, since GetRenderData is virtual and could prepare a new
    // state.
    CVertexBufferRenderData* data = m_pVertexBuffer != nullptr ? m_pVertexBuffer->GetRenderData() : nullptr;
    if (data != nullptr && data->m_pDrawingStateCache != nullptr && CRenderer::ms_pRenderer != nullptr)
        CRenderer::ms_pRenderer->DeleteDrawingStateCache(&data->m_pDrawingStateCache);
}

void CGeometryObject::ResetOffset()
{
    m_vOffset = Point3::Null;
    m_fOffsetCorrectionX = 1.0f;
}

void CGeometryObject::CopyOffset(const CCamera& camera)
{
    m_vOffset = camera.m_vWorldOffset;
    m_fOffsetCorrectionX = camera.m_fCorrectionX;
}

void CGeometryObject::CopyOffset(const CGeometryObject& object)
{
    m_vOffset = object.m_vOffset;
    m_fOffsetCorrectionX = object.m_fOffsetCorrectionX;
}

// The sum of offset and uncorrected position stays the same. With an old offset of 10 and a new
// one of 12 the shift is -2; a stored x of 2.5 at correction 0.5 becomes 2.5 * 2 = 5, then 3, and
// at a new correction of 0.8 it is stored as 2.4.
bool CGeometryObject::Recompute(const CCamera& camera)
{
    if (!camera.m_bWorldOffsetEnabled || IsScreenSpace(m_eTransformation))
        return false;
    // Exact comparison is intended to work here because CopyOffset stores the camera's own values;
    // the smallest change of either one causes a re-basing.
    if (m_vOffset == camera.m_vWorldOffset && m_fOffsetCorrectionX == camera.m_fCorrectionX)
        return false;
    const Point3 shift = m_vOffset - camera.m_vWorldOffset;
    // The stored correction must not be zero.
    const float inv = 1.0f / m_fOffsetCorrectionX;
    const float correction = camera.m_fCorrectionX;
    bool rewritten = false;
    if (m_eTransformation == TtCameraAndObject || m_eTransformation == TtCameraAndObjectPosition)
    {
        // Vertices and bounds are relative to the matrix and stay untouched, so this branch
        // reports false although the object moved.
        CGeometryRecompute::Recompute(m_matModel, inv, shift, correction, m_bMultVerticesX);
    }
    else
    {
        CVertexStream<Point3>* positions = m_pVertexBuffer != nullptr ? m_pVertexBuffer->GetVerticesStream() : nullptr;
        // Returning before CopyOffset keeps the old offset, so the object stays consistent with
        // its data and the next call tries again.
        if (positions == nullptr || positions->IsDiscarded())
            return false;
        // Only written elements are shifted. Without a written range the bounds and the offset
        // still move on, but the result is false.
        const TElementRange range = positions->GetValidRange();
        if (range.m_bSet)
        {
            Point3* points = positions->Lock(range.m_nFirst, range.Count(), 0);
            if (points == nullptr)
            {
                positions->Unlock(UcNoUpload, false, nullptr);
                return false;
            }
            CGeometryRecompute::Recompute(points, range.Count(), inv, shift, correction);
            // Nothing is uploaded here; the true result tells the caller that the positions
            // changed.
            positions->Unlock(UcNoUpload, false, nullptr);
            rewritten = true;
        }
        // The corners of an empty box are float limits and not positions, so they must not be
        // shifted.
        if (m_BBox.m_bHasPoints)
        {
            CGeometryRecompute::Recompute(m_BBox, inv, shift, correction);
            // Rebuilt from the box, because a changed correction scales x alone and so changes the
            // diagonal. A sphere passed to SetBounds is replaced by this one.
            m_BSphere = SphereAround(m_BBox);
        }
    }
    // Runs for both kinds of placement and before CopyOffset, so an override still finds the old
    // offset in the members.
    RecomputeLocalData(inv, shift, correction);
    CopyOffset(camera);
    return rewritten;
}

void CGeometryObject::SetBounds(const CBBox& box, const CBSphere* sphere)
{
    m_BBox = box;
    m_BSphere = sphere != nullptr ? *sphere : SphereAround(box);
}

void CGeometryObject::RecomputeBounds(const Point3* points, size_t count, size_t stride)
{
    // A new box starts with its corners at the opposite float limits, so the first point sets both
    // of them.
    m_BBox = CBBox();
    if (points == nullptr)
    {
        const CVertexStream<Point3>* positions = m_pVertexBuffer != nullptr ? m_pVertexBuffer->GetVerticesStream() : nullptr;
        if (positions == nullptr || !positions->GetValidRange().m_bSet)
            return;
        const TElementRange range = positions->GetValidRange();
        // Reads the main memory copy of the stream, starting at the first written element;
        // elements outside the range would distort the box.
        points = positions->GetData().data() + range.m_nFirst;
        count = static_cast<size_t>(range.Count());
        stride = sizeof(Point3);
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(points);
    for (size_t i = 0; i < count; ++i)
    {
        // The stride lets positions be read out of interleaved vertices: with 20 bytes, point 2 is
        // read at byte 40.
        const auto& p = *reinterpret_cast<const Point3*>(bytes + i * stride);
        m_BBox.m_ptMin = Point3(std::min(m_BBox.m_ptMin.x, p.x), std::min(m_BBox.m_ptMin.y, p.y),
                                std::min(m_BBox.m_ptMin.z, p.z));
        m_BBox.m_ptMax = Point3(std::max(m_BBox.m_ptMax.x, p.x), std::max(m_BBox.m_ptMax.y, p.y),
                                std::max(m_BBox.m_ptMax.z, p.z));
        m_BBox.m_bHasPoints = true;
    }
    m_BSphere = SphereAround(m_BBox);
}

CBBox CGeometryObject::GetTransformedBBox() const
{
    if (!m_BBox.m_bHasPoints)
        return m_BBox;
    switch (m_eTransformation)
    {
    case TtCameraAndObject:
    case TtViewportAndObject:
    {
        CBBox box = m_BBox;
        box *= m_matModel;
        return box;
    }
    // No rotation applies here. A box from x 0 to 10 with element 0 at 0.5 and a translation of
    // 100 becomes 100 to 105; the scale must come before the translation.
    case TtCameraAndObjectPosition:
    {
        CBBox box = m_BBox;
        if (m_bMultVerticesX)
        {
            box.m_ptMin.x *= m_matModel.m_m[0];
            box.m_ptMax.x *= m_matModel.m_m[0];
        }
        const Point3 translation(m_matModel.m_m[12], m_matModel.m_m[13], m_matModel.m_m[14]);
        box.m_ptMin += translation;
        box.m_ptMax += translation;
        return box;
    }
    default:
        return m_BBox;
    }
}

Point3 CGeometryObject::GetTransformedBBoxCenter() const
{
    // Transforms the centre alone, which is cheaper than the whole box. The result means something
    // only if the box has points.
    Point3 centre = (m_BBox.m_ptMin + m_BBox.m_ptMax) * 0.5f;
    switch (m_eTransformation)
    {
    case TtCameraAndObject:
    case TtViewportAndObject:
    {
        Point3 out;
        return m_matModel.TransformPoint43(out, centre);
    }
    case TtCameraAndObjectPosition:
        if (m_bMultVerticesX)
            centre.x *= m_matModel.m_m[0];
        return centre + Point3(m_matModel.m_m[12], m_matModel.m_m[13], m_matModel.m_m[14]);
    default:
        return centre;
    }
}

// The results point into m_matModel instead of copying it, so they follow later changes and must
// not outlive the object. Null means that this part of the placement does not apply.
bool CGeometryObject::GetTransformation(const Library::Matrix4** matrix, const Point3** offset,
                                        const float** scaleX) const
{
    *matrix = nullptr;
    *offset = nullptr;
    *scaleX = nullptr;
    switch (m_eTransformation)
    {
    case TtCameraOnly:
        return true;
    case TtCameraAndObject:
    case TtViewportAndObject:
        *matrix = &m_matModel;
        return true;
    // Elements 12 to 14 lie next to each other and are read as one point.
    case TtCameraAndObjectPosition:
        *offset = reinterpret_cast<const Point3*>(&m_matModel.m_m[12]);
        if (m_bMultVerticesX)
            *scaleX = &m_matModel.m_m[0];
        return true;
    default:
        return false;
    }
}

bool CGeometryObject::IsVisible(const CCamera& camera, bool useBox, float* viewDepth, float* distance,
                                bool* culledBySphere, bool* culledByBox) const
{
    const Library::Matrix4* matrix = nullptr;
    const Point3* offset = nullptr;
    const float* scaleX = nullptr;
    // The result is not needed: where it is false, all three pointers are null and the bounds are
    // tested as they stand.
    GetTransformation(&matrix, &offset, &scaleX);
    return camera.IsInFOV(&m_BSphere, useBox ? &m_BBox : nullptr, matrix, scaleX, offset, viewDepth, distance,
                          culledBySphere, culledByBox);
}
}  // namespace Renderer

// The enums are registered constant by constant, here and below, so a new constant in a header
// needs its line here too.
BEGIN_REGISTER_ENUM_IN_SCOPE(Renderer::CRenderPasses::ERenderPass, "Renderer::CRenderPasses")
ENUM_CONST(RpNone)
ENUM_CONST(RpFirst)
ENUM_CONST(RpSecond)
ENUM_CONST(RpSecondImmediate)
END_REGISTER_ENUM()

BEGIN_REGISTER_CLASS(Renderer::CRenderPasses, Root::CBaseObject)
REGISTER_MEMBER_MASK(m_dwRenderPasses, "render_passes", Root::MfSer | Root::MfOptional, Renderer::CRenderPasses::ERenderPass)
END_REGISTER_CLASS()

BEGIN_REGISTER_ENUM_IN_SCOPE(Renderer::CObject3D::ETransformationType, "Renderer::CObject3D")
ENUM_CONST(TtCameraOnly)
ENUM_CONST(TtCameraAndObject)
ENUM_CONST(TtCameraAndObjectPosition)
ENUM_CONST(TtViewport)
ENUM_CONST(TtViewportAndObject)
ENUM_CONST(TtNormalizedDevice)
END_REGISTER_ENUM()

BEGIN_REGISTER_CLASS(Renderer::CObject3D, Library::CResource)
REGISTER_MEMBER_ALIAS(m_eTransformation, "transformation", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()

BEGIN_REGISTER_ENUM_IN_SCOPE(Renderer::CGeometryObject::EDepthGroup, "Renderer::CGeometryObject")
ENUM_CONST(DgFarBackground)
ENUM_CONST(DgCheckOnly)
ENUM_CONST(DgCheckOnlyOverwrite)
ENUM_CONST(DgWorld)
ENUM_CONST(DgWorldColorless)
ENUM_CONST(DgWorldOverwrite)
ENUM_CONST(DgWorldOverwriteColorless)
ENUM_CONST(DgOverlay)
END_REGISTER_ENUM()

BEGIN_REGISTER_ENUM_IN_SCOPE(Renderer::CGeometryObject::EVisibilityTest, "Renderer::CGeometryObject")
ENUM_CONST(VtNone)
ENUM_CONST(VtBSphere)
ENUM_CONST(VtBBox)
END_REGISTER_ENUM()

// The keys are optional: objects made by layers carry their own defaults.
BEGIN_REGISTER_CLASS(Renderer::CGeometryObject, Renderer::CObject3D)
REGISTER_MEMBER_ALIAS(m_eVisibilityTest, "visibility_test", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_eDepthGroup, "depth_group", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_RenderPasses, "render_passes", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_ptrEffect, "effect", Root::MfSer | Root::MfOptional)
REGISTER_STATIC_MEMBER(ms_clrBBox, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_clrBSphere, Root::MfExternal)
END_REGISTER_CLASS()
