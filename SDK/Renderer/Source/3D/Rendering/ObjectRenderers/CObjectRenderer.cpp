/*
 * Puts one scene object on screen by turning its settings into renderer state and then passing its
 * vertices on. The static Render points the shared renderer at the object and calls the virtual
 * Render, which publishes object and camera in statics, writes depth, stencil and model-view
 * state, binds the effect and ends in CPlatformObjectRenderer::RenderGeometryData. The state has
 * to be in place before that last call, where the draw happens. Nothing is restored afterwards, so
 * the next object starts from what this one left.
 */
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CObjectRenderer.h"

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CPlatformObjectRenderer.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"

#include "Root/Source/Base/CRTTI.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Debug/CDebug.h"
#include "Root/Source/Log/Log.h"

namespace Renderer
{
Library::C3DTypes::EPolygonMode CObjectRenderer::ms_ePolygonMode = Library::C3DTypes::PmFill;
CGeometryObjectRenderer* CGeometryObjectRenderer::ms_pGeometryObjectRenderer = nullptr;
int32_t CGeometryObjectRenderer::ms_nPostprocess = 0;

namespace
{
using Library::C3DTypes;

// What a depth group asks of the depth buffer and the colour writes.
struct TDepthState
{
    C3DTypes::EFunctionType m_eFunction;
    bool m_bTest;
    bool m_bWrite;
    unsigned m_uColorMask;
};

// The four low bits, one for each colour channel. The Colorless groups use 0 instead and so fill
// only the depth buffer.
constexpr unsigned kAllChannels = 15;
// clang-format off
constexpr TDepthState kDepthStates[] = {
    {C3DTypes::FtNever,  false, false, kAllChannels},  // DgFarBackground
    {C3DTypes::FtLess,   true,  false, kAllChannels},  // DgCheckOnly
    {C3DTypes::FtLequal, true,  false, kAllChannels},  // DgCheckOnlyOverwrite
    {C3DTypes::FtLess,   true,  true,  kAllChannels},  // DgWorld
    {C3DTypes::FtLess,   true,  true,  0},             // DgWorldColorless
    {C3DTypes::FtLequal, true,  true,  kAllChannels},  // DgWorldOverwrite
    {C3DTypes::FtLequal, true,  true,  0},             // DgWorldOverwriteColorless
    {C3DTypes::FtLequal, false, true,  kAllChannels},  // DgOverlay
};
// clang-format on


bool IsPostprocessObject(const CGeometryObject& object)
{
    // Looked up once, at the first call: if the class is not registered by then, the null stays
    // and the answer is false from then on.
    static const Root::CClassInfo* s_postprocess = Root::CRTTI::GetClassInfo(Root::CString("Renderer::CPostprocessObject"));
    return s_postprocess != nullptr && object.GetClassInfo()->IsDerivedFrom(s_postprocess);
}
}  // namespace

void CGeometryObjectRenderer::Render(const CCamera* camera, CGeometryObject* object,
                                     Library::ResPtr<Library::CEffect>& effect)
{
    if (ms_pGeometryObjectRenderer == nullptr)
        return;
    ms_pGeometryObjectRenderer->SetObject(object);
    ms_pGeometryObjectRenderer->Render(camera, effect);
}

void CGeometryObjectRenderer::Render(const CCamera* camera, Library::ResPtr<Library::CEffect>& effect)
{
    CPlatformObjectRenderer* platform = CPlatformObjectRenderer::ms_pSelf;
    CVertexBufferBaseRenderData* data = m_pObject != nullptr ? m_pObject->GetRenderData(true) : nullptr;
    if (data == nullptr || platform == nullptr)
        return;
    CPlatformObjectRenderer::ms_pObject = m_pObject;
    Library::CShader::ms_pObject = m_pObject;
    Library::CShader::ms_pCamera = camera;
    SetDepthBuffer();
    SetStencilBuffer();
    SetTransformationMatrix(camera);
    if (Root::CDebug::ms_bMorvaDebug && IsPostprocessObject(*m_pObject))
        ++ms_nPostprocess;
    // False while the effect is not loaded or when its shader cannot be bound; the object is tried
    // again the next time it is rendered.
    if (!platform->BindEffect(effect))
    {
        if (Root::CDebug::ms_bMorvaDebug)
        {
            const Root::CString& name = m_pObject->GetObjectName();
            MORVA_LOG(Info).Format("object %s pending in CGeometryObjectRenderer::Render, rendering skipped\r\n",
                                   name.IsEmpty() ? m_pObject->GetClassInfo()->GetClassName() : name);
        }
        return;
    }
    platform->RenderGeometryData(data, effect.Get(), m_pObject->GetInstanceData());
}

void CGeometryObjectRenderer::SetDepthBuffer()
{
    CRenderer& renderer = CRenderer::Current();
    // A forced group other than -1 wins over the object's own. With -1 and an object in DgWorld,
    // the row used below is less-than, test on, writes on, all channels.
    const int32_t group = CGeometryObject::m_eForcedDepthGroup != -1 ? CGeometryObject::m_eForcedDepthGroup
                                                                      : m_pObject->GetDepthGroup();
    renderer.SetState(RsDepthRange, m_pObject->m_vDepthRange);
    // The group is an index into kDepthStates, whose rows therefore follow the order of the
    // enumerators. A group outside the table gets the depth range only, and the other four states
    // keep the values of the draw before.
    if (group < 0 || group > CGeometryObject::DgOverlay)
        return;
    const TDepthState& state = kDepthStates[group];
    renderer.SetState(RsDepthFunction, static_cast<int>(state.m_eFunction));
    renderer.SetState(RsDepthTest, state.m_bTest);
    renderer.SetState(RsDepthWrite, state.m_bWrite);
    renderer.SetState(RsColorWriteMask, state.m_uColorMask);
}

void CGeometryObjectRenderer::SetStencilBuffer()
{
    CRenderer& renderer = CRenderer::Current();
    if (m_pObject->m_bStencil)
    {
        // Entry i is the state that m_Stencil[i] goes to, so this order and that of the object's
        // array have to change together.
        const ERenderState order[] = {RsStencilWriteMask, RsStencilFunction, RsStencilFunctionMask,
                                      RsStencilReference, RsStencilFail,     RsStencilDepthFail,
                                      RsStencilPass};
        for (int value = 0; value < CGeometryObject::kStencilValueCount; ++value)
            renderer.SetState(order[value], static_cast<unsigned>(m_pObject->m_Stencil[value]));
    }
    // Written for every object, so that one without stencil does not inherit the test from the
    // object before; the old stencil values then have no effect.
    renderer.SetState(RsStencilTest, m_pObject->m_bStencil);
}

void CGeometryObjectRenderer::SetTransformationMatrix(const CCamera* camera)
{
    // The products live until the next call.
    static Library::Matrix4 s_product;
    CRenderer& renderer = CRenderer::Current();
    const Library::Matrix4& model = m_pObject->m_matModel;
    switch (m_pObject->GetTransformationType())
    {
    case CObject3D::TtCameraOnly:
        renderer.SetModelViewMatrix(camera != nullptr ? &camera->m_matView : nullptr);
        return;
    case CObject3D::TtCameraAndObject:
        if (camera == nullptr)
            break;
        model.MultiplyAs43By43(s_product, camera->m_matView);
        // The address of the static goes to the renderer, so the draw has to come before another
        // object's matrix is computed here.
        renderer.SetModelViewMatrix(&s_product);
        return;
    case CObject3D::TtCameraAndObjectPosition:
        if (camera == nullptr)
            break;
        if (m_pObject->m_bMultVerticesX)
            model.MultiplyAsZeroRotationAndScaleYZ43By43(s_product, camera->m_matView);
        else
            model.MultiplyAsZeroRotationAndScale43By43(s_product, camera->m_matView);
        renderer.SetModelViewMatrix(&s_product);
        return;
    case CObject3D::TtViewportAndObject:
        // The camera plays no part here: the object's own matrix is passed by address.
        renderer.SetModelViewMatrix(&model);
        return;
    default:
        break;
    }
    renderer.SetModelViewMatrix(nullptr);
}

CGeometryObjectRenderer* CGeometryObjectRendererFactory::Create(CGeometryObject* object)
{
    switch (CRenderer::Current().GetRendererIdentifier())
    {
    case 1:
        return new CGeometryObjectRendererGL(object);
    case 2:
        return new CGeometryObjectRendererGL2(object);
    // The static Render accepts a null shared renderer and then draws nothing.
    default:
        return nullptr;
    }
}
}  // namespace Renderer

// Each pair names a class and its direct base, the same hierarchy as in the C++ declarations, so a
// new base class has to be entered in both places.
BEGIN_REGISTER_CLASS(Renderer::CObjectRenderer, Root::CBaseObject)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Renderer::CGeometryObjectRenderer, Renderer::CObjectRenderer)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Renderer::CGeometryObjectRendererGL, Renderer::CGeometryObjectRenderer)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Renderer::CGeometryObjectRendererGL2, Renderer::CGeometryObjectRenderer)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Renderer::CObjectRendererFactory, Root::CBaseObject)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Renderer::CGeometryObjectRendererFactory, Renderer::CObjectRendererFactory)
END_REGISTER_CLASS()
