#include "Root/Source/Json/Internal/JsonScalars.h"

#include <utf8/unchecked.h>

#include <charconv>
#include <climits>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

namespace Root::Json
{
namespace
{
constexpr std::string_view kEscapeLetters = "\"\\/bfnrt";
constexpr std::string_view kEscapedBytes = "\"\\/\b\f\n\r\t";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

const char* SkipDigits(const char* p)
{
    while (IsDigit(*p))
        ++p;
    return p;
}

// Where the bytes from p on that stand for themselves end: at the closing quote or an escape.
const char* PlainEnd(const char* p)
{
    while (*p != '"' && *p != '\\')
        ++p;
    return p;
}

uint32_t HexUnit(const char* p)
{
    uint32_t unit = 0;
    std::from_chars(p, p + 4, unit, 16);
    return unit;
}

// Decodes the escape whose letter p points at; returns the position after it.
const char* AppendEscape(const char* p, std::string& text)
{
    if (*p != 'u')
    {
        text += kEscapedBytes[kEscapeLetters.find(*p)];
        return p + 1;
    }
    uint32_t codePoint = HexUnit(p + 1);
    p += 5;
    if (codePoint >= 0xD800 && codePoint <= 0xDBFF)
    {
        // The check saw the low surrogate follow as another \u escape.
        codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (HexUnit(p + 2) - 0xDC00);
        p += 6;
    }
    utf8::unchecked::append(codePoint, std::back_inserter(text));
    return p;
}

// The double strtod reads in the C locale. from_chars agrees with it but sets no value beyond double's range,
// where strtod gives infinity or zero.
double ValueOf(std::string_view number)
{
    double value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc::result_out_of_range)
    {
        static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
        value = strtod_l(std::string(number).c_str(), nullptr, cLocale);
    }
    return value;
}

void ComputeNumberText(std::string_view number, std::string& text)
{
    const double value = ValueOf(number);
    // The integer saturates at int's range; a value is whole when the integer gives it back.
    const int integer = value >= double(INT_MAX) ? INT_MAX : value <= double(INT_MIN) ? INT_MIN : int(value);
    if (value == 0 || value == double(integer))
    {
        text = std::to_string(integer);
        return;
    }
    char digits[400];  // the 309 digits of the largest double, its sign, point and six decimals
    char* end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 6).ptr;
    text.assign(digits, end);
}
}  // namespace

void ReadString(const char*& cursor, std::string& text)
{
    const char* p = PlainEnd(cursor + 1);
    text.assign(cursor + 1, p);
    if (*p == '\\')
    {
        while (*p == '\\')
        {
            const char* run = AppendEscape(p + 1, text);
            p = PlainEnd(run);
            text.append(run, p);
        }
        text.resize(std::strlen(text.c_str()));  // up to a decoded NUL
    }
    cursor = p + 1;
}

void ReadNumber(const char*& cursor, std::string& text)
{
    const char* start = cursor;
    const char* whole = start + (*start == '-' ? 1 : 0);
    const char* p = SkipDigits(whole);
    const size_t wholeLength = size_t(p - whole);
    std::string_view fraction;
    if (*p == '.')
    {
        const char* first = ++p;
        p = SkipDigits(p);
        fraction = std::string_view(first, size_t(p - first));
    }
    const bool exponent = *p == 'e' || *p == 'E';
    if (exponent)
    {
        ++p;
        if (*p == '+' || *p == '-')
            ++p;
        p = SkipDigits(p);
    }
    cursor = p;
    if (exponent || wholeLength > 9 || fraction.size() > 6)
    {
        ComputeNumberText(std::string_view(start, size_t(p - start)), text);
    }
    else if (fraction.find_first_not_of('0') != std::string_view::npos)
    {
        // Below 10^9 a double lies far closer than half a millionth to the number written, so the digits written
        // are the value's six decimals.
        text.assign(start, p);
        text.append(6 - fraction.size(), '0');
    }
    else if (*whole == '0')
    {
        text.assign(1, '0');  // "-0" and "-0.0" too
    }
    else
    {
        text.assign(start, whole + wholeLength);
    }
}
}  // namespace Root::Json
