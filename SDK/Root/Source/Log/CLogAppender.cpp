#include "Root/Source/Log/CLogAppender.h"

#include <pthread.h>

#include <charconv>
#include <cstdint>
#include <ctime>
#include <iterator>
#include <string>
#include <string_view>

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

// Replaces every occurrence of a placeholder in the line built so far; the value is made only when the line holds
// the placeholder, as a format uses few of them and some values (a function's signature) are long.
template <class MakeValue> void ReplacePlaceholder(CString& built, const char* placeholder, const MakeValue& makeValue)
{
    if (std::string_view(built.GetBuffer(), built.GetBufferSize()).find(placeholder) != std::string_view::npos)
        built.ReplaceAll(placeholder, makeValue());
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
    ReplacePlaceholder(built, "%level", [&] { return named.toString(); });
    ReplacePlaceholder(built, "%levshort", [&] { return named.toShortString(); });
    ReplacePlaceholder(built, "%file", [file] { return CString(file ? file : ""); });
    ReplacePlaceholder(built, "%line", [line] { return CString(std::to_string(line)); });
    ReplacePlaceholder(built, "%thread", [] { return ThreadText(); });
    ReplacePlaceholder(built, "%logger", [&]() -> const CString& { return loggerName; });
    ReplacePlaceholder(built, "%func", [function] { return CString(function ? function : ""); });
    ReplacePlaceholder(built, "%datetime",
                       [this]
                       {
                           char time[kTimeBufferSize];
                           const size_t length = GetLogTime(time, sizeof time);
                           return CString(time, static_cast<int>(length));
                       });
    return built;
}
}  // namespace Root
