#pragma once

#include "Renderer/Source/3D/Gui/ImGuiAdapter.h"

#include <imgui.h>

#include <functional>
#include <string>

namespace MapTest
{
// A Dear ImGui context of the developer GUI's kind, current while it lives, for drawing a window's frames without a
// renderer: its font atlas built, a display of the given size, frames of 1/30 s and no settings file.
class ScopedGuiContext
{
public:
    explicit ScopedGuiContext(ImVec2 display)
        : m_previous(ImGui::GetCurrentContext()), m_context(Renderer::ImGuiAdapter::CreateContext())
    {
        Renderer::ImGuiAdapter::EnsureFontAtlasBuilt(*ImGui::GetIO().Fonts);
        ImGui::GetIO().DisplaySize = display;
        ImGui::GetIO().DeltaTime = 1.0f / 30.0f;
        ImGui::GetIO().IniFilename = nullptr;
    }
    ~ScopedGuiContext() { Renderer::ImGuiAdapter::DestroyContext(m_context, m_previous); }

    ScopedGuiContext(const ScopedGuiContext&) = delete;
    ScopedGuiContext& operator=(const ScopedGuiContext&) = delete;

private:
    ImGuiContext* m_previous;
    ImGuiContext* m_context;
};

// The lines a GUI frame of the drawing showed, as Dear ImGui logs what its windows render.
inline std::string ShownText(const std::function<void()>& draw)
{
    ImGui::NewFrame();
    ImGui::LogToClipboard();
    draw();
    const std::string text = ImGui::GetClipboardText() == nullptr ? "" : ImGui::GetClipboardText();
    ImGui::EndFrame();
    return text;
}
}  // namespace MapTest
