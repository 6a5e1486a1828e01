#include "Map/Source/Map/Debug/RoadElement/CRoadElementGuiObject.h"
#include "Map/Source/Map/Debug/RoadElement/CRoadElementLogModel.h"

#include "Support/Engine/EngineFixture.h"

#include "Map/ScopedGuiContext.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <string>

namespace
{
class RoadElementGuiObjectTest : public MorvaTest::EngineFixture
{
protected:
    // Draws one GUI frame of the window and gives the size of what it drew inside.
    ImVec2 DrawnContentSize(Map::CRoadElementGuiObject& window)
    {
        ImGui::NewFrame();
        window.Draw();
        const ImGuiWindow* drawn = ImGui::FindWindowByName("Road element");
        const ImVec2 size = drawn == nullptr ? ImVec2()
                                             : ImVec2(drawn->DC.CursorMaxPos.x - drawn->DC.CursorStartPos.x,
                                                      drawn->DC.CursorMaxPos.y - drawn->DC.CursorStartPos.y);
        ImGui::EndFrame();
        return size;
    }

    // The size of the text as one unformatted text element.
    static ImVec2 TextSize(const std::string& text)
    {
        return ImGui::CalcTextSize(text.c_str(), text.c_str() + text.size());
    }

    MapTest::ScopedGuiContext m_gui{ImVec2(800, 1000)};
};

// Every character shown as written, "%" included: a format would consume "%s %d" and change the text's extent.
TEST_F(RoadElementGuiObjectTest, ShowsTheLogUnformattedWhereItFirstOpens)
{
    Map::CRoadElementLogModel log(Facade(), m_engine->MapServices());
    const std::string first = "Name: 100% Rue %s %d\nDist: 3 m\n";
    log.Stream() << first;
    Map::CRoadElementGuiObject window(&log);

    const ImVec2 drawn = DrawnContentSize(window);
    EXPECT_EQ(drawn.x, TextSize(first).x);
    EXPECT_EQ(drawn.y, TextSize(first).y);
    const ImGuiWindow* placed = ImGui::FindWindowByName("Road element");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Pos.x, 200.0f);
    EXPECT_EQ(placed->Pos.y, 40.0f);
    EXPECT_EQ(placed->Size.x, 300.0f);
    EXPECT_EQ(placed->Size.y, 800.0f);
    EXPECT_EQ(std::string(Map::CRoadElementGuiObject::WindowName().GetBuffer()), "Road element");

    // The log as it stands each frame.
    log.ClearLog();
    const std::string second = "Dist: 7 m\nRoadId: [RoadId: [iso=mco][lod=0],offset=5]\nSpeedLevel: 40\n";
    log.Stream() << second;
    EXPECT_EQ(DrawnContentSize(window).y, TextSize(second).y);
    EXPECT_EQ(DrawnContentSize(window).x, TextSize(second).x);
}
}  // namespace
