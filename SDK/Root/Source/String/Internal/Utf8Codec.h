#pragma once

#include "PAL/System/CLowUtf8.h"

#include <cstddef>
#include <string>

// CString's characters are those of CLowUtf8; these read them in zero-terminated text.
namespace Root::Utf8Codec
{
inline CLowUtf8::CCharacter CharacterAt(const char* p)
{
    return CLowUtf8::Decode(p, CLowUtf8::kMaxLength);
}

inline size_t StepLength(const char* p)
{
    return CharacterAt(p).m_nLength;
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
