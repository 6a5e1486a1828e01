#pragma once

#include "Root/Source/Log/CLogLevel.h"
#include "Root/Source/String/CString.h"

#include <cstddef>

namespace Root
{
// Turns one message into one line of its own format and writes it to one output. The line format is a
// template with the placeholders "%msg", "%level", "%levshort", "%file", "%line", "%thread", "%logger",
// "%func" and "%datetime", replaced in that order (so a placeholder inside the message is replaced too);
// "%datetime" is the local time in the strftime time format. A message below the appender's level is
// ignored before anything is built.
class CLogAppender
{
public:
    static constexpr const char* kDefaultFormat = "%levshort %datetime %thread %msg\n";
    static constexpr const char* kDefaultTimeFormat = "%y/%m/%d %H:%M:%S";

    // Empty formats take the defaults.
    CLogAppender(const CString& format, const CString& timeFormat, ELogLevel level);
    virtual ~CLogAppender() = default;
    CLogAppender(const CLogAppender&) = delete;
    CLogAppender& operator=(const CLogAppender&) = delete;

    void LogMessage(const CString& text, ELogLevel level, const char* file, int line, const char* function,
                    const CString& loggerName);
    ELogLevel MinimumLogLevel() const { return m_eLevel; }
    // The local time now in the time format; its length, 0 when it does not fit the buffer.
    size_t GetLogTime(char* buffer, size_t size) const;

protected:
    virtual void WriteMessage(const CString& line, ELogLevel level) = 0;

private:
    CString BuildLine(const CString& text, ELogLevel level, const char* file, int line, const char* function,
                      const CString& loggerName) const;

    CString m_strFormat;
    CString m_strTimeFormat;
    ELogLevel m_eLevel;
};
}  // namespace Root
