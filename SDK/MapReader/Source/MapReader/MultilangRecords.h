#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The language records of a multilingual name table. A table is one count byte N and N records of one layout,
// little-endian and unaligned:
//   plain (11 bytes):    code[3] | count u32 | u32: bits 0-27 index array offset, bits 28-31 script number
//   extended (12 bytes): code[3] | count u32 | script u8 | index array offset u32
// The index array of a language holds count 4-byte record offsets.
enum MultiTableOffsetType : uint32_t
{
    MultiTablePlain = 0,
    MultiTableExtended = 1,  // any other value reads as plain
};

namespace MapReader
{
struct MultilangRecord
{
    char code[3] = {};
    uint32_t count = 0;
    uint8_t script = 0;
    uint32_t offset = 0;
};

size_t MultilangRecordSize(MultiTableOffsetType layout);

// The first count records of bytes. Throws Library::CFile::read_error when bytes hold fewer.
std::vector<MultilangRecord> ParseMultilangRecords(const uint8_t* bytes, size_t size, size_t count,
                                                   MultiTableOffsetType layout);

// The script name a preference names script number script by; empty for 0 and above 9.
const char* GetScriptName(uint8_t script);
}  // namespace MapReader
