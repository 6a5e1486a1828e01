/*
 * Recognises one literal by its first characters and lets a helper advance a local cursor over it.
 * The caller's pointer moves only on success, and the scans rely on the terminating null to stop.
 */
#include "Library/Source/Math/Eval/Internal/EvalLiteral.h"

#include <cstring>

namespace Library
{
namespace
{
using CEvalOperand = CEvalClasses::CEvalOperand;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsNameByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_' || c == '.';
}

int HexDigit(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

CEvalOperand ScanHex(const char*& p)
{
    uint64_t value = 0;
    // "0xFF" gives 255 and a bare "0x" gives 0; past 16 digits the highest ones are shifted out.
    for (; HexDigit(*p) >= 0; ++p)
        value = value << 4 | uint64_t(HexDigit(*p));
    return CEvalOperand::FromLong(value);
}

CEvalOperand ScanQuoted(const char*& p)
{
    // There is no escape for a quote inside the text.
    const char* close = std::strchr(p, '\'');
    const char* end = close ? close : p + std::strlen(p);
    CEvalOperand text = CEvalOperand::FromText(CEvalClasses::OtString, {p, size_t(end - p)});
    p = close ? close + 1 : end;
    return text;
}

// Single precision throughout, digit by digit, as the stored formulas were written against.
CEvalOperand ScanNumber(const char*& p)
{
    const char* digits = p;
    uint64_t integer = 0;
    for (; IsDigit(*p); ++p)
        integer = integer * 10 + uint64_t(*p - '0');
    if (*p != '.')
        return CEvalOperand::FromLong(integer);

    // The digits before the point are read again as float, 48 being the code of '0': "12.5" goes
    // 1, 12, then adds 5 * 0.1.
    float value = 0.0f;
    for (; digits != p; ++digits)
        value = (static_cast<float>(*digits) + value * 10.0f) - 48.0f;
    float weight = 0.1f;
    for (++p; IsDigit(*p); ++p)
    {
        value += static_cast<float>(*p - '0') * weight;
        weight *= 0.1f;
    }
    return CEvalOperand::FromFloat(value);
}
}  // namespace

bool ScanEvalLiteral(const char*& text, CEvalOperand& out)
{
    const char* p = text;
    // Must precede the digit test, which would read the "0" alone.
    if (p[0] == '0' && p[1] == 'x')
    {
        p += 2;
        out = ScanHex(p);
    }
    else if (*p == '\'')
    {
        ++p;
        out = ScanQuoted(p);
    }
    else if (IsDigit(*p) || *p == '.')
    {
        // A lone "." also lands here and gives 0.0.
        out = ScanNumber(p);
    }
    else
    {
        while (IsNameByte(*p))
            ++p;
        if (p == text)
            return false;
        out = CEvalOperand::FromText(CEvalClasses::OtName, {text, size_t(p - text)});
    }
    text = p;
    return true;
}
}  // namespace Library
