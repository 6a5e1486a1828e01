#include "Root/Source/Json/Internal/JsonScalars.h"

#include <utf8/unchecked.h>

#include <array>
#include <bit>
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

// Where the second byte of a UTF-8 sequence may lie, by its lead byte; the later ones are 0x80..0xBF.
// The narrow ranges refuse overlong forms, encoded surrogates and code points above U+10FFFF.
struct Utf8Lead
{
    uint8_t m_nFirst;
    uint8_t m_nLast;
    uint8_t m_nSecondMin;
    uint8_t m_nSecondMax;
    int m_nContinuations;
};
constexpr Utf8Lead kUtf8Leads[] = {
    {0xC2, 0xDF, 0x80, 0xBF, 1}, {0xE0, 0xE0, 0xA0, 0xBF, 2}, {0xE1, 0xEC, 0x80, 0xBF, 2}, {0xED, 0xED, 0x80, 0x9F, 2},
    {0xEE, 0xEF, 0x80, 0xBF, 2}, {0xF0, 0xF0, 0x90, 0xBF, 3}, {0xF1, 0xF3, 0x80, 0xBF, 3}, {0xF4, 0xF4, 0x80, 0x8F, 3},
};

// The bytes a string holds as they are: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> kPlainStringBytes = []
{
    std::array<bool, 256> plain{};
    for (int byte = 0x20; byte < 0x80; ++byte)
        plain[size_t(byte)] = byte != '"' && byte != '\\';
    return plain;
}();

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

const char* SkipDigits(const char* p, const char* end)
{
    while (p != end && IsDigit(*p))
        ++p;
    return p;
}

// Where the bytes from p on that stand for themselves end.
const char* PlainEnd(const char* p, const char* end)
{
    // Eight bytes at a time while none of them is a control character, the quote, the backslash or above 0x7F.
    constexpr uint64_t kOnes = 0x0101010101010101;
    constexpr uint64_t kHighBits = 0x8080808080808080;
    while (end - p >= 8)
    {
        uint64_t bytes = 0;
        std::memcpy(&bytes, p, sizeof bytes);
        const uint64_t quotes = bytes ^ (kOnes * '"');
        const uint64_t backslashes = bytes ^ (kOnes * '\\');
        // A byte that is zero after the xor turns its high bit on; so does one below 0x20 after the subtraction.
        // A borrow may flag bytes after the first stop, never one before it.
        const uint64_t stops = (((quotes - kOnes) & ~quotes) | ((backslashes - kOnes) & ~backslashes) |
                                (bytes - kOnes * 0x20) | bytes) &
                               kHighBits;
        if (stops != 0)
        {
            if constexpr (std::endian::native == std::endian::little)
                return p + std::countr_zero(stops) / 8;
            break;
        }
        p += sizeof bytes;
    }
    while (p != end && kPlainStringBytes[static_cast<uint8_t>(*p)])
        ++p;
    return p;
}

// The position after the well-formed UTF-8 sequence at p, or null.
const char* Utf8SequenceEnd(const char* p, const char* end)
{
    const auto byteAt = [p](int offset) { return static_cast<uint8_t>(p[offset]); };
    for (const Utf8Lead& range : kUtf8Leads)
    {
        if (byteAt(0) < range.m_nFirst || byteAt(0) > range.m_nLast)
            continue;
        if (end - p <= range.m_nContinuations)
            return nullptr;
        if (byteAt(1) < range.m_nSecondMin || byteAt(1) > range.m_nSecondMax)
            return nullptr;
        for (int i = 2; i <= range.m_nContinuations; ++i)
        {
            if (byteAt(i) < 0x80 || byteAt(i) > 0xBF)
                return nullptr;
        }
        return p + range.m_nContinuations + 1;
    }
    return nullptr;
}

// The four hexadecimal digits from p on; false when there are not four.
bool ReadHexUnit(const char* p, const char* end, uint32_t& unit)
{
    if (end - p < 4)
        return false;
    unit = 0;
    for (int i = 0; i < 4; ++i)
    {
        const char c = p[i];
        const uint32_t digit = IsDigit(c)               ? uint32_t(c - '0')
                               : (c >= 'a' && c <= 'f') ? uint32_t(c - 'a' + 10)
                               : (c >= 'A' && c <= 'F') ? uint32_t(c - 'A' + 10)
                                                        : 16u;
        if (digit == 16)
            return false;
        unit = unit * 16 + digit;
    }
    return true;
}

