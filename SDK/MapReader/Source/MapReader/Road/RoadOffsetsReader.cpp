/*
 * Gives the roads of a batch their decoded side-data entries, with one file read per distinct
 * record offset. The asynchronous and the Offline path share their stages: CollectOffsets builds a
 * map from offset to record and lists what must be read, RecordLength bounds each read,
 * DecodeRoadOffsets replaces the placeholders and Store hands the results to the roads. Store runs
 * after the last record is decoded, so a failed read leaves the roads of the batch unchanged.
 */
#include "MapReader/Source/MapReader/Road/RoadOffsetsReader.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/MapFileErrors.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReader/Road/Road.h"
#include "MapReader/Source/MapReader/Road/RoadOffsetsDecoder.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace MapReader::RoadReader
{
namespace
{
using RecordsByOffset = std::unordered_map<uint32_t, RoadFerryOffsets>;

// The distinct complex offsets of the batch's roads of the map, in the order first met, each with an unset
// record; a road without side data gets its loaded record at once.
std::vector<uint32_t> CollectOffsets(const Library::CIso& iso, const RoadBatch& roads, RecordsByOffset& records)
{
    std::vector<uint32_t> toRead;
    for (const std::shared_ptr<CRoad>& road : roads)
    {
        // Offsets count within one map's file, so a road of another map must not add a read here.
        if (road->GetIso().GetPacked() != iso.GetPacked())
            continue;
        const auto offset = static_cast<uint32_t>(road->GetComplexOffset());
        // The insertion result tells whether the offset is new, so roads sharing a record cause
        // one read: offsets 40, 80, 40 give the list 40, 80.
        const auto [record, inserted] = records.try_emplace(offset);
        if (!inserted)
            continue;
        if (offset == RoadFerryOffsets::kUnset)
            record->second.m_bLoaded = true;
        else
            toRead.push_back(offset);
    }
    return toRead;
}

// How many bytes of the record at offset to read; a record at or past the end of the file is a read error.
uint32_t RecordLength(Library::CFile& file, uint32_t offset)
{
    const uint32_t fileLength = file.GetLength();
    // Tested before the subtraction below, which would wrap for an offset past the end. In a file
    // of 1000 bytes a record at 500 is read with 120 bytes, one at 950 with 50.
    if (offset >= fileLength)
        throw ReadFailure(file, offset, 1);
    return std::min<uint32_t>(kRoadOffsetsReadLength, fileLength - offset);
}

// Stores the records into the roads of the map; roads of other maps keep theirs.
ExtendedRoads Store(RoadBatch roads, const RecordsByOffset& records)
{
    ExtendedRoads extended;
    extended.reserve(roads.size());
    for (std::shared_ptr<CRoad>& road : roads)
    {
        const auto record = records.find(static_cast<uint32_t>(road->GetComplexOffset()));
        // A road whose offset has no record is handed back as it came, so the result has as many
        // roads as the batch.
        if (record != records.end())
            road->SetOffsets(record->second);
        extended.push_back(std::move(road));
    }
    return extended;
}
}  // namespace

Library::CFuture<ExtendedRoads> ReadRoadOffsets(IMapServices& services, const Library::CIso& iso, RoadBatch&& roads)
{
    std::shared_ptr<const CMMFMap> map = services.FindMap(iso);
    if (!map || !map->GetMapFileInfo())
        return Library::MakeExceptionalFuture<ExtendedRoads>(std::make_exception_ptr(no_map(iso)));
    return ReadRoadOffsets(std::move(map), std::move(roads));
}

Library::CFuture<ExtendedRoads> ReadRoadOffsets(std::shared_ptr<const CMMFMap> map, RoadBatch&& roads)
{
    // Failures before the read starts, such as a missing file or an offset past the end, are
    // thrown and leave as a failed future through the catch below.
    try
    {
        // An empty batch succeeds before the file is asked for, so it does not need the file to
        // exist; a batch of roads without side data does.
        if (roads.empty())
            return Library::MakeReadyFuture(ExtendedRoads());
        const EMapFileType kind = map->GetMapFileInfo()->HasUnitedRectangles() ? MfpLevel2File : MfpCofFile;
        std::shared_ptr<Library::CFile> file = map->GetFileHandle(kind);
        if (!file)
            std::rethrow_exception(map->NoFileHandle(kind));
        // Held by a shared pointer because the continuation uses it after this function has
        // returned.
        auto records = std::make_shared<RecordsByOffset>();
        records->max_load_factor(1.0f);
        Library::CFile::MultiReadAsyncDesc request;
        for (const uint32_t offset : CollectOffsets(map->GetIso(), roads, *records))
        {
            Library::CFile::ReadDescriptor read;
            read.m_nOffset = offset;
            read.m_nSize = RecordLength(*file, offset);
            request.m_reads.push_back(read);
        }
        Library::CFile& reader = *file;
        return reader.MultiReadAsync(std::move(request))
            .Then(
                "ReadRoadOffsets",
                [map, file, records,
                 roads = std::move(roads)](Library::CFuture<Library::CFile::MultiReadAsyncDesc> done) mutable
                {
                    const Library::CFile::MultiReadAsyncDesc reads = done.GetValue();
                    for (const Library::CFile::ReadDescriptor& read : reads.m_reads)
                    {
                        // A short read must fail: if it were decoded, the missing words would look
                        // like the normal end of a record.
                        if (read.m_bFailed || read.m_nBytesRead != read.m_nSize)
                            throw ReadFailure(*file, read.m_nOffset, read.m_nSize);
                        (*records)[read.m_nOffset] = DecodeRoadOffsets(read.m_pData, read.m_nBytesRead);
                    }
                    return Store(std::move(roads), *records);
                },
                map->GetServices().GetReaderPool());
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<ExtendedRoads>(std::current_exception());
    }
}

namespace Offline
{
ExtendedRoads ReadRoadOffsets(IMapServices& services, const Library::CIso& iso, RoadBatch&& roads)
{
    const std::shared_ptr<const CMMFMap> map = services.FindMap(iso);
    if (!map || !map->GetMapFileInfo() || roads.empty())
        return {};
    RecordsByOffset records;
    records.max_load_factor(1.0f);
    const std::vector<uint32_t> toRead = CollectOffsets(iso, roads, records);
    // The file is asked for just when a record must be read, so roads without side data get their
    // unset entries even where it is missing.
    const std::shared_ptr<Library::CFile> file = toRead.empty() ? nullptr : map->GetFileHandle(MfpCofFile);
    if (!toRead.empty() && !file)
        std::rethrow_exception(map->NoFileHandle(MfpCofFile));
    // One buffer serves all records. Bytes of an earlier, longer one may remain in it, so the
    // decoder is given the count just read and not the buffer size.
    std::vector<unsigned char> buffer(kRoadOffsetsReadLength);
    for (const uint32_t offset : toRead)
    {
        const uint32_t length = RecordLength(*file, offset);
        unsigned int got = 0;
        if (!file->Seek(static_cast<int>(offset), Library::CFile::ESeekMode::Begin)
            || !file->Read(buffer.data(), length, &got).IsSuccess() || got != length)
            throw ReadFailure(*file, offset, length);
        records[offset] = DecodeRoadOffsets(buffer.data(), got);
    }
    return Store(std::move(roads), records);
}
}  // namespace Offline
}  // namespace MapReader::RoadReader
