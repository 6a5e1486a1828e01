#pragma once

#include "Root/Source/String/ReverseUtf8Iterator.h"
#include "Root/Source/String/Utf8Iterator.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The engine's text type: bytes that are UTF-8 by convention, never validated. Lengths, positions and
// iterator steps count characters as CLowUtf8 reads them: a malformed sequence, or a byte of one, is one
// character that decodes as U+FFFD. Equality, ordering, hashing and substring search work on bytes;
// case-insensitive operations use the Unicode 5.0 simple case maps of U+0000..U+FFFF.
//
//   Root::CString name("Stra\xC3\x9F" "e");
//   name.GetLength();                          // 6 characters, 7 bytes
//   name.MakeUpper();                          // "STRAßE"
//   name.Format("%s #%d", name, 7);           // CString arguments travel as C strings
//   name << ", " << 2.5;
namespace Root
{
class CString
{
public:
    CString() = default;
    CString(const char* s);
    CString(const char* s, int n);
    CString(char c, unsigned int n);
    CString(char32_t c, unsigned int n);
    CString(Utf8Iterator first, Utf8Iterator last);
    CString(std::string::const_iterator first, std::string::const_iterator last);
    CString(std::initializer_list<char> bytes);
    CString(std::initializer_list<char32_t> codePoints);
    CString(const std::string& s);
    // Moves are inline: a parsed document moves every key and value into its node.
    CString(std::string&& s) noexcept : m_str(std::move(s)) { s.clear(); }
    explicit CString(const std::vector<unsigned char>& bytes);
    CString(const CString& other) = default;
    CString(CString&& other) noexcept : m_str(std::move(other.m_str)) { other.m_str.clear(); }

    CString& operator=(const CString& other) = default;
    CString& operator=(CString&& other) noexcept
    {
        if (this != &other)
        {
            m_str = std::move(other.m_str);
            other.m_str.clear();
        }
        return *this;
    }
    // A null s leaves the string unchanged.
    CString& operator=(const char* s);
    CString& operator=(char c);
    CString& operator=(char32_t c);

    CString& operator+=(const CString& s);
    CString& operator+=(const char* s);
    CString& operator+=(char c);
    CString& operator+=(char32_t c);
    CString operator+(const CString& s) const;
    CString operator+(const char* s) const;
    CString operator+(char c) const;
    CString operator+(char32_t c) const;
    CString Copy() const { return *this; }

    // Characters, by the rule above; linear in the byte count.
    uint32_t GetLength() const;
    uint32_t GetBufferSize() const { return uint32_t(m_str.size()); }
    const char* GetBuffer() const { return m_str.c_str(); }
    bool IsEmpty() const { return m_str.empty(); }
    void Clear() { m_str.clear(); }

    Utf8Iterator begin() const;
    Utf8Iterator end() const;
    ReverseUtf8Iterator rbegin() const;
    ReverseUtf8Iterator rend() const;

    // djb2 with xor over the bytes up to the first zero, each taken as a signed char; 0 when empty.
    uint32_t GetIntHash() const;

    bool operator==(const CString& s) const { return m_str == s.m_str; }
    bool operator!=(const CString& s) const { return m_str != s.m_str; }
    bool operator==(const char* s) const;
    bool operator!=(const char* s) const { return !(*this == s); }
    bool operator<(const CString& s) const { return Compare(s) < 0; }
    bool operator>(const CString& s) const { return Compare(s) > 0; }
    bool operator<=(const CString& s) const { return Compare(s) <= 0; }
    bool operator>=(const CString& s) const { return Compare(s) >= 0; }
    bool operator<(const char* s) const { return Compare(s) < 0; }
    bool operator>(const char* s) const { return Compare(s) > 0; }
    bool operator<=(const char* s) const { return Compare(s) <= 0; }
    bool operator>=(const char* s) const { return Compare(s) >= 0; }
    bool operator<(const std::string& s) const { return Compare(s.c_str()) < 0; }
    bool operator>(const std::string& s) const { return Compare(s.c_str()) > 0; }
    bool operator<=(const std::string& s) const { return Compare(s.c_str()) <= 0; }
    bool operator>=(const std::string& s) const { return Compare(s.c_str()) >= 0; }

