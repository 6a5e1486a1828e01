// The "Debug objects" window driven in a Dear ImGui context: what it shows (the switches, the sliders with the
// routing graph's bound, the debug message as it stands), the vehicle-marks choice it writes back every frame, and
// a click on a check box reaching the view's debug data.
#include "Map/Source/Map/Views/Gui/DebugGuiObject.h"

#include "Map/Source/Map/Views/DebugGuiData.h"

#include "Map/ScopedGuiContext.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <string>

namespace
{
class DebugGuiObjectTest : public testing::Test
{
protected:
    void Frame(bool mouseDown = false)
    {
        ImGui::GetIO().MousePos = m_pointer;
        ImGui::GetIO().MouseDown[0] = mouseDown;
        ImGui::NewFrame();
        m_window.Draw();
        ImGui::EndFrame();
    }
    std::string Shown()
    {
        return MapTest::ShownText([&] { m_window.Draw(); });
    }

    MapTest::ScopedGuiContext m_gui{ImVec2(800, 600)};
    Map::DebugGuiData m_data;
    Map::DebugGuiObject m_window{m_data};
    ImVec2 m_pointer{-1, -1};
};

TEST_F(DebugGuiObjectTest, TheSlidersShowTheGraphLevelsBound)
{
    const std::string before = Shown();
    for (const char* label :
         {"Draw marker rects", "Draw marker clickable rects", "Draw visible rect", "Draw collections rects",
          "Draw collections grid", "Draw all collections", "Draw vehicle marks: none", "Draw vehicle marks: trajectory",
          "Draw vehicle marks: interpolated", "Selected routing mark\n(-1 = all)"})
        EXPECT_NE(before.find(label), std::string::npos) << label;
    EXPECT_NE(before.find("Routing marks - graph level\n(-1 = none, 0 = all)"), std::string::npos) << before;
    m_data.m_nGraphLevelMax = 5;
    EXPECT_NE(Shown().find("(-1 = none, 5 = all)"), std::string::npos);
}

// The message is shown as it stands, never read as a format.
TEST_F(DebugGuiObjectTest, TheDebugMessageIsShownUnformatted)
{
    m_data.m_strMessage = Root::CString("Selected 1 debug object(s)\n  0: %s %d at 100%\n");
    EXPECT_NE(Shown().find("  0: %s %d at 100%"), std::string::npos);
}

// A new window's choice is none, which it writes over whatever was set.
TEST_F(DebugGuiObjectTest, OpeningTheWindowTurnsTheVehicleMarksOff)
{
    m_data.m_nVehicleMarks = 2;
    Frame();
    EXPECT_EQ(m_data.m_nVehicleMarks, 0);
}

TEST_F(DebugGuiObjectTest, AClickOnACheckBoxSwitchesTheViewsData)
{
    Frame();
    Frame();
    const ImGuiWindow* drawn = ImGui::FindWindowByName("Debug objects");
    ASSERT_NE(drawn, nullptr);
    // The first check box, "Draw marker rects", at the top of the window's content.
    m_pointer = ImVec2(drawn->DC.CursorStartPos.x + ImGui::GetFrameHeight() / 2,
                       drawn->DC.CursorStartPos.y + ImGui::GetFrameHeight() / 2);
    Frame(true);
    Frame(false);
    EXPECT_TRUE(m_data.m_bDrawMarkerRects);
    EXPECT_FALSE(m_data.m_bDrawMarkerClickableRects);
}
}  // namespace
