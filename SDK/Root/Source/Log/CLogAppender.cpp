#include "Root/Source/Log/CLogAppender.h"

#include <pthread.h>

#include <charconv>
#include <cstdint>
#include <ctime>
#include <iterator>

namespace Root
{
namespace
{
constexpr size_t kTimeBufferSize = 80;

CString OrDefault(const CString& value, const char* fallback)
{
    return value.IsEmpty() ? CString(fallback) : value;
}

// The calling thread's identifier as a stream prints a pointer: "0x" and hexadecimal digits ("0" for null). Written
// without a stream, whose set-up costs more than the rest of a line.
CString ThreadText()
{
    const auto id = reinterpret_cast<uintptr_t>(reinterpret_cast<const void*>(pthread_self()));
    if (id == 0)
        return CString("0");
    char text[2 + 2 * sizeof id] = {'0', 'x'};
    const char* const end = std::to_chars(text + 2, std::end(text), id, 16).ptr;
    return CString(text, static_cast<int>(end - text));
}
}  // namespace

CLogAppender::CLogAppender(const CString& format, const CString& timeFormat, ELogLevel level)
    : m_strFormat(OrDefault(format, kDefaultFormat)), m_strTimeFormat(OrDefault(timeFormat, kDefaultTimeFormat)),
      m_eLevel(level)
{
}

void CLogAppender::LogMessage(const CString& text, ELogLevel level, const char* file, int line, const char* function,
                              const CString& loggerName)
{
    if (level < m_eLevel)
        return;
    WriteMessage(BuildLine(text, level, file, line, function, loggerName), level);
}

size_t CLogAppender::GetLogTime(char* buffer, size_t size) const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::strftime(buffer, size, m_strTimeFormat.GetBuffer(), &local);
}

CString CLogAppender::BuildLine(const CString& text, ELogLevel level, const char* file, int line, const char* function,
                                const CString& loggerName) const
{
    const CLogLevel named(level);
    CString built = m_strFormat;
    built.ReplaceAll("%msg", text);
    built.ReplaceAll("%level", named.toString());
    built.ReplaceAll("%levshort", named.toShortString());
    built.ReplaceAll("%file", file ? file : "");
    built.ReplaceAll("%line", CString(std::to_string(line)));
    built.ReplaceAll("%thread", ThreadText());
    built.ReplaceAll("%logger", loggerName);
    built.ReplaceAll("%func", function ? function : "");
    if (built.Find("%datetime") != built.end())
    {
        char time[kTimeBufferSize];
        const size_t length = GetLogTime(time, sizeof time);
        built.ReplaceAll("%datetime", CString(time, static_cast<int>(length)));
    }
    return built;
}
}  // namespace Root
