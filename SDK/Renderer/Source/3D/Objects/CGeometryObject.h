#pragma once

#include "Renderer/Source/3D/Objects/CObject3D.h"
#include "Renderer/Source/3D/Resources/CVertexBuffer.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Library/Source/Math/CBBox.h"
#include "Library/Source/Math/CBSphere.h"
#include "Library/Source/Math/Point2.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Library
{
class CEffect;
}  // namespace Library

namespace Renderer
{
class CCamera;
class CObjectRenderer;

// What the engine hands an object's Update and PostRender in each pass of its group.
struct CGeometryObjectUpdateParams
{
    const CCamera* m_pCamera = nullptr;
    float m_fFrameTime = 0.0f;  // seconds
    bool m_bVisible = false;
    float m_fDistance = -1.0f;  // to the camera; -1 until a visibility test writes it
};

// What the engine culls, orders and draws: a vertex buffer, an effect, bounds in object space, a depth group,
// render passes, a visibility test, depth-range and stencil settings, an object renderer of its own when it draws
// itself, matrices derived from its model matrix (computed at most once a frame), and the world offset its data
// is relative to, which follows the camera's (Recompute).
//
//   auto road = std::make_unique<Renderer::CGeometryObject>(Root::CString("road"));
//   Library::Point3* points = road->GetVertexBuffer()->GetVerticesStreamSafe(false, false, 0)->Lock(0, n, n);
//   ...                                              // positions in local coordinates of the camera's offset
//   road->CopyOffset(camera);
//   road->RecomputeBounds(nullptr, 0, 0);
//   road->SetProperties(Renderer::CGeometryObject::DgWorld, Renderer::CObject3D::TtCameraOnly,
//                       Renderer::CGeometryObject::VtBSphere, /*callUpdate=*/false);
//   road->SetEffect(effect);
//
// Engine thread only.
class CGeometryObject : public CObject3D
{
    DECLARE_CLASS(Renderer::CGeometryObject)

public:
    enum EDepthGroup : int32_t
    {
        DgFarBackground = 0,
        DgCheckOnly = 1,
        DgCheckOnlyOverwrite = 2,
        DgWorld = 3,
        DgWorldColorless = 4,
        DgWorldOverwrite = 5,
        DgWorldOverwriteColorless = 6,
        DgOverlay = 7
    };
    enum EVisibilityTest : int32_t
    {
        VtNone = 0,    // always drawn
        VtBSphere = 1,
        VtBBox = 2     // the sphere, then the box
    };
    // The seven stencil values, in the order the object renderer sets them.
    enum EStencilValue : int32_t
    {
        SvWriteMask,
        SvFunction,
        SvFunctionMask,
        SvReference,
        SvStencilFail,
        SvDepthFail,
        SvPass,
        kStencilValueCount
    };

    CGeometryObject();
    explicit CGeometryObject(const Root::CString& name);
    ~CGeometryObject() override;
    CGeometryObject(const CGeometryObject&) = delete;
    CGeometryObject& operator=(const CGeometryObject&) = delete;

    // Back to the defaults: no renderer, effect or vertex buffer; the caches and bounds stay.
    void Reset();
    void SetProperties(EDepthGroup depthGroup, ETransformationType transformation, EVisibilityTest visibilityTest,
                       bool callUpdate);
    // The vertex buffer's bytes in the target; 0 without one.
    int32_t GetSize(EMemTarget target) const override;

    // The world offset and the longitude correction the object's data is built with.
    void ResetOffset();
    void CopyOffset(const CCamera& camera);
    void CopyOffset(const CGeometryObject& object);
    // Re-bases the object on the camera's offset when it moved: the model translation for objects placed by
    // their matrix, the written positions of the vertex buffer for objects in local coordinates (true: they
    // changed and go to the GPU again). The old offset stays when the vertices cannot be rewritten.
    bool Recompute(const CCamera& camera);

    // The box, and the sphere given or else the one around the box.
    void SetBounds(const Library::CBBox& box, const Library::CBSphere* sphere);
    // From count points stride bytes apart, or, without points, from the written positions of the vertex buffer.
    void RecomputeBounds(const Library::Point3* points, size_t count, size_t stride);
    Library::CBBox GetTransformedBBox() const;
    Library::Point3 GetTransformedBBoxCenter() const;
    // The camera's view of the object's bounds (IsInFOV), placed by its transformation; the box only when asked.
    bool IsVisible(const CCamera& camera, bool useBox, float* viewDepth, float* distance, bool* culledBySphere,
                   bool* culledByBox) const;
    // How culling places the bounds: false for objects in viewport or device coordinates.
    bool GetTransformation(const Library::Matrix4** matrix, const Library::Point3** offset,
                           const float** scaleX) const;

