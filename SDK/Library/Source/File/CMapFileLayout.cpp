/*
 * Decodes and checks the header of a map container and answers from it where blocks and records
 * lie. ParseHeader only decodes; Make judges the values and fills a layout, and the other
 * calculations rely on what it let through, such as a block length that is not 0. The bytes come
 * from the caller; no file is read here.
 */
#include "Library/Source/File/CMapFileLayout.h"

namespace Library
{
namespace
{
// ReadU32 takes the lowest byte first, so in the file the letters of a tag stand in reverse order.
constexpr uint32_t kTagMap1 = 0x4D415031;
constexpr uint32_t kTagMap5 = 0x4D415035;
constexpr uint32_t kTagMapC = 0x4D415043;
}  // namespace

const char* CMapFileLayout::DescribeHeaderError(EHeaderError error)
{
    switch (error)
    {
    case EHeaderError::ShortFile:
        return "is cut short";
    case EHeaderError::UnknownTag:
        return "has an unknown tag";
    case EHeaderError::BadBlockLength:
        return "has a block length of 0 or above 16 MiB";
    case EHeaderError::BadTable:
        return "puts its block table outside the file or gives it too few entries";
    case EHeaderError::None:
        break;
    }
    return "is fine";
}

TFileMapCompression::EMode CMapFileLayout::ModeFromTag(uint32_t tag)
{
    // The numbered tags are consecutive, and the modes from ModeZlib on must keep the same order:
    // kTagMap1 + 2 becomes ModeZlib + 2.
    if (tag >= kTagMap1 && tag <= kTagMap5)
        return static_cast<TFileMapCompression::EMode>(tag - kTagMap1 + TFileMapCompression::ModeZlib);
    if (tag == kTagMapC)
        return TFileMapCompression::ModeCustom;
    // Make takes this value as the sign of an unknown tag.
    return TFileMapCompression::ModeNone;
}

uint32_t CMapFileLayout::ReadU32(const unsigned char* bytes)
{
    // Put together byte by byte, so neither the machine's byte order nor alignment matters: 10 02
    // 00 00 gives 0x210. The casts come before the shifts because a plain byte becomes a signed
    // int, which a shift by 24 could overflow.
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

uint16_t CMapFileLayout::ReadU16(const unsigned char* bytes)
{
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

CMapFileLayout::THeader CMapFileLayout::ParseHeader(const unsigned char (&bytes)[kHeaderSize])
{
    THeader header;
    // Nothing is checked here; the values may be anything until Make has accepted them.
    header.tag = ReadU32(bytes);
    header.tableOffset = ReadU32(bytes + 4);
    header.length = ReadU32(bytes + 8);
    header.blockLength = ReadU32(bytes + 12);
    header.blockCount = ReadU32(bytes + 16);
    return header;
}

CMapFileLayout::EHeaderError CMapFileLayout::Make(const THeader& header, uint64_t fileSize, CMapFileLayout& layout)
{
    if (fileSize < kHeaderSize)
        return EHeaderError::ShortFile;
    const TFileMapCompression::EMode mode = ModeFromTag(header.tag);
    if (mode == TFileMapCompression::ModeNone)
        return EHeaderError::UnknownTag;
    // Has to come before the division below, which a block length of 0 would break.
    if (header.blockLength == 0 || header.blockLength > kMaxBlockLength)
        return EHeaderError::BadBlockLength;
    // Rounds up: with blocks of 65536 bytes, a length of 65537 needs 2 blocks and a length of 0
    // needs none.
    const uint64_t neededBlocks = (uint64_t(header.length) + header.blockLength - 1) / header.blockLength;
    const uint64_t tableEnd = uint64_t(header.tableOffset) + uint64_t(kEntrySize) * header.blockCount;
    // The 64-bit table end keeps a huge block count from wrapping to a small value that would
    // pass. More entries than needed are accepted.
    if (header.tableOffset < kHeaderSize || tableEnd > fileSize || header.blockCount < neededBlocks)
        return EHeaderError::BadTable;
    // The layout is written only after all checks have passed; on an error the caller's object is
    // unchanged.
    layout.m_eMode = mode;
    layout.m_header = header;
    layout.m_nFileSize = fileSize;
    return EHeaderError::None;
}

uint32_t CMapFileLayout::UsedLength(uint32_t index) const
{
    const uint32_t start = BlockStart(index);
    // With length 100000 and blocks of 65536 bytes, block 0 uses 65536 bytes, block 1 uses 34464
    // and block 2 uses 0; the comparison keeps the last case from wrapping.
    const uint32_t rest = m_header.length > start ? m_header.length - start : 0;
    return rest < m_header.blockLength ? rest : m_header.blockLength;
}

CMapFileLayout::TBlockEntry CMapFileLayout::ParseEntry(uint32_t rawEntry) const
{
    // Outside the custom mode the whole value is the offset; taking the flag out there would
    // corrupt offsets that have this bit set.
    if (m_eMode != TFileMapCompression::ModeCustom)
        return {rawEntry, false};
    return {rawEntry & ~kCustomFlag, (rawEntry & kCustomFlag) != 0};
}

bool CMapFileLayout::IsRecordInside(uint32_t offset, uint32_t compressedLength) const
{
    const uint64_t start = offset;
    const uint64_t end = start + kRecordLengthSize + compressedLength;
    const uint64_t tableStart = m_header.tableOffset;
    const uint64_t tableEnd = tableStart + uint64_t(kEntrySize) * m_header.blockCount;
    // A record may lie before or behind the table but not overlap it: with a table from 5000 to
    // 5040 it has to end by 5000 or start at 5040 or later. The sums are 64-bit, so a record near
    // 4 GiB cannot wrap back into the file.
    return start >= kHeaderSize && end <= m_nFileSize && (end <= tableStart || start >= tableEnd);
}
}  // namespace Library
