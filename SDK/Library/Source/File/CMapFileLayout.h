#pragma once

#include "Library/Source/File/TFileMapCompression.h"

#include <cstdint>

namespace Library
{
// The byte layout of a block-compressed map file, all integers little-endian:
//
//   0   tag          u32  "MAP1".."MAP5", "MAPC" (0x4D415031.. read as a little-endian u32)
//   4   tableOffset  u32  file offset of the block table
//   8   length       u32  length of the decoded stream
//   12  blockLength  u32  decoded length of every block; only the last one may be shorter
//   16  blockCount   u32  entries of the block table
//
// Entry i of the table (u32) is the file offset of block i's record: a u16 compressed length n and n bytes.
// In a "MAPC" file bit 31 of an entry flags a block for the owner's custom decoder.
//
// A layout is made only from a header that fits its file, so that its geometry can be trusted.
class CMapFileLayout
{
public:
    static constexpr uint32_t kHeaderSize = 20;
    static constexpr uint32_t kEntrySize = 4;
    static constexpr uint32_t kRecordLengthSize = 2;
    // Larger blocks would let one lying header allocate gigabytes on every read.
    static constexpr uint32_t kMaxBlockLength = 16u << 20;
    static constexpr uint32_t kCustomFlag = 0x80000000u;

    struct THeader
    {
        uint32_t tag = 0;
        uint32_t tableOffset = 0;
        uint32_t length = 0;
        uint32_t blockLength = 0;
        uint32_t blockCount = 0;
    };

    struct TBlockEntry
    {
        uint32_t offset = 0;
        bool custom = false;
    };

    enum class EHeaderError
    {
        None,
        ShortFile,     // no room for the header
        UnknownTag,
        BadBlockLength,
        BadTable,      // the table lies outside the file, over the header, or lacks entries for the stream
    };

    // What the error says of a header, to follow "header of <file> ".
    static const char* DescribeHeaderError(EHeaderError error);
    static TFileMapCompression::EMode ModeFromTag(uint32_t tag);
    static THeader ParseHeader(const unsigned char (&bytes)[kHeaderSize]);
    static uint32_t ReadU32(const unsigned char* bytes);
    static uint16_t ReadU16(const unsigned char* bytes);

    // Checks the header against the length of its file.
    static EHeaderError Make(const THeader& header, uint64_t fileSize, CMapFileLayout& layout);

    TFileMapCompression::EMode GetMode() const { return m_eMode; }
    const THeader& GetHeader() const { return m_header; }
    uint32_t GetLength() const { return m_header.length; }
    uint32_t GetBlockLength() const { return m_header.blockLength; }
    uint64_t GetFileSize() const { return m_nFileSize; }

    uint32_t BlockOf(uint32_t position) const { return position / m_header.blockLength; }
    uint32_t BlockStart(uint32_t index) const { return index * m_header.blockLength; }
    // Bytes of the stream that block index holds: the block length, less for the last block.
    uint32_t UsedLength(uint32_t index) const;
    uint32_t EntryOffset(uint32_t index) const { return m_header.tableOffset + kEntrySize * index; }

    TBlockEntry ParseEntry(uint32_t rawEntry) const;
    // The record of n compressed bytes at offset lies in the file and clear of the header and the table.
    bool IsRecordInside(uint32_t offset, uint32_t compressedLength) const;

private:
    TFileMapCompression::EMode m_eMode = TFileMapCompression::ModeNone;
    THeader m_header;
    uint64_t m_nFileSize = 0;
};
}  // namespace Library
