#pragma once

#include "Root/Source/String/Internal/Utf8Codec.h"

#include <string>

namespace Root
{
// Walks the characters of a byte range: position, decoded code point and byte length.
class CCharacterWalk
{
public:
    CCharacterWalk(const char* begin, const char* end) : m_pPos(begin), m_pEnd(end) { Load(); }

    bool AtEnd() const { return m_pPos >= m_pEnd; }
    const char* Position() const { return m_pPos; }
    const char* Next() const { return m_pPos + m_nLength; }
    char32_t Code() const { return m_code; }
    void Advance()
    {
        m_pPos += m_nLength;
        Load();
    }

private:
    void Load()
    {
        m_nLength = AtEnd() ? 0 : Utf8Codec::StepLength(m_pPos, m_pEnd);
        m_code = AtEnd() ? 0 : Utf8Codec::Decode(m_pPos, m_nLength);
    }

    const char* m_pPos;
    const char* m_pEnd;
    size_t m_nLength = 0;
    char32_t m_code = 0;
};

inline CCharacterWalk Walk(const std::string& s, size_t from = 0)
{
    return CCharacterWalk(s.data() + from, s.data() + s.size());
}
}  // namespace Root
