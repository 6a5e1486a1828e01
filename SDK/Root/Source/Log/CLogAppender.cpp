#include "Root/Source/Log/CLogAppender.h"

#include <pthread.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>

namespace Root
{
namespace
{
// The placeholders in the order they are replaced.
enum class EPlaceholder
{
    Msg,
    Level,
    LevShort,
    File,
    Line,
    Thread,
    Logger,
    Func,
    DateTime,
};
constexpr std::array<std::string_view, 9> kPlaceholders{"%msg",    "%level",  "%levshort", "%file",    "%line",
                                                        "%thread", "%logger", "%func",     "%datetime"};

// Room for the longest value made as text here: a time, a line number or a thread identifier.
constexpr size_t kValueBufferSize = CLogAppender::kTimeBufferSize;

CString OrDefault(const CString& value, const char* fallback)
{
    return value.IsEmpty() ? CString(fallback) : value;
}

std::string_view ViewOf(const CString& text)
{
    return {text.GetBuffer(), text.GetBufferSize()};
}

// The placeholder that the text starts with, if any; none is the prefix of another.
std::optional<EPlaceholder> PlaceholderAt(std::string_view text)
{
    for (size_t index = 0; index < kPlaceholders.size(); ++index)
        if (text.substr(0, kPlaceholders[index].size()) == kPlaceholders[index])
            return static_cast<EPlaceholder>(index);
    return std::nullopt;
}

// The calling thread's identifier as a stream prints a pointer: "0x" and hexadecimal digits ("0" for null). Written
// without a stream, whose set-up costs more than the rest of a line.
std::string_view ThreadText(char* buffer)
{
    const auto id = reinterpret_cast<uintptr_t>(reinterpret_cast<const void*>(pthread_self()));
    if (id == 0)
        return "0";
    buffer[0] = '0';
    buffer[1] = 'x';
    const char* const end = std::to_chars(buffer + 2, buffer + kValueBufferSize, id, 16).ptr;
    return {buffer, static_cast<size_t>(end - buffer)};
}
}  // namespace

// What one message puts into its line.
struct CLogAppender::TLineFields
{
    const CString& text;
    ELogLevel level;
    const char* file;
    int line;
    const char* function;
    const CString& loggerName;
};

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
    WriteMessage(BuildLine({text, level, file, line, function, loggerName}), level);
}

size_t CLogAppender::GetLogTime(char* buffer, size_t size) const
{
    const std::time_t now = std::time(nullptr);
    if (size > m_lastTime.size())
        return FormatLocalTime(now, buffer, size);
    // The text changes once a second: made once for each, not for every line.
    std::lock_guard lock(m_lastTimeMutex);
    if (now != m_lastTimeSecond)
    {
        m_nLastTimeLength = FormatLocalTime(now, m_lastTime.data(), m_lastTime.size());
        m_lastTime[m_nLastTimeLength] = '\0';
        m_lastTimeSecond = now;
    }
    if (m_nLastTimeLength >= size)
        return 0;
    std::memcpy(buffer, m_lastTime.data(), m_nLastTimeLength + 1);
    return m_nLastTimeLength;
}

size_t CLogAppender::FormatLocalTime(std::time_t time, char* buffer, size_t size) const
{
    std::tm local{};
    localtime_r(&time, &local);
    return std::strftime(buffer, size, m_strTimeFormat.GetBuffer(), &local);
}

std::string_view CLogAppender::ValueOf(size_t placeholder, const TLineFields& fields, char* buffer) const
{
    switch (static_cast<EPlaceholder>(placeholder))
    {
    case EPlaceholder::Msg:
        return ViewOf(fields.text);
    case EPlaceholder::Level:
        return CLogLevel(fields.level).toString();
    case EPlaceholder::LevShort:
        return CLogLevel(fields.level).toShortString();
    case EPlaceholder::File:
        return fields.file ? fields.file : "";
    case EPlaceholder::Line:
    {
        const char* const end = std::to_chars(buffer, buffer + kValueBufferSize, fields.line).ptr;
        return {buffer, static_cast<size_t>(end - buffer)};
    }
    case EPlaceholder::Thread:
        return ThreadText(buffer);
    case EPlaceholder::Logger:
        return ViewOf(fields.loggerName);
    case EPlaceholder::Func:
        return fields.function ? fields.function : "";
    case EPlaceholder::DateTime:
        return {buffer, GetLogTime(buffer, kValueBufferSize)};
    }
    return {};
}

CString CLogAppender::BuildLine(const TLineFields& fields) const
{
    std::string built;
    if (BuildInOnePass(fields, built))
        return CString(std::move(built));
    return BuildByReplacing(fields);
}

// Replacing the placeholders one after another lets a value, or a value and the text around it, form a placeholder
// that a later one replaces. A line whose format holds no '%' but those of placeholders and whose values hold none is
// the same when each placeholder of the format is replaced where it stands, in one pass.
bool CLogAppender::BuildInOnePass(const TLineFields& fields, std::string& built) const
{
    const std::string_view format = ViewOf(m_strFormat);
    built.reserve(format.size() + fields.text.GetBufferSize() + kValueBufferSize);
    size_t at = 0;
    for (size_t percent = format.find('%'); percent != std::string_view::npos; percent = format.find('%', at))
    {
        const std::optional<EPlaceholder> placeholder = PlaceholderAt(format.substr(percent));
        if (!placeholder)
            return false;
        char buffer[kValueBufferSize];
        const std::string_view value = ValueOf(static_cast<size_t>(*placeholder), fields, buffer);
        if (value.find('%') != std::string_view::npos)
            return false;
        built.append(format.substr(at, percent - at)).append(value);
        at = percent + kPlaceholders[static_cast<size_t>(*placeholder)].size();
    }
    built.append(format.substr(at));
    return true;
}

CString CLogAppender::BuildByReplacing(const TLineFields& fields) const
{
    CString built = m_strFormat;
    for (size_t index = 0; index < kPlaceholders.size(); ++index)
    {
        // The value is made only when the line holds the placeholder, as some (a function's signature) are long.
        const std::string_view placeholder = kPlaceholders[index];
        if (ViewOf(built).find(placeholder) == std::string_view::npos)
            continue;
        char buffer[kValueBufferSize];
        const std::string_view value = ValueOf(index, fields, buffer);
        built.ReplaceAll(CString(placeholder.data(), static_cast<int>(placeholder.size())),
                         CString(value.data(), static_cast<int>(value.size())));
    }
    return built;
}
}  // namespace Root
