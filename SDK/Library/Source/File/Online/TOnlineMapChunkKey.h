#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace Root
{
class CFilePath;
}

namespace Library
{
// The name of a streamed map file ("cze.lv1"): its text in 8 bytes, padded with zeros. A name of 8 or more
// characters does not fit and gives the all-zero key.
struct TOnlineMapFileKey
{
    TOnlineMapFileKey() = default;
    explicit TOnlineMapFileKey(std::string_view name);
    // The key of the path's file name (the part after the last "/").
    static TOnlineMapFileKey FromPath(const Root::CFilePath& path);

    // Up to the first zero byte.
    std::string_view GetText() const;
    // The 8 bytes as stored, read as one little-endian number.
    uint64_t GetValue() const;
    bool IsEmpty() const { return GetValue() == 0; }

    bool operator==(const TOnlineMapFileKey& other) const { return GetValue() == other.GetValue(); }

    char m_szName[8] = {};
};

// One chunk (block) of a streamed map file. Ordered by the file key's 8 bytes as one number, then the index.
struct TOnlineMapChunkKey
{
    TOnlineMapChunkKey() = default;
    TOnlineMapChunkKey(const TOnlineMapFileKey& file, int32_t index) : m_fileKey(file), m_nIndex(index) {}

    bool operator==(const TOnlineMapChunkKey& other) const
    {
        return m_fileKey == other.m_fileKey && m_nIndex == other.m_nIndex;
    }
    bool operator<(const TOnlineMapChunkKey& other) const;

    TOnlineMapFileKey m_fileKey;
    int32_t m_nIndex = 0;
};
}  // namespace Library

template <> struct std::hash<Library::TOnlineMapFileKey>
{
    size_t operator()(const Library::TOnlineMapFileKey& key) const
    {
        const uint64_t value = key.GetValue();
        return static_cast<size_t>(value ^ (value >> 31));
    }
};

template <> struct std::hash<Library::TOnlineMapChunkKey>
{
    // The index is sign-extended; the sum wraps.
    size_t operator()(const Library::TOnlineMapChunkKey& key) const
    {
        return static_cast<size_t>(std::hash<Library::TOnlineMapFileKey>()(key.m_fileKey) +
                                   static_cast<uint64_t>(static_cast<int64_t>(key.m_nIndex)));
    }
};
