#pragma once

#include "PAL/System/Sigslot.h"
#include "Root/Source/Log/CLogAppender.h"

namespace Root
{
// Hands lines to the in-map log window through one process-wide signal. Slots run on the logging thread
// and must not log through a logger with a screen appender.
class CScreenAppender : public CLogAppender
{
public:
    using CLogAppender::CLogAppender;

    static sigslot::signal<const char*, const ELogLevel> OnLogMessage;

protected:
    void WriteMessage(const CString& line, ELogLevel level) override;
};
}  // namespace Root
