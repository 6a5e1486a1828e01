/*
 * Converts between UTF-8 and UTF-16, UTF-32 or wide text. Input from raw pointers is first bounded
 * by a count and a terminator, then passes character by character through Utf8Codec or
 * CCharacterWalk, or as a whole through CLowString.
 */
#include "Root/Source/String/CStringConversion.h"

#include "Root/Source/String/Internal/CCharacterWalk.h"
#include "Root/Source/String/Internal/Utf8Codec.h"

#include <cstring>

namespace Root
{
namespace
{
template <typename Unit> CString EncodeUnits(const Unit* s, int n)
{
    std::string bytes;
    // The order of the tests matters: the null and count checks come before s[i] is read. A null
    // pointer or a count of 0 or less gives an empty text.
    for (int i = 0; s != nullptr && i < n && s[i] != 0; ++i)
    {
        Utf8Codec::Append(bytes, char32_t(s[i]));
    }
    return CString(std::move(bytes));
}

template <typename Sink> void DecodeCharacters(const char* begin, size_t size, Sink sink)
{
    for (CCharacterWalk walk(begin, begin + size); !walk.AtEnd(); walk.Advance())
    {
        sink(walk.Code());
    }
}

std::u16string DecodeToUtf16(const char* begin, size_t size)
{
    std::u16string out;
    // A code point above 0xFFFF adds two units, a surrogate pair, so the result can be longer than
    // the number of characters.
    DecodeCharacters(begin, size, [&out](char32_t c) { out += Utf8Codec::ToUtf16(c); });
    return out;
}

size_t BoundedLength(const char* s, int n)
{
    // A negative n has to be caught before the cast, which would turn it into a huge size. The 0
    // returned for null makes the walk start at its end, so the pointer is not read.
    return s == nullptr || n <= 0 ? 0 : ::strnlen(s, size_t(n));
}
}  // namespace

CString CStringConversion::ToUtf8(const wchar_t* s, int n)
{
    return EncodeUnits(s, n);
}

CString CStringConversion::ToUtf8(const char32_t* s, int n)
{
    return EncodeUnits(s, n);
}

CString CStringConversion::ToUtf8(const std::u32string& s)
{
    std::string bytes;
    // Runs over the full size of the string, so unlike the counted forms it does not stop at a
    // zero unit.
    for (char32_t c : s)
    {
        Utf8Codec::Append(bytes, c);
    }
    return CString(std::move(bytes));
}

CString CStringConversion::ToUtf8(const char16_t* s, int n)
{
    return s == nullptr ? CString() : CString(CLowString::StrUtf16CharToMultiByte(s, n));
}

CString CStringConversion::ToUtf8(const std::u16string& s)
{
    return ToUtf8(s.c_str(), int(s.size()));
}

CString CStringConversion::ReplaceInvalid(const char* s, int n)
{
    std::string out;
    // Valid characters encode back to their own bytes.
    DecodeCharacters(s, BoundedLength(s, n), [&out](char32_t c) { Utf8Codec::Append(out, c); });
    return CString(std::move(out));
}

std::u16string CStringConversion::ToUtf16(const CString& s)
{
    return DecodeToUtf16(s.GetBuffer(), s.GetBufferSize());
}

std::u16string CStringConversion::ToUtf16(const char* s, int n)
{
    return DecodeToUtf16(s, BoundedLength(s, n));
}

std::u32string CStringConversion::ToUtf32(const CString& s)
{
    std::u32string out;
    DecodeCharacters(s.GetBuffer(), s.GetBufferSize(), [&out](char32_t c) { out += c; });
    return out;
}

std::wstring CStringConversion::ToWideString(const CString& s)
{
    return CLowString::StrMultiByteToWideChar(std::string(s.GetBuffer(), s.GetBufferSize()));
}
}  // namespace Root
