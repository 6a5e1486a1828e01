/*
 * Encodes single code points as UTF-8, through the unchecked functions of the utf8 library, or as
 * UTF-16.
 */
#include "Root/Source/String/Internal/Utf8Codec.h"

#include <utf8/unchecked.h>

#include <iterator>

void Root::Utf8Codec::Append(std::string& out, char32_t c)
{
    utf8::unchecked::append(uint32_t(c), std::back_inserter(out));
}

// The caller provides the room, up to four bytes.
char* Root::Utf8Codec::Write(char32_t c, char* out)
{
    return utf8::unchecked::append(uint32_t(c), out);
}

std::u16string Root::Utf8Codec::ToUtf16(char32_t c)
{
    if (c <= 0xFFFF)
    {
        return std::u16string(1, char16_t(c));
    }
    // U+1F600 gives offset 0xF600, hence the pair D83D DE00.
    const char32_t offset = c - 0x10000;
    return {char16_t(0xD800 | ((offset >> 10) & 0x3FF)), char16_t(0xDC00 | (offset & 0x3FF))};
}
