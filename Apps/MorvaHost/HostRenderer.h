#pragma once

#include <memory>

namespace PAL::Graphics
{
class IHostView;
}  // namespace PAL::Graphics

namespace Renderer
{
class CEngine;
}  // namespace Renderer

namespace MorvaHost
{
// The renderer as the host's drawing commands need it today, in one place: the style classes that skins and
// effects create by name registered, the renderer made on the host view's OpenGL ES context (multisampled when
// asked), and the engine that draws frames over it; all undone in reverse order at the end, the managers of
// effects, shaders and textures with them. Everything global the renderer still keeps lives from here to there, so
// that handing the renderer to the engine context is one change.
//
//   MorvaHost::HostRenderer renderer(view, /*samples=*/0);   // on the thread that draws: the engine's
//   if (!renderer.Ready()) return false;                      // no OpenGL ES context on this machine
//   renderer.Engine().StartFrame(...);
//
// Made, used and destroyed on one thread, the engine's main thread.
class HostRenderer
{
public:
    HostRenderer(PAL::Graphics::IHostView& view, int samples);
    ~HostRenderer();
    HostRenderer(const HostRenderer&) = delete;
    HostRenderer& operator=(const HostRenderer&) = delete;

    bool Ready() const { return m_bReady; }
    // Only when ready.
    Renderer::CEngine& Engine() const;

private:
    bool m_bReady = false;
};
}  // namespace MorvaHost
