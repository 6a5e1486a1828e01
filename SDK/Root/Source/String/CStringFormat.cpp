/*
 * Formats printf-style arguments into a CString and writes a CString to a stream. One pass through
 * a stack buffer both measures and prints the text; only a result too long for it is printed
 * again, into a heap string of the measured size.
 */
#include "Root/Source/String/CString.h"

#include <cstdarg>
#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace Root
{
namespace
{
// Short outputs are formatted once, through the stack.
constexpr size_t kStackBufferSize = 1024;
}  // namespace

void CString::FormatPriv(const char* fmt, ...)
{
    char stackBuffer[kStackBufferSize];
    va_list args;
    va_start(args, fmt);
    const int length = std::vsnprintf(stackBuffer, sizeof stackBuffer, fmt, args);
    va_end(args);
    if (length < 0)
    {
        throw std::length_error("CString::FormatPriv: invalid format");
    }
    // The terminator needs a byte too: 1023 characters fit the buffer, 1024 take the second pass.
    if (size_t(length) < sizeof stackBuffer)
    {
        m_str.assign(stackBuffer, size_t(length));
        return;
    }
    std::string formatted(size_t(length), '\0');
    // The first pass used up args, so the list is started again.
    va_start(args, fmt);
    const int written = std::vsnprintf(formatted.data(), formatted.size() + 1, fmt, args);
    va_end(args);
    if (written != length)
    {
        throw std::length_error("CString::FormatPriv: output changed between passes");
    }
    // The old text is replaced only after both passes, so an argument may point into it.
    m_str = std::move(formatted);
}

std::ostream& operator<<(std::ostream& stream, const CString& s)
{
    return stream << s.GetBuffer();
}
}  // namespace Root
