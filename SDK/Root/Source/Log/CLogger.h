#pragma once

#include "Root/Source/Log/CLogAppender.h"
#include "Root/Source/Log/CLogLevel.h"
#include "Root/Source/String/CString.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Root
{
// A named set of appenders. Messages through one logger are delivered one at a time, so its lines never
// interleave.
class CLogger
{
public:
    explicit CLogger(const CString& name);
    CLogger(const CLogger&) = delete;
    CLogger& operator=(const CLogger&) = delete;

    void InsertAppender(std::unique_ptr<CLogAppender> appender);
    // Hands the message to every appender in insertion order.
    void LogMessage(const CString& text, ELogLevel level, const char* file, int line, const char* function);
    // The lowest level of its appenders; Max without any.
    ELogLevel MinimumLogLevel() const;
    const CString& GetName() const { return m_strName; }

private:
    std::vector<std::unique_ptr<CLogAppender>> m_appenders;
    const CString m_strName;
    mutable std::mutex m_mutex;
};
}  // namespace Root
