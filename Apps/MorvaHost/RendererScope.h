#pragma once

#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CPlatformObjectRenderer.h"

#include "PAL/Graphics/GL/CPngHostView.h"

namespace MorvaHost
{
// The renderer for one command, destroyed with it.
struct CRendererScope
{
    CRendererScope() { Renderer::CRenderer::Instantiate(); }
    ~CRendererScope() { Renderer::CRenderer::Destroy(); }
    CRendererScope(const CRendererScope&) = delete;
    CRendererScope& operator=(const CRendererScope&) = delete;
};

// A small offscreen OpenGL ES context that compiles shaders, for a command that loads skin shaders without drawing.
//
//   MorvaHost::CShaderContext context;
//   if (!context.Ready()) ...
class CShaderContext
{
public:
    CShaderContext()
    {
        m_bReady = Renderer::CRenderer::ms_pRenderer != nullptr && Renderer::CRenderer::ms_pRenderer->CreateView(&m_view);
        if (m_bReady)
            Renderer::CPlatformObjectRenderer::Create();
    }
    ~CShaderContext()
    {
        if (m_bReady)
            Renderer::CPlatformObjectRenderer::Destroy();
    }
    CShaderContext(const CShaderContext&) = delete;
    CShaderContext& operator=(const CShaderContext&) = delete;

    bool Ready() const { return m_bReady; }

private:
    CRendererScope m_renderer;
    PAL::Graphics::CPngHostView m_view{"", 16, 16};
    bool m_bReady = false;
};
}  // namespace MorvaHost
