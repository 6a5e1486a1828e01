#include "Library/Source/File/Online/COnlineMapCache.h"

#include "Library/Source/Crypto/CCrc32.h"
#include "Library/Source/File/CMapFileLayout.h"
#include "Library/Source/File/Online/COnlineHeaderStorage.h"
#include "PAL/Filesystem/CLowIO.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace Library
{
namespace
{
namespace Fs = Library::Filesystem;

constexpr uint32_t kHeaderLength = CMapFileLayout::kHeaderSize;
constexpr uint32_t kTableOffset = kHeaderLength + 4;
constexpr uint32_t kTagMapC = 0x4D415043;
// A header list that promises more chunks would have every registration write a table of gigabytes.
constexpr uint32_t kMaxBlockCount = 1u << 22;
constexpr uint32_t kZeroRun = 64 * 1024;
constexpr uint32_t kSeekBegin = 1;
constexpr uint32_t kSeekEnd = 4;
constexpr uint32_t kReadWrite = 3;

void PutU32(unsigned char* bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
}

bool SeekTo(Fs::FileHandle file, uint32_t offset, uint32_t origin = kSeekBegin)
{
    // Offsets past 2 GiB wrap through the signed argument and back.
    return Fs::FileSetPointer(file, static_cast<int32_t>(offset), origin);
}

bool ReadExactly(Fs::FileHandle file, void* buffer, uint32_t size)
{
    uint32_t got = 0;
    return Fs::FileRead(file, buffer, size, &got) && got == size;
}

bool WriteExactly(Fs::FileHandle file, const void* buffer, uint32_t size)
{
    uint32_t written = 0;
    return Fs::FileWrite(file, buffer, size, &written) && written == size;
}

bool ReadU32At(Fs::FileHandle file, uint32_t offset, uint32_t& value)
{
    unsigned char bytes[4];
    if (!SeekTo(file, offset) || !ReadExactly(file, bytes, sizeof(bytes)))
        return false;
    value = CMapFileLayout::ReadU32(bytes);
    return true;
}

bool WriteU32At(Fs::FileHandle file, uint32_t offset, uint32_t value)
{
    unsigned char bytes[4];
    PutU32(bytes, value);
    return SeekTo(file, offset) && WriteExactly(file, bytes, sizeof(bytes));
}

uint32_t RecordChecksum(const unsigned char (&size)[2], const uint8_t* data, uint16_t length)
{
    return CCrc32::Compute(data, length, CCrc32::Compute(size, sizeof(size), 0));
}

// A header a reader can open its cache file with: a known tag, a usable block length, a table for every block
// of the stream and no more than a cache file can hold.
bool IsUsableHeader(const CMapFileLayout::THeader& header)
{
    if (header.tableOffset != kTableOffset || header.blockCount > kMaxBlockCount)
        return false;
    CMapFileLayout layout;
    const uint64_t fileSize = uint64_t(kTableOffset) + 4ull * header.blockCount + 4;
    return CMapFileLayout::Make(header, fileSize, layout) == CMapFileLayout::EHeaderError::None;
}

void FillRecord(COnlineMapCache::TOnlineFile& file, Fs::FileHandle handle, uint32_t tag, uint32_t blockCount,
                uint32_t tableWord)
{
    file.m_hFile = handle;
    file.m_nTag = tag;
    file.m_nHeaderLength = kHeaderLength;
    file.m_nTableOffset = kTableOffset;
    file.m_nTableWordOffset = kTableOffset + 4 * blockCount;
    file.m_nTableWord = tableWord;
}

bool IsChunkOf(const COnlineMapCache::TOnlineFile& file, int32_t index)
{
    return index >= 0 && static_cast<uint32_t>(index) < file.GetBlockCount();
}

uint32_t EntryOffset(const COnlineMapCache::TOnlineFile& file, int32_t index)
{
    return file.m_nTableOffset + 4 * static_cast<uint32_t>(index);
}

// Zeros for the table, with their checksum.
bool WriteEmptyTable(Fs::FileHandle file, uint32_t blockCount, uint32_t& tableWord)
{
    static const std::vector<unsigned char> zeros(kZeroRun, 0);
    uint32_t remaining = 4 * blockCount;
    tableWord = 0;
    while (remaining > 0)
    {
        const uint32_t run = std::min(remaining, kZeroRun);
        if (!WriteExactly(file, zeros.data(), run))
            return false;
        tableWord = CCrc32::Compute(zeros.data(), run, tableWord);
        remaining -= run;
    }
    return true;
}
}  // namespace

uint32_t COnlineMapCache::TOnlineFile::GetBlockCount() const
{
    if (m_nTableOffset == UINT32_MAX || m_nTableWordOffset < m_nTableOffset)
        return 0;
    return (m_nTableWordOffset - m_nTableOffset) / 4;
}

void* COnlineMapCache::AllocateOnlineFile(const Root::CFilePath& path, uint32_t tag, uint32_t length,
                                          uint32_t blockLength, int32_t blockCount, uint32_t& tableWord)
{
    const Fs::FileHandle file = Fs::FileCreate(path, kReadWrite);
    if (file == Fs::InvalidFileHandle())
        return file;
    unsigned char header[kTableOffset];
    PutU32(header, tag);
    PutU32(header + 4, kTableOffset);
    PutU32(header + 8, length);
    PutU32(header + 12, blockLength);
    PutU32(header + 16, static_cast<uint32_t>(blockCount));
    PutU32(header + kHeaderLength, CCrc32::Compute(header, kHeaderLength, 0));
    unsigned char word[4];
    const bool written = blockCount >= 0 && WriteExactly(file, header, sizeof(header)) &&
                         WriteEmptyTable(file, static_cast<uint32_t>(blockCount), tableWord) &&
                         (PutU32(word, tableWord), WriteExactly(file, word, sizeof(word))) && SeekTo(file, 0);
    if (written)
        return file;
    Fs::FileClose(file);
    return Fs::InvalidFileHandle();
}

bool COnlineMapCache::CreateOnlineFile(const Root::CFilePath& path, const TOnlineMapFileKey& key, TOnlineFile& file)
{
    COnlineMapClient::TOnlineFileInfo info;
    if (!COnlineHeaderStorage::GetHeader(key, info) ||
        !IsUsableHeader({info.tag, kTableOffset, info.length, info.blockLength, info.blockCount}))
        return false;
    const Root::CFilePath folder = path.GetPath();
    if (!folder.IsEmpty() && !CLowIO::LowFileExists(folder.GetBuffer()))
        CLowIO::LowFileCreateFolder(folder.GetBuffer());
    uint32_t tableWord = 0;
    const Fs::FileHandle handle = AllocateOnlineFile(path, info.tag, info.length, info.blockLength,
                                                     static_cast<int32_t>(info.blockCount), tableWord);
    if (handle == Fs::InvalidFileHandle())
        return false;
    FillRecord(file, handle, info.tag, info.blockCount, tableWord);
    return true;
}

bool COnlineMapCache::OpenOnlineFile(const Root::CFilePath& path, TOnlineFile& file)
{
    const Fs::FileHandle handle = Fs::FileOpen(path, kReadWrite);
    if (handle == Fs::InvalidFileHandle())
        return false;
    unsigned char header[kHeaderLength];
    unsigned char checksum[4];
    uint32_t tableWord = 0;
    if (SeekTo(handle, 0) && ReadExactly(handle, header, sizeof(header)) &&
        ReadExactly(handle, checksum, sizeof(checksum)) &&
        CCrc32::Compute(header, kHeaderLength, 0) == CMapFileLayout::ReadU32(checksum))
    {
        const CMapFileLayout::THeader parsed = CMapFileLayout::ParseHeader(header);
        // The table word is read only to learn that the whole table is there.
        if (IsUsableHeader(parsed) && ReadU32At(handle, kTableOffset + 4 * parsed.blockCount, tableWord) &&
            SeekTo(handle, 0))
        {
            FillRecord(file, handle, parsed.tag, parsed.blockCount, tableWord);
            return true;
        }
    }
    Fs::FileClose(handle);
    return false;
}

bool COnlineMapCache::ReadChunk(bool& custom, uint16_t& size, const TOnlineFile& file, int32_t index,
                                std::vector<uint8_t>* data)
{
    uint32_t entry = 0;
    if (!IsChunkOf(file, index) || !ReadU32At(file.m_hFile, EntryOffset(file, index), entry) || entry == 0)
        return false;
    if (!data)
        return true;

    const bool mapC = file.m_nTag == kTagMapC;
    const uint32_t offset = mapC ? entry & ~CMapFileLayout::kCustomFlag : entry;
    unsigned char sizeBytes[2];
    unsigned char checksum[4];
    bool whole = offset >= file.m_nTableWordOffset + 4 && SeekTo(file.m_hFile, offset) &&
                 ReadExactly(file.m_hFile, sizeBytes, sizeof(sizeBytes));
    const uint16_t length = whole ? CMapFileLayout::ReadU16(sizeBytes) : 0;
    if (whole && length > 0)
    {
        if (data->size() < length)
            data->resize(length);
        whole = ReadExactly(file.m_hFile, data->data(), length) &&
                ReadExactly(file.m_hFile, checksum, sizeof(checksum)) &&
                RecordChecksum(sizeBytes, data->data(), length) == CMapFileLayout::ReadU32(checksum);
    }
    if (whole && length > 0)
    {
        custom = mapC && (entry & CMapFileLayout::kCustomFlag) != 0;
        size = length;
        return true;
    }

    // A record cut short or damaged: the chunk is fetched again.
    if (ClearChunk(file, index))
        MORVA_LOG(Error) << "Reloading corrupted chunk in " << file.m_key.GetText() << " : " << index;
    return false;
}

bool COnlineMapCache::ClearChunk(const TOnlineFile& file, int32_t index)
{
    return IsChunkOf(file, index) && WriteU32At(file.m_hFile, EntryOffset(file, index), 0);
}

bool COnlineMapCache::WriteChunk(const TOnlineFile& file, int32_t index, const uint8_t* data, uint16_t size)
{
    // An empty chunk is never a block of a map file.
    if (!IsChunkOf(file, index) || size == 0)
        return false;
    const uint32_t offset = Fs::FileGetSize(file.m_hFile);
    // Offsets are 32 bits, and bit 31 of a "MAPC" entry is the custom-decoder flag.
    const uint64_t end = uint64_t(offset) + 2 + size + 4;
    if (end > (file.m_nTag == kTagMapC ? uint64_t(CMapFileLayout::kCustomFlag) : uint64_t(UINT32_MAX) + 1))
        return false;
    unsigned char sizeBytes[2] = {static_cast<unsigned char>(size), static_cast<unsigned char>(size >> 8)};
    unsigned char checksum[4];
    PutU32(checksum, RecordChecksum(sizeBytes, data, size));
    return SeekTo(file.m_hFile, 0, kSeekEnd) && WriteExactly(file.m_hFile, sizeBytes, sizeof(sizeBytes)) &&
           WriteExactly(file.m_hFile, data, size) && WriteExactly(file.m_hFile, checksum, sizeof(checksum)) &&
           WriteU32At(file.m_hFile, EntryOffset(file, index), offset) && SeekTo(file.m_hFile, 0);
}
}  // namespace Library
