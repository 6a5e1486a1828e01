/*
 * Keeps each GUI context on one allocator pair and one font atlas. SharedFontAtlas creates the
 * atlas on first use, CreateContext hands it to the new context, and EnsureFontAtlasBuilt is a
 * no-op once it is built. The allocator is set before anything ImGui allocates, so a block is
 * freed by the same pair that made it.
 */
#include "Renderer/Source/3D/Gui/ImGuiAdapter.h"

#include "PAL/System/CLowMem.h"

namespace Renderer::ImGuiAdapter
{
namespace
{
void* Allocate(size_t size, void* /*user*/) { return CLowMem::MemMalloc(size); }
void Free(void* block, void* /*user*/) { CLowMem::MemFree(block); }
}  // namespace

ImFontAtlas& SharedFontAtlas()
{
    // Never destroyed: its buffers are the allocator's, and the allocator is the engine's for the whole process.
    static ImFontAtlas* s_atlas = [] {
        // IM_NEW allocates through ImGui's allocator, so this must come first even when no context
        // exists yet.
        ImGui::SetAllocatorFunctions(&Allocate, &Free);
        return IM_NEW(ImFontAtlas)();
    }();
    return *s_atlas;
}

void ClearSharedFontAtlas()
{
    SharedFontAtlas().Clear();
}

ImGuiContext* CreateContext()
{
    ImFontAtlas& atlas = SharedFontAtlas();
    ImGui::SetAllocatorFunctions(&Allocate, &Free);
    ImGuiContext* context = ImGui::CreateContext(&atlas);
    ImGui::SetCurrentContext(context);
    ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    return context;
}

void DestroyContext(ImGuiContext* context, ImGuiContext* previous)
{
    // Destroying the current context leaves none current, so previous is restored afterwards; it
    // must not be the context destroyed here.
    ImGui::DestroyContext(context);
    ImGui::SetCurrentContext(previous);
}

void EnsureFontAtlasBuilt(ImFontAtlas& atlas)
{
    if (atlas.IsBuilt())
        return;
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    // Only the pixel copies are freed: glyph data stays and the atlas still counts as built.
    atlas.ClearTexData();
}

bool IsResetRenderState(const ImDrawCmd& command) { return command.UserCallback == ImDrawCallback_ResetRenderState; }

bool BeginWindow(const char* name, ImGuiWindowFlags flags, const ImVec2* firstUseSize, float backgroundAlpha)
{
    // SetNextWindow calls affect only the next Begin, so they must precede it.
    if (firstUseSize != nullptr)
        ImGui::SetNextWindowSize(*firstUseSize, ImGuiCond_FirstUseEver);
    if (backgroundAlpha >= 0.0f)
        ImGui::SetNextWindowBgAlpha(backgroundAlpha);
    return ImGui::Begin(name, nullptr, flags);
}

float GetTime() { return static_cast<float>(ImGui::GetTime()); }
}  // namespace Renderer::ImGuiAdapter
