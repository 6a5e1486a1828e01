/*
 * Passes each message to the logger's appenders, which filter by level themselves, with one mutex
 * guarding the list.
 */
#include "Root/Source/Log/CLogger.h"

#include <algorithm>
#include <utility>

namespace Root
{
CLogger::CLogger(const CString& name) : m_strName(name) {}

void CLogger::InsertAppender(std::unique_ptr<CLogAppender> appender)
{
    std::lock_guard lock(m_mutex);
    m_appenders.push_back(std::move(appender));
}

void CLogger::LogMessage(const CString& text, ELogLevel level, const char* file, int line, const char* function)
{
    // Held during the whole delivery, so an appender must not log through its own logger: the
    // mutex is not recursive.
    std::lock_guard lock(m_mutex);
    for (const auto& appender : m_appenders)
        appender->LogMessage(text, level, file, line, function, m_strName);
}

ELogLevel CLogger::MinimumLogLevel() const
{
    std::lock_guard lock(m_mutex);
    ELogLevel lowest = ELogLevel::Max;
    for (const auto& appender : m_appenders)
        lowest = std::min(lowest, appender->MinimumLogLevel());
    return lowest;
}
}  // namespace Root