    // Orders by unsigned bytes, a proper prefix first.
    int Compare(const CString& s) const;
    int Compare(const char* s) const;
    // -1, 0 or 1 comparing the upper-case maps of the characters.
    int CompareNoCase(const CString& s) const;
    bool StartsWith(const CString& prefix) const;
    bool EndsWith(const CString& suffix) const;

    // Searching: "not found" is end(). Substrings match bytes (a CString argument as its C string),
    // characters match decoded code points.
    Utf8Iterator Find(char32_t c) const;
    Utf8Iterator Find(char32_t c, Utf8Iterator from) const;
    Utf8Iterator Find(const char* s) const;
    Utf8Iterator Find(const CString& s) const;
    Utf8Iterator Find(const char* s, Utf8Iterator from) const;
    Utf8Iterator FindNoCase(const CString& s) const;
    Utf8Iterator FindNoCase(const CString& s, Utf8Iterator from) const;
    Utf8Iterator FindLast(char32_t c) const;
    Utf8Iterator FindLast(const char* s) const;
    Utf8Iterator FindLast(const CString& s) const;
    CString Left(Utf8Iterator pos) const;
    CString Right(Utf8Iterator pos) const;

    // Case, trimming and filtering.
    void MakeUpper();
    void MakeLower();
    void TrimLeft();
    void TrimRight();
    void Trim();
    void TrimLeft(const CString& set);
    void TrimRight(const CString& set);
    // Keeps letters, digits and the characters of keep (may be null).
    void ANFilter(const char* keep);

    // printf-style; CString arguments are passed as their C strings.
    template <typename... Args> void Format(const char* fmt, const Args&... args)
    {
        FormatPriv(fmt, FormatArgument(args)...);
    }
    // Throws std::length_error, leaving the string unchanged, when the C library reports an error.
    void FormatPriv(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    // Editing; every edit invalidates the iterators into the string.
    void Insert(Utf8Iterator pos, const char* s);
    void Insert(Utf8Iterator pos, const CString& s);
    void Replace(Utf8Iterator pos, char32_t c);
    void ReplaceAll(char32_t from, char32_t to);
    void ReplaceAll(const CString& from, const CString& to);
    // Each Remove returns where the removed text began, now the position of what followed it.
    Utf8Iterator Remove(Utf8Iterator pos);
    Utf8Iterator Remove(Utf8Iterator first, Utf8Iterator last);
    Utf8Iterator Remove(ReverseUtf8Iterator pos);
    void RemoveAll(char32_t c);
    void RemoveAll(const char* s);
    void RemoveAll(const CString& s);

    // Appends value as a default std::ostream writes it.
    template <typename T> CString& operator<<(const T& value)
    {
        std::ostringstream stream;
        stream << value;
        m_str += stream.str();
        return *this;
    }

private:
    template <typename T> static decltype(auto) FormatArgument(const T& value)
    {
        if constexpr (std::is_base_of_v<CString, T>)
        {
            return value.GetBuffer();
        }
        else
        {
            return (value);
        }
    }

    Utf8Iterator At(size_t offset) const;
    size_t OffsetOf(Utf8Iterator pos) const;
    void ReplaceBytes(std::string_view from, std::string_view to);

    std::string m_str;
};

// Writes the characters up to the first zero byte.
std::ostream& operator<<(std::ostream& stream, const CString& s);
}  // namespace Root

template <> struct std::hash<Root::CString>
{
    size_t operator()(const Root::CString& s) const noexcept
    {
        return static_cast<size_t>(static_cast<int64_t>(static_cast<int32_t>(s.GetIntHash())));
    }
};
