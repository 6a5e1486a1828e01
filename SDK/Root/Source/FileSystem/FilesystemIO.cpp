/*
 * Moves data between callers and the shared low-level files. FileRead and FileWrite take the
 * calling thread's position, seek the file to it and transfer under the file's lock, then advance
 * the position by the bytes that really moved. FileSetPointer changes only the stored position,
 * which reaches the low-level file with the next transfer. FileReadAt uses neither position nor
 * lock. For package entries, positions are relative to the entry, and its offset is added just
 * before the access.
 */
#include "Root/Source/FileSystem/Filesystem.h"

#include "Root/Source/FileSystem/Internal/FileRecords.h"

#include "PAL/Filesystem/CLowIO.h"

#include <algorithm>
#include <cstdint>
#include <mutex>

// Transfers and positions: each thread reads and writes a shared low-level file at its own position.
namespace Library::Filesystem
{
namespace
{
constexpr uint32_t kSeekFromStart = 0;

// The low-level seek takes a signed 32-bit offset: a place beyond it fails instead of wrapping.
bool SeekTo(LowIOHandle file, uint64_t offset)
{
    return offset <= uint64_t(INT32_MAX) && CLowIO::LowFileSeek(file, int32_t(offset), kSeekFromStart);
}

uint32_t SizeOf(FileHandleRecord& record)
{
    if (record.m_bEntry)
    {
        // Fixed when the handle was opened, so neither the lock nor a system query is needed.
        return record.m_dwEntrySize;
    }
    const std::lock_guard fileLock(record.m_pFile->m_lock);
    return CLowIO::LowFileGetSize(record.m_pFile->m_hFile);
}
}  // namespace

bool FileRead(FileHandle file, void* buffer, uint32_t count, uint32_t* read)
{
    uint32_t got = 0;
    FileHandleRecord* record = RecordOf(file);
    if (record != nullptr && buffer != nullptr)
    {
        uint32_t& position = ThreadPosition(*record);
        if (record->m_bEntry)
        {
            // Cuts the read at the entry's end: in an entry of 100 bytes, a count of 50 at
            // position 90 becomes 10. Testing the position first keeps the unsigned subtraction
            // from wrapping when it lies past the end.
            count = position >= record->m_dwEntrySize ? 0 : std::min(count, record->m_dwEntrySize - position);
        }
        const std::lock_guard fileLock(record->m_pFile->m_lock);
        const LowIOHandle lowFile = record->m_pFile->m_hFile;
        // The sum is made in 64 bits so that it cannot wrap. Seek and read share one lock, or
        // another thread's seek in between would send this read elsewhere.
        if (count > 0 && SeekTo(lowFile, uint64_t(record->m_dwEntryOffset) + position))
        {
            CLowIO::LowFileRead(lowFile, buffer, count, &got);
        }
        position += got;
    }
    if (read != nullptr)
    {
        *read = got;
    }
    return got != 0;
}

bool FileReadAt(FileHandle file, uint64_t offset, void* buffer, uint32_t count, uint32_t* read)
{
    uint32_t got = 0;
    const FileHandleRecord* record = RecordOf(file);
    const bool usable = record != nullptr && buffer != nullptr;
    if (usable)
    {
        uint32_t available = count;
        if (record->m_bEntry)
        {
            available = offset >= record->m_dwEntrySize
                            ? 0
                            : uint32_t(std::min<uint64_t>(count, record->m_dwEntrySize - offset));
        }
        if (available > 0)
        {
            CLowIO::LowFileReadAt(record->m_pFile->m_hFile, record->m_dwEntryOffset + offset, buffer, available, &got);
        }
    }
    if (read != nullptr)
    {
        *read = got;
    }
    // Compared with the count asked for, not the part available, so a read cut at an entry's end
    // returns false although its bytes were delivered. A count of 0 succeeds.
    return usable && got == count;
}

bool FileWrite(FileHandle file, const void* buffer, uint32_t count, uint32_t* written)
{
    FileHandleRecord* record = RecordOf(file);
    if (record == nullptr || buffer == nullptr || count == 0 || record->m_bEntry)
    {
        return false;
    }
    uint32_t& position = ThreadPosition(*record);
    uint32_t put = 0;
    bool ok = false;
    {
        const std::lock_guard fileLock(record->m_pFile->m_lock);
        const LowIOHandle lowFile = record->m_pFile->m_hFile;
        // When the seek fails nothing is written, put stays 0 and the position below does not
        // move.
        ok = SeekTo(lowFile, position) && CLowIO::LowFileWrite(lowFile, buffer, count, &put);
    }
    position += put;
    if (written != nullptr)
    {
        *written = put;
    }
    return ok;
}

uint32_t FileGetPos(FileHandle file)
{
    const FileHandleRecord* record = RecordOf(file);
    return record == nullptr ? 0 : ThreadPosition(*record);
}

bool FileSetPointer(FileHandle file, int32_t offset, uint32_t origin)
{
    FileHandleRecord* record = RecordOf(file);
    if (record == nullptr)
    {
        return false;
    }
    uint32_t& position = ThreadPosition(*record);
    const uint32_t base = origin == CLowIO::SeekEnd ? SizeOf(*record) : origin == CLowIO::SeekCurrent ? position : 0;
    // Unsigned addition handles negative offsets too: base 100 and offset -30 give 70.
    position = base + uint32_t(offset);
    return true;
}

uint32_t FileGetSize(FileHandle file)
{
    FileHandleRecord* record = RecordOf(file);
    return record == nullptr ? 0 : SizeOf(*record);
}

void FileSetSize(FileHandle file, uint32_t size)
{
    FileHandleRecord* record = RecordOf(file);
    if (record != nullptr && !record->m_bEntry)
    {
        const std::lock_guard fileLock(record->m_pFile->m_lock);
        CLowIO::LowFileSetSize(record->m_pFile->m_hFile, size);
    }
}

bool FileFlush(FileHandle file)
{
    const FileHandleRecord* record = RecordOf(file);
    return record != nullptr && CLowIO::LowFileFlush(record->m_pFile->m_hFile);
}
}  // namespace Library::Filesystem
