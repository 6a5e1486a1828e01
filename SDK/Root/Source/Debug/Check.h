#pragma once

// Two levels of invariant check.
//
// MORVA_CHECK(condition, values...) is always on. When the condition fails it logs at Error, through the logger
// of the calling file, the condition and the values with the names they were written by, and yields false, so
// that the caller returns its own failure. MORVA_CHECK_OR_THROW logs the same and throws std::logic_error with
// that text, for a caller that has no failure to return.
//
//   if (!MORVA_CHECK(index < m_nCount, index, m_nCount))
//       return nullptr;  // logged: "Check failed: index < m_nCount (index = 7, m_nCount = 3)"
//   MORVA_CHECK_OR_THROW(handler != nullptr);
//
// MORVA_DEBUG_ASSERT(condition, values...) states what only a programming error can break: a debug build prints
// the same text to the standard error and aborts; a release build (NDEBUG) evaluates nothing. Bytes from a file
// or the network never meet only an assert: they take a check whose failure the caller sees.

#include <sstream>
#include <string>
#include <vector>

namespace Root::Check
{
// "Check failed: condition (name = value, ...)", the values paired with the names as written at the call site.
std::string Message(const char* condition, const char* names, const std::vector<std::string>& values);

// Each reports Message; Failed returns false.
bool Failed(const char* file, int line, const char* condition, const char* names,
            const std::vector<std::string>& values);
[[noreturn]] void FailedThrow(const char* file, int line, const char* condition, const char* names,
                              const std::vector<std::string>& values);
[[noreturn]] void FailedAbort(const char* file, int line, const char* condition, const char* names,
                              const std::vector<std::string>& values);

// Each value as it prints to a stream; built only when a check has failed.
template <class... Values> std::vector<std::string> ValueTexts(const Values&... values)
{
    [[maybe_unused]] const auto text = [](const auto& value)
    {
        std::ostringstream out;
        out << std::boolalpha << value;
        return out.str();
    };
    return {text(values)...};
}
}  // namespace Root::Check

#define MORVA_CHECK(condition, ...)                                                                                    \
    (static_cast<bool>(condition) ||                                                                                   \
     ::Root::Check::Failed(__FILE__, __LINE__, #condition, #__VA_ARGS__, ::Root::Check::ValueTexts(__VA_ARGS__)))

#define MORVA_CHECK_OR_THROW(condition, ...)                                                                           \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!static_cast<bool>(condition))                                                                             \
            ::Root::Check::FailedThrow(__FILE__, __LINE__, #condition, #__VA_ARGS__,                                   \
                                       ::Root::Check::ValueTexts(__VA_ARGS__));                                        \
    } while (false)

#ifdef NDEBUG
#define MORVA_DEBUG_ASSERT(condition, ...) static_cast<void>(sizeof(static_cast<bool>(condition)))
#else
#define MORVA_DEBUG_ASSERT(condition, ...)                                                                             \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!static_cast<bool>(condition))                                                                             \
            ::Root::Check::FailedAbort(__FILE__, __LINE__, #condition, #__VA_ARGS__,                                   \
                                       ::Root::Check::ValueTexts(__VA_ARGS__));                                        \
    } while (false)
#endif
