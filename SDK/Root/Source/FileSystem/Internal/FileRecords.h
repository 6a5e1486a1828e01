#pragma once

#include "Root/Source/FileSystem/Filesystem.h"

#include "PAL/Filesystem/CLowIO.h"

#include <cstdint>
#include <memory>
#include <mutex>

namespace Library::Filesystem
{
// One low-level file, shared by every handle opened on the path it is registered under.
struct OpenFile
{
    OpenFile(Root::CFilePath path, LowIOHandle file) : m_strPath(std::move(path)), m_hFile(file) {}
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const Root::CFilePath m_strPath;
    const LowIOHandle m_hFile;
    // Held across one seek and its transfer, a header read, or a size query or change.
    std::mutex m_lock;
};

// What a FileHandle points to.
struct FileHandleRecord
{
    FileHandleRecord(std::shared_ptr<OpenFile> file, bool entry, uint32_t entryOffset, uint32_t entrySize);

    std::shared_ptr<OpenFile> m_pFile;
    const bool m_bEntry;
    // Where a package entry lies in its package; unused for a plain file.
    const uint32_t m_dwEntryOffset;
    const uint32_t m_dwEntrySize;
    // Unique per record: tells a thread's position of a closed handle from one of a new handle at its address.
    const uint64_t m_qwSerial;
};

// Null for the null and the invalid handle.
FileHandleRecord* RecordOf(FileHandle file);

// The calling thread's position for the handle, made 0 on the thread's first use of it. No lock: each thread
// has its own positions.
uint32_t& ThreadPosition(const FileHandleRecord& record);
void ForgetThreadPosition(const FileHandleRecord& record);
}  // namespace Library::Filesystem
