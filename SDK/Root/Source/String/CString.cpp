/*
 * Builds, joins, compares and hashes text held in one std::string. Storage and offsets are in
 * bytes; the iterators made by At turn them into character positions, and OffsetOf turns a
 * position back into bytes. Construction, assignment and appending accept a null C string as
 * nothing to add, but the comparisons need a real one.
 */
#include "Root/Source/String/CString.h"

#include "Root/Source/String/Internal/Utf8Codec.h"

#include <cstring>

namespace Root
{
namespace
{
// The library's compare promises only a sign, so it is reduced to -1, 0 or 1.
int SignOf(int value)
{
    return (value > 0) - (value < 0);
}

// A copy that then grows allocates twice; the sum sized up front once.
std::string Concatenated(std::string_view head, std::string_view tail)
{
    std::string sum;
    sum.reserve(head.size() + tail.size());
    sum.append(head).append(tail);
    return sum;
}
}  // namespace

CString::CString(const char* s)
{
    if (s != nullptr)
    {
        m_str = s;
    }
}

CString::CString(const char* s, int n)
{
    if (s != nullptr && n > 0)
    {
        // Stops at the first zero or after n bytes, so s needs no terminator when it holds at
        // least n bytes.
        m_str.assign(s, ::strnlen(s, size_t(n)));
    }
}

CString::CString(char c, unsigned int n) : m_str(n, c) {}

CString::CString(char32_t c, unsigned int n)
{
    std::string one;
    // Encoded once and then repeated; a two-byte character with n = 3 reserves 6 bytes.
    Utf8Codec::Append(one, c);
    m_str.reserve(one.size() * n);
    for (unsigned int i = 0; i < n; ++i)
    {
        m_str += one;
    }
}

CString::CString(Utf8Iterator first, Utf8Iterator last)
{
    // Default iterators or a reversed range give an empty string. Both iterators must come from
    // the same text.
    if (first.GetEfectiveIndex() != nullptr && first < last)
    {
        m_str.assign(first.GetEfectiveIndex(), last.GetEfectiveIndex());
    }
}

CString::CString(std::string::const_iterator first, std::string::const_iterator last) : m_str(first, last) {}

CString::CString(std::initializer_list<char> bytes) : m_str(bytes) {}

CString::CString(std::initializer_list<char32_t> codePoints)
{
    for (char32_t c : codePoints)
    {
        Utf8Codec::Append(m_str, c);
    }
}

CString::CString(const std::string& s) : m_str(s) {}

CString::CString(const std::vector<unsigned char>& bytes) : m_str(bytes.begin(), bytes.end()) {}

CString& CString::operator=(const char* s)
{
    if (s != nullptr)
    {
        m_str = s;
    }
    return *this;
}

CString& CString::operator=(char c)
{
    m_str.assign(1, c);
    return *this;
}

CString& CString::operator=(char32_t c)
{
    m_str.clear();
    Utf8Codec::Append(m_str, c);
    return *this;
}

CString& CString::operator+=(const CString& s)
{
    m_str += s.m_str;
    return *this;
}

CString& CString::operator+=(const char* s)
{
    if (s != nullptr)
    {
        m_str += s;
    }
    return *this;
}

CString& CString::operator+=(char c)
{
    m_str += c;
    return *this;
}

CString& CString::operator+=(char32_t c)
{
    Utf8Codec::Append(m_str, c);
    return *this;
}

CString CString::operator+(const CString& s) const
{
    return CString(Concatenated(m_str, s.m_str));
}

CString CString::operator+(const char* s) const
{
    return CString(Concatenated(m_str, s != nullptr ? std::string_view(s) : std::string_view()));
}

CString CString::operator+(char c) const
{
    return CString(*this) += c;
}

CString CString::operator+(char32_t c) const
{
    return CString(*this) += c;
}

uint32_t CString::GetLength() const
{
    return uint32_t(end() - begin());
}

Utf8Iterator CString::begin() const
{
    return At(0);
}

Utf8Iterator CString::end() const
{
    return At(m_str.size());
}

ReverseUtf8Iterator CString::rbegin() const
{
    // The second argument is the start of the text for both reverse ends; only the position
    // differs.
    return ReverseUtf8Iterator(m_str.data() + m_str.size(), m_str.data());
}

ReverseUtf8Iterator CString::rend() const
{
    return ReverseUtf8Iterator(m_str.data(), m_str.data());
}

uint32_t CString::GetIntHash() const
{
    if (m_str.empty())
    {
        // Only a truly empty string gives 0; one that starts with a zero byte gives the seed,
        // 5381.
        return 0;
    }
    uint32_t hash = 5381;
    for (const char* p = m_str.c_str(); *p != 0; ++p)
    {
        // Wraps modulo 2^32. "a" gives 5381 * 33 = 177573, xor 97 = 177604. The signed char cast
        // keeps hashes equal where plain char is unsigned: byte 0xC3 enters as 0xFFFFFFC3.
        hash = (hash * 33) ^ uint32_t(int32_t(static_cast<signed char>(*p)));
    }
    return hash;
}

bool CString::operator==(const char* s) const
{
    // Compares the full stored size, so text with a zero byte inside equals no C string. s must
    // not be null.
    return m_str == s;
}

int CString::Compare(const CString& s) const
{
    return SignOf(std::string_view(m_str).compare(s.m_str));
}

int CString::Compare(const char* s) const
{
    return SignOf(std::string_view(m_str).compare(s));
}

bool CString::StartsWith(const CString& prefix) const
{
    return std::string_view(m_str).starts_with(prefix.m_str);
}

bool CString::EndsWith(const CString& suffix) const
{
    return std::string_view(m_str).ends_with(suffix.m_str);
}

Utf8Iterator CString::At(size_t offset) const
{
    // offset is in bytes, at most the size, and should fall on a character's start.
    return Utf8Iterator(m_str.data() + offset, m_str.data());
}

size_t CString::OffsetOf(Utf8Iterator pos) const
{
    // pos must point into this string's current buffer. In "Straße" the final e is character 5 but
    // offset 6.
    return size_t(pos.GetEfectiveIndex() - m_str.data());
}
}  // namespace Root
