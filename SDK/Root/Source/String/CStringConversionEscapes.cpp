/*
 * Writes and reads the textual escapes of characters: "U+XXXX" notation, "\xXXXX" sequences,
 * markup entities and spelled-out control bytes. ToUnicodeHex and FromUnicodeHex form a pair whose
 * digit counts must agree with ParseUnicodeHexNotation. The other functions stand alone and scan
 * their text once, byte by byte.
 */
#include "Root/Source/String/CStringConversion.h"

#include "Root/Source/String/Internal/CCharacterWalk.h"
#include "Root/Source/String/Internal/Utf8Codec.h"

#include <cstdio>

namespace Root
{
namespace
{
constexpr int kMaxEscapeDigits = 6;
constexpr int kMinEscapeDigits = 4;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsHexDigit(char c)
{
    return CStringConversion::HexToInt(c) >= 0;
}
}  // namespace

bool ParseUnicodeHexNotation(std::string::const_iterator& it, const std::string::const_iterator& end, char32_t& cp)
{
    cp = 0;
    int digits = 0;
    // Six digits fill at most 24 bits, so cp cannot overflow. The iterator moves even when the
    // result is false.
    for (; digits < kMaxEscapeDigits && it != end && IsHexDigit(*it); ++digits, ++it)
    {
        cp = (cp << 4) | char32_t(CStringConversion::HexToInt(*it));
    }
    return digits >= kMinEscapeDigits && cp != 0;
}

CString CStringConversion::ToUnicodeHex(const CString& s)
{
    const char* end = s.GetBuffer() + s.GetBufferSize();
    std::string out;
    for (CCharacterWalk walk(s.GetBuffer(), end); !walk.AtEnd(); walk.Advance())
    {
        if (walk.Next() - walk.Position() == 1)
        {
            out += *walk.Position();
            continue;
        }
        // The reader takes up to six digits, so a hex digit right after a short escape would be
        // swallowed: U+00E9 followed by "a" as "U+00E9a" would read as 0xE9A. Padded to
        // "U+0000E9", the escape ends at the limit and the "a" stays text.
        const bool hexFollows = walk.Next() < end && IsHexDigit(*walk.Next());
        char escape[16];
        std::snprintf(escape, sizeof escape, hexFollows ? "U+%06X" : "U+%04X", unsigned(walk.Code()));
        out += escape;
    }
    return CString(std::move(out));
}

CString CStringConversion::FromUnicodeHex(const CString& s)
{
    const std::string text(s.GetBuffer(), s.GetBufferSize());
    std::string out;
    for (auto it = text.cbegin(); it != text.cend();)
    {
        const bool marker = (*it == 'U' || *it == 'u') && text.cend() - it >= 3 && it[1] == '+';
        auto digits = it + 2;
        char32_t cp = 0;
        // Parsing moves the copy, not it. When it fails, or the value exceeds the last code point,
        // the 'U' is copied as plain text and scanning goes on at the next byte.
        if (marker && ParseUnicodeHexNotation(digits, text.cend(), cp) && cp <= kLastCodePoint)
        {
            Utf8Codec::Append(out, cp);
            it = digits;
            continue;
        }
        out += *it++;
    }
    return CString(std::move(out));
}

void CStringConversion::UnescapeInPlace(char* s)
{
    if (s == nullptr)
    {
        return;
    }
    char* out = s;
    for (const char* in = s; *in != 0;)
    {
        // The tests stop at the first mismatch, and the terminator is not a hex digit, so nothing
        // after the end of the text is read.
        const bool escape = in[0] == '\\' && in[1] == 'x' && IsHexDigit(in[2]) && IsHexDigit(in[3]) &&
                            IsHexDigit(in[4]) && IsHexDigit(in[5]);
        if (!escape)
        {
            *out++ = *in++;
            continue;
        }
        uint32_t value = 0;
        for (int k = 2; k < 6; ++k)
        {
            value = (value << 4) | uint32_t(HexToInt(in[k]));
        }
        // Six characters are consumed and a four-digit value takes at most three bytes in UTF-8,
        // so out stays behind in and does not overwrite unread text.
        out = Utf8Codec::Write(value, out);
        in += 6;
    }
    *out = 0;
}

std::string CStringConversion::EscapeMarkup(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text)
    {
        switch (c)
        {
        case '&':
            // Entities go to a separate string and are not scanned again, so their own ampersands
            // are not escaped twice.
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string CStringConversion::EscapeControls(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text)
    {
        // As a signed char, a UTF-8 byte from 0x80 up would be negative, and so be taken for a
        // control character below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\')
            escaped += "\\\\";
        else if (byte < 0x20 || byte == 0x7F)
            escaped += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0x0F]};
        else
            escaped += c;
    }
    return escaped;
}
}  // namespace Root
