#include "Root/Source/String/Utf8Iterator.h"

#include "Root/Source/String/Internal/Utf8Codec.h"

#include <utf8/checked.h>

#include <memory>
#include <stdexcept>

namespace Root
{
namespace
{
// A bare position does not know where its text starts: no character has more than three continuation bytes.
constexpr int kMaxContinuationBytes = 3;
}  // namespace

Utf8Iterator::Utf8Iterator(std::string::const_iterator position) : m_pPos(std::to_address(position)) {}

Utf8Iterator::Utf8Iterator(const char* position, const char* begin) : m_pPos(position), m_pBegin(begin) {}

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
    if (m_pBegin != nullptr)
    {
        m_pPos = Utf8Codec::StartOfPrevious(m_pPos, m_pBegin);
        return *this;
    }
    --m_pPos;
    for (int k = 0; k < kMaxContinuationBytes && Utf8Codec::IsContinuation(*m_pPos); ++k)
    {
        --m_pPos;
    }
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
    return Utf8Codec::DecodeAt(m_pPos);
}

int Utf8Iterator::operator-(const Utf8Iterator& other) const
{
    if (m_pPos < other.m_pPos)
    {
        throw std::invalid_argument("Invalid iterators: left is greater then right!");
    }
    return int(utf8::distance(other.m_pPos, m_pPos));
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
