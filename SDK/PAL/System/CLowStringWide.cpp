/*
 * Compares, searches, measures, converts and formats wide strings for CLowString. The
 * case-insensitive functions fold both sides one unit at a time through Lower, and comparisons
 * that return a distance clamp it to int in Difference. StrStr and StrIStr share one search loop,
 * number parsing goes to LowStringParsing and formatting to __vsnprintfW. The comparing and
 * searching functions make no null test.
 */
#include "PAL/System/CLowString.h"

#include "PAL/System/Internal/NumberParsing.h"

#include <climits>
#include <cwchar>

namespace
{
int Difference(long long a, long long b)
{
    // The subtraction runs in 64 bits, so two uint32_t values cannot overflow it: 0 against
    // 4294967295 gives -4294967295, which is clamped to INT_MIN and keeps its sign.
    const long long difference = a - b;
    return difference > INT_MAX ? INT_MAX : difference < INT_MIN ? INT_MIN : int(difference);
}

long Lower(wchar_t c)
{
    return long(CLowString::StrToLower(c));
}

// Shared by StrStr and StrIStr: the first position of hay where needle matches under `same`.
template <typename Same> const wchar_t* Search(const wchar_t* hay, const wchar_t* needle, Same same)
{
    for (; *hay != 0; ++hay)
    {
        size_t i = 0;
        // The end of hay is caught by same, which must not match a zero with another unit, or the
        // loop would run past the terminator.
        while (needle[i] != 0 && same(hay[i], needle[i]))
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

bool IsDigit(wchar_t c)
{
    return CLowString::StrIsDigit(int(c)) != 0;
}

uint32_t ReadDigitRun(const wchar_t*& s)
{
    uint32_t value = 0;
    for (; IsDigit(*s); ++s)
    {
        // Unsigned arithmetic wraps at 2^32 on long runs: 4294967297 reads as 1.
        value = value * 10u + uint32_t(*s - L'0');
    }
    return value;
}

// -1, 0 or 1 when either string has ended, 2 while both go on.
int CompareEnds(const wchar_t* a, const wchar_t* b)
{
    if (*a == 0)
    {
        return *b == 0 ? 0 : -1;
    }
    return *b == 0 ? 1 : 2;
}
}  // namespace

wchar_t* CLowString::StrCat(wchar_t* dst, const wchar_t* src)
{
    return std::wcscat(dst, src);
}

wchar_t* CLowString::StrCpy(wchar_t* dst, const wchar_t* src)
{
    return std::wcscpy(dst, src);
}

int CLowString::StrCmp(const wchar_t* a, const wchar_t* b)
{
    for (; *a != 0 && *a == *b; ++a, ++b)
    {
    }
    // The loop stops where the units differ or both are zero, so their difference is the result:
    // "a" against "d" gives -3, not -1.
    return Difference(*a, *b);
}

int CLowString::StrICmp(const wchar_t* a, const wchar_t* b)
{
    for (; *a != 0 && Lower(*a) == Lower(*b); ++a, ++b)
    {
    }
    return Difference(Lower(*a), Lower(*b));
}

int CLowString::StrNCmp(const wchar_t* a, const wchar_t* b, unsigned n)
{
    for (unsigned i = 0; i < n; ++i)
    {
        if (a[i] != b[i])
        {
            return a[i] < b[i] ? -1 : 1;
        }
        // Both strings end here; reading on would pass their terminators.
        if (a[i] == 0)
        {
            return 0;
        }
    }
    return 0;
}

int CLowString::StrNICmp(const wchar_t* a, const wchar_t* b, unsigned n)
{
    for (unsigned i = 0; i < n; ++i)
    {
        // The zero test ends the loop when both strings end together, and Difference then gives 0.
        if (Lower(a[i]) != Lower(b[i]) || a[i] == 0)
        {
            return Difference(Lower(a[i]), Lower(b[i]));
        }
    }
    return 0;
}

// Returns how many of the n units remain from the first difference on, that one included, and 0
// when all n match: "abcd" against "abXd" with n = 4 stops at i = 2 and gives 2. The end of a also
// stops it, even if b ends there too.
unsigned CLowString::StrICmpDiffChar(const wchar_t* a, const wchar_t* b, unsigned n)
{
    for (unsigned i = 0; i < n; ++i)
    {
        if (a[i] == 0 || Lower(a[i]) != Lower(b[i]))
        {
            return n - i;
        }
    }
    return 0;
}

// Orders digit runs by value: "map2" comes before "map10" because 2 and 10 are compared whole,
// giving -8. Leading zeros do not count, so "a07" and "a7" compare as 0. Other units compare by
// code, so case matters.
int CLowString::StrHumanCmp(const wchar_t* a, const wchar_t* b)
{
    int ends = CompareEnds(a, b);
    while (ends == 2)
    {
        const bool digitA = IsDigit(*a);
        const bool digitB = IsDigit(*b);
        if (digitA && digitB)
        {
            // Both calls move their pointer past the run, so equal numbers leave a and b on the
            // text that follows.
            const uint32_t numberA = ReadDigitRun(a);
            const uint32_t numberB = ReadDigitRun(b);
            if (numberA != numberB)
            {
                return Difference(numberA, numberB);
            }
        }
        else if (digitA != digitB)
        {
            // A digit sorts before any other unit, even one with a smaller code such as a space.
            return digitA ? -1 : 1;
        }
        else if (*a != *b)
        {
            return Difference(*a, *b);
        }
        else
        {
            ++a;
            ++b;
        }
        ends = CompareEnds(a, b);
    }
    return ends;
}

size_t CLowString::StrLen(const wchar_t* s)
{
    // Null counts as empty here, while StrLenW hands its pointer straight to wcslen and needs a
    // real string.
    return s == nullptr ? 0 : std::wcslen(s);
}

size_t CLowString::StrLenW(const wchar_t* s)
{
    return std::wcslen(s);
}

size_t CLowString::StrCLen(const wchar_t* s)
{
    return *s != 0 ? 1 : 0;
}

const wchar_t* CLowString::StrInc(const wchar_t* s)
{
    // There is no test for the end: on the terminator this steps past the string, so the caller
    // must check first.
    return s + 1;
}

const wchar_t* CLowString::StrChr(const wchar_t* s, wchar_t c)
{
    return std::wcschr(s, c);
}

const wchar_t* CLowString::StrRChr(const wchar_t* s, wchar_t c)
{
    return std::wcsrchr(s, c);
}

const wchar_t* CLowString::StrStr(const wchar_t* hay, const wchar_t* needle)
{
    // An empty hay gives null even for an empty needle; otherwise an empty needle matches at the
    // start. StrIStr gives null when either is empty.
    if (*hay == 0)
    {
        return nullptr;
    }
    return *needle == 0 ? hay : Search(hay, needle, [](wchar_t x, wchar_t y) { return x == y; });
}

const wchar_t* CLowString::StrIStr(const wchar_t* hay, const wchar_t* needle)
{
    if (*hay == 0 || *needle == 0)
    {
        return nullptr;
    }
    return Search(hay, needle, [](wchar_t x, wchar_t y) { return Lower(x) == Lower(y); });
}

wchar_t* CLowString::StrUpper(wchar_t* s)
{
    // Works in place, one unit for one unit, so the length stays the same.
    for (wchar_t* p = s; *p != 0; ++p)
    {
        *p = StrToUpper(*p);
    }
    return s;
}

wchar_t* CLowString::StrLower(wchar_t* s)
{
    for (wchar_t* p = s; *p != 0; ++p)
    {
        *p = StrToLower(*p);
    }
    return s;
}

double CLowString::StrToDouble(const wchar_t* s, wchar_t** end)
{
    const wchar_t* stop = nullptr;
    const double value = LowStringParsing::ParseDouble(s, &stop);
    LowStringParsing::StoreEnd(end, stop);
    return value;
}

long CLowString::StrToLong(const wchar_t* s, wchar_t** end, int /*base: always decimal*/)
{
    const wchar_t* stop = nullptr;
    // The value passes through int32_t, so it stays in the 32-bit range even where long has 64
    // bits.
    const int32_t value = LowStringParsing::ParseWrappingInt(s, &stop);
    LowStringParsing::StoreEnd(end, stop);
    return long(value);
}

int CLowString::StrToInt(const wchar_t* s, bool* ok)
{
    const wchar_t* stop = nullptr;
    const int32_t value = LowStringParsing::ParseWrappingInt(s, &stop);
    // Text left after the number makes ok false, yet the parsed value is still returned.
    if (ok != nullptr)
    {
        *ok = *stop == 0;
    }
    return value;
}

int CLowString::StrSPrintf(wchar_t* buf, int size, const wchar_t* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const int written = StrVSPrintf(buf, size, fmt, args);
    va_end(args);
    return written;
}

int CLowString::StrVSPrintf(wchar_t* buf, int size, const wchar_t* fmt, va_list args)
{
    // A negative size becomes 0, for which the formatter writes nothing and returns -1; cast
    // directly it would turn into a huge length.
    return __vsnprintfW(buf, size < 0 ? 0 : size_t(size), fmt, args);
}
