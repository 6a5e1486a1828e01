/*
 * Parses and formats numbers, booleans, byte counts and hexadecimal. The integer parsers try a
 * "0x" prefix first and then the standard library's decimal parser; the 32-bit ones also accept a
 * quoted character in between. HexToInt is the digit test beneath the hexadecimal code here, and
 * its -1 ends the scanning loop of HexStringToInt.
 */
#include "Root/Source/String/CStringConversion.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Root
{
namespace
{
void SetFlag(bool* ok, bool value)
{
    if (ok != nullptr)
    {
        *ok = value;
    }
}

bool HasHexPrefix(const CString& s)
{
    // Only a lower-case x counts; "0X10" goes on to the decimal parser, which stops at the X.
    return s.GetBufferSize() >= 2 && s.GetBuffer()[0] == '0' && s.GetBuffer()[1] == 'x';
}

// The code point of 'c' when s is exactly a quoted character.
bool QuotedCharacter(const CString& s, char32_t& c)
{
    // The length is tested first, so the two dereferences that follow have characters to read.
    if (s.GetLength() != 3 || *s.begin() != U'\'' || *(s.begin() + 2) != U'\'')
    {
        return false;
    }
    c = *(s.begin() + 1);
    return true;
}

// ToInt and ToUInt: "0x" hexadecimal, a quoted character, else the C library's decimal parser.
template <typename T, typename Parse> T ToInt32(const CString& s, bool* ok, Parse parse)
{
    // The hexadecimal and quoted branches return without touching the flag again; only the decimal
    // branch revises it.
    SetFlag(ok, true);
    if (HasHexPrefix(s))
    {
        return CLowString::HexToInt<T>(s.GetBuffer() + 2);
    }
    char32_t quoted = 0;
    if (QuotedCharacter(s, quoted))
    {
        return T(quoted);
    }
    char* end = nullptr;
    const auto value = parse(s.GetBuffer(), &end);
    // The parser must have stopped at the terminator: "12a" still returns 12, but with the flag
    // false.
    SetFlag(ok, *end == 0);
    return T(value);
}

// std::sto* with the whole text used as the success flag; 0 and false when they throw.
template <typename T, typename Parse> T ParseWhole(const CString& s, bool* ok, Parse parse)
{
    const std::string text(s.GetBuffer());
    try
    {
        size_t used = 0;
        const T value = parse(text, &used);
        SetFlag(ok, used == text.size());
        return value;
    }
    catch (const std::logic_error&)
    {
        SetFlag(ok, false);
        return T(0);
    }
}

template <typename T, typename Parse> T ToInt64(const CString& s, bool* ok, Parse parse)
{
    T value = 0;
    if (CStringConversion::HexStringToInt(s, value))
    {
        return value;
    }
    return ParseWhole<T>(s, ok, parse);
}
}  // namespace

CString CStringConversion::ToString(const float& value)
{
    CString text;
    // Writes six decimals, so 1.5 becomes "1.500000", where the stream-based template would give
    // "1.5".
    text.Format("%f", double(value));
    return text;
}

CString CStringConversion::ToString(const double& value)
{
    CString text;
    text.Format("%lf", value);
    return text;
}

bool CStringConversion::ToBool(const CString& s, bool* ok)
{
    // The flag only says that there was text: "no" returns false with the flag true.
    SetFlag(ok, !s.IsEmpty());
    return s.CompareNoCase("true") == 0 || s.CompareNoCase("1") == 0;
}

int CStringConversion::ToInt(const CString& s, bool* ok)
{
    // Needed because strtol on an empty text stops at the terminator at once, which ToInt32 would
    // report as success.
    if (s.IsEmpty())
    {
        SetFlag(ok, false);
        return 0;
    }
    return ToInt32<int>(s, ok, [](const char* text, char** end) { return std::strtol(text, end, 10); });
}

unsigned int CStringConversion::ToUInt(const CString& s, bool* ok)
{
    return ToInt32<unsigned int>(s, ok, [](const char* text, char** end) { return std::strtoul(text, end, 10); });
}

long long CStringConversion::ToLongLong(const CString& s, bool* ok)
{
    return ToInt64<long long>(s, ok, [](const std::string& text, size_t* used) { return std::stoll(text, used); });
}

unsigned long long CStringConversion::ToULongLong(const CString& s, bool* ok)
{
    return ToInt64<unsigned long long>(s, ok,
                                       [](const std::string& text, size_t* used) { return std::stoull(text, used); });
}

template <typename T> bool CStringConversion::HexStringToInt(const CString& s, T& value)
{
    if (!HasHexPrefix(s))
    {
        return false;
    }
    unsigned long long digits = 0;
    const char* p = s.GetBuffer() + 2;
    // Sixteen digits fill exactly 64 bits, and a seventeenth is ignored. "0xFFFFFFFFFFFFFFFF" read
    // as long long gives -1.
    for (int i = 0; i < 16 && HexToInt(p[i]) >= 0; ++i)
    {
        digits = (digits << 4) | unsigned(HexToInt(p[i]));
    }
    value = static_cast<T>(digits);
    return true;
}
// The template body lives in this source file, so another type used elsewhere needs its own
// instantiation here.
template bool CStringConversion::HexStringToInt<long long>(const CString&, long long&);
template bool CStringConversion::HexStringToInt<unsigned long long>(const CString&, unsigned long long&);

double CStringConversion::ToDouble(const CString& s, bool* ok)
{
    return ParseWhole<double>(s, ok, [](const std::string& text, size_t* used) { return std::stod(text, used); });
}

float CStringConversion::ToFloat(const CString& s, bool* ok)
{
    return ParseWhole<float>(s, ok, [](const std::string& text, size_t* used) { return std::stof(text, used); });
}

CString CStringConversion::ToPtrString(void* p)
{
    CString text;
    text.Format("%p", p);
    return text;
}

CString CStringConversion::FormatBytesCount(int n)
{
    // Widened so that the smallest int can be negated without overflow.
    long long count = n;
    CString text;
    if (count < 0)
    {
        text << '-';
        count = -count;
    }
    if (count < 10240)
    {
        text << count;
    }
    else if (count < 10485760)
    {
        // The shift drops the remainder: 11263 gives "10k", and 10485759 gives "10239k".
        text << (count >> 10) << 'k';
    }
    else
    {
        text << (count >> 20) << 'M';
    }
    return text;
}

CString CStringConversion::ToHexString(const unsigned char* data, int n)
{
    std::string text;
    for (int i = 0; data != nullptr && i < n; ++i)
    {
        char digits[2];
        ByteToHex(data[i], digits);
        text.append(digits, 2);
    }
    return CString(std::move(text));
}

// Writes exactly two characters and no terminator; out must have room for both.
void CStringConversion::ByteToHex(unsigned char b, char* out)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    out[0] = kDigits[b >> 4];
    out[1] = kDigits[b & 0x0F];
}

CString CStringConversion::ByteToHex(unsigned char b)
{
    char digits[2];
    ByteToHex(b, digits);
    return CString(digits, 2);
}

unsigned char CStringConversion::HexToByte(const char* s)
{
    const auto nibble = [](char c)
    {
        const int value = HexToInt(CLowString::StrToLower(c));
        return value < 0 ? 0 : value;
    };
    const int high = nibble(s[0]);
    // The second character is read only when the first is not the terminator. "a" alone gives
    // 0xA0, and "zf" gives 0x0F.
    const int low = s[0] != 0 ? nibble(s[1]) : 0;
    return static_cast<unsigned char>((high << 4) | low);
}

int CStringConversion::HexToInt(char c)
{
    if (c >= '0' && c <= '9')
    {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f')
    {
        return c - 'a' + 10;
    }
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}
}  // namespace Root
