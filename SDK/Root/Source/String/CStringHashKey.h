#pragma once

#include "Root/Source/String/CString.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Root
{
// A text with its 32-bit hash, computed once when the key is made and copied with it: keys of hashed tables that
// are compared often (font names).
//
//   Root::CStringHashKey name("bold");
//   if (name == other) ...  // the hashes first, then the bytes
class CStringHashKey
{
public:
    CStringHashKey() = default;
    CStringHashKey(const CString& text) : m_strText(text), m_nHash(Hash(text)) {}
    CStringHashKey(const char* text) : CStringHashKey(CString(text)) {}

    const CString& GetText() const { return m_strText; }
    uint32_t GetHash() const { return m_nHash; }

    bool operator==(const CStringHashKey& other) const
    {
        return m_nHash == other.m_nHash && m_strText == other.m_strText;
    }
    bool operator!=(const CStringHashKey& other) const { return !(*this == other); }

    // h = h * 33 + byte over the bytes read as signed chars, in 32-bit wrap-around arithmetic; 0 for no text.
    static uint32_t Hash(const CString& text)
    {
        uint32_t hash = 0;
        for (const char* byte = text.GetBuffer(); *byte != 0; ++byte)
        {
            hash = hash * 33 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*byte)));
        }
        return hash;
    }

private:
    CString m_strText;
    uint32_t m_nHash = 0;
};
}  // namespace Root

template <> struct std::hash<Root::CStringHashKey>
{
    size_t operator()(const Root::CStringHashKey& key) const noexcept { return key.GetHash(); }
};
