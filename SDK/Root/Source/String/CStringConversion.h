#pragma once

#include "Root/Source/String/CString.h"

#include "PAL/System/CLowString.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace Root
{
// Reads up to six hexadecimal digits at it (never beyond end) into cp and moves it past them; true when
// at least four were read and cp is not zero.
bool ParseUnicodeHexNotation(std::string::const_iterator& it, const std::string::const_iterator& end, char32_t& cp);

// Conversions between CString and other encodings, numbers, hexadecimal, escapes and dates. Parsers never
// throw: they return 0 and report failure through the optional flag.
//
//   bool ok = false;
//   int port = Root::CStringConversion::ToInt("0x1F90", &ok);          // 8080, ok
//   Root::CString ascii = Root::CStringConversion::ToUnicodeHex(name);   // "Caf" "U+00E9"
class CStringConversion
{
public:
    CStringConversion() = delete;

    // Encodings. Counted forms read at most n units, fewer when a zero unit comes first.
    static CString ToUtf8(const wchar_t* s, int n);
    static CString ToUtf8(const char32_t* s, int n);
    static CString ToUtf8(const std::u32string& s);
    // A lead surrogate joins the trail after it; a surrogate without its partner becomes U+FFFD.
    static CString ToUtf8(const char16_t* s, int n);
    static CString ToUtf8(const std::u16string& s);
    // Decoding reads characters by the rule of CLowUtf8: a malformed one becomes U+FFFD.
    static CString ReplaceInvalid(const char* s, int n);
    static std::u16string ToUtf16(const CString& s);
    static std::u16string ToUtf16(const char* s, int n);
    static std::u32string ToUtf32(const CString& s);
    static std::wstring ToWideString(const CString& s);

    // Numbers.
    static CString ToString(const float& value);
    static CString ToString(const double& value);
    // What a default std::ostream writes for value.
    template <typename T> static CString ToString(const T& value)
    {
        std::ostringstream stream;
        stream << value;
        return CString(stream.str());
    }
    // What a default std::istream reads from text; the value-initialised T when it reads nothing.
    template <typename T> static T FromString(const CString& text)
    {
        T value{};
        std::istringstream stream(text.GetBuffer());
        stream >> value;
        return value;
    }
    static bool ToBool(const CString& s, bool* ok = nullptr);
    static int ToInt(const CString& s, bool* ok = nullptr);
    static unsigned int ToUInt(const CString& s, bool* ok = nullptr);
    // A hexadecimal text ("0x...") leaves ok as the caller set it.
    static long long ToLongLong(const CString& s, bool* ok = nullptr);
    static unsigned long long ToULongLong(const CString& s, bool* ok = nullptr);
    // "0x" and up to 16 hexadecimal digits (for long long and unsigned long long); false without "0x".
    template <typename T> static bool HexStringToInt(const CString& s, T& value);
    static double ToDouble(const CString& s, bool* ok = nullptr);
    static float ToFloat(const CString& s, bool* ok = nullptr);
    static CString ToPtrString(void* p);
    // "10239", "10k", "10M": kibibytes from 10240, mebibytes from 10485760.
    static CString FormatBytesCount(int n);

    // Hexadecimal.
    static CString ToHexString(const unsigned char* data, int n);
    static void ByteToHex(unsigned char b, char* out);
    static CString ByteToHex(unsigned char b);
    // Two hexadecimal characters to a byte; a character that is not a digit counts as 0.
    static unsigned char HexToByte(const char* s);
    // -1 for a character that is not a hexadecimal digit.
    static int HexToInt(char c);

    // "U+XXXX" escapes of every multi-byte character (six digits when a hex digit follows), and back.
    static CString ToUnicodeHex(const CString& s);
    static CString FromUnicodeHex(const CString& s);
    // Decodes "\xXXXX" escapes in place; the text only shrinks.
    static void UnescapeInPlace(char* s);
    // The text with &, <, > and " written as entities, as HTML and XML take character data and attribute values.
    static std::string EscapeMarkup(std::string_view text);
    // The text with its control characters (below 0x20, and 0x7F) and backslashes spelled out ("\x1B", "\\"),
    // as a log line takes text from outside: nothing of it can act on the console that shows the line.
    static std::string EscapeControls(std::string_view text);

    // Engine times of dotted local dates: "day.month.year.hour.minute.second", "year.month.day.hour.minute.second"
    // (0 on failure), and "year.month.day" with optional offsets such as "+1y2m" (0xFFFFFFFF on failure).
    static uint32_t ToTimeFromGmt(const CString& s);
    static uint32_t ToTimeFromString(const CString& s);
    static uint32_t ToTimeFromDynamicDate(const CString& s);
};
}  // namespace Root
