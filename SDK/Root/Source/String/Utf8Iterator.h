#pragma once

#include <string>

namespace Root
{
// Steps through UTF-8 text one character at a time (see CString for what a character is). An iterator
// is a plain byte position: it stays valid while its string is not modified.
//
//   for (Root::Utf8Iterator it = text.begin(); it != text.end(); ++it)
//       Use(*it);   // char32_t
class Utf8Iterator
{
public:
    Utf8Iterator() = default;
    // A bare position into a std::string; stepping back from it stops after three continuation bytes.
    explicit Utf8Iterator(std::string::const_iterator position);
    // A position in text that starts at begin; stepping back never passes begin.
    Utf8Iterator(const char* position, const char* begin);

    Utf8Iterator& operator++();
    Utf8Iterator operator++(int);
    Utf8Iterator& operator--();
    Utf8Iterator operator--(int);
    Utf8Iterator operator+(int n) const;
    Utf8Iterator operator-(int n) const;

    char32_t operator*() const;
    // Characters from other up to this one, counted by a validating decoder: throws std::invalid_argument
    // when other lies after this, and utfcpp's exceptions on malformed UTF-8.
    int operator-(const Utf8Iterator& other) const;

    std::string GetUtf8() const;
    std::u16string GetUtf16() const;
    const char* GetData(int& length) const;
    const char* GetEfectiveIndex() const { return m_pPos; }

    bool operator==(const Utf8Iterator& other) const { return m_pPos == other.m_pPos; }
    bool operator!=(const Utf8Iterator& other) const { return m_pPos != other.m_pPos; }
    bool operator<(const Utf8Iterator& other) const { return m_pPos < other.m_pPos; }

private:
    const char* m_pPos = nullptr;
    const char* m_pBegin = nullptr;
};
}  // namespace Root
