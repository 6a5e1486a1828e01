#include "Context/Source/ContextRenderer/RendererStart.h"

#include "Context/Source/ContextResources/SkinClasses.h"

#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include "Root/Source/Base/CRTTI.h"

#include <stdexcept>

namespace Context
{
void StartRenderer(PAL::Graphics::IHostView& view, int samples)
{
    // The effects link their uniforms to the engine's members through the class registry, where the skins find
    // their style classes too.
    RegisterSkinClasses();
    Root::CRTTI::Init();
    if (!Renderer::CRenderer::Instantiate() || !Renderer::CRenderer::ms_pRenderer->CreateView(&view))
    {
        Renderer::CRenderer::Destroy();
        throw std::runtime_error("no OpenGL ES context on this machine");
    }
    Renderer::CRenderer::ms_nSamples = samples;
    Renderer::CEngine::Create();
}
}  // namespace Context
