#pragma once

#include "Root/Source/String/CFilePath.h"

#include "PAL/Filesystem/CLowIO.h"

#include <cstdint>
#include <vector>

// The table at the start of a ".pak" package. Little-endian throughout:
//   u32 tag      0x70616B31 "pak1" (names in UTF-16LE) or 0x70616B32 "pak2" (names in 8-bit text)
//   u16 count
//   count records, back to back:
//     u16 L      name length in units (UTF-16 units for pak1, bytes for pak2)
//     L units    name, ending at its first NUL unit
//     u32        unused
//     u32        offset of the entry's data from byte 0 of the file
//     u32        size of the entry's data in bytes
namespace Library::Filesystem
{
struct PakHeaderEntry
{
    Root::CFilePath m_strName;
    uint32_t m_dwOffset = 0;
    uint32_t m_dwSize = 0;
};

using PakHeader = std::vector<PakHeaderEntry>;

constexpr uint32_t kPakTagUtf16Names = 0x70616B31;
constexpr uint32_t kPakTagByteNames = 0x70616B32;

// Reads the whole table from byte 0. False, with header empty, for another tag, a table that runs past the end
// of the file, or an entry whose data does not lie inside the file. Moves the low-level file position.
bool ReadPackageHeader(LowIOHandle file, PakHeader& header);

// The first entry whose name equals name regardless of case; null when there is none.
const PakHeaderEntry* FindPackageEntry(const PakHeader& header, const Root::CFilePath& name);
}  // namespace Library::Filesystem
