#pragma once

#include "Root/Source/String/CString.h"

#include <cstdint>
#include <functional>

namespace Library
{
// Identity of one decoded block of a map file: the file's name (no folder) and the block index. Files of the
// same name in different folders share their blocks' identities.
class CChunkUid
{
public:
    CChunkUid() : CChunkUid(Root::CString(), 0) {}
    CChunkUid(const Root::CString& fileName, int32_t index);

    // The same file, n blocks further.
    CChunkUid operator+(int n) const { return CChunkUid(m_strFileName, m_nNameHash, m_nIndex + n); }
    bool operator==(const CChunkUid& other) const
    {
        return m_nIndex == other.m_nIndex && m_nNameHash == other.m_nNameHash && m_strFileName == other.m_strFileName;
    }

    const Root::CString& GetFileName() const { return m_strFileName; }
    int32_t GetIndex() const { return m_nIndex; }
    uint64_t GetHash() const { return m_nHash; }

private:
    CChunkUid(const Root::CString& fileName, uint32_t nameHash, int32_t index);

    Root::CString m_strFileName;
    uint32_t m_nNameHash;
    int32_t m_nIndex;
    uint64_t m_nHash;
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
