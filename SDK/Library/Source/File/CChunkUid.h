#pragma once

#include "Root/Source/String/CString.h"

#include <cstdint>
#include <functional>

namespace Library
{
// Identity of one decoded block of a map file: the open of the file it came from and the block index. Every open
// of a map file gets an id of its own, so a file replaced at the same path, or a namesake in another folder, never
// meets the blocks of another file.
class CChunkUid
{
public:
    CChunkUid() = default;
    CChunkUid(uint64_t fileId, int32_t index) : m_nFileId(fileId), m_nIndex(index) {}

    bool operator==(const CChunkUid& other) const = default;

    uint64_t GetFileId() const { return m_nFileId; }
    int32_t GetIndex() const { return m_nIndex; }
    uint64_t GetHash() const;

private:
    uint64_t m_nFileId = 0;
    int32_t m_nIndex = 0;
};

// Key of the per-thread read states: the full path as opened.
struct FilePathHash
{
    FilePathHash() = default;
    explicit FilePathHash(const Root::CString& path) : m_strPath(path), m_nHash(path.GetIntHash()) {}
    bool operator==(const FilePathHash& other) const { return m_strPath == other.m_strPath; }

    Root::CString m_strPath;
    uint32_t m_nHash = 0;
};
}  // namespace Library

template <>
struct std::hash<Library::CChunkUid>
{
    size_t operator()(const Library::CChunkUid& id) const { return static_cast<size_t>(id.GetHash()); }
};

template <>
struct std::hash<Library::FilePathHash>
{
    size_t operator()(const Library::FilePathHash& key) const { return key.m_nHash; }
};
