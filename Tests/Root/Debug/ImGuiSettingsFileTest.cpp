#include "Root/Source/Debug/ImGuiSettingsFile.h"
#include "Root/Source/Debug/CFPrintF.h"

#include "ScopedImGuiContext.h"
#include "Support/Roots/FileLayerFixture.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>

namespace
{
using ImGuiSettingsFileTest = MorvaTest::FileLayerFixture;

// One frame with the window "Panel" placed at pos, or left where the settings put it.
ImVec2 PanelFrame(const ImVec2* pos)
{
    ImGui::NewFrame();
    if (pos)
        ImGui::SetNextWindowPos(*pos);
    ImGui::Begin("Panel");
    const ImVec2 placed = ImGui::GetWindowPos();
    ImGui::End();
    ImGui::Render();
    return placed;
}

TEST_F(ImGuiSettingsFileTest, WindowPlacesSurviveThroughTheFileLayer)
{
    {
        ScopedImGuiContext context;
        const ImVec2 pos(123, 45);
        PanelFrame(&pos);
        ASSERT_TRUE(Root::SaveImGuiSettings("gui/imgui.ini"));
    }
    const std::string saved = ReadPath("gui/imgui.ini");
    EXPECT_NE(saved.find("[Window][Panel]\nPos=123,45\n"), std::string::npos) << saved;

    ScopedImGuiContext context;
    EXPECT_FALSE(Root::LoadImGuiSettings("missing.ini"));
    ASSERT_TRUE(Root::LoadImGuiSettings("gui/imgui.ini"));
    const ImVec2 restored = PanelFrame(nullptr);
    EXPECT_EQ(restored.x, 123);
    EXPECT_EQ(restored.y, 45);
}

TEST_F(ImGuiSettingsFileTest, FormattedWritesGoWhole)
{
    void* file = CFileOpen("lines.txt", "w");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(CFPrintF(file, "Pos=%d,%d\n", 60, -7), 10u);
    EXPECT_EQ(CFPrintF(file, "Size=%d,%d\n", 500, 400), 13u);
    CFileClose(file);
    EXPECT_EQ(ReadPath("lines.txt"), "Pos=60,-7\nSize=500,400\n");
}
}  // namespace
