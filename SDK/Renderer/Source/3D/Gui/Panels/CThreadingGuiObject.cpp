/*
 * Draws the dispatcher's job figures and the state of each registered thread pool. DrawDispatcher
 * turns a running job counter into per-draw differences and keeps them in a ring buffer along with
 * the index of its largest sample. DrawOneThread shows a pool's lines and event log controls, and
 * passes exports to the ExportHandler so that writing a file doesn't hold up drawing.
 */
#include "Renderer/Source/3D/Gui/Panels/CThreadingGuiObject.h"

#include "Renderer/Source/3D/Gui/CGui.h"
#include "Renderer/Source/3D/Gui/ImGuiAdapter.h"
#include "Renderer/Source/3D/Gui/Panels/PanelText.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/IThreadPoolStats.h"
#include "Root/Source/Base/CSingleton.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Renderer
{
namespace
{
constexpr double kSampleSeconds = 1.0 / 30.0;
// Keeps small queues from filling the plot: a largest sample of 12 is drawn against 30, one of 80
// against 80.
constexpr float kLeastScale = 30.0f;
}  // namespace

void CThreadingGuiObject::ExportHandler::Export(std::function<void()>&& work)
{
    bool idle = false;
    // Tests and claims the flag in one atomic step, so of two simultaneous requests only one goes
    // on.
    if (!m_bInExport.compare_exchange_strong(idle, true))
        return;
    // The future must be kept: one from std::async waits for its task when destroyed, so dropping
    // it here would block the drawing thread until the export ended. Replacing the former future
    // waits very little, as its task has already cleared the flag.
    m_Future = std::async(std::launch::async, [this, work = std::move(work)] {
        work();
        m_bInExport = false;
    });
}

void CThreadingGuiObject::Register(CGui& gui, const Library::CDispatcher& dispatcher)
{
    gui.RegisterGui(Root::CString("Threading"),
                    [&dispatcher] { return std::make_unique<CThreadingGuiObject>(dispatcher); });
}

std::string CThreadingGuiObject::ExportFileName(const std::string& poolName)
{
    std::string file = poolName;
    for (char& c : file)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ')
            c = '-';
    return file + ".events";
}

void CThreadingGuiObject::Draw()
{
    if (ImGuiAdapter::BeginWindow("Threading", 0))
    {
        const Library::CThreadPoolManager::StatsRegistry pools =
            Root::CSingleton<Library::CThreadPoolManager>::ref().GetThreadPoolsStats();
        // Read once, so all pools in this frame get the same answer even if an export ends
        // meanwhile.
        const bool canExport = !m_Export.IsInExportProcess();
        DrawDispatcher();
        for (const auto& [name, stats] : pools)
            DrawOneThread(canExport, stats);
    }
    ImGui::End();
}

void CThreadingGuiObject::DrawDispatcher()
{
    if (!ImGui::CollapsingHeader("Dispatcher"))
    {
        // Zero means that no baseline exists. Clearing it while the header is closed keeps the
        // jobs counted in that time from showing as one spike on reopening.
        m_nLastJobCounter = 0;
        return;
    }
    ImGui::PushID("Dispatcher");
    const size_t counter = m_Dispatcher.JobCounter();
    if (m_nLastJobCounter == 0)
        m_nLastJobCounter = counter;
    // The growth of the counter since the previous draw: 100 then 120 gives 20. The first draw
    // after opening gives 0.
    const size_t queued = counter - m_nLastJobCounter;
    ImGui::Text("Queue size %zu", queued);
    m_nLastJobCounter = counter;
    const double now = ImGui::GetTime();
    // At most one sample is stored per draw, so jobs counted in draws between two samples don't
    // reach the graph.
    if (now > m_dLastSample + kSampleSeconds)
    {
        m_arrSamples[m_nIndex] = static_cast<float>(queued);
        if (m_arrSamples[m_nIndex] > m_arrSamples[m_nMaxIndex])
            m_nMaxIndex = m_nIndex;
        m_nIndex = (m_nIndex + 1) % kSamples;
        // The largest sample is about to be overwritten: find the next largest.
        if (m_nIndex == m_nMaxIndex)
        {
            // Clearing the slot first keeps the search from finding the outgoing sample again; the
            // full scan runs only when the largest sample's turn comes.
            m_arrSamples[m_nMaxIndex] = 0.0f;
            m_nMaxIndex = static_cast<size_t>(std::max_element(std::begin(m_arrSamples), std::end(m_arrSamples)) -
                                              std::begin(m_arrSamples));
        }
        // Small delays keep the rhythm, long ones restart it. With the last sample at 10.000 s, a
        // draw at 10.040 sets 10.033, while one at 10.100 is over two periods late and sets
        // 10.100, leaving no backlog.
        m_dLastSample = now - m_dLastSample > 2 * kSampleSeconds ? now : m_dLastSample + kSampleSeconds;
    }
    const float largest = m_arrSamples[m_nMaxIndex];
    ImGui::Text("Max queue size %zu", static_cast<size_t>(largest));
    const float scale = std::max(largest, kLeastScale);
    const std::string overlay = "Graph max Y: " + std::to_string(static_cast<int>(scale));
    ImGui::PlotLines("", m_arrSamples, static_cast<int>(kSamples), static_cast<int>(m_nIndex), overlay.c_str(), 0.0f,
                     scale, ImVec2(256, 128));
    ImGui::PopID();
}

void CThreadingGuiObject::DrawOneThread(bool canExport, const Library::IThreadPoolStats* stats)
{
    if (stats == nullptr || !ImGui::CollapsingHeader(stats->GetName().GetBuffer()))
        return;
    // The pools' buttons share their labels, so the pool's name is pushed to keep their IDs apart.
    ImGui::PushID(stats->GetName().GetBuffer());
    for (const std::string& line : PoolLines(stats->GetStatsData()))
        ImGui::TextUnformatted(line.c_str());
    const Library::EventsStatus events = stats->GetEventsStatus();
    if (events.m_bAvailable)
    {
        ImGui::Text("Logged events: %zu", events.m_nLoggedEvents);
        bool enabled = events.m_bEnabled;
        // Checkbox flips the local copy, so EnableEvents receives the new state.
        if (ImGui::Checkbox(enabled ? "disable events log" : "enable events log", &enabled))
            stats->EnableEvents(enabled);
        // Both buttons disappear while an export runs, so clearing isn't offered during one
        // either.
        if (events.m_nLoggedEvents > 0 && canExport)
        {
            if (ImGui::Button("Clear events"))
                stats->ClearEvents();
            ImGui::SameLine();
            if (ImGui::Button("Export events"))
                m_Export.Export([stats] {
                    const std::string name = stats->GetName().GetBuffer();
                    // A pool without a name is not exported; returning here still lets the handler
                    // clear its flag.
                    if (name.empty())
                        return;
                    stats->ExportEvents(Library::CStorageFolders::GetPath(Library::CStorageFolders::PathCaches,
                                                                          Root::CFilePath(ExportFileName(name).c_str())));
                });
        }
    }
    ImGui::PopID();
}
}  // namespace Renderer
