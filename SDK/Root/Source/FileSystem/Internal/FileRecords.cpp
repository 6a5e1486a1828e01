/*
 * Ties handles to their files and to per-thread positions. The positions sit in a thread-local map
 * keyed by record address, and a serial number tells whether a slot still belongs to the record
 * now at that address.
 */
#include "Root/Source/FileSystem/Internal/FileRecords.h"

#include <atomic>
#include <unordered_map>

namespace Library::Filesystem
{
namespace
{
struct ThreadPositionSlot
{
    uint64_t m_qwSerial = 0;
    uint32_t m_dwPosition = 0;
};

// Lives from the thread's first file access to its end.
thread_local std::unordered_map<const FileHandleRecord*, ThreadPositionSlot> t_positions;

// The first serial is 1, so the 0 of a fresh slot matches no record.
uint64_t NextSerial()
{
    static std::atomic<uint64_t> s_serial{0};
    return ++s_serial;
}
}  // namespace

OpenFile::~OpenFile()
{
    if (m_hFile != nullptr && m_hFile != LowIOInvalidHandle())
    {
        CLowIO::LowFileClose(m_hFile);
    }
}

FileHandleRecord::FileHandleRecord(std::shared_ptr<OpenFile> file, bool entry, uint32_t entryOffset, uint32_t entrySize)
    : m_pFile(std::move(file)), m_bEntry(entry), m_dwEntryOffset(entryOffset), m_dwEntrySize(entrySize),
      m_qwSerial(NextSerial())
{
}

FileHandleRecord* RecordOf(FileHandle file)
{
    return file == nullptr || file == InvalidFileHandle() ? nullptr : static_cast<FileHandleRecord*>(file);
}

uint32_t& ThreadPosition(const FileHandleRecord& record)
{
    ThreadPositionSlot& slot = t_positions[&record];
    if (slot.m_qwSerial != record.m_qwSerial)
    {
        slot = ThreadPositionSlot{record.m_qwSerial, 0};
    }
    return slot.m_dwPosition;
}

void ForgetThreadPosition(const FileHandleRecord& record)
{
    // Reaches the calling thread's map only; slots in other threads stay behind and are reset by
    // the serial check if the address is used again.
    t_positions.erase(&record);
}
}  // namespace Library::Filesystem
