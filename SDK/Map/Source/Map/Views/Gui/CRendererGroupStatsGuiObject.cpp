/*
 * Draws one row for each group in the engine's statistics list and edits the group's flags and the
 * layer switches in place, so a change needs no further step to be stored. DrawGroups also feeds
 * the graphs: each pass adds one update and one drawing time to the group's rings of 100 values.
 * The buttons above the list are read first, and their result is applied while the rows are drawn.
 * The groups' own windows follow after the main window has ended.
 */
#include "Map/Source/Map/Views/Gui/CRendererGroupStatsGuiObject.h"

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"

#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/3D/Gui/CGui.h"
#include "Renderer/Source/3D/Gui/ImGuiAdapter.h"

#include <cmath>
#include <cstdio>

namespace Map
{
namespace
{
constexpr const char* kWindowName = "Geometry groups";

// Nanoseconds as milliseconds, down to hundredths.
float Milliseconds(int64_t nanoseconds)
{
    // Rounds down, not to nearest: 1239000 ns is 1.239 ms, times 100 gives 123.9, floored to 123,
    // shown as 1.23.
    return std::floor(static_cast<float>(static_cast<double>(nanoseconds) * 1e-6) * 100.0f) * 0.01f;
}

using GroupStats = Renderer::StatValues<100>;

// Callback for PlotLines. The ring is read from m_nIndex onwards and wraps: with m_nIndex 97, plot
// position 5 reads slot 102 % 100 = 2.
float Sample(void* data, int index)
{
    const auto* stats = static_cast<const GroupStats*>(data);
    return stats->m_arrValues[(stats->m_nIndex + static_cast<size_t>(index)) % 100];
}

void DrawGraph(const GroupStats& stats, const ImVec2& size)
{
    char overlay[64];
    snprintf(overlay, sizeof(overlay), "min %.2f max %.2f", stats.Min(), stats.Max());
    // PlotLines takes its data as a non-const pointer; the cast is harmless because Sample only
    // reads. The scale runs from 0 to the largest value, so each graph has its own.
    ImGui::PlotLines("", &Sample, const_cast<GroupStats*>(&stats), 100, 0, overlay, 0.0f, stats.Max(), size);
}
}  // namespace

void CRendererGroupStatsGuiObject::Register(Renderer::CGui& gui, Renderer::CEngine& engine,
                                            CGeometryGroupToggler::State& toggles)
{
    // The engine and the toggles are captured by reference and must outlive the registration and
    // the windows made from it.
    gui.RegisterGui(Root::CString(kWindowName), [&engine, &toggles]
                    { return std::make_unique<CRendererGroupStatsGuiObject>(engine.m_arrStatsGroups, toggles); });
}

void CRendererGroupStatsGuiObject::Draw()
{
    if (Renderer::ImGuiAdapter::BeginWindow(kWindowName, 0))
        DrawGroups();
    ImGui::End();
    // Outside the main window's begin and end, so these controls are not nested in it and also
    // appear while it is collapsed.
    for (Renderer::CGeometryGroup* group : *m_pGroups)
        if (group->m_PerfControl.m_bOwnWindow)
            group->CustomGui(true);
}

void CRendererGroupStatsGuiObject::DrawCheckBox(Renderer::CGeometryGroup& group, ToggleData& toggle,
                                                const Root::CString& label, bool collapse, bool expand)
{
    Renderer::CGroupPerfControl& perf = group.m_PerfControl;
    // The empty label gives the box no identity of its own; the id pushed by the caller keeps the
    // rows apart.
    ImGui::Checkbox("", &toggle.m_bEnabled);
    ImGui::SameLine();
    ImGui::TextUnformatted(label.GetBuffer());
    // Asks about the item drawn last, so it has to follow the name directly.
    if (ImGui::IsItemClicked())
        perf.m_UpdateStats.m_bShowGraph = !perf.m_UpdateStats.m_bShowGraph;
    // A disabled group's graphs stay closed, "Expand all" included.
    if (!toggle.m_bEnabled)
        perf.m_UpdateStats.m_bShowGraph = false;
    else if (collapse || expand)
        perf.m_UpdateStats.m_bShowGraph = expand;
}

void CRendererGroupStatsGuiObject::DrawGroups()
{
    const bool collapse = ImGui::Button("Collapse all");
    ImGui::SameLine();
    const bool expand = ImGui::Button("Expand all");
    ImGui::SameLine();
    if (ImGui::Button("Enable all"))
        for (auto& [kind, toggle] : *m_pToggles)
            toggle.m_bEnabled = true;
    ImGui::SameLine();
    if (ImGui::Button("Disable all"))
        for (auto& [kind, toggle] : *m_pToggles)
            toggle.m_bEnabled = false;

    // The height is the one measured at the end of the previous pass, as the content is not known
    // before it is drawn; the first pass uses 100.
    ImGui::BeginChild("Groups", ImVec2(0.0f, m_fGroupsHeight), /*border=*/true);
    int id = 0;
    for (Renderer::CGeometryGroup* group : *m_pGroups)
    {
        Renderer::CGroupPerfControl& perf = group->m_PerfControl;
        Root::CString label = group->GetClassInfo()->GetClassName();
        Root::CString own;
        group->GetCustomStatText(own);
        if (!own.IsEmpty())
            label += own;
        // Sampled even while the graphs are closed, so that opening them shows the preceding
        // passes at once.
        perf.m_UpdateStats.AddValue(Milliseconds(perf.m_arrTimers[Renderer::CGroupPerfStats::TmUpdate].m_nElapsed));
        perf.m_ProcessStats.AddValue(Milliseconds(perf.m_arrTimers[Renderer::CGroupPerfStats::TmRender].m_nElapsed));

        const EGeometryGroup kind = CGeometryGroupToggler::GetGroupByClassInfo(group->GetClassInfo());
        const auto toggle = m_pToggles->find(kind);
        // The iterator may be used only when this is true; kind 0 never counts as a switchable
        // layer.
        const bool hasToggle = static_cast<int32_t>(kind) != 0 && toggle != m_pToggles->end();
        ImGui::PushID(id);
        if (hasToggle)
            DrawCheckBox(*group, toggle->second, label, collapse, expand);
        ImGui::PopID();
        // One click on the name opens or closes both graphs, since the drawing graph copies the
        // update graph's flag.
        perf.m_ProcessStats.m_bShowGraph = perf.m_UpdateStats.m_bShowGraph;
        ImGui::PushID(id + 1);
        ImGui::SameLine();
        ImGui::Checkbox("", &perf.m_bDetails);
        ImGui::PopID();
        ImGui::PushID(id + 2);
        ImGui::SameLine();
        ImGui::Checkbox("", &perf.m_bOwnWindow);
        ImGui::PopID();

        const ImVec2 text = ImGui::CalcTextSize("graph size blablablabla");
        const ImVec2 graph(text.x, 3.5f * text.y);
        if (perf.m_UpdateStats.m_bShowGraph)
            DrawGraph(perf.m_UpdateStats, graph);
        if (perf.m_ProcessStats.m_bShowGraph)
        {
            ImGui::SameLine();
            DrawGraph(perf.m_ProcessStats, graph);
        }
        // Three ids are used up by the boxes and a fourth by open details: the row after id 0
        // starts at 3, or at 4 with details.
        id += 3;
        // Null for groups that are not map layers; they show no details even with the box ticked.
        auto* layer = dynamic_cast<C3DMapBaseGroup*>(group);
        if (perf.m_bDetails && layer != nullptr)
        {
            ImGui::Text("Max visible distance: %.2f", layer->GetMaxVisibleDistance());
            ImGui::PushID(id);
            ImGui::Checkbox("Dynamic lods", &layer->m_bDynamicLod);
            if (hasToggle)
                ImGui::Checkbox("Track", &toggle->second.m_bTracking);
            layer->CustomGui(false);
            ImGui::PopID();
            ++id;
        }
        ImGui::Separator();
    }
    m_fGroupsHeight = ImGui::GetCursorPosY();
    ImGui::EndChild();
}
}  // namespace Map
