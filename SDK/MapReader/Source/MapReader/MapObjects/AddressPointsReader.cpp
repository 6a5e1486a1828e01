/*
 * Reads address points in two stages: a section's table gives the file positions of blocks, and
 * each block holds a 2-byte count followed by records of fixed size. ReadAddressPoints parses the
 * table in the calling thread, starts one read per block without waiting in between, and joins the
 * results into one list when all are done. A block that fails makes the whole result fail; no
 * partial list is returned.
 */
#include "MapReader/Source/MapReader/MapObjects/AddressPointsReader.h"

#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Map/WholeBlock.h"
#include "Root/Source/Log/Log.h"

namespace MapReader::AddressPointsReader
{
namespace
{
// Three 4-byte integers and two 1-byte offsets: 3 * 4 + 2 = 14, matching the reads in
// ParseRecords.
constexpr uint32_t kRecordSize = 14;

using Points = std::vector<IAddressPoint::Ptr>;

// The block positions of the section's table.
std::vector<uint32_t> BlockPositions(const std::vector<uint8_t>& section, int32_t sectionOffset)
{
    return ParseWholeBlock(
        section,
        [&](Library::IStream<unsigned char>& stream)
        {
            stream.Skip(4);
            const auto count = stream.Read<uint32_t>();
            const auto table = stream.Read<uint32_t>();
            // The table position counts from the start of the file, while section begins at
            // sectionOffset: a table at 1012 in a section at 1000 starts at byte 12. The 64-bit
            // difference can go negative instead of wrapping.
            const int64_t start = int64_t{table} - sectionOffset;
            // The whole table must lie within the section: with start 12 and count 3 it ends at 12
            // + 4 * 3 = 24, so 24 bytes pass and 23 fail. Checking before the vector is made also
            // keeps a corrupt count from causing a huge allocation.
            if (start < 0 || static_cast<uint64_t>(start) + 4 * uint64_t{count} > section.size())
                throw Library::CFile::read_error();
            stream.SetPosition(static_cast<size_t>(start));
            std::vector<uint32_t> positions(count);
            for (uint32_t& position : positions)
                position = stream.Read<uint32_t>();
            return positions;
        });
}

Points ParseRecords(const MapServicesPtr& services, const std::vector<uint8_t>& records, const Library::CIso& iso)
{
    return ParseWholeBlock(
        records,
        [&](Library::IStream<unsigned char>& stream)
        {
            Points points;
            points.reserve(records.size() / kRecordSize);
            // ReadBlock asks for a whole number of records, so the loop ends on a record boundary.
            while (stream.GetRemaining() != 0)
            {
                const auto x = stream.Read<int32_t>();
                const auto y = stream.Read<int32_t>();
                const auto name = stream.Read<int32_t>();
                // The offsets are signed bytes, -128 to 127, which CAddressPoint adds to the entry
                // point: x 1000 with dx -5 puts the point at 995.
                const auto dx = stream.Read<int8_t>();
                const auto dy = stream.Read<int8_t>();
                points.push_back(std::make_shared<CAddressPoint>(services, Library::LONGPOSITION(x, y),
                                                                 Library::LONGPOSITION(dx, dy), iso, name));
            }
            return points;
        });
}

// The points of the block at position: its count, then all its records in one read.
Library::CFuture<Points> ReadBlock(const MapServicesPtr& services, const std::shared_ptr<Library::CFile>& file,
                                   uint32_t position, const Library::CIso& iso)
{
    Library::IExecutor& pool = services->GetReaderPool();
    return ReadWithinFile(file, position, 2)
        .Then(
            nullptr,
            [services, file, position, iso, &pool](Library::CFuture<std::vector<uint8_t>> read)
            {
                const std::vector<uint8_t> bytes = read.GetValue();
                // The count is stored low byte first: the bytes 44 and 1 give 44 + 256 = 300.
                const auto count = static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
                // A listed block without records counts as damaged, and the throw turns into a
                // failed future for this block.
                if (count == 0)
                {
                    MORVA_LOG(Error) << "Addresspoint: Bad addresspoints block size";
                    throw negative_size();
                }
                // The records follow the 2-byte count, so 300 of them are 4200 bytes from position
                // + 2. The largest count, 65535, gives 917490 bytes, well within an int.
                return ReadAndParseBlock(file, position + 2, count * kRecordSize, pool,
                                         [services, iso](const std::vector<uint8_t>& records)
                                         { return ParseRecords(services, records, iso); });
            },
            pool);
}
}  // namespace

Library::CFuture<Points> ReadAddressPoints(const MapServicesPtr& services, const std::vector<uint8_t>& section,
                                           int32_t sectionOffset, std::shared_ptr<Library::CFile> anhFile,
                                           const Library::CIso& iso)
{
    Library::IExecutor& pool = services->GetReaderPool();
    std::vector<Library::CFuture<Points>> blocks;
    try
    {
        for (const uint32_t position : BlockPositions(section, sectionOffset))
            blocks.push_back(ReadBlock(services, anhFile, position, iso));
    }
    catch (const Library::CFile::read_error&)
    {
        // A bad table is reported through the future, like a failed block read, so callers have
        // one place to handle both.
        return Library::MakeExceptionalFuture<Points>(std::current_exception());
    }
    return Library::WhenAll(blocks.begin(), blocks.end())
        .Then(nullptr,
              [](Library::CFuture<std::vector<Library::CFuture<Points>>> all)
              {
                  Points points;
                  for (Library::CFuture<Points>& block : all.GetValue())
                  {
                      // GetValue throws for a failed block, which drops the points gathered so far
                      // and fails the joined result.
                      Points read = block.GetValue();
                      points.insert(points.end(), read.begin(), read.end());
                  }
                  return points;
              },
              pool);
}
}  // namespace MapReader::AddressPointsReader
