#pragma once

#include <imgui.h>

namespace Renderer::ImGuiAdapter
{
// Dear ImGui 1.86 in the form the developer GUI is written for; the version's differences from the one the GUI
// was designed with are met here and nowhere else:
// - a context takes the engine's allocator through SetAllocatorFunctions (for every context of the process) and
//   the font atlas shared by all GUIs as its argument, which DestroyContext leaves alone;
// - a window's size on first use and its background alpha are set before Begin;
// - draw commands carry their own vertex and index offsets: large lists are split by ImGui into pieces of at most
//   65,536 vertices, and a command may be the reset-render-state marker (the pointer value -1), never a function;
// - a frame needs a built font atlas (the default font stands in when no font was added), a positive frame time,
//   and a frame that was begun; broken rules abort the process instead of failing;
// - the time is a double.

// A new context made current, with the allocator, the shared atlas and the renderer's vertex offsets announced.
ImGuiContext* CreateContext();
// Destroys the context (the shared atlas stays) and makes previous current again.
void DestroyContext(ImGuiContext* context, ImGuiContext* previous);
// The atlas every GUI's context reads its font from; its texture is made once.
ImFontAtlas& SharedFontAtlas();
// Empties the shared atlas, so that the next font texture reads the font file again; only while no GUI exists (each
// context points into the atlas). The one reset of the GUI's process state, for tests of GUIs one after another.
void ClearSharedFontAtlas();
// Builds the atlas when no texture was made of it, with the default font when it has none.
void EnsureFontAtlasBuilt(ImFontAtlas& atlas);
bool IsResetRenderState(const ImDrawCmd& command);
// Begin with no close button; a size applied on the window's first use and a background alpha when given.
bool BeginWindow(const char* name, ImGuiWindowFlags flags, const ImVec2* firstUseSize = nullptr,
                 float backgroundAlpha = -1.0f);
float GetTime();
}  // namespace Renderer::ImGuiAdapter
