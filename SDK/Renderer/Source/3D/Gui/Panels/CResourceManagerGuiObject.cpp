/*
 * Takes the list of resource managers and their statistics anew for each draw, then shows the
 * totals, a table by memory target and one tree node per manager. The list and the per-manager
 * statistics are read in parallel by index. Reset clicks are not carried out directly: they go
 * through RunOnDispatcher as named handlers.
 */
#include "Renderer/Source/3D/Gui/Panels/CResourceManagerGuiObject.h"

#include "Renderer/Source/3D/Gui/CGui.h"
#include "Renderer/Source/3D/Gui/ImGuiAdapter.h"
#include "Renderer/Source/3D/Gui/Panels/PanelText.h"
#include "Renderer/Source/Resources/CGlobalManager.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/CEnumInfo.h"
#include "Root/Source/Base/CRTTI.h"

#include <functional>
#include <string>
#include <vector>

namespace Renderer
{
namespace
{
using Library::CResource;
using Library::CResourceManagers;

// The short constant names of the memory targets ("MtMem", "MtVideoMem"); empty when they cannot be looked up.
std::vector<std::string> TargetNames()
{
    // The result is either complete or empty, so an index into it is always a valid memory target.
    // One missing constant discards the names already collected.
    const Root::CEnumInfo* info = Root::CRTTI::GetEnumInfo("Library::CResource::EMemTarget");
    std::vector<std::string> names;
    for (int target = 0; info != nullptr && target < CResource::kTargetCount; ++target)
    {
        const char* name = info->GetEnumConst(int64_t{target});
        if (name == nullptr)
            return {};
        const std::string full(name);
        // Keeps what follows the last colon, so a name ending in "::MtMem" becomes "MtMem".
        // Without a colon, rfind gives npos, npos + 1 wraps to 0 and the whole name is kept.
        names.push_back(full.substr(full.rfind(':') + 1));
    }
    return names;
}

void ResourceLines(const CResourceManagers::CStats& stats)
{
    ImGui::Text("Resources: %d", stats.m_nResources);
    ImGui::Text("Resources refused: %d", stats.m_nRefused);
    ImGui::Text("Resources loaded in main thread: %d", stats.m_nLoadedInMainThread);
    ImGui::Text("Resources loaded synchronously: %d", stats.m_nLoadedSynchronously);
    ImGui::Text("Resources loaded asynchronously: %d", stats.m_nLoadedAsynchronously);
}
}  // namespace

void CResourceManagerGuiObject::Register(CGui& gui, Library::CDispatcher& dispatcher)
{
    gui.RegisterGui(Root::CString("Resource manager"),
                    [&dispatcher] { return std::make_unique<CResourceManagerGuiObject>(dispatcher); });
}

void CResourceManagerGuiObject::RunOnDispatcher(const char* name, std::function<void()> work) const
{
    // The work is moved into the handler, so the caller's function object is used up.
    m_Dispatcher.RunSync(Library::CDispatchedHandler::Create(name, std::move(work)));
}

void CResourceManagerGuiObject::Draw()
{
    // The body is skipped when the window is collapsed or clipped, but End must still match Begin.
    if (ImGuiAdapter::BeginWindow("Resource manager", 0))
        DrawManagers();
    ImGui::End();
}

void CResourceManagerGuiObject::DrawManagers()
{
    Library::CGlobalManager& global = Library::CGlobalManager::ref();
    const CResourceManagers::ManagerList managers = global.GetResourceManagers();
    std::vector<CResourceManagers::CStats> perManager;
    // Fills perManager along with the total; the loop at the end relies on one entry per manager,
    // in list order.
    const CResourceManagers::CStats total = CResourceManagers::GetStats(managers, perManager);
    // A reference, unlike the statistics above, which are copies.
    const CResourceManagers::CLimits& limits = global.GetLimits();
    const std::vector<std::string> targets = TargetNames();

    ImGui::Text("Main thread managers: %d", static_cast<int>(managers.size()));
    ImGui::Text("Holders: %d", total.m_nHolders);
    ImGui::SameLine();
    // The totals were taken before the click, so the rest of this frame still shows the counts
    // from before the reset.
    if (ImGui::SmallButton(" Reset "))
        RunOnDispatcher("CGlobalManager::Reset", [&global] { global.Reset(); });
    ImGui::Text("Max holders limit: %d, resets: %u", limits.m_nMaxHolders, limits.m_nMaxHoldersResets);
    ResourceLines(total);

    // The table is filled column by column, and its rows line up only because each loop visits the
    // targets in the same order. If the names could not be looked up, the first column holds just
    // its heading while the figures still appear.
    ImGui::Columns(4, "targets", false);
    ImGui::Text("Mem target");
    for (const std::string& name : targets)
        ImGui::TextUnformatted(name.c_str());
    ImGui::NextColumn();
    ImGui::Text("Current");
    for (int target = 0; target < CResource::kTargetCount; ++target)
        ImGui::TextColored(ImVec4(1, 1, 0, 1), "%s", KiloBytes(total.m_Sizes.m_nSizes[target]).c_str());
    ImGui::NextColumn();
    ImGui::Text("Limit");
    for (int target = 0; target < CResource::kTargetCount; ++target)
        ImGui::TextUnformatted(KiloBytes(limits.m_nMaxSize[target]).c_str());
    ImGui::NextColumn();
    ImGui::Text("Resets");
    for (int target = 0; target < CResource::kTargetCount; ++target)
        ImGui::Text("%u", limits.m_nResets[target]);
    // Returns to a single column; without it the separator and the tree would be laid out in the
    // table's last column.
    ImGui::Columns(1);
    ImGui::Separator();

    for (size_t index = 0; index < managers.size(); ++index)
    {
        CResourceManagers* manager = managers[index];
        const CResourceManagers::CStats& stats = perManager[index];
        const Root::CString& name = manager->GetClassInfo()->GetClassName();
        // The class name is the node's ID and the figures are only its label, so a node stays open
        // while its numbers change. The figures are holders/resources, refused, then loads in the
        // main thread, synchronous and asynchronous.
        if (!ImGui::TreeNode(name.GetBuffer(), "%s %d/%d, %d, %d/%d/%d", name.GetBuffer(), stats.m_nHolders,
                             stats.m_nResources, stats.m_nRefused, stats.m_nLoadedInMainThread,
                             stats.m_nLoadedSynchronously, stats.m_nLoadedAsynchronously))
            continue;
        // Bounded by the names, so these lines vanish when the lookup failed.
        for (size_t target = 0; target < targets.size(); ++target)
            ImGui::Text("%s %s", targets[target].c_str(), KiloBytes(stats.m_Sizes.m_nSizes[target]).c_str());
        ImGui::Text("Holders: %d", stats.m_nHolders);
        ImGui::SameLine();
        // The same label as the global button is no clash: the open tree node has pushed its own
        // ID.
        if (ImGui::SmallButton(" Reset "))
            RunOnDispatcher("CResourceManagers::Reset", [manager] { manager->Reset(); });
        ResourceLines(stats);
        // Needed only for an open node; closed ones have already left through the continue.
        ImGui::TreePop();
    }
}
}  // namespace Renderer
