/*
 * Collects log text in one growing buffer and draws it with Dear ImGui. AddLog appends and records
 * where the line breaks fall, and Draw uses those offsets to filter line by line. Both hold the
 * state's mutex throughout, so a line is never drawn half appended.
 */
#include "Root/Source/Debug/CImGuiLog.h"

#include <imgui.h>

#include <mutex>

namespace Root
{

struct CImGuiLog::TState
{
    // Takes no lock itself, because Draw calls it while already holding m_lock, which is not
    // recursive. The offsets index into the text, so the two are emptied together.
    void Clear()
    {
        m_text.clear();
        m_lineOffsets.clear();
    }

    // Without an active filter the text is one piece; with one, each line that passes.
    void DrawText()
    {
        if (!m_filter.IsActive())
        {
            ImGui::TextUnformatted(m_text.begin(), m_text.end());
            return;
        }
        const char* begin = m_text.begin();
        const char* line = begin;
        for (int index = 0; line != nullptr; ++index)
        {
            const char* end = index < m_lineOffsets.Size ? begin + m_lineOffsets[index] : nullptr;
            if (m_filter.PassFilter(line, end))
                ImGui::TextUnformatted(line, end);
            // A zero after the break means that the text ends there, so a final newline yields no
            // extra empty line.
            line = end && end[1] ? end + 1 : nullptr;
        }
    }

    std::mutex m_lock;
    ImGuiTextBuffer m_text;
    ImGuiTextFilter m_filter;
    // Where each line break is in the text.
    ImVector<int> m_lineOffsets;
    bool m_bScrollToBottom = false;
};

CImGuiLog::CImGuiLog() : m_pState(std::make_unique<TState>()) {}

CImGuiLog::~CImGuiLog() = default;

void CImGuiLog::Clear()
{
    std::lock_guard lock(m_pState->m_lock);
    m_pState->Clear();
}

void CImGuiLog::AddLog(char const* line, ELogLevel /*level*/)
{
    if (line == nullptr)
        return;
    std::lock_guard lock(m_pState->m_lock);
    TState& state = *m_pState;
    // Scanning starts at the old size, so earlier text is not searched again: "c\n" added to
    // "ab\n" records offset 4 beside the existing 2.
    int offset = state.m_text.size();
    state.m_text.appendf("%s", line);
    for (const int size = state.m_text.size(); offset < size; ++offset)
        if (state.m_text[offset] == '\n')
            state.m_lineOffsets.push_back(offset);
    state.m_bScrollToBottom = true;
}

void CImGuiLog::Draw()
{
    std::lock_guard lock(m_pState->m_lock);
    TState& state = *m_pState;
    ImGui::SetNextWindowSize(ImVec2(500, 400), ImGuiCond_FirstUseEver);
    if (ImGui::Button("Clear"))
        state.Clear();
    ImGui::SameLine();
    const bool copy = ImGui::Button("Copy");
    ImGui::SameLine();
    state.m_filter.Draw("Filter", -100.0f);
    ImGui::Separator();
    ImGui::BeginChild("scrolling", ImVec2(0, 0), false, ImGuiWindowFlags_HorizontalScrollbar);
    // Logging must start before DrawText, since it captures what is submitted afterwards; with a
    // filter active, that is the passing lines.
    if (copy)
        ImGui::LogToClipboard();
    state.DrawText();
    if (state.m_bScrollToBottom)
        ImGui::SetScrollHereY(1.0f);
    // Cleared after one use, so the user can scroll back until the next line arrives.
    state.m_bScrollToBottom = false;
    ImGui::EndChild();
}

}  // namespace Root
