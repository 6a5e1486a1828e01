/*
 * Walks UTF-8 text from its end towards its beginning. The position lies just past the current
 * character, so reading and advancing both search back for that character's first byte, with
 * m_pBegin as the limit, while stepping back adds the length of the character found at the
 * position.
 */
#include "Root/Source/String/ReverseUtf8Iterator.h"

#include "Root/Source/String/Internal/Utf8Codec.h"

namespace Root
{
ReverseUtf8Iterator::ReverseUtf8Iterator(const char* position, const char* begin) : m_pPos(position), m_pBegin(begin) {}

ReverseUtf8Iterator& ReverseUtf8Iterator::operator++()
{
    m_pPos = CharacterStart();
    return *this;
}

ReverseUtf8Iterator ReverseUtf8Iterator::operator++(int)
{
    ReverseUtf8Iterator before = *this;
    ++*this;
    return before;
}

// No end is checked here, so the position must lie before the end of the text.
ReverseUtf8Iterator& ReverseUtf8Iterator::operator--()
{
    m_pPos += Utf8Codec::StepLength(m_pPos);
    return *this;
}

ReverseUtf8Iterator ReverseUtf8Iterator::operator--(int)
{
    ReverseUtf8Iterator before = *this;
    --*this;
    return before;
}

ReverseUtf8Iterator ReverseUtf8Iterator::operator+(int n) const
{
    return Utf8Codec::Moved(*this, n);
}

ReverseUtf8Iterator ReverseUtf8Iterator::operator-(int n) const
{
    return *this + (-n);
}

char32_t ReverseUtf8Iterator::operator*() const
{
    const char* start = CharacterStart();
    // The length stops at the position, so decoding reads no byte of the following character.
    return CLowUtf8::Decode(start, size_t(m_pPos - start)).m_code;
}

std::string ReverseUtf8Iterator::GetUtf8() const
{
    std::string bytes;
    // The bytes are encoded anew from the code point; GetData gives the ones in the text.
    Utf8Codec::Append(bytes, **this);
    return bytes;
}

std::u16string ReverseUtf8Iterator::GetUtf16() const
{
    return Utf8Codec::ToUtf16(**this);
}

const char* ReverseUtf8Iterator::GetData(int& length) const
{
    const char* start = CharacterStart();
    length = int(m_pPos - start);
    return start;
}

const char* ReverseUtf8Iterator::GetEfectiveIndex() const
{
    return CharacterStart();
}

const char* ReverseUtf8Iterator::CharacterStart() const
{
    return CLowUtf8::StartOfPrevious(m_pPos, m_pBegin);
}
}  // namespace Root
