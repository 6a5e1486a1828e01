// The off-screen target of the scene, multisampling, the engine's internal resources and its switches.

#include "Renderer/Source/3D/Engine/CEngine.h"

#include "Renderer/Source/3D/Objects/CPostprocessObject.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Rendering/Immediate/CBaseRenderer.h"
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CObjectRenderer.h"
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CPlatformObjectRenderer.h"
#include "Renderer/Source/3D/Resources/CRenderTarget.h"
#include "Renderer/Source/3D/Resources/Effects/CEffectManager.h"
#include "Renderer/Source/Resources/CGlobalManager.h"

#include "Library/Source/Memory/CFreeListsBase.h"
#include "PAL/Graphics/GL/CLowGL.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Log/Log.h"

#include <cmath>

namespace Renderer
{
CEngine::EStats CEngine::ms_eStats = CEngine::SNone;
float CEngine::ms_fRenderTimeStatsResolution = 0.1f;
float CEngine::ms_fRenderTimeStatsResolutionTotal = 0.2f;
float CEngine::ms_fRenderMemStatsResolution = 4096.0f;
float CEngine::ms_fRenderMemStatsResolutionTotal = 16384.0f;
bool CEngine::ms_bRenderFPS = false;
bool CEngine::ms_bRenderFrame = false;
bool CEngine::ms_bRenderFreeMem = false;
bool CEngine::ms_bRenderDebugObjects = true;
// Starts true, is overwritten by InitializeInternalResources with the inverse of CLowGL::m_bD3D,
// and is cleared by UpdateOffScreenBuffers when the off-screen target turns out invalid.
bool CEngine::ms_bPostprocessAllowed = true;
bool CEngine::ms_bLazySwapBuffers = false;
CGeometryGroup::EProcessingMode CEngine::ms_eGeometryGroupProcessingMode = CGeometryGroup::PmEnableProcessingAndRendering;
bool CEngine::ms_bFinishEveryGeometryGroup = false;
float CEngine::ms_fReportGroupUpdateTime = 10.0f;
float CEngine::ms_fReportGroupRenderTime = 10.0f;
// Makes UpdateMultisampling switch multisampling on and off by the clock, so that both pictures
// can be compared.
bool CEngine::ms_bMultisamplingTest = false;

namespace
{
using Library::C3DTypes;

// Made resident: loaded at once when absent.
void MakeResident(const CRenderTarget::BufferHandle& buffer) { (void)buffer.Get(); }
}  // namespace

// Wraps the drawable of the current native view in a render target. The target object is made once
// and kept; its colour buffer is acquired again on each call, so a changed view or size is picked
// up here.
void CEngine::UpdatePresentTarget()
{
    CRenderer& renderer = CRenderer::Current();
    int width = 0;
    int height = 0;
    renderer.GetCurrentViewSize(width, height);
    if (m_pPresentTarget == nullptr)
    {
        m_pPresentTarget = std::make_unique<CRenderTarget>();
        m_pPresentTarget->Create();
    }
    else
    {
        // The pool gives no buffer of the current target, which the present target is until the frame starts:
        // without its buffer it gets the same one back.
        m_pPresentTarget->DetachBuffer(C3DTypes::BColor);
    }
    const CRenderTarget::BufferHandle drawable =
        CRenderTarget::AcquireBuffer(ObtRenderBuffer, CRenderer::ms_eColorFormat, width, height, 0,
                                     /*makePrivate=*/false, renderer.GetCurrentNativeView());
    m_pPresentTarget->AttachBuffer(drawable);
    // Loaded here rather than at first use, so the buffer exists before anything is drawn into the
    // target.
    MakeResident(drawable);
}

// Before the first UpdatePresentTarget the pointer is null, and the renderer is then given no
// target, as in DeinitializeInternalResources.
void CEngine::SetFinalRenderTarget() { CRenderer::Current().SetCurrentRenderTarget(m_pPresentTarget.get()); }

// Prepares both targets for a frame and leaves one of them current: the off-screen one, or the
// present target when the off-screen one cannot be used. The present target is updated first
// because that fallback needs it.
void CEngine::UpdateOffScreenBuffers()
{
    UpdatePresentTarget();
    CRenderer& renderer = CRenderer::Current();
    int width = 0;
    int height = 0;
    renderer.GetCurrentViewSize(width, height);
    const int samples = CRenderer::ms_nSamples;
    // The pool gives the same buffers again while the view keeps its size: attaching one that is attached already
    // changes nothing, and a different one replaces the old, so the framebuffer changes only with its buffers.
    if (m_pOffscreenTarget == nullptr)
    {
        m_pOffscreenTarget = std::make_unique<CRenderTarget>();
        m_pOffscreenTarget->Create();
    }
    const CRenderTarget::BufferHandle colour = CRenderTarget::AcquireBuffer(C3DTypes::BColor, width, height, samples,
                                                                            /*makePrivate=*/false);
    m_pOffscreenTarget->AttachBuffer(colour);
    // Format and sample count are read back from the buffer, not copied from the request, so the
    // members describe what the pool really gave.
    m_eColorFormat = CRenderTarget::GetBufferPixelFormat(colour);
    m_nSamples = CRenderTarget::GetBufferSamples(colour);
    const CRenderTarget::BufferHandle depth = CRenderTarget::AcquireBuffer(C3DTypes::PfDepth24Stencil8, width, height,
                                                                           samples, /*makePrivate=*/false);
    m_pOffscreenTarget->AttachBuffer(depth);
    m_eDepthFormat = CRenderTarget::GetBufferPixelFormat(depth);
    for (const C3DTypes::EBufferType type : {C3DTypes::BColor, C3DTypes::BDepth, C3DTypes::BDepthAndStencil})
        MakeResident(m_pOffscreenTarget->GetAttachedBuffer(type));
    // The check runs after the buffers are loaded, and only until it has succeeded once. After a
    // failure the target is dropped and the flag stays false, so the next call builds a new target
    // and checks again.
    if (!m_bOffscreenValidated)
    {
        if (!m_pOffscreenTarget->IsValid())
        {
            MORVA_LOG(Error) << "Creating off-screens buffers failed";
            ms_bPostprocessAllowed = false;
            m_pOffscreenTarget.reset();
        }
        else
        {
            m_bOffscreenValidated = true;
        }
    }
    if (m_pOffscreenTarget != nullptr)
        renderer.SetCurrentRenderTarget(m_pOffscreenTarget.get());
    else
        SetFinalRenderTarget();
}

// Multisampling needs both the renderer's capability and at least 2 samples; with 0 or 1 the state
// is switched off.
void CEngine::UpdateMultisampling()
{
    CRenderer& renderer = CRenderer::Current();
    bool on = false;
    if (renderer.m_Caps.Has(CRenderer::RcRBMultisample))
    {
        on = CRenderer::ms_nSamples >= 2;
        // The sine has a period of 2000 ticks: at tick 500 it is 1 and multisampling is on, at
        // tick 1500 it is -1 and multisampling is off. The test can only switch off what the
        // sample count allows.
        if (ms_bMultisamplingTest && on)
            on = std::sin(static_cast<double>(CLowTime::TimeGetTickApp()) * 0.001 * 3.141592) > 0.0;
    }
    renderer.SetState(RsMultisample, on);
}

// The renderers are set up in the reverse of the order in which DeinitializeInternalResources
// takes them down. Under D3D the method ends early: no cache is added, and neither the blit effect
// nor the postprocess object is registered.
void CEngine::InitializeInternalResources()
{
    CBaseRenderer::Init();
    CGeometryObjectRenderer::ms_pGeometryObjectRenderer = CGeometryObjectRendererFactory::Create(nullptr);
    CPlatformObjectRenderer::Create();
    ms_bPostprocessAllowed = !CLowGL::m_bD3D;
    if (!ms_bPostprocessAllowed)
        return;
    int width = 0;
    int height = 0;
    CRenderer::Current().GetCurrentViewSize(width, height);
    // Counted in 64 bits and narrowed only at the end. GetPixelSize is in bits, hence the division
    // by 8. With 32-bit colour and depth, a 1920x1080 view has 2073600 pixels and 8294400 bytes
    // for each buffer, so the cache grows by 3 * 16588800 = 49766400 bytes.
    const int64_t pixels = int64_t{width} * height;
    const int64_t colourBytes = pixels * C3DTypes::GetPixelSize(m_eColorFormat) / 8;
    const int64_t depthBytes = pixels * C3DTypes::GetPixelSize(m_eDepthFormat) / 8;
    Library::CGlobalManager::ref().AddExtraCacheSize(Library::CResource::MtVideoMem,
                                                     static_cast<int32_t>(3 * (colourBytes + depthBytes)));
    Library::CEffectSettings blit;
    blit.m_shaderFiles = Library::CShaderFiles("postprocess/postprocess.vsh", "postprocess/postprocess.psh", "", "", "");
    m_ptrBlitEffect = Root::CDeletableBaseObjectSingleton<Library::CEffectManager>::ref().Load<Library::CEffectLoader>(
        "blit", blit, /*load=*/false);
    m_ptrPostprocessObject = Library::CCommonManager::ref().Add(new CPostprocessObjectLoader, /*bLoad=*/false,
                                                                /*bSync=*/false);
}

void CEngine::DeinitializeInternalResources()
{
    // The renderer may still point at one of the two targets freed next, so it is given none
    // first. Both targets go before CRenderTarget::Destroy, since they hold buffers acquired
    // through that class.
    CRenderer::Current().SetCurrentRenderTarget(nullptr);
    m_pOffscreenTarget.reset();
    m_pPresentTarget.reset();
    CRenderTarget::Destroy();
    CPlatformObjectRenderer::Destroy();
    delete CGeometryObjectRenderer::ms_pGeometryObjectRenderer;
    // Cleared because the pointer is static and would otherwise outlive the object.
    CGeometryObjectRenderer::ms_pGeometryObjectRenderer = nullptr;
    CBaseRenderer::Clear();
    Library::CFreeListsBase::PrintSingletonsInfo();
}
}  // namespace Renderer
