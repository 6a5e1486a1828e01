#pragma once

#include <imgui.h>

namespace RendererTest
{
// A Dear ImGui context of an 800 x 600 display with its font atlas built and no settings file, for editors drawn
// without the developer GUI host; destroyed with the scope.
struct CEditorImGui
{
    CEditorImGui()
    {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(800, 600);
        io.IniFilename = nullptr;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    }
    ~CEditorImGui() { ImGui::DestroyContext(); }
    CEditorImGui(const CEditorImGui&) = delete;
    CEditorImGui& operator=(const CEditorImGui&) = delete;
};
}  // namespace RendererTest