    // Derived values, computed at most once a frame (the first call of a frame decides, whatever the camera).
    const Library::Matrix4& GetInvertedModelMatrix();
    const Library::Matrix4& GetNormalMatrix();
    const Library::Matrix4& GetLocalToGeoMatrix();
    const Library::Matrix4& GetModelViewMatrix(const CCamera* camera);
    const Library::Matrix4& GetInvertedModelViewMatrix(const CCamera* camera);
    const Library::Point3& GetCameraPositionOS(const CCamera* camera);
    const Library::Point3& GetNormalizedViewDirOS(const CCamera* camera);

    CObjectRenderer* GetObjectRenderer() const { return m_pObjectRenderer.get(); }
    EDepthGroup GetDepthGroup() const { return m_eDepthGroup; }
    EVisibilityTest GetVisibilityTest() const { return m_eVisibilityTest; }

    virtual bool Init() { return false; }
    virtual void Clear() {}
    virtual uint32_t GetBBoxColor() const { return ms_clrBBox; }
    virtual uint32_t GetBSphereColor() const { return ms_clrBSphere; }
    // Made from the pool on first use.
    virtual CVertexBuffer* GetVertexBuffer();
    virtual CVertexBuffer* GetVertexBufferPointer() const { return m_pVertexBuffer; }
    virtual CVertexBufferBase* GetFlexibleVertexBufferPointer() const { return nullptr; }
    virtual void DeleteVertexBuffer();
    virtual bool Update(const CGeometryObjectUpdateParams& /*params*/) { return true; }
    virtual void PostRender(const CGeometryObjectUpdateParams& /*params*/) {}
    // Re-bases data of a subclass's own (CGeometryRecompute helps).
    virtual void RecomputeLocalData(float /*invOldCorrection*/, const Library::Point3& /*shift*/,
                                    float /*newCorrection*/)
    {
    }
    virtual const Library::Matrix4* GetCustomBoundsMatrix(int /*index*/) const { return nullptr; }
    // The drawing state is made again before the next draw.
    virtual void InvalidateDrawingStateCache();
    // The vertex buffer's render data (null without a buffer); prepare makes its drawing state when it can.
    virtual CVertexBufferBaseRenderData* GetRenderData(bool prepare);
    // The objects whose per-object uniforms the pieces of the render data take.
    virtual std::vector<Root::CBaseObject*>* GetInstanceData() { return nullptr; }
    virtual void SetEffect(const Library::ResPtr<Library::CEffect>& effect);
    virtual Library::ResPtr<Library::CEffect>& GetEffect() { return m_ptrEffect; }

    Library::ResPtr<Library::CEffect> m_ptrEffect;
    Library::CBBox m_BBox;
    Library::CBSphere m_BSphere;
    // Extra bounds of a subclass (owned by it), drawn by the engine's bounds debugging.
    std::vector<Library::CBBox*>* m_pCustomBBoxes = nullptr;
    std::vector<Library::CBSphere*>* m_pCustomBSpheres = nullptr;
    CRenderPasses m_RenderPasses;
    EVisibilityTest m_eVisibilityTest = VtNone;
    // The engine calls Update before and PostRender after drawing the object.
    bool m_bCallUpdate = false;
    // The x coordinates (or model element 0) carry the longitude correction.
    bool m_bMultVerticesX = false;
    Library::Point3 m_vOffset;
    float m_fOffsetCorrectionX = 1.0f;
    // Near and far of the depth range.
    Library::Point2 m_vDepthRange{0.0f, 1.0f};
    EDepthGroup m_eDepthGroup = DgWorld;
    bool m_bStencil = false;
    uint32_t m_Stencil[kStencilValueCount] = {};

    static uint32_t ms_clrBBox;
    static uint32_t ms_clrBSphere;
    // The pass the engine draws.
    static uint32_t ms_eCurrentRenderPass;
    // A developer override of every object's depth group; -1 for none.
    static int32_t m_eForcedDepthGroup;

protected:
    std::unique_ptr<CObjectRenderer> m_pObjectRenderer;

private:
    template <class T> struct TFrameCache
    {
        T m_value{};
        uint32_t m_dwFrame = ~0u;
    };
    template <class T, class F> const T& Cached(std::unique_ptr<TFrameCache<T>>& cache, F&& compute);
    void SetStencilDefaults();

    CVertexBuffer* m_pVertexBuffer = nullptr;
    std::unique_ptr<TFrameCache<Library::Matrix4>> m_pInvertedModel;
    std::unique_ptr<TFrameCache<Library::Matrix4>> m_pNormal;
    std::unique_ptr<TFrameCache<Library::Matrix4>> m_pLocalToGeo;
    std::unique_ptr<TFrameCache<Library::Matrix4>> m_pModelView;
    std::unique_ptr<TFrameCache<Library::Matrix4>> m_pInvertedModelView;
    std::unique_ptr<TFrameCache<Library::Point3>> m_pCameraPositionOS;
    std::unique_ptr<TFrameCache<Library::Point3>> m_pViewDirOS;
};
}  // namespace Renderer

DECLARE_ENUM(Renderer::CGeometryObject::EDepthGroup)
DECLARE_ENUM(Renderer::CGeometryObject::EVisibilityTest)
