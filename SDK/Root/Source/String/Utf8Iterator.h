#pragma once

#include <string>

namespace Root
{
// Steps through UTF-8 text one character at a time (see CLowUtf8 for what a character is). An iterator
// is a byte position and the start of its text: it stays valid while its string is not modified, and a
// step back meets the same characters as the steps forward and never passes the start.
//
//   for (Root::Utf8Iterator it = text.begin(); it != text.end(); ++it)
//       Use(*it);   // char32_t
class Utf8Iterator
{
public:
    Utf8Iterator() = default;
    // A position in text that starts at begin.
    Utf8Iterator(std::string::const_iterator position, std::string::const_iterator begin);
    Utf8Iterator(const char* position, const char* begin);

    Utf8Iterator& operator++();
    Utf8Iterator operator++(int);
    Utf8Iterator& operator--();
    Utf8Iterator operator--(int);
    Utf8Iterator operator+(int n) const;
    Utf8Iterator operator-(int n) const;

    char32_t operator*() const;
    // Forward steps from other up to this one; throws std::invalid_argument when other lies after this.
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
