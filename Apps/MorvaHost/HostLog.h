#pragma once

#include "PAL/System/Sigslot.h"
#include "Root/Source/Debug/CImGuiLog.h"
#include "Root/Source/Log/CLogLevel.h"

// The host's in-map log, as a map view keeps it: the lines of every screen appender while it lives, for the
// developer GUI's "Log" window.
//
//   MorvaHost::HostLog log;
//   Renderer::CLogGuiObject::Register(gui, &log.Lines());
namespace MorvaHost
{
class HostLog : public sigslot::has_slots<>
{
public:
    HostLog();
    ~HostLog() override;
    HostLog(const HostLog&) = delete;
    HostLog& operator=(const HostLog&) = delete;

    Root::CImGuiLog& Lines() { return m_Lines; }

private:
    void OnLine(const char* line, Root::ELogLevel level);

    Root::CImGuiLog m_Lines;
};
}  // namespace MorvaHost
