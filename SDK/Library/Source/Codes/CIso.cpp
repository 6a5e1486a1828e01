/*
 * Checks and normalises the text of a code, and gives codes their order and log form. The
 * constructor fills a zeroed buffer, so unused bytes are NUL and the closing NUL is never
 * overwritten.
 */
#include "Library/Source/Codes/CIso.h"

#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>

namespace Library
{
namespace
{
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char ToLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

[[noreturn]] void ThrowInvalid(const char* text)
{
    std::string message = "INVALID ISO '";
    // The text may be shorter than five bytes, so the length is bounded by its NUL as well.
    message.append(text, strnlen(text, 5));
    message += '\'';
    throw std::invalid_argument(message);
}
}  // namespace

CIso::CIso(const char* text)
{
    if (text == nullptr)
        throw std::invalid_argument("INVALID ISO 'nullptr'");
    // Each check stops at the first bad byte, so a NUL ends the reading before anything past it.
    for (int i = 0; i < 3; ++i)
    {
        if (!IsLetter(text[i]) && !IsDigit(text[i]))
            ThrowInvalid(text);
        m_szCode[i] = ToLower(text[i]);
    }
    if (text[3] == 0)
        return;
    // A lone fourth character is rejected, as its NUL is no digit. Anything after the fifth byte
    // is ignored: "usa123" gives "usa12".
    if (!IsDigit(text[3]) || !IsDigit(text[4]))
        ThrowInvalid(text);
    m_szCode[3] = text[3];
    m_szCode[4] = text[4];
}

bool CIso::operator<(const CIso& other) const
{
    return std::memcmp(m_szCode, other.m_szCode, sizeof(m_szCode)) < 0;
}

std::ostream& operator<<(std::ostream& stream, const CIso& iso)
{
    return stream << "[iso=" << iso.GetText() << ']';
}
}  // namespace Library
