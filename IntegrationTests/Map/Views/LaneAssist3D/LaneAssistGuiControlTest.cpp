// The lane-assist tuning window over a lane-assist view of the lanes of exit 56 of the A8
// (LaneAssist3DMonacoFixture.h), drawn frame by frame in a Dear ImGui context of its own on the engine's thread;
// its buttons and check boxes are pressed as the keyboard's activation presses them.
#include "Map/Source/Map/Views/LaneAssist3D/CLaneAssistGuiControl.h"

#include "Map/ScopedGuiContext.h"
#include "Map/Views/LaneAssist3D/LaneAssist3DMonacoFixture.h"
#include "Support/Lanes/LaneAssistRoads.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Navigation::CRouteRoadData;

class LaneAssistGuiControlMonaco : public MorvaTest::LaneAssist3DMonacoFixture
{
protected:
    void MakeControl(Map::ELaneAssistType type)
    {
        MakeView(type);
        m_pControl = std::make_unique<Map::CLaneAssistGuiControl>(*m_pView);
        Frame();
        Frame();
    }
    void TearDown() override
    {
        m_pControl.reset();
        LaneAssist3DMonacoFixture::TearDown();
    }

    void Frame()
    {
        OnEngine(
            [&]
            {
                ImGui::NewFrame();
                // Big enough that no item is clipped, and so left out of the frame.
                ImGui::SetNextWindowSize(ImVec2(1100, 1900));
                m_pControl->Draw();
                ImGui::EndFrame();
            });
    }
    // The window's text in a frame, as Dear ImGui logs what a window renders.
    std::string Shown()
    {
        std::string text;
        OnEngine(
            [&]
            {
                ImGui::NewFrame();
                ImGui::LogToClipboard();
                m_pControl->Draw();
                text = ImGui::GetClipboardText() == nullptr ? "" : ImGui::GetClipboardText();
                ImGui::EndFrame();
            });
        return text;
    }

    // The id of an item along the path of labels and indices from the window, as the window's scopes make it.
    static ImGuiID Id(const std::vector<std::string>& path)
    {
        const ImGuiWindow* window = ImGui::FindWindowByName("Lane Assist Gui Control");
        EXPECT_NE(window, nullptr);
        ImGuiID id = window == nullptr ? 0 : window->ID;
        for (const std::string& step : path)
        {
            if (!step.empty() && step[0] == '#')
            {
                const void* pointer = reinterpret_cast<const void*>(static_cast<intptr_t>(std::stoi(step.substr(1))));
                id = ImHashData(&pointer, sizeof(pointer), id);
            }
            else
            {
                id = ImHashStr(step.c_str(), 0, id);
            }
        }
        return id;
    }
    // A tree node or header opened as a click on it would leave it.
    void Open(const std::vector<std::string>& path)
    {
        ImGui::FindWindowByName("Lane Assist Gui Control")->StateStorage.SetInt(Id(path), 1);
        Frame();
    }
    // The press of a button or check box, which reaches the item in the next frame.
    void Press(const std::vector<std::string>& path)
    {
        ImGui::ActivateItem(Id(path));
        Frame();
        Frame();
    }

    MapTest::ScopedGuiContext m_gui{ImVec2(1200, 2000)};
    std::unique_ptr<Map::CLaneAssistGuiControl> m_pControl;
};

