/*
 * Connects to the signal the screen appenders share on construction, stores each line it gets with
 * its level, and disconnects on destruction.
 */
#include "MorvaHost/HostLog.h"

#include "Root/Source/Log/CScreenAppender.h"

namespace MorvaHost
{
HostLog::HostLog()
{
    Root::CScreenAppender::OnLogMessage.connect(this, &HostLog::OnLine);
}

HostLog::~HostLog()
{
    Root::CScreenAppender::OnLogMessage.disconnect(this);
}

void HostLog::OnLine(const char* line, Root::ELogLevel level)
{
    m_Lines.AddLog(line, level);
}
}  // namespace MorvaHost
