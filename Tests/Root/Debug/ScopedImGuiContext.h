#pragma once

#include <imgui.h>

// A headless ImGui context with its font atlas built, current for the lifetime of the object; no settings
// file of its own and an 800 x 600 display.
class ScopedImGuiContext
{
public:
    ScopedImGuiContext() : m_pContext(ImGui::CreateContext())
    {
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(800, 600);
        io.DeltaTime = 1.0f / 60.0f;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    ~ScopedImGuiContext() { ImGui::DestroyContext(m_pContext); }
    ScopedImGuiContext(const ScopedImGuiContext&) = delete;
    ScopedImGuiContext& operator=(const ScopedImGuiContext&) = delete;

private:
    ImGuiContext* m_pContext;
};
