#pragma once

// Names of streamed map files and of their chunks, as the online map cache, its jobs, the chunk client and
// the chunk statistics key them.
//
//   Library::TOnlineMapFileKey file("abc.lv0");              // or TOnlineMapFileKey::FromPath(path)
//   Library::TOnlineMapChunkKey chunk{file, 12};
//   std::unordered_map<Library::TOnlineMapChunkKey, Packet> replies;

#include "Root/Source/String/CString.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Root
{
class CFilePath;
}

namespace Library
{
// A streamed map file's name with its extension in 8 bytes, padded with NUL bytes. A name of 8 or more
// characters does not fit and gives the empty key (all zero).
class TOnlineMapFileKey
{
public:
    static constexpr size_t kSize = 8;

    TOnlineMapFileKey() = default;
    explicit TOnlineMapFileKey(const char* name);
    // The key of the path's file name (the part after the last "/").
    static TOnlineMapFileKey FromPath(const Root::CFilePath& path);

    bool IsEmpty() const { return Value() == 0; }
    // The name up to its first NUL.
    Root::CString GetText() const;
    // The 8 bytes as a little-endian number.
    uint64_t Value() const;
    const char* GetBytes() const { return m_name; }

    bool operator==(const TOnlineMapFileKey& other) const { return Value() == other.Value(); }

private:
    char m_name[kSize] = {};
};

// One chunk (block) of a streamed map file.
struct TOnlineMapChunkKey
{
    TOnlineMapFileKey m_file;
    int32_t m_nChunk = 0;

    bool operator==(const TOnlineMapChunkKey& other) const
    {
        return m_nChunk == other.m_nChunk && m_file == other.m_file;
    }
};
}  // namespace Library

template <> struct std::hash<Library::TOnlineMapFileKey>
{
    size_t operator()(const Library::TOnlineMapFileKey& key) const
    {
        const uint64_t value = key.Value();
        return static_cast<size_t>(value ^ (value >> 31));
    }
};

template <> struct std::hash<Library::TOnlineMapChunkKey>
{
    // The sum wraps modulo 2^64; the index is sign-extended.
    size_t operator()(const Library::TOnlineMapChunkKey& key) const
    {
        return static_cast<size_t>(std::hash<Library::TOnlineMapFileKey>()(key.m_file) +
                                   static_cast<uint64_t>(static_cast<int64_t>(key.m_nChunk)));
    }
};
