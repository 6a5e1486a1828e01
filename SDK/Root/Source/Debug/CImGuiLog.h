#pragma once

#include "Root/Source/Log/CLogLevel.h"

#include <memory>

namespace Root
{

// The text of the in-map log window: every screen-appender line appended as written, drawn with Dear ImGui
// inside a window the caller opens, with "Clear", "Copy" and a "Filter" over its lines. Lines are added on
// the logging threads while the render thread draws.
//
//   Root::CImGuiLog log;
//   log.AddLog("I 12:00:01 Map loaded\n", Root::ELogLevel::Info);
//   ImGui::Begin("Log");
//   log.Draw();
//   ImGui::End();
class CImGuiLog
{
public:
    CImGuiLog();
    ~CImGuiLog();
    CImGuiLog(const CImGuiLog&) = delete;
    CImGuiLog& operator=(const CImGuiLog&) = delete;

    void Clear();
    // The line is never read as a pattern; the level is not used.
    void AddLog(char const* line, ELogLevel level);
    // Needs a current ImGui context inside an open window.
    void Draw();

private:
    // The GUI library's types stay out of this header: the library is linked privately.
    struct TState;
    std::unique_ptr<TState> m_pState;
};

}  // namespace Root
