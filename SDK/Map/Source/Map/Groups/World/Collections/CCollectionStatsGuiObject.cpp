/*
 * Shows the label counts of each collection group as a four-column table in a debug window.
 * Register installs a factory that hands the shared statistics to each window object; Draw opens
 * the window and DrawGroups reads the counts afresh on each call, keeping no copy.
 */
#include "Map/Source/Map/Groups/World/Collections/CCollectionStatsGuiObject.h"

#include "Map/Source/Map/Groups/World/Collections/CollectionStats.h"

#include "Renderer/Source/3D/Gui/CGui.h"
#include "Renderer/Source/3D/Gui/ImGuiAdapter.h"
#include "Root/Source/Base/CEnumInfo.h"
#include "Root/Source/Base/CRTTI.h"

#include <cstring>

namespace Map
{
namespace
{
constexpr const char* kWindowName = "Collection groups";

// The reflected name of the group without its scope.
const char* GroupName(size_t group)
{
    // The lookup can fail at the enum or at the value, and both cases end in the placeholder text.
    const Root::CEnumInfo* info = Root::CRTTI::GetEnumInfo("Map::ECollectionGroup");
    const char* name = info != nullptr ? info->GetEnumConst(static_cast<int64_t>(group)) : nullptr;
    if (name == nullptr)
        return "<invalid enum const>";
    const char* colon = std::strrchr(name, ':');
    // Keeps what follows the last colon, so a name ending in "::Unused0" becomes "Unused0".
    return colon != nullptr ? colon + 1 : name;
}

ImVec4 ShareColour(float percent)
{
    // The bounds are exclusive: 3 placed of 40 is 7.5 and yellow, while exactly 10 is already
    // white.
    if (percent < 1.0f)
        return ImVec4(1.0f, 0.2f, 0.2f, 1.0f);
    if (percent < 10.0f)
        return ImVec4(1.0f, 1.0f, 0.0f, 1.0f);
    return ImVec4(1.0f, 1.0f, 1.0f, 1.0f);
}
}  // namespace

void CCollectionStatsGuiObject::Register(Renderer::CGui& gui, const CollectionStats* stats)
{
    // The factory captures the bare pointer, so the statistics must outlive the registration and
    // its windows.
    gui.RegisterGui(Root::CString(kWindowName), [stats] { return std::make_unique<CCollectionStatsGuiObject>(stats); });
}

void CCollectionStatsGuiObject::Draw()
{
    if (Renderer::ImGuiAdapter::BeginWindow(kWindowName, 0))
        DrawGroups();
    // ImGui needs End after every Begin, even when the window is collapsed and its content
    // skipped.
    ImGui::End();
}

void CCollectionStatsGuiObject::DrawGroups()
{
    ImGui::BeginChild("Groups", ImVec2(0.0f, 0.0f), /*border=*/true);
    ImGui::Columns(4, nullptr, /*border=*/true);
    for (const char* header : {"Group", "All", "Visible", "%"})
    {
        ImGui::TextDisabled("%s", header);
        ImGui::NextColumn();
    }
    ImGui::Separator();
    const std::vector<CollectionStats::StatCollection>& groups = m_pStats->Collections();
    for (size_t group = 0; group < groups.size(); ++group)
    {
        const CollectionStats::StatCollection& counts = groups[group];
        // Also keeps the division below from dividing by zero, and comes before the colour push so
        // that push and pop stay paired.
        if (counts.m_nAll == 0)
            continue;
        const float percent = static_cast<float>(counts.m_nVisible) * 100.0f / static_cast<float>(counts.m_nAll);
        ImGui::PushStyleColor(ImGuiCol_Text, ShareColour(percent));
        ImGui::TextUnformatted(GroupName(group));
        ImGui::NextColumn();
        ImGui::Text("%d", static_cast<int>(counts.m_nAll));
        ImGui::NextColumn();
        ImGui::Text("%d", static_cast<int>(counts.m_nVisible));
        ImGui::NextColumn();
        ImGui::Text("%.2f", percent);
        ImGui::NextColumn();
        ImGui::PopStyleColor();
    }
    // Back to one column before the child region closes, as the column layout belongs to that
    // region.
    ImGui::Columns(1);
    ImGui::EndChild();
}
}  // namespace Map
