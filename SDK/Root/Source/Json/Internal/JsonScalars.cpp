#include "Root/Source/Json/Internal/JsonScalars.h"

#include <utf8/unchecked.h>

#include <bit>
#include <charconv>
#include <cmath>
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

std::string ComputeNumberText(std::string_view number)
{
    const double value = ValueOf(number);
    // The integer saturates at int's range; a value is whole when the integer gives it back.
    const int integer = value >= double(INT_MAX) ? INT_MAX : value <= double(INT_MIN) ? INT_MIN : int(value);
    if (value == 0 || value == double(integer))
    {
        return std::to_string(integer);
    }
    char digits[400];  // the 309 digits of the largest double, its sign, point and six decimals
    char* end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 6).ptr;
    return std::string(digits, end);
}

uint64_t DigitsValue(std::string_view digits)
{
    uint64_t value = 0;
    for (const char digit : digits)
        value = value * 10 + uint64_t(digit - '0');
    return value;
}

// The six decimals of a number of up to nine whole digits and more than six decimals, rounded from the digits
// written. That is what the double gives whenever it lies clearly on one side of the halfway point between two
// millionths. Empty when it may not (the double's own rounding decides then), and when the first six decimals are
// all 0 or all 9, where the value may be whole or the rounding may carry into the whole digits.
std::string RoundedDecimals(std::string_view number, std::string_view whole, std::string_view fraction)
{
    constexpr size_t kDecimals = 6;
    // The digits past the sixth that are looked at, enough to see past the double's error.
    constexpr double kTailScales[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    constexpr size_t kTailDigits = std::size(kTailScales) - 1;
    uint64_t decimals = DigitsValue(fraction.substr(0, kDecimals));
    if (decimals == 0 || decimals == 999999)
        return {};
    const std::string_view tailDigits = fraction.substr(kDecimals, kTailDigits);
    const double tailLow = double(DigitsValue(tailDigits)) / kTailScales[tailDigits.size()];
    // Digits beyond the ones looked at add less than one unit of the last.
    const double tailHigh = tailLow + (fraction.size() > kDecimals + kTailDigits ? 1 / kTailScales[kTailDigits] : 0);
    // Four times the double's largest error below 2^bits, in millionths.
    const double error = std::ldexp(1e6, std::bit_width(uint32_t(DigitsValue(whole))) - 52);
    if (tailLow - error > 0.5)
        ++decimals;
    else if (!(tailHigh + error < 0.5))
        return {};
    // The sign, the whole digits and the point as written, then the decimals.
    std::string text(number.substr(0, size_t(fraction.data() - number.data())));
    const size_t point = text.size();
    text.resize(point + kDecimals);
    for (size_t digit = text.size(); digit > point; decimals /= 10)
        text[--digit] = char('0' + decimals % 10);
    return text;
}
}  // namespace

std::string ReadString(const char*& cursor)
{
    const char* p = PlainEnd(cursor + 1);
    std::string text(cursor + 1, p);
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
    return text;
}

std::string ReadNumber(const char*& cursor)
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
    const std::string_view number(start, size_t(p - start));
    if (exponent || wholeLength > 9)
        return ComputeNumberText(number);
    if (fraction.size() > 6)
    {
        std::string rounded = RoundedDecimals(number, std::string_view(whole, wholeLength), fraction);
        return rounded.empty() ? ComputeNumberText(number) : rounded;
    }
    if (fraction.find_first_not_of('0') != std::string_view::npos)
    {
        // Below 10^9 a double lies far closer than half a millionth to the number written, so the digits written
        // are the value's six decimals.
        std::string text(number);
        text.append(6 - fraction.size(), '0');
        return text;
    }
    if (*whole == '0')
        return "0";  // "-0" and "-0.0" too
    return std::string(start, whole + wholeLength);
}
}  // namespace Root::Json
