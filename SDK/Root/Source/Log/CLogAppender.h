#pragma once

#include "Root/Source/Log/CLogLevel.h"
#include "Root/Source/String/CString.h"

#include <array>
#include <cstddef>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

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
    static constexpr size_t kTimeBufferSize = 80;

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
    struct TLineFields;

    CString BuildLine(const TLineFields& fields) const;
    // False, with the line left unfinished, where one pass would not give what replacing in turn gives.
    bool BuildInOnePass(const TLineFields& fields, std::string& built) const;
    CString BuildByReplacing(const TLineFields& fields) const;
    // The value of the placeholder of this index in the replacing order; buffer holds values made as text.
    std::string_view ValueOf(size_t placeholder, const TLineFields& fields, char* buffer) const;
    size_t FormatLocalTime(std::time_t time, char* buffer, size_t size) const;

    CString m_strFormat;
    CString m_strTimeFormat;
    ELogLevel m_eLevel;
    mutable std::mutex m_lastTimeMutex;
    mutable std::optional<std::time_t> m_lastTimeSecond;
    mutable std::array<char, kTimeBufferSize> m_lastTime{};
    mutable size_t m_nLastTimeLength = 0;
};
}  // namespace Root
