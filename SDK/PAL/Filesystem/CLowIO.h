#pragma once

#include <cstdint>

// The lowest file layer: plain calls by path and by handle. Reads look for a path under the override root,
// under the writable root, then under the bundle root (never elsewhere); writes, creations, renames and deletions
// act under the writable root only, and a read-only root's file opened for writing is copied there first
// (see CMorvaWritable). Failures come back as results: the invalid handle, false, or a short count.
//
//   LowIOHandle file = CLowIO::LowFileOpen("res/skin/day.json", CLowIO::ModeRead);
//   if (file != LowIOInvalidHandle())
//   {
//       uint32_t got = 0;
//       CLowIO::LowFileRead(file, buffer, sizeof(buffer), &got);
//       CLowIO::LowFileClose(file);
//   }

using LowIOHandle = void*;

// The invalid file or search handle: all bits set.
inline LowIOHandle LowIOInvalidHandle()
{
    return reinterpret_cast<LowIOHandle>(~uintptr_t{0});
}

// Filled by searches and attribute queries. Times are engine time (seconds since 2001-01-01 00:00:00 UTC).
struct LowIOFindData
{
    uint32_t m_dwAttributes;
    uint32_t m_dwCreationTime;
    uint32_t m_dwLastAccessTime;
    uint32_t m_dwLastWriteTime;
    uint32_t m_dwSize;   // low 32 bits of the size in bytes
    char m_szName[512];  // file name without its folder, cut to 511 bytes
};

class CLowIO
{
public:
    CLowIO() = delete;

    static constexpr char FilePathDelimiter = '/';
    // As the last component of a search path: every entry of the folder, with an extension or without.
    static constexpr const char* FileSearchAny = "*.*";

    // Open and create modes; read and write together mean update.
    static constexpr uint32_t ModeRead = 1;
    static constexpr uint32_t ModeWrite = 2;
    static constexpr uint32_t ModeAppend = 4;

    // Seek origins; any other value seeks from the start.
    static constexpr uint32_t SeekCurrent = 2;
    static constexpr uint32_t SeekEnd = 4;

    // LowIOFindData attribute bits.
    static constexpr uint32_t AttributeWritable = 1;
    static constexpr uint32_t AttributeReadOnly = 2;
    static constexpr uint32_t AttributeHidden = 4;
    static constexpr uint32_t AttributeDirectory = 8;
    static constexpr uint32_t AttributeMissing = 64;

    // Both roots are ignored: the roots come from CMorvaWritable::setupMorvaPaths.
    static bool LowFileInitialize(const char* sdkRoot, const char* appRoot);
    static void LowFileDeinitialize();

    static LowIOHandle LowFileOpen(const char* path, uint32_t mode);
    // The size the file had when it was opened, which the open looks at anyway; 0 for no file.
    static uint32_t LowFileOpenedSize(LowIOHandle file);
    // Creates (or empties) the file under the writable root, with its missing folders, and opens it.
    static LowIOHandle LowFileCreate(const char* path, uint32_t mode);
    static void LowFileClose(LowIOHandle file);

    // False on an I/O error; the out counts (may be null) tell what was really moved.
    static bool LowFileRead(LowIOHandle file, void* buffer, uint32_t count, uint32_t* read);
    // Reads at offset without using or moving the file's position, so that threads read one handle side by side.
    static bool LowFileReadAt(LowIOHandle file, uint64_t offset, void* buffer, uint32_t count, uint32_t* read);
    static bool LowFileWrite(LowIOHandle file, const void* buffer, uint32_t count, uint32_t* written);
    static bool LowFileSeek(LowIOHandle file, int32_t offset, uint32_t origin);
    static uint64_t LowFilePos(LowIOHandle file);
    static uint32_t LowFileGetSize(LowIOHandle file);
    static bool LowFileSetSize(LowIOHandle file, uint32_t size);
    static bool LowFileFlush(LowIOHandle file);

    static bool LowFileExists(const char* path);
    static void LowFileGetAttributes(const char* path, LowIOFindData& data);
    // Never replaces an existing item.
    static bool LowFileRename(const char* oldPath, const char* newPath);
    // Like LowFileRename, but a file at newPath is replaced in one step: readers find the old file or the new.
    static bool LowFileReplace(const char* oldPath, const char* newPath);
    static bool LowFileDelete(const char* path);
    static bool LowFileDeleteDir(const char* path);
    static bool LowFileCreateFolder(const char* path);

    // What a listing's records hold: everything, or for a caller that asks only names and kinds, the name and the
    // directory and hidden bits, the rest zero. The kind comes with the folder's listing, so only a link, or an entry
    // of a kind the file system does not tell, needs a look at the entry itself.
    enum class EFindDetail
    {
        Full,
        KindOnly,
    };

    // "folder/*.ext" lists the writable folder, then the bundle folder; a path without wildcards queries one item,
    // in full.
    static LowIOHandle LowFileFindFirst(const char* path, LowIOFindData& data, EFindDetail detail = EFindDetail::Full);
    static bool LowFileFindNext(LowIOHandle search, LowIOFindData& data);
    static bool LowFileFindClose(LowIOHandle search);

    // Megabytes free on the volume of the writable root; 4096 when it cannot be read.
    static uint32_t LowFileGetFreeDiskSpace(const char* path);
};
