#pragma once

#include <cstddef>
#include <string>

// The character rule of CString: a lead byte gives the length of its sequence, every other byte is a
// character of its own, continuation bytes are taken by position unchecked, and a sequence ends early at
// a zero byte (so a step never passes the terminator).
namespace Root::Utf8Codec
{
// What a sequence cut short decodes to.
constexpr char32_t kTruncated = 0xFFFD;

inline bool IsContinuation(char b)
{
    return (static_cast<unsigned char>(b) & 0xC0) == 0x80;
}

inline size_t LeadLength(char lead)
{
    const auto b = static_cast<unsigned char>(lead);
    return b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF8 ? 4 : 1;
}

// Bytes of the character at p, cut at a zero byte and, when end is given, at end.
inline size_t StepLength(const char* p, const char* end)
{
    const size_t length = LeadLength(*p);
    for (size_t k = 1; k < length; ++k)
    {
        if ((end != nullptr && p + k >= end) || p[k] == 0)
        {
            return k;
        }
    }
    return length;
}

inline size_t StepLength(const char* p)
{
    return StepLength(p, nullptr);
}

// Decodes the character at p from at most `available` bytes.
inline char32_t Decode(const char* p, size_t available)
{
    const size_t length = LeadLength(*p);
    const auto byte = [p](size_t k) { return char32_t(static_cast<unsigned char>(p[k])); };
    if (length == 1)
    {
        return byte(0);
    }
    if (available < length)
    {
        return kTruncated;
    }
    char32_t cp = byte(0) & (0x7Fu >> length);
    for (size_t k = 1; k < length; ++k)
    {
        cp = (cp << 6) | (byte(k) & 0x3F);
    }
    return cp;
}

inline char32_t DecodeAt(const char* p)
{
    return Decode(p, StepLength(p));
}

// Start of the character before p: back over continuation bytes, never before begin.
inline const char* StartOfPrevious(const char* p, const char* begin)
{
    --p;
    while (p > begin && IsContinuation(*p))
    {
        --p;
    }
    return p;
}

// An iterator moved n characters forward, or back for a negative n.
template <typename Iterator> Iterator Moved(Iterator it, int n)
{
    for (; n > 0; --n)
    {
        ++it;
    }
    for (; n < 0; ++n)
    {
        --it;
    }
    return it;
}

// One code point as UTF-16 (a pair above U+FFFF).
std::u16string ToUtf16(char32_t c);

// Appends the UTF-8 bit pattern of c, not validated (surrogates and values above U+10FFFF included).
void Append(std::string& out, char32_t c);
// The same written at out; returns the position after it.
char* Write(char32_t c, char* out);
}  // namespace Root::Utf8Codec
