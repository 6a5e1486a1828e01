#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/Road/TrafficElement.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Library
{
class CFile;
class IExecutor;
}  // namespace Library

// The reader of a map's traffic file ".traffic0", which ties TMC locations to the map's level-0 roads.
// Little-endian, packed:
//
//   header   0 "FART" (u32 0x54524146)   4 u8 not read   5 u16 must be 0   7 (11) not read   18 u32 record count
//   index    from 22, 20 bytes per record, sorted by packed location id (unsigned), record i at 22 + 20 i:
//            0 u32 location id   4 i32 offset of the next location's record along the chain (0 or less: none)
//            8 i32 a second record link, kept and not followed   12 i32 detail block offset (0 or less: none)
//            16 u32 detail block length (0: none)
//   detail   0 i32 left, top, right, bottom   16 u16 road count R   18 R x u32 road word   18+4R u16 point count P
//            20+4R P x (i32 longitude, i32 latitude); the block may be longer
//   road word  bits 0-29 level-0 road offset, bit 30 not read, bit 31 orientation
//
// A file without the tag and zero field, or with no records, holds no location: lookups find nothing. Every read
// lies within the file and every count within its bytes; a lie (records past the end of the file, a detail block
// shorter than its counts or past the file, a next link that is no record of the index) fails the future with
// Library::CFile::read_error, as a failed read does. A step runs at once after a read that has already completed,
// on pool after one that had to wait. A lookup probes the file; once one has succeeded, a file of up to 4 MiB is
// read whole and kept while it is open, and the next lookups of GetElement and GetTmcPathIds run in memory.
//
//   TrafficFileReader::GetElement(iso, map->GetFileHandle(MfpTrafficFile), id, pool)
//       .Then([](auto element) { if (CTrafficElement::Ptr location = element.GetValue()) Use(*location); },
//       Library::InlineExecutor());
namespace MapReader::TrafficFileReader
{
constexpr uint32_t kHeaderSize = 22;
constexpr uint32_t kRecordSize = 20;

struct TIndexRecord
{
    uint32_t locationId = 0;
    int32_t next = 0;
    int32_t other = 0;
    int32_t detailOffset = 0;
    uint32_t detailLength = 0;

    bool HasDetail() const { return detailOffset > 0 && detailLength != 0; }
};

// The record count of a header's 22 bytes; 0 when the tag or the zero field does not match.
uint32_t ParseHeader(const std::vector<uint8_t>& header);
// The 20 bytes of an index record.
TIndexRecord ParseIndexRecord(const std::vector<uint8_t>& record);
// The element of a detail block, its roads on the map of iso. Throws Library::CFile::read_error for a block
// shorter than its counts.
void ParseDetail(const std::vector<uint8_t>& block, const Library::CIso& iso, CTrafficElement& element);

// The number of index records: 0 for a null file or a header that holds none; read_error for a file shorter than
// its header or its index.
Library::CFuture<uint32_t> ReadRecordCount(std::shared_ptr<Library::CFile> file, Library::IExecutor& pool);
// The file offset of the id's index record among count records, by binary search with one 4-byte read per probe;
// nothing when the id is not there.
Library::CFuture<std::optional<uint32_t>> FindRecord(std::shared_ptr<Library::CFile> file, uint32_t id, uint32_t count,
                                                     Library::IExecutor& pool);

// The location of the id; null when the file has no such id or its record no detail block.
Library::CFuture<CTrafficElement::Ptr> GetElement(const Library::CIso& iso, std::shared_ptr<Library::CFile> file,
                                                  uint32_t id, Library::IExecutor& pool);
// The id, then the ids along the chain of next links, at most max(1, maxCount) of them; empty when the id is
// not in the file.
Library::CFuture<std::vector<uint32_t>> GetTmcPathIds(std::shared_ptr<Library::CFile> file, uint32_t id,
                                                      uint8_t maxCount, Library::IExecutor& pool);
// Every location with a detail block, in index order; the detail blocks are read at once and parsed together.
Library::CFuture<std::vector<CTrafficElement::Ptr>>
GetAllElements(const Library::CIso& iso, std::shared_ptr<Library::CFile> file, Library::IExecutor& pool);
}  // namespace MapReader::TrafficFileReader
