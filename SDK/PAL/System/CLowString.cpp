/*
 * Implements the byte-string routines of CLowString, partly over the C library and partly with
 * loops of its own for comparison and searching. Number parsing goes to LowStringParsing, and
 * StrSPrintf formats through StrVSPrintf. No state is kept between calls. The copying routines are
 * not told the size of dst, so the caller must provide room for the result and its terminator.
 */
#include "PAL/System/CLowString.h"

#include "PAL/System/Internal/NumberParsing.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

char* CLowString::StrCatA(char* dst, const char* src)
{
    return std::strcat(dst, src);
}

char* CLowString::StrCpyA(char* dst, const char* src)
{
    return std::strcpy(dst, src);
}

// Bytes compare as signed values, so those from 0x80 up sort before ASCII: 0xE9 against 'a' gives
// -23 - 97 = -120. std::strcmp would order them the other way.
int CLowString::StrCmpA(const char* a, const char* b)
{
    for (; *a != 0 && *a == *b; ++a, ++b)
    {
    }
    return int(static_cast<signed char>(*a)) - int(static_cast<signed char>(*b));
}

// Folds A to Z only, through the char overload of StrToLower; other bytes must match exactly.
int CLowString::StrICmpA(const char* a, const char* b)
{
    for (; *a != 0 && StrToLower(*a) == StrToLower(*b); ++a, ++b)
    {
    }
    return int(static_cast<signed char>(StrToLower(*a))) - int(static_cast<signed char>(StrToLower(*b)));
}

// Returns exactly -1, 0 or 1, unlike the difference StrCmpA gives, with the same signed order.
int CLowString::StrNCmpA(const char* a, const char* b, unsigned n)
{
    for (unsigned i = 0; i < n; ++i)
    {
        const signed char ca = static_cast<signed char>(a[i]);
        const signed char cb = static_cast<signed char>(b[i]);
        if (ca != cb)
        {
            return ca < cb ? -1 : 1;
        }
        if (ca == 0)
        {
            return 0;
        }
    }
    return 0;
}

// The copy comes from malloc; the caller owns it and releases it with free.
char* CLowString::StrDupA(const char* s)
{
    return ::strdup(s);
}

size_t CLowString::StrLenA(const char* s)
{
    return std::strlen(s);
}

int CLowString::StrToIntA(const char* s)
{
    const char* end = nullptr;
    return LowStringParsing::ParseWrappingInt(s, &end);
}

double CLowString::StrToDoubleA(const char* s, char** end)
{
    const char* stop = nullptr;
    const double value = LowStringParsing::ParseDouble(s, &stop);
    LowStringParsing::StoreEnd(end, stop);
    return value;
}

const char* CLowString::StrChrA(const char* s, char c)
{
    return std::strchr(s, c);
}

const char* CLowString::StrRChrA(const char* s, char c)
{
    return std::strrchr(s, c);
}

const char* CLowString::StrStrA(const char* hay, const char* needle)
{
    // An empty hay finds nothing, even for an empty needle, where std::strstr would return hay.
    if (*hay == 0)
    {
        return nullptr;
    }
    return std::strstr(hay, needle);
}

const char* CLowString::StrIStrA(const char* hay, const char* needle)
{
    if (*hay == 0 || *needle == 0)
    {
        return nullptr;
    }
    for (; *hay != 0; ++hay)
    {
        size_t i = 0;
        // The end of hay stops this loop too, since its zero byte differs from the nonzero needle
        // byte. The unsigned casts matter because std::tolower does not accept negative values
        // other than EOF.
        while (needle[i] != 0 &&
               std::tolower(static_cast<unsigned char>(hay[i])) == std::tolower(static_cast<unsigned char>(needle[i])))
        {
            ++i;
        }
        if (needle[i] == 0)
        {
            return hay;
        }
    }
    return nullptr;
}

// buf needs no terminator, as len alone bounds the search. With len 5 and a needle of 2 bytes,
// positions 0 to 3 are tried. An empty needle is found at 0 if len is at least 1.
int CLowString::StrFind(const char* needle, const char* buf, int len)
{
    const size_t needleLength = std::strlen(needle);
    if (len < 1 || needleLength > size_t(len))
    {
        return -1;
    }
    for (size_t at = 0; at + needleLength <= size_t(len); ++at)
    {
        if (std::memcmp(buf + at, needle, needleLength) == 0)
        {
            return int(at);
        }
    }
    return -1;
}

char* CLowString::StrConvertToA(char* dst, const wchar_t* src)
{
    char* out = dst;
    do
    {
        *out = char(*src & 0xFF);
        ++src;
    } while (*out++ != 0);
    return dst;
}

int CLowString::StrSPrintf(char* buf, int size, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const int written = StrVSPrintf(buf, size, fmt, args);
    va_end(args);
    return written;
}

int CLowString::StrVSPrintf(char* buf, int size, const char* fmt, va_list args)
{
    // The result is the length the full text needs, so a value of size or more means the text was
    // cut. A negative size counts as 0, and nothing is written.
    return std::vsnprintf(buf, size < 0 ? 0 : size_t(size), fmt, args);
}

bool CLowString::StartsWith(const std::string& s, const std::string& prefix)
{
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

bool CLowString::EndsWith(const std::string& s, const std::string& suffix)
{
    // The size test must come first, or the unsigned subtraction would wrap for a suffix longer
    // than s.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
