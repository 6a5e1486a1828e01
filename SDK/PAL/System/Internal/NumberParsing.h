#pragma once

#include <cstdint>

namespace LowStringParsing
{
// Shared by the narrow and wide number parsers: optional '-', digits, no white space, no '+'.
template <typename Char> double ParseDouble(const Char* s, const Char** end)
{
    const Char* p = s;
    const double sign = *p == '-' ? (++p, -1.0) : 1.0;
    double value = 0.0;
    for (; *p >= '0' && *p <= '9'; ++p)
    {
        value = value * 10.0 + double(*p - '0');
    }
    if (*p == '.')
    {
        double factor = 0.1;
        for (++p; *p >= '0' && *p <= '9'; ++p)
        {
            value += double(*p - '0') * factor;
            factor *= 0.1;
        }
    }
    *end = p;
    return value * sign;
}

template <typename Char> int32_t ParseWrappingInt(const Char* s, const Char** end)
{
    const Char* p = s;
    const bool negative = *p == '-';
    p += negative ? 1 : 0;
    uint32_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
    {
        value = value * 10u + uint32_t(*p - '0');
    }
    *end = p;
    return int32_t(negative ? 0u - value : value);
}

// Callers' end pointers point at the first character not parsed, or are null when the whole string was used.
template <typename Char> void StoreEnd(Char** end, const Char* stop)
{
    if (end != nullptr)
    {
        *end = *stop != 0 ? const_cast<Char*>(stop) : nullptr;
    }
}
}  // namespace LowStringParsing
