#pragma once

namespace PAL::Graphics
{
class IHostView;
}  // namespace PAL::Graphics

namespace Context
{
// The renderer's start on the engine thread: the style classes that skins and effects create by name registered, the
// renderer made on the host view's OpenGL ES context (multisampled when samples > 0) and the engine that draws frames
// over it. The engine stops with the views that draw through it, first at shutdown; the renderer itself is destroyed
// last, after the registered singletons, so that the resource managers among them free their textures, buffers and
// shaders while its context still lives.
//
//   Context::StartRenderer(view, /*samples=*/0);   // on the engine thread
//   Renderer::CEngine::ms_pEngine->StartFrame(...);
//
// Throws std::runtime_error "no OpenGL ES context on this machine", with nothing left made, when the view gets no
// context.
void StartRenderer(PAL::Graphics::IHostView& view, int samples);
}  // namespace Context
