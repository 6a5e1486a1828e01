#include "MapReader/Source/MapReader/Road/Level0RecordRead.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"
#include "MapReader/Source/MapReader/Map/MapFileErrors.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/Road/GraphNodesFile.h"
#include "MapReader/Source/MapReader/Road/Level0RoadRecord.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace MapReader::RoadReader
{
namespace
{
// Covers the head and points of all but long roads.
constexpr uint32_t kFirstReadLength = 1024;

Library::CFuture<RoadRecord> ReadRecord(const Level0RecordFiles& files, uint32_t offset, uint32_t size);

uint32_t FirstReadLength(const Level0RecordFiles& files, uint32_t offset)
{
    return std::min(kFirstReadLength, files.roads->GetLength() - offset);
}

// The record whole in the size bytes, or nothing when it runs past them.
std::optional<RoadRecord> DecodeWhole(const Level0RecordFiles& files, uint32_t offset, const uint8_t* bytes,
                                      uint32_t size)
{
    const std::shared_ptr<CMapFileInfo>& info = files.map->GetMapFileInfo();
    const std::optional<CGraphNodesFile> nodes =
        files.graph ? std::optional<CGraphNodesFile>(files.graph) : std::nullopt;
    const Level0Context context{info->HasUnitedRectangles(), info->GetRoadAttributeMask(), TElementType::None,
                                nodes ? &*nodes : nullptr};
    Library::IStream<unsigned char> stream(bytes, size);
    try
    {
        return ReadLevel0Road(stream, context, static_cast<int32_t>(offset));
    }
    catch (const Library::IStream<unsigned char>::out_of_range&)
    {
        return std::nullopt;
    }
    catch (const std::logic_error& error)
    {
        throw Library::CFile::read_error(error.what());  // an end node the graph file does not hold
    }
}

// The record in the bytes read, or a read twice as long when it runs past them.
Library::CFuture<RoadRecord> DecodeOrReadLonger(const Level0RecordFiles& files, uint32_t offset, uint32_t size,
                                                const uint8_t* bytes)
{
    if (std::optional<RoadRecord> record = DecodeWhole(files, offset, bytes, size))
        return Library::MakeReadyFuture(std::move(*record));
    const uint32_t remaining = files.roads->GetLength() - offset;
    if (size == remaining)
        throw Library::CFile::read_error(
            DescribeInMapFile(*files.roads, "the road record at " + std::to_string(offset) + " runs past the end"));
    return ReadRecord(files, offset, size > remaining / 2 ? remaining : size * 2);
}

// Decoded on the spot when the read completes at once, as a local file's does: the first read of a record on the
// stack, a longer one without a future of the bytes.
Library::CFuture<RoadRecord> ReadRecord(const Level0RecordFiles& files, uint32_t offset, uint32_t size)
{
    Library::CFuture<std::vector<uint8_t>> pending;
    std::optional<std::vector<uint8_t>> bytes;
    try
    {
        if (size <= kFirstReadLength)
        {
            std::array<uint8_t, kFirstReadLength> first;
            if (ReadExactlyAtOnce(*files.roads, offset, size, first.data()))
                return OnTheSpot([&] { return DecodeOrReadLonger(files, offset, size, first.data()); });
        }
        bytes = StartReadExactly(files.roads, offset, size, pending);
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<RoadRecord>(std::current_exception());
    }
    if (bytes)
        return OnTheSpot([&] { return DecodeOrReadLonger(files, offset, size, bytes->data()); });
    return pending.Then(
        [files, offset, size](Library::CFuture<std::vector<uint8_t>> read)
        {
            const std::vector<uint8_t> record = read.GetValue();
            return DecodeOrReadLonger(files, offset, size, record.data());
        },
        Library::InlineExecutor());
}
}  // namespace

Library::CFuture<RoadRecord> ReadWholeLevel0Record(const Level0RecordFiles& files, uint32_t offset)
{
    return ReadRecord(files, offset, FirstReadLength(files, offset));
}

std::optional<RoadRecord> ReadLevel0RecordAtOnce(const Level0RecordFiles& files, uint32_t offset)
{
    const uint32_t size = FirstReadLength(files, offset);
    std::array<uint8_t, kFirstReadLength> first;
    if (!ReadExactlyAtOnce(*files.roads, offset, size, first.data()))
        return std::nullopt;
    return DecodeWhole(files, offset, first.data(), size);
}
}  // namespace MapReader::RoadReader
