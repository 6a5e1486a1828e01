/*
 * Moves over UTF-8 text by whole characters, holding only a byte position and the start of the
 * text. Forward steps decode the character at the position to learn its length, and backward steps
 * search for the previous start. Offsets and distances are therefore counted in characters and
 * take time proportional to them.
 */
#include "Root/Source/String/Utf8Iterator.h"

#include "Root/Source/String/Internal/Utf8Codec.h"

#include <memory>
#include <stdexcept>

namespace Root
{
// std::to_address gives the pointer without dereferencing, so the end iterator is accepted too.
Utf8Iterator::Utf8Iterator(std::string::const_iterator position, std::string::const_iterator begin)
    : Utf8Iterator(std::to_address(position), std::to_address(begin))
{
}

Utf8Iterator::Utf8Iterator(const char* position, const char* begin) : m_pPos(position), m_pBegin(begin) {}

// Nothing stops this at the end of the text: the caller compares with end() first.
Utf8Iterator& Utf8Iterator::operator++()
{
    m_pPos += Utf8Codec::StepLength(m_pPos);
    return *this;
}

Utf8Iterator Utf8Iterator::operator++(int)
{
    Utf8Iterator before = *this;
    ++*this;
    return before;
}

Utf8Iterator& Utf8Iterator::operator--()
{
    m_pPos = CLowUtf8::StartOfPrevious(m_pPos, m_pBegin);
    return *this;
}

Utf8Iterator Utf8Iterator::operator--(int)
{
    Utf8Iterator before = *this;
    --*this;
    return before;
}

Utf8Iterator Utf8Iterator::operator+(int n) const
{
    return Utf8Codec::Moved(*this, n);
}

Utf8Iterator Utf8Iterator::operator-(int n) const
{
    return *this + (-n);
}

char32_t Utf8Iterator::operator*() const
{
    return Utf8Codec::CharacterAt(m_pPos).m_code;
}

int Utf8Iterator::operator-(const Utf8Iterator& other) const
{
    if (m_pPos < other.m_pPos)
    {
        throw std::invalid_argument("Invalid iterators: left is greater then right!");
    }
    int count = 0;
    // Both iterators must belong to the same text. From begin to end of "aéb" this counts 3 steps
    // over 4 bytes.
    for (const char* p = other.m_pPos; p < m_pPos; p += Utf8Codec::StepLength(p))
    {
        ++count;
    }
    return count;
}

std::string Utf8Iterator::GetUtf8() const
{
    return std::string(m_pPos, Utf8Codec::StepLength(m_pPos));
}

std::u16string Utf8Iterator::GetUtf16() const
{
    return Utf8Codec::ToUtf16(**this);
}

const char* Utf8Iterator::GetData(int& length) const
{
    length = int(Utf8Codec::StepLength(m_pPos));
    return m_pPos;
}
}  // namespace Root
