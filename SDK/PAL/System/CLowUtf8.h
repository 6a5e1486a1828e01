#pragma once

#include <cstddef>

// The one rule by which the engine reads UTF-8: its string iterators, its conversions to UTF-16, UTF-32 and
// wide text and the platform's wide-buffer routines all step and decode through here.
//
// A character is a lead byte and the continuation bytes (10xxxxxx) right after it, at most as many as the
// lead announces (C0-DF one, E0-EF two, F0-F7 three); any other byte is a character of one byte. A character
// that is cut short, overlong, an encoded surrogate or above U+10FFFF, and a lone byte that is not ASCII,
// decodes as U+FFFD, so that C0 AF never becomes '/'. A character never takes a byte that is not a
// continuation byte: it ends at a zero terminator, never swallows the character after a broken one, and can
// be found again from its end, so stepping back meets the same characters as stepping forward.
//
//   for (const char* p = text; p < end;)
//   {
//       const CLowUtf8::CCharacter c = CLowUtf8::Decode(p, size_t(end - p));
//       Use(c.m_code);
//       p += c.m_nLength;
//   }
class CLowUtf8
{
public:
    CLowUtf8() = delete;

    static constexpr char32_t kReplacement = 0xFFFD;
    static constexpr size_t kMaxLength = 4;

    struct CCharacter
    {
        char32_t m_code;   // kReplacement when not valid
        size_t m_nLength;  // bytes, 1 to kMaxLength
        bool m_bValid;
    };

    static bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

    // The character at p, read from at most `available` bytes (at least one). Zero-terminated text may pass
    // kMaxLength: no byte after the terminator is read.
    static CCharacter Decode(const char* p, size_t available);

    // Start of the character that ends at end, never before begin (begin < end): the position a forward walk
    // from begin visits before it reaches end.
    static const char* StartOfPrevious(const char* end, const char* begin);
};

inline CLowUtf8::CCharacter CLowUtf8::Decode(const char* p, size_t available)
{
    const auto lead = static_cast<unsigned char>(*p);
    if (lead < 0x80)
    {
        return {lead, 1, true};
    }
    // Continuation bytes the lead announces; 0 for a byte that cannot lead.
    const size_t announced = lead < 0xC0 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF8 ? 3 : 0;
    char32_t code = lead & (0x3Fu >> announced);
    size_t length = 1;
    while (length <= announced && length < available && IsContinuation(p[length]))
    {
        code = (code << 6) | (static_cast<unsigned char>(p[length]) & 0x3Fu);
        ++length;
    }
    // Smallest code point that needs the sequence's length; anything below is an overlong form.
    static constexpr char32_t kSmallest[] = {0x0, 0x80, 0x800, 0x10000};
    const bool valid = announced != 0 && length == announced + 1 && code >= kSmallest[announced] && code <= 0x10FFFF &&
                       (code < 0xD800 || code > 0xDFFF);
    return {valid ? code : kReplacement, length, valid};
}

inline const char* CLowUtf8::StartOfPrevious(const char* end, const char* begin)
{
    const char* last = end - 1;
    const char* lead = last;
    while (IsContinuation(*lead) && lead > begin && size_t(end - lead) < kMaxLength)
    {
        --lead;
    }
    // The continuation bytes belong to the lead only when its character ends exactly here; else the last one
    // is a stray byte of its own.
    const size_t span = size_t(end - lead);
    const bool ownsTheRest = lead != last && !IsContinuation(*lead) && Decode(lead, span).m_nLength == span;
    return ownsTheRest ? lead : last;
}
