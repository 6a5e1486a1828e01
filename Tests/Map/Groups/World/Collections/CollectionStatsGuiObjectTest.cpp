// The "Collection groups" window driven in a Dear ImGui context: a row per collection group with draws, named by the
// group, with its draws, placed ones and their share, coloured red below 1 %, yellow below 10 %, else white.
#include "Map/Source/Map/Groups/World/Collections/CCollectionStatsGuiObject.h"

#include "Map/Source/Map/Groups/World/Collections/CollectionStats.h"

#include "Map/ScopedGuiContext.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <set>
#include <string>

namespace
{
using Map::ECollectionGroup;

class CollectionStatsGuiObjectTest : public testing::Test
{
protected:
    // The window's frame at the size a user gave it: the lines it showed and the colours its vertices were drawn in.
    std::string Frame(std::set<ImU32>& colours)
    {
        const std::string text = MapTest::ShownText(
            [&]
            {
                ImGui::SetNextWindowSize(ImVec2(500, 300), ImGuiCond_FirstUseEver);
                m_window.Draw();
            });
        ImGui::Render();
        const ImDrawData* data = ImGui::GetDrawData();
        for (int list = 0; list < data->CmdListsCount; ++list)
            for (const ImDrawVert& vertex : data->CmdLists[list]->VtxBuffer)
                colours.insert(vertex.col);
        return text;
    }
    void Count(ECollectionGroup group, int all, int visible)
    {
        for (int k = 0; k < all; ++k)
            m_stats.IncreaseCollection(group);
        for (int k = 0; k < visible; ++k)
            m_stats.IncreaseCollectionVisible(group);
    }

    MapTest::ScopedGuiContext m_gui{ImVec2(800, 600)};
    Map::CollectionStats m_stats;
    Map::CCollectionStatsGuiObject m_window{&m_stats};
};

TEST_F(CollectionStatsGuiObjectTest, ARowPerGroupWithDrawsColouredByItsShare)
{
    const ImU32 red = ImGui::ColorConvertFloat4ToU32(ImVec4(1.0f, 0.2f, 0.2f, 1.0f));
    const ImU32 yellow = ImGui::ColorConvertFloat4ToU32(ImVec4(1.0f, 1.0f, 0.0f, 1.0f));
    const struct
    {
        ECollectionGroup group;
        int all;
        int visible;
        const char* row;
        bool red;
        bool yellow;
    } cases[] = {
        {ECollectionGroup::Country, 1000, 5, "Country 1000 5 0.50", true, false},
        {ECollectionGroup::StreetName, 1000, 50, "StreetName 1000 50 5.00", false, true},
        {ECollectionGroup::HouseNumber, 1000, 100, "HouseNumber 1000 100 10.00", false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.row);
        m_stats.Clear();
        Count(c.group, c.all, c.visible);
        std::set<ImU32> colours;
        const std::string shown = Frame(colours);
        EXPECT_NE(shown.find("Group All Visible %"), std::string::npos) << shown;
        EXPECT_NE(shown.find(c.row), std::string::npos) << shown;
        EXPECT_EQ(shown.find("City"), std::string::npos) << "a group without draws has no row";
        EXPECT_EQ(colours.count(red) == 1, c.red);
        EXPECT_EQ(colours.count(yellow) == 1, c.yellow);
    }
}
}  // namespace
