/*
 * Draws the frame rate overlay from the engine's figures and two static counters. Each draw
 * formats and clears the counters, feeds the current view's two averages, then picks raw or
 * averaged rates for both the text and the graph. Averages and history are kept per native view,
 * while the two click switches are shared by all views.
 */
#include "Renderer/Source/3D/Gui/Panels/CBasicRendererStatsGuiObject.h"

#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/3D/Gui/CGui.h"
#include "Renderer/Source/3D/Gui/ImGuiAdapter.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CObjectRenderer.h"
#include "Renderer/Source/3D/Resources/CRenderTarget.h"

#include "PAL/System/CLowSystem.h"
#include "PAL/System/CLowTime.h"

#include <cstdio>

namespace Renderer
{
namespace
{
// Both limits are exclusive: 30.0 is yellow and 20.0 is red.
ImVec4 RateColour(float rate)
{
    if (rate > 30.0f)
        return ImVec4(0, 1, 0, 1);
    if (rate > 20.0f)
        return ImVec4(1, 1, 0, 1);
    return ImVec4(1, 0, 0, 1);
}
}  // namespace

void CBasicRendererStatsGuiObject::Register(CGui& gui)
{
    gui.RegisterGui(Root::CString("Basic Renderer Stats"), [] { return std::make_unique<CBasicRendererStatsGuiObject>(); });
}

void CBasicRendererStatsGuiObject::Draw()
{
    const ImVec2 firstUse(0, 0);
    if (ImGuiAdapter::BeginWindow("Basic Renderer Stats",
                                  ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                      ImGuiWindowFlags_AlwaysAutoResize,
                                  &firstUse, 0.3f))
    {
        char counts[64];
        // The text is made before the counters are cleared. It is needed early as well, because
        // its width sets the graph's width.
        std::snprintf(counts, sizeof(counts), "Postprocess, blits: %d, %d", CGeometryObjectRenderer::ms_nPostprocess,
                      CRenderTarget::ms_nBlitCounter);
        CGeometryObjectRenderer::ms_nPostprocess = 0;
        CRenderTarget::ms_nBlitCounter = 0;

        // The first draw for a view inserts an empty entry here.
        TViewStats& stats = m_mapViews[CRenderer::Current().GetCurrentNativeView()];
        const CEngine* engine = CEngine::ms_pEngine;
        const float fps = engine != nullptr ? engine->m_fFps : 0.0f;
        const float potential = engine != nullptr ? engine->GetPotentialFPS() : 0.0f;
        const int64_t now = CLowTime::TimeGetTickAppPrecise();
        // Both averages are fed even while raw rates are shown, so switching averaging on finds
        // them already running.
        const auto averaged = static_cast<float>(stats.m_Fps.Feed(fps, now));
        const auto averagedPotential = static_cast<float>(stats.m_PotentialFps.Feed(potential, now));
        const float shown = m_bAveraging ? averaged : fps;
        const float shownPotential = m_bAveraging ? averagedPotential : potential;

        ImGui::Text("FPS:");
        // IsItemClicked refers to the item just submitted, so each test must directly follow its
        // text.
        if (ImGui::IsItemClicked())
            m_bGraph = !m_bGraph;
        ImGui::SameLine();
        ImGui::TextColored(RateColour(shown), "%5.1f (%5.1f)", static_cast<double>(shown),
                           static_cast<double>(shownPotential));
        if (ImGui::IsItemClicked())
            m_bAveraging = !m_bAveraging;
        if (m_bGraph)
        {
            const float width = ImGui::CalcTextSize(counts).x;
            if (!stats.m_bHistoryStarted)
            {
                // Filling the history with the first rate keeps initial zeros out of the minimum
                // and the curve.
                stats.m_History.Fill(shown);
                stats.m_bHistoryStarted = true;
            }
            // Samples are added only while the graph is visible, so time spent hidden leaves no
            // gap in it.
            stats.m_History.Add(shown);
            ImGui::Text("min: %.2f max %.2f", static_cast<double>(stats.m_History.Min()),
                        static_cast<double>(stats.m_History.Max()));
            ImGui::PlotLines("", stats.m_History.m_arrValues, 100, static_cast<int>(stats.m_History.m_nIndex), "", 0.0f,
                             stats.m_History.Max(), ImVec2(width, width * 0.5f));
        }
        ImGui::Separator();
        ImGui::TextUnformatted(counts);
        // The position uses the window's current width, which auto-resize may change: a display
        // 1920 wide and a window 300 wide give x = 1920 - 300 - 5 = 1615.
        if (CLowSystem::SysGetPlatformInfo() != 5)
            ImGui::SetWindowPos(ImVec2(ImGui::GetIO().DisplaySize.x - ImGui::GetWindowWidth() - 5, 5));
    }
    ImGui::End();
}
}  // namespace Renderer
