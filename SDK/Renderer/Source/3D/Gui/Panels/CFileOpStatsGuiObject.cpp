/*
 * Draws the counters of the CFileOpStats singleton and a scrolling graph of pending requests. The
 * chunk lines come from two constant tables that pair a label with its chunk filter and byte
 * filter. The graph is a ring buffer: Draw writes at m_nIndex, advances it modulo kSamples and
 * moves m_dLastSample on by fixed steps, so the graph's speed doesn't depend on the frame rate.
 */
#include "Renderer/Source/3D/Gui/Panels/CFileOpStatsGuiObject.h"

#include "Renderer/Source/3D/Gui/CGui.h"
#include "Renderer/Source/3D/Gui/ImGuiAdapter.h"
#include "Renderer/Source/3D/Gui/Panels/PanelText.h"

#include "Library/Source/Debug/CFileOpStats.h"
#include "Library/Source/Debug/CStatOnline.h"
#include "Root/Source/Base/CSingleton.h"

#include <string>

namespace Renderer
{
namespace
{
using Filter = Library::CFileOpStats::StatsFilter;

// One row of the panel: the label and the two filters whose values are printed together.
struct TChunkLine
{
    const char* m_szKind;
    Filter m_eChunks;
    Filter m_eBytes;
};
constexpr TChunkLine kKinds[] = {{"Roads", Filter::RoadsChunks, Filter::RoadsBytes},
                                 {"Areas", Filter::AreasChunks, Filter::AreasBytes},
                                 {"Pois", Filter::PoisChunks, Filter::PoisBytes},
                                 {"Graph", Filter::GraphChunks, Filter::GraphBytes},
                                 {"Other", Filter::OtherChunks, Filter::OtherBytes}};
// The position in this table is the level of detail that Draw compares with the current one, so
// the order matters.
constexpr TChunkLine kLevels[] = {{"Level0", Filter::Level0Chunks, Filter::Level0Bytes},
                                  {"Level1", Filter::Level1Chunks, Filter::Level1Bytes},
                                  {"Level2", Filter::Level2Chunks, Filter::Level2Bytes},
                                  {"Level3", Filter::Level3Chunks, Filter::Level3Bytes}};
constexpr double kSampleSeconds = 1.0 / 60.0;

void BulletChunks(Library::CFileOpStats& stats, const TChunkLine& line)
{
    // The string made by ChunksLine lives until the end of this statement, long enough for ImGui
    // to format it.
    ImGui::BulletText("%s", ChunksLine(line.m_szKind, stats.GetFilteredStats(line.m_eChunks),
                                       stats.GetFilteredStats(line.m_eBytes))
                                .c_str());
}
}  // namespace

// Starting from the present time keeps the first draw from catching up since time zero: a window
// opened after 600 s would otherwise run the sampling loop about 36,000 times. GetTime needs a
// current ImGui context, so the object must be created under one.
CFileOpStatsGuiObject::CFileOpStatsGuiObject() : m_dLastSample(ImGui::GetTime()) {}

void CFileOpStatsGuiObject::Register(CGui& gui)
{
    gui.RegisterGui(Root::CString("File operations"), [] { return std::make_unique<CFileOpStatsGuiObject>(); });
}

void CFileOpStatsGuiObject::Draw()
{
    if (ImGuiAdapter::BeginWindow("File operations", 0))
    {
        Library::CFileOpStats& stats = Root::CSingleton<Library::CFileOpStats>::ref();
        ImGui::BeginGroup();
        ImGui::Text("Online requests");
        ImGui::SameLine();
        if (ImGui::SmallButton(" Reset counters "))
            stats.ResetFilteredStats();
        for (const TChunkLine& line : kKinds)
            BulletChunks(stats, line);
        const int level = Library::CStatOnline::GetLevelOfDetail();
        for (int n = 0; n < 4; ++n)
        {
            // Each of the four passes pushes one colour, and the PopStyleColor(4) after the loop
            // must match that count. A level outside 0 to 3 leaves all the lines grey.
            ImGui::PushStyleColor(ImGuiCol_Text, level == n ? ImVec4(1, 1, 0.3f, 1) : ImVec4(0.6f, 0.6f, 0.6f, 1));
            BulletChunks(stats, kLevels[n]);
        }
        ImGui::PopStyleColor(4);
        BulletChunks(stats, {"Total", Filter::TotalChunks, Filter::TotalBytes});
        ImGui::EndGroup();
        ImGui::Separator();

        ImGui::BeginGroup();
        ImGui::Text("Total requests (incl. offline)");
        ImGui::Text("Read chunks %lu", stats.GetNumOfChunksRead());
        ImGui::Text("Requested chunks %lu", stats.GetNumOfChunksRequested());
        ImGui::Text("Request peak %lu", stats.GetPendingRequestsPeak());
        ImGui::Text("Latency %lu ms", stats.GetLatency());
        const unsigned long pending = stats.GetNumOfPendingRequests();
        // Adds one sample for every 1/60 s passed, all with the pending count just read. A 40 ms
        // frame adds two samples and carries about 7 ms over to the next draw.
        while (ImGui::GetTime() > m_dLastSample + kSampleSeconds)
        {
            // Scaled to the plot's range of 0 to 1: 25 pending requests give 0.25, and 100 reach
            // the top.
            m_arrSamples[m_nIndex] = static_cast<float>(pending) / 100.0f;
            m_nIndex = (m_nIndex + 1) % kSamples;
            m_dLastSample += kSampleSeconds;
        }
        const std::string overlay = "Pending requests: " + std::to_string(pending);
        // After the loop m_nIndex is the oldest sample, so passing it as the offset draws the ring
        // from oldest to newest.
        ImGui::PlotLines("", m_arrSamples, static_cast<int>(kSamples), static_cast<int>(m_nIndex), overlay.c_str(),
                         0.0f, 1.0f, ImVec2(512, 128));
        ImGui::EndGroup();
    }
    ImGui::End();
}
}  // namespace Renderer
