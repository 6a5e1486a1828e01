// The "Geometry groups" window driven in a Dear ImGui context over groups of its own: the buttons that open, close
// and switch every group, a group's first sample, the groups without a layer switch, and the groups' own windows.
#include "Map/Source/Map/Views/Gui/CRendererGroupStatsGuiObject.h"

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include "Map/ScopedGuiContext.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <string>
#include <vector>

namespace MapTest
{
// A map layer that counts the calls of its own controls.
class CStatsProbe : public C3DMapBaseGroup
{
    DECLARE_CLASS(MapTest::CStatsProbe)

public:
    void CustomGui(bool ownWindow) override { ++(ownWindow ? m_nOwnWindows : m_nInlineControls); }
    float GetMaxVisibleDistance() const override { return 350.0f; }

    int m_nOwnWindows = 0;
    int m_nInlineControls = 0;
};
}  // namespace MapTest

BEGIN_REGISTER_CLASS(MapTest::CStatsProbe, C3DMapBaseGroup)
END_REGISTER_CLASS()

namespace
{
using Map::EGeometryGroup;

class RendererGroupStatsGuiObjectTest : public testing::Test
{
protected:
    RendererGroupStatsGuiObjectTest()
    {
        // A kind no layer of these tests is made of stands for the probe.
        Map::CGeometryGroupToggler::Register(EGeometryGroup::Sky, &MapTest::CStatsProbe::m_ClassInfo);
        m_toggles[EGeometryGroup::Sky].m_bEnabled = true;
        m_groups = {&m_layer, &m_plain};
    }

    void Frame(ImVec2 pointer = ImVec2(-1, -1), bool down = false)
    {
        ImGui::GetIO().MousePos = pointer;
        ImGui::GetIO().MouseDown[0] = down;
        ImGui::NewFrame();
        ImGui::SetNextWindowSize(ImVec2(600, 400), ImGuiCond_FirstUseEver);
        m_window.Draw();
        ImGui::EndFrame();
    }
    std::string Shown()
    {
        return MapTest::ShownText([&] { m_window.Draw(); });
    }
    // A click on one of the four buttons of the top line.
    void Click(int button)
    {
        Frame();
        const ImGuiWindow* drawn = ImGui::FindWindowByName("Geometry groups");
        ASSERT_NE(drawn, nullptr);
        const ImGuiStyle& style = ImGui::GetStyle();
        float x = drawn->DC.CursorStartPos.x;
        const char* labels[] = {"Collapse all", "Expand all", "Enable all", "Disable all"};
        for (int k = 0; k < button; ++k)
            x += ImGui::CalcTextSize(labels[k]).x + 2 * style.FramePadding.x + style.ItemSpacing.x;
        const ImVec2 at(x + style.FramePadding.x + 2, drawn->DC.CursorStartPos.y + ImGui::GetFrameHeight() / 2);
        Frame(at, true);
        Frame(at, false);
    }
    bool Graphs(const Renderer::CGeometryGroup& group) const
    {
        return group.m_PerfControl.m_UpdateStats.m_bShowGraph && group.m_PerfControl.m_ProcessStats.m_bShowGraph;
    }

    MapTest::ScopedGuiContext m_gui{ImVec2(800, 600)};
    MapTest::CStatsProbe m_layer;
    Renderer::CGeometryGroup m_plain;
    std::vector<Renderer::CGeometryGroup*> m_groups;
    Map::CGeometryGroupToggler::State m_toggles;
    Map::CRendererGroupStatsGuiObject m_window{m_groups, m_toggles};
};

// "Expand all" opens the graphs of the enabled groups, "Collapse all" closes them; a disabled group's stay closed.
TEST_F(RendererGroupStatsGuiObjectTest, TheButtonsOpenAndCloseTheGraphsOfEnabledGroups)
{
    Click(1);
    EXPECT_TRUE(Graphs(m_layer));
    Click(0);
    EXPECT_FALSE(Graphs(m_layer));
    Click(3);
    EXPECT_FALSE(m_toggles[EGeometryGroup::Sky].m_bEnabled);
    Click(1);
    EXPECT_FALSE(Graphs(m_layer)) << "a disabled group's graphs stay closed";
    Click(2);
    EXPECT_TRUE(m_toggles[EGeometryGroup::Sky].m_bEnabled);
    EXPECT_FALSE(Graphs(m_plain)) << "a group without a switch is not opened by the buttons";
}

TEST_F(RendererGroupStatsGuiObjectTest, TheFirstSampleFillsTheGraph)
{
    m_layer.m_PerfControl.m_arrTimers[Renderer::CGroupPerfStats::TmUpdate].m_nElapsed = 1239000;  // 1.239 ms
    Frame();
    for (const float sample : m_layer.m_PerfControl.m_UpdateStats.m_arrValues)
        ASSERT_FLOAT_EQ(sample, 1.23f);
    m_layer.m_PerfControl.m_arrTimers[Renderer::CGroupPerfStats::TmUpdate].m_nElapsed = 4000000;
    Frame();
    EXPECT_FLOAT_EQ(m_layer.m_PerfControl.m_UpdateStats.Max(), 4.0f);
    EXPECT_FLOAT_EQ(m_layer.m_PerfControl.m_UpdateStats.Min(), 1.23f);
}

// Only a group with a layer switch is named; a map layer's details show its distance and its own controls inline.
TEST_F(RendererGroupStatsGuiObjectTest, GroupsWithASwitchAreNamedAndMapLayersShowTheirDetails)
{
    m_layer.m_PerfControl.m_bDetails = true;
    m_plain.m_PerfControl.m_bDetails = true;
    Frame();
    const std::string shown = Shown();
    EXPECT_NE(shown.find("MapTest::CStatsProbe (0)"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Renderer::CGeometryGroup"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Max visible distance: 350.00"), std::string::npos) << shown;
    EXPECT_EQ(m_layer.m_nInlineControls, 2);
}

// A group's own window is drawn every frame, also while the window is collapsed.
TEST_F(RendererGroupStatsGuiObjectTest, AGroupsOwnWindowIsDrawnEveryFrame)
{
    m_layer.m_PerfControl.m_bOwnWindow = true;
    Frame();
    ImGui::SetWindowCollapsed("Geometry groups", true);
    Frame();
    EXPECT_EQ(m_layer.m_nOwnWindows, 2);
}
}  // namespace