TEST_F(LaneAssistGuiControlMonaco, WithoutRoadsTheDebugNodeShowsOnlyShowAndAnEmptyList)
{
    MakeControl(Map::LatSimple);
    m_pView->m_nCameraMode = Map::CLaneAssist3D::CmRouteRoad;
    Open({"Debug", "All roads"});
    const std::string shown = Shown();
    EXPECT_NE(shown.find("Show"), std::string::npos) << shown;
    EXPECT_NE(shown.find("All roads"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Route road index"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Route road #"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Current route road"), std::string::npos) << shown;
    EXPECT_EQ(m_pView->m_nRouteRoadIndex, 0u);
    // The camera box left unticked leaves the vehicle mode; a mode of no kind becomes it too.
    Press({"Control", "RouteRoadCameraMode"});
    EXPECT_EQ(m_pView->m_nCameraMode, Map::CLaneAssist3D::CmVehicle);
    m_pView->m_nCameraMode = 0;
    Frame();
    EXPECT_EQ(m_pView->m_nCameraMode, Map::CLaneAssist3D::CmVehicle);
}

TEST_F(LaneAssistGuiControlMonaco, RegenerateMakesThePictureAgainWhenNothingChanged)
{
    const std::vector<CRouteRoadData> roads = FirstLanes({MorvaTest::kA8West, MorvaTest::kAfter57});
    ASSERT_GE(roads.size(), 2u);
    DriveIntoJunction(roads);
    MakeControl(Map::LatSimple);
    Report(roads, /*shown=*/true);
    ASSERT_TRUE(m_pView->GeometryValid());
    EXPECT_EQ(m_pView->GetDrawCalls().size(), 1u);
    // Debug mode alone waits for the next picture; Regenerate makes it with the same roads, debug lines drawn too.
    Press({"Settings", "Debug mode"});
    ASSERT_TRUE(m_pView->m_bDebugMode);
    EXPECT_EQ(m_pView->GetDrawCalls().size(), 1u);
    Report(roads, /*shown=*/true);
    EXPECT_EQ(m_pView->GetDrawCalls().size(), 1u);
    Press({"Settings", "Regenerate"});
    EXPECT_TRUE(m_pView->GeometryValid());
    EXPECT_EQ(m_pView->GetDrawCalls().size(), 2u);
}

TEST_F(LaneAssistGuiControlMonaco, FormingAndEndingEachToggleTheirOwnBit)
{
    const std::vector<CRouteRoadData> roads = FirstLanes({MorvaTest::kA8West, MorvaTest::kAfter57});
    ASSERT_GE(roads.size(), 2u);
    ASSERT_FALSE(roads.front().m_lanes.empty());
    MakeControl(Map::LatOld);
    Report(roads, /*shown=*/true);
    CLaneInfo& lane = m_pView->LanesInfo().m_roads.front().m_lanes.front();
    lane.SetFormingEnding(static_cast<CLaneInfo::EFormingEndingLane>(CLaneInfo::Junction | CLaneInfo::Ending));
    Open({"Debug", "All roads"});
    Open({"Debug", "#0"});
    const std::vector<std::string> lane0 = {"Debug", "#0", "LanesInfo", "#0"};
    auto at = [&](const char* label)
    {
        std::vector<std::string> path = lane0;
        path.emplace_back(label);
        return path;
    };
    Press(at("Forming"));
    EXPECT_EQ(lane.GetFormingEnding(), CLaneInfo::Junction | CLaneInfo::FormingAndEnding);
    Press(at("Ending"));
    EXPECT_EQ(lane.GetFormingEnding(), CLaneInfo::Junction | CLaneInfo::Forming);
    Press(at("Forming"));
    EXPECT_EQ(lane.GetFormingEnding(), CLaneInfo::Junction);
    // The highlight box writes the lane's highlight back.
    const bool highlighted = lane.IsHighlighted();
    Press(at("Highlight"));
    EXPECT_NE(lane.IsHighlighted(), highlighted);
}

TEST_F(LaneAssistGuiControlMonaco, ALaneBeyondTheConnectivityShowsNoneAndAnInvalidIdIsShownAsSuch)
{
    MakeControl(Map::LatSimple);
    // A result edited to a road of no id, two lanes and a connectivity row for the first of them only.
    CRouteRoadData road;
    road.m_id = MapReader::CObjectId();
    road.m_lanes = MorvaTest::LaneAssistLanes("through:true|through;right:false");
    road.m_routeLanes = {true};
    road.m_lanesConnectivity = {{true, false}};
    m_pView->LanesInfo().m_roads = {road};
    Open({"Debug", "All roads"});
    Open({"Debug", "#0"});
    const std::string shown = Shown();
    EXPECT_NE(shown.find("Route road #0 lanes 2"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Road id invalid"), std::string::npos) << shown;
    EXPECT_NE(shown.find("#0: 1"), std::string::npos) << shown;
    EXPECT_NE(shown.find("#1: 0"), std::string::npos) << shown;
    const size_t none = shown.find("No Connectivity");
    ASSERT_NE(none, std::string::npos) << shown;
    EXPECT_EQ(shown.find("No Connectivity", none + 1), std::string::npos) << shown;
    EXPECT_GT(none, shown.find("Lane number 1"));
}
}  // namespace
