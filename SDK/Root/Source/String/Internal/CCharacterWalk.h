/*
 * Decodes a byte range one character at a time, keeping the character at the position loaded so
 * that its code and length can be read repeatedly without decoding again.
 */
#pragma once

#include "PAL/System/CLowUtf8.h"

#include <string>

namespace Root
{
// Walks the characters of a byte range (see CLowUtf8): position, decoded code point and byte length.
class CCharacterWalk
{
public:
    CCharacterWalk(const char* begin, const char* end) : m_pPos(begin), m_pEnd(end) { Load(); }

    bool AtEnd() const { return m_pPos >= m_pEnd; }
    const char* Position() const { return m_pPos; }
    const char* Next() const { return m_pPos + m_character.m_nLength; }
    char32_t Code() const { return m_character.m_code; }
    void Advance()
    {
        m_pPos += m_character.m_nLength;
        Load();
    }

private:
    void Load()
    {
        // At the end the length is 0, so Next() equals Position() and Advance() stays put.
        m_character = AtEnd() ? CLowUtf8::CCharacter{0, 0, true} : CLowUtf8::Decode(m_pPos, size_t(m_pEnd - m_pPos));
    }

    const char* m_pPos;
    const char* m_pEnd;
    CLowUtf8::CCharacter m_character{};
};

// The walk points into s, which must outlive it unmodified; from is a byte offset.
inline CCharacterWalk Walk(const std::string& s, size_t from = 0)
{
    return CCharacterWalk(s.data() + from, s.data() + s.size());
}
}  // namespace Root
