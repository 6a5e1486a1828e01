/*
 * Runs a full-screen pass by turning the image drawn so far into a texture and giving the render
 * target another colour buffer before the pass is drawn. Update makes that exchange, and
 * GetRenderData hands out the quad to draw. The quad sits in the common manager under an allocated
 * id, which is kept in a static beside a reference to the resource. GetGeometry therefore
 * allocates the id before it looks up or builds anything, and ReleaseGeometry gives both up so
 * that a later call can start again.
 */
#include "Renderer/Source/3D/Objects/CPostprocessObject.h"

#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Resources/CRenderTarget.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>

namespace Renderer
{
uint32_t CPostprocessObjectGeometry::ms_dwGeometryID = Library::CCommonManager::kNoID;
Library::ResPtr<Library::CResource> CPostprocessObjectGeometry::ms_ptrGeometry;

namespace
{
using Library::C3DTypes;
using Library::Point2;
using TVertex = CVB_P2T2::TData0;
}  // namespace

CPostprocessObject::CPostprocessObject()
{
    SetProperties(DgFarBackground, TtNormalizedDevice, VtNone, /*callUpdate=*/true);
}

bool CPostprocessObject::Update(const CGeometryObjectUpdateParams& /*params*/)
{
    CRenderer& renderer = CRenderer::Current();
    CRenderTarget* target = renderer.GetCurrentRenderTarget();
    // Returning before the state change leaves the renderer as it was.
    if (target == nullptr)
        return false;
    renderer.SetState(RsMultisample, false);
    CRenderTarget::BufferHandle scene;
    CRenderTarget::BufferHandle other;
    // On success Resolve fills both handles: scene is what the effect samples, other goes onto the
    // target. Without blit support, or when Resolve fails, the attached colour buffer itself
    // becomes the scene.
    const bool resolved = renderer.m_Caps.Has(CRenderer::RcRBBlit) && target->Resolve(scene, other, true);
    if (resolved)
        target->AttachBuffer(other);
    else
        scene = target->GetAttachedBuffer(C3DTypes::BColor);
    CRenderTarget::UpdateColorTexturesList(scene);
    // The scene buffer must leave the target before the draw, because a pass cannot reliably
    // sample the buffer it is writing to.
    target->AttachBuffer(CRenderTarget::AcquireBuffer(scene, /*sameSamples=*/false, /*makePrivate=*/false));
    if (resolved)
    {
        // Only the resolve path has these two buffers to give back, and only once both handles
        // have been used above.
        CRenderTarget::ReleasePrivateBuffer(scene);
        CRenderTarget::ReleasePrivateBuffer(other);
    }
    return true;
}

CVertexBufferBaseRenderData* CPostprocessObject::GetRenderData(bool /*prepare*/)
{
    CPostprocessObjectGeometry* geometry = CPostprocessObjectGeometry::GetGeometry();
    return geometry != nullptr ? geometry->GetRenderData() : nullptr;
}

CPostprocessObjectGeometry::CPostprocessObjectGeometry()
{
    m_Settings.m_ePrimitiveType = C3DTypes::PtTriangleStrip;
    // The strip gives triangles 0-1-2 and 1-2-3, which share the diagonal from lower right to
    // upper left.
    constexpr uint16_t kIndices[4] = {0, 1, 2, 3};
    const TVertex kVertices[4] = {TVertex(Point2(-1.0f, -1.0f), Point2(0.0f, 0.0f)),
                                  TVertex(Point2(1.0f, -1.0f), Point2(1.0f, 0.0f)),
                                  TVertex(Point2(-1.0f, 1.0f), Point2(0.0f, 1.0f)),
                                  TVertex(Point2(1.0f, 1.0f), Point2(1.0f, 1.0f))};
    CVertexStream<uint16_t>* indices = GetIndicesStreamSafe(false, false, 0);
    std::copy_n(kIndices, 4, indices->Lock(0, 4, 4));
    indices->Unlock(UcUploadDiscard, false, "postprocess quad");
    CVertexStream<TVertex>* vertices = GetDataStreamSafe(false, false, 0);
    std::copy_n(kVertices, 4, vertices->Lock(0, 4, 4));
    vertices->Unlock(UcUpload, false, "postprocess quad");
}

CPostprocessObjectGeometry* CPostprocessObjectGeometry::GetGeometry()
{
    Library::CCommonManager& manager = Library::CCommonManager::ref();
    // The id must exist before Find and before the loader is constructed, since the loader's
    // constructor reads it.
    if (ms_dwGeometryID == Library::CCommonManager::kNoID)
        ms_dwGeometryID = manager.AllocateID(Root::CString("PostprocessObjectGeometry"));
    ms_ptrGeometry = manager.Find(Library::TCommonKey{ms_dwGeometryID});
    if (!ms_ptrGeometry)
        ms_ptrGeometry = manager.Add(new CPostprocessObjectGeometryLoader, /*bLoad=*/false, /*bSync=*/true);
    Library::CResourceHolder* holder = ms_ptrGeometry.GetHolder();
    holder->SetTimeStamp();
    // Covers both a holder just added with bLoad false and one whose resource was unloaded since
    // the last call.
    if (holder->GetResource() == nullptr)
        manager.LoadResource(holder, /*bSync=*/true);
    return dynamic_cast<CPostprocessObjectGeometry*>(holder->GetResource());
}

void CPostprocessObjectGeometry::ReleaseGeometry()
{
    if (ms_dwGeometryID == Library::CCommonManager::kNoID)
        return;
    Library::CCommonManager& manager = Library::CCommonManager::ref();
    // The manager's entry keeps the holder: the quad's GPU buffers go now, the empty holder with the manager.
    if (Library::CResourceHolder* holder = ms_ptrGeometry.GetHolder(); holder != nullptr && holder->GetResource())
        manager.UnloadResource(holder);
    // The reference goes before the id is released, and the id is reset so that a second call
    // returns at once.
    ms_ptrGeometry = Library::ResPtr<Library::CResource>();
    manager.ReleaseID(ms_dwGeometryID);
    ms_dwGeometryID = Library::CCommonManager::kNoID;
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CPostprocessObject, Renderer::CGeometryObject)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Renderer::CPostprocessObjectGeometry, Renderer::CVertexBufferBase)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Renderer::CPostprocessObjectLoader, Library::CCommonLoader)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Renderer::CPostprocessObjectGeometryLoader, Library::CCommonLoader)
END_REGISTER_CLASS()
