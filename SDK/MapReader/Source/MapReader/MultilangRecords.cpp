/*
 * Decodes packed little-endian records of a multilingual name table. The caller's layout sets the
 * record size, and with it the bounds check and the stride; both layouts share their first seven
 * bytes and differ in how they store script and offset.
 */
#include "MapReader/Source/MapReader/MultilangRecords.h"

#include "Library/Source/File/CFile.h"

#include <array>
#include <cstring>

namespace
{
uint32_t ReadU32(const uint8_t* at)
{
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}
}  // namespace

namespace MapReader
{
size_t MultilangRecordSize(MultiTableOffsetType layout)
{
    return layout == MultiTableExtended ? 12 : 11;
}

std::vector<MultilangRecord> ParseMultilangRecords(const uint8_t* bytes, size_t size, size_t count,
                                                   MultiTableOffsetType layout)
{
    const size_t recordSize = MultilangRecordSize(layout);
    // Dividing keeps a huge count from overflowing a product. With 11-byte records, 25 bytes hold
    // two, so a count of 3 throws before the vector is allocated.
    if (size / recordSize < count)
        throw Library::CFile::read_error();
    std::vector<MultilangRecord> records(count);
    for (size_t i = 0; i < count; ++i)
    {
        const uint8_t* at = bytes + i * recordSize;
        MultilangRecord& record = records[i];
        std::memcpy(record.code, at, sizeof(record.code));
        record.count = ReadU32(at + 3);
        if (layout == MultiTableExtended)
        {
            record.script = at[7];
            record.offset = ReadU32(at + 8);
        }
        else
        {
            // Script sits in the top four bits, the offset in the lower 28: 0x20000010 gives
            // script 2, offset 16.
            const uint32_t word = ReadU32(at + 7);
            record.script = static_cast<uint8_t>(word >> 28);
            record.offset = word & 0x0FFFFFFF;
        }
    }
    return records;
}

const char* GetScriptName(uint8_t script)
{
    static constexpr std::array<const char*, 10> kNames = {"",     "roman",    "cyrillic", "greek",   "arabic",
                                                           "hebrew", "thai", "japanese", "chinese", "korean"};
    // Codes from 10 up give the same empty text as code 0.
    return script < kNames.size() ? kNames[script] : "";
}
}  // namespace MapReader
