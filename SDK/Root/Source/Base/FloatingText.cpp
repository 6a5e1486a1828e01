/*
 * Converts with std::to_chars and std::from_chars, which ignore the locale, and leaves text they
 * cannot fully read to CStringConversion.
 */
#include "Root/Source/Base/FloatingText.h"

#include "Root/Source/String/CStringConversion.h"

#include <charconv>
#include <system_error>

namespace Root
{
template <std::floating_point T> CString FloatingToText(T value)
{
    char buffer[32];  // the longest shortest form, "-1.7976931348623157e+308", takes 24
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // to_chars writes no terminating zero, so the length is passed explicitly.
    return CString(buffer, static_cast<int>(written.ptr - buffer));
}

template <std::floating_point T> T FloatingFromText(CString const& text)
{
    const char* const begin = text.GetBuffer();
    const char* const end = begin + text.GetBufferSize();
    T value{};
    const std::from_chars_result read = std::from_chars(begin, end, value);
    // The whole text must be consumed: "1.5x" stops at the x and takes the fallback, as does a
    // value out of range.
    if (read.ec == std::errc() && read.ptr == end)
        return value;
    return static_cast<T>(CStringConversion::ToDouble(text, nullptr));
}

// The templates are defined in this source file, so other files can link only against these
// instantiations.
template CString FloatingToText<float>(float);
template CString FloatingToText<double>(double);
template float FloatingFromText<float>(CString const&);
template double FloatingFromText<double>(CString const&);
}  // namespace Root
