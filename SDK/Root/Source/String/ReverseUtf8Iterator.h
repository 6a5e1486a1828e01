#pragma once

#include <string>

namespace Root
{
// Steps through UTF-8 text backwards. Its position is the byte just after its current character:
// rbegin() is the end of the text and rend() its beginning.
class ReverseUtf8Iterator
{
public:
    ReverseUtf8Iterator() = default;
    ReverseUtf8Iterator(const char* position, const char* begin);

    ReverseUtf8Iterator& operator++();
    ReverseUtf8Iterator operator++(int);
    ReverseUtf8Iterator& operator--();
    ReverseUtf8Iterator operator--(int);
    ReverseUtf8Iterator operator+(int n) const;
    ReverseUtf8Iterator operator-(int n) const;

    // The character that ends at the position.
    char32_t operator*() const;
    std::string GetUtf8() const;
    std::u16string GetUtf16() const;
    // First byte of the current character; length receives its byte count.
    const char* GetData(int& length) const;
    const char* GetEfectiveIndex() const;

    bool operator==(const ReverseUtf8Iterator& other) const { return m_pPos == other.m_pPos; }
    bool operator!=(const ReverseUtf8Iterator& other) const { return m_pPos != other.m_pPos; }
    bool operator<(const ReverseUtf8Iterator& other) const { return m_pPos > other.m_pPos; }

private:
    const char* CharacterStart() const;

    const char* m_pPos = nullptr;
    const char* m_pBegin = nullptr;
};
}  // namespace Root
