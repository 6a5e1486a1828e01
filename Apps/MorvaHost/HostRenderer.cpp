#include "MorvaHost/HostRenderer.h"

#include "Context/Source/ContextResources/SkinClasses.h"
#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"
#include "Root/Source/Base/CRTTI.h"

namespace MorvaHost
{
HostRenderer::HostRenderer(PAL::Graphics::IHostView& view, int samples)
{
    // The effects link their uniforms to the engine's members through the class registry, where the skins find
    // their style classes too.
    Context::RegisterSkinClasses();
    Root::CRTTI::Init();
    if (!Renderer::CRenderer::Instantiate() || !Renderer::CRenderer::ms_pRenderer->CreateView(&view))
    {
        Renderer::CRenderer::Destroy();
        return;
    }
    Renderer::CRenderer::ms_nSamples = samples;
    Renderer::CEngine::Create();
    m_bReady = true;
}

HostRenderer::~HostRenderer()
{
    if (!m_bReady)
        return;
    Renderer::CEngine::Destroy();
    Root::CDeletableBaseObjectSingletonBase::DeleteAll();
    Renderer::CRenderer::Destroy();
}

Renderer::CEngine& HostRenderer::Engine() const
{
    return *Renderer::CEngine::ms_pEngine;
}
}  // namespace MorvaHost