// Decodes the escape whose letter p points at; the position after it, or null when it is no standard escape or
// a \u escape names a lone surrogate.
const char* AppendEscape(const char* p, const char* end, std::string& text)
{
    if (p == end)
        return nullptr;
    if (*p != 'u')
    {
        const size_t letter = kEscapeLetters.find(*p);
        if (letter == std::string_view::npos)
            return nullptr;
        text += kEscapedBytes[letter];
        return p + 1;
    }
    uint32_t codePoint = 0;
    if (!ReadHexUnit(p + 1, end, codePoint) || (codePoint >= 0xDC00 && codePoint <= 0xDFFF))
        return nullptr;
    p += 5;
    if (codePoint >= 0xD800 && codePoint <= 0xDBFF)
    {
        // A high surrogate stands only in front of a low one.
        uint32_t low = 0;
        if (end - p < 2 || p[0] != '\\' || p[1] != 'u' || !ReadHexUnit(p + 2, end, low) || low < 0xDC00 ||
            low > 0xDFFF)
            return nullptr;
        codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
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
bool RoundDecimals(std::string_view number, std::string_view whole, std::string_view fraction, std::string& text)
{
    constexpr size_t kDecimals = 6;
    // The digits past the sixth that are looked at, enough to see past the double's error.
    constexpr double kTailScales[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    constexpr size_t kTailDigits = std::size(kTailScales) - 1;
    uint64_t decimals = DigitsValue(fraction.substr(0, kDecimals));
    if (decimals == 0 || decimals == 999999)
        return false;
    const std::string_view tailDigits = fraction.substr(kDecimals, kTailDigits);
    const double tailLow = double(DigitsValue(tailDigits)) / kTailScales[tailDigits.size()];
    // Digits beyond the ones looked at add less than one unit of the last.
    const double tailHigh = tailLow + (fraction.size() > kDecimals + kTailDigits ? 1 / kTailScales[kTailDigits] : 0);
    // Four times the double's largest error below 2^bits, in millionths.
    const double error = double(uint64_t(1) << std::bit_width(uint32_t(DigitsValue(whole)))) * (1e6 / 0x1p52);
    if (tailLow - error > 0.5)
        ++decimals;
    else if (!(tailHigh + error < 0.5))
        return false;
    // The sign, the whole digits and the point as written, then the decimals.
    const size_t point = size_t(fraction.data() - number.data());
    char digits[32];  // a sign, nine whole digits, the point and six decimals
    std::memcpy(digits, number.data(), point);
    for (size_t digit = point + kDecimals; digit > point; decimals /= 10)
        digits[--digit] = char('0' + decimals % 10);
    text.assign(digits, point + kDecimals);
    return true;
}
}  // namespace

bool ReadString(const char*& cursor, const char* end, std::string& text)
{
    const char* run = cursor + 1;
    const char* p = run;
    bool escaped = false;
    text.clear();
    for (;;)
    {
        p = PlainEnd(p, end);
        if (p == end)
            return false;
        const uint8_t byte = static_cast<uint8_t>(*p);
        if (byte == '"')
            break;
        if (byte == '\\')
        {
            text.append(run, p);
            p = AppendEscape(p + 1, end, text);
            run = p;
            escaped = true;
        }
        else
        {
            p = byte < 0x20 ? nullptr : Utf8SequenceEnd(p, end);
        }
        if (p == nullptr)
            return false;
    }
    if (escaped)
    {
        text.append(run, p);
        text.resize(std::strlen(text.c_str()));  // up to a decoded NUL
    }
    else if (size_t(p - run) <= text.capacity())
    {
        text.assign(run, p);
    }
    else
    {
        text = std::string(run, p);  // at its size: assign would leave room to grow
    }
    cursor = p + 1;
    return true;
}

bool ReadNumber(const char*& cursor, const char* end, std::string& text)
{
    const char* start = cursor;
    const char* whole = start + (*start == '-' ? 1 : 0);
    // A zero stands alone; other whole parts start with 1 to 9.
    const char* p = whole != end && *whole == '0' ? whole + 1 : SkipDigits(whole, end);
    if (p == whole)
        return false;
    const size_t wholeLength = size_t(p - whole);
    std::string_view fraction;
    if (p != end && *p == '.')
    {
        const char* first = ++p;
        p = SkipDigits(p, end);
        if (p == first)
            return false;
        fraction = std::string_view(first, size_t(p - first));
    }
    const bool exponent = p != end && (*p == 'e' || *p == 'E');
    if (exponent)
    {
        ++p;
        if (p != end && (*p == '+' || *p == '-'))
            ++p;
        const char* first = p;
        p = SkipDigits(p, end);
        if (p == first)
            return false;
    }
    cursor = p;
    const std::string_view number(start, size_t(p - start));
    if (exponent || wholeLength > 9)
        ComputeNumberText(number, text);
    else if (fraction.size() > 6)
    {
        if (!RoundDecimals(number, std::string_view(whole, wholeLength), fraction, text))
            ComputeNumberText(number, text);
    }
    else if (fraction.find_first_not_of('0') != std::string_view::npos)
    {
        // Below 10^9 a double lies far closer than half a millionth to the number written, so the digits written
        // are the value's six decimals.
        char digits[32];  // a sign, nine whole digits, the point and six decimals
        std::memcpy(digits, number.data(), number.size());
        std::memset(digits + number.size(), '0', 6 - fraction.size());
        text.assign(digits, number.size() + 6 - fraction.size());
    }
    else if (*whole == '0')
        text.assign(1, '0');  // "-0" and "-0.0" too
    else
        text.assign(start, whole + wholeLength);
    return true;
}
}  // namespace Root::Json
