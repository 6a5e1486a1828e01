#include "MapReader/Source/MapReader/Road/TrafficFileReader.h"

#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"
#include "MapReader/Source/MapReader/Map/StoredLongitude.h"
#include "MapReader/Source/MapReader/Map/WholeBlock.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapReader/Source/MapReader/Road/Internal/TrafficFileCache.h"

#include <utility>

namespace MapReader::TrafficFileReader
{
namespace
{
constexpr uint32_t kTag = 0x54524146;
constexpr uint32_t kRoadOffsetMask = 0x3FFFFFFF;
constexpr size_t kCountPosition = 18;
constexpr size_t kZeroFieldPosition = 5;
// About 50,000 locations with their details, the traffic file of a large country.
constexpr uint32_t kWarmFileLimit = uint32_t{4} << 20;

using FileRef = std::shared_ptr<Library::CFile>;
using Ids = std::vector<uint32_t>;

TIndexRecord ReadRecordFields(Library::IStream<unsigned char>& stream)
{
    TIndexRecord record;
    record.locationId = stream.Read<uint32_t>();
    record.next = stream.Read<int32_t>();
    record.other = stream.Read<int32_t>();
    record.detailOffset = stream.Read<int32_t>();
    record.detailLength = stream.Read<uint32_t>();
    return record;
}

uint32_t RecordOffset(uint32_t index)
{
    return kHeaderSize + kRecordSize * index;
}

// Whether offset is where one of the count records begins.
bool IsRecordOffset(int32_t offset, uint32_t count)
{
    if (offset < static_cast<int32_t>(kHeaderSize))
        return false;
    const auto distance = static_cast<uint32_t>(offset) - kHeaderSize;
    return distance % kRecordSize == 0 && distance / kRecordSize < count;
}

Library::CFuture<TIndexRecord> ReadIndexRecord(FileRef file, uint32_t offset, Library::IExecutor& pool)
{
    return ReadAndParseBlock(std::move(file), offset, kRecordSize, pool, &ParseIndexRecord);
}

Library::CFuture<std::optional<uint32_t>> SearchRange(FileRef file, uint32_t id, uint32_t low, uint32_t high,
                                                      Library::IExecutor& pool)
{
    if (low == high)
        return Library::MakeReadyFuture(std::optional<uint32_t>());
    const uint32_t middle = low + (high - low) / 2;
    const uint32_t probe = RecordOffset(middle);
    return ReadAndParseBlock(file, probe, sizeof(uint32_t), pool,
                             [file, id, low, high, middle, probe, &pool](const std::vector<uint8_t>& key)
                             {
                                 const uint32_t probed = ParseWholeBlock(key, [](auto& stream)
                                                                         { return stream.template Read<uint32_t>(); });
                                 if (id == probed)
                                     return Library::MakeReadyFuture(std::optional<uint32_t>(probe));
                                 return id > probed ? SearchRange(file, id, middle + 1, high, pool)
                                                    : SearchRange(file, id, low, middle, pool);
                             });
}

std::vector<TIndexRecord> ParseIndex(const std::vector<uint8_t>& index)
{
    return ParseWholeBlock(index,
                           [](Library::IStream<unsigned char>& stream)
                           {
                               std::vector<TIndexRecord> records;
                               records.reserve(stream.GetRemaining() / kRecordSize);
                               while (stream.GetRemaining() > 0)
                                   records.push_back(ReadRecordFields(stream));
                               return records;
                           });
}

// Reads the whole of a file whose lookup succeeded and keeps it for the file's next lookups, unless it is longer
// than kWarmFileLimit. A failed read only leaves the file to be probed again.
void WarmFile(FileRef file, uint32_t count, Library::IExecutor& pool)
{
    if (count == 0 || file->GetLength() > kWarmFileLimit)
        return;
    const uint32_t length = file->GetLength();
    ReadAndParseBlock(file, 0, length, pool,
                      [file, count](const std::vector<uint8_t>& bytes)
                      {
                          auto kept = std::make_shared<TKeptFile>();
                          kept->bytes = bytes;
                          kept->records = ParseIndex(kept->Block(kHeaderSize, kRecordSize * count));
                          CTrafficFileCache::Shared().Keep(file, std::move(kept));
                          return true;
                      });
}

// Looks the id up once the record count is known, probing the file; a lookup that succeeds warms the file.
template <class Found> auto WithRecordOf(FileRef file, uint32_t id, Library::IExecutor& pool, Found found)
{
    return ContinueAfterRead(
        ReadRecordCount(file, pool),
        [file, id, &pool, found = std::move(found)](Library::CFuture<uint32_t> read) mutable
        {
            const uint32_t count = read.GetValue();
            return ContinueAfterRead(
                       FindRecord(file, id, count, pool),
                       [count, found = std::move(found)](Library::CFuture<std::optional<uint32_t>> offset)
                       { return found(offset.GetValue(), count); },
                       pool)
                .Then(
                    [file, count, &pool](auto looked)
                    {
                        auto result = looked.GetValue();
                        WarmFile(file, count, pool);
                        return result;
                    },
                    Library::InlineExecutor());
        },
        pool);
}

// The element of the record at offset, before its detail block is parsed.
std::shared_ptr<CTrafficElement> ElementWithoutDetail(const TIndexRecord& record, uint32_t offset)
{
    auto element = std::make_shared<CTrafficElement>();
    element->Initialize(record.locationId, static_cast<int32_t>(offset), record.next, record.other);
    return element;
}

// The element of the record at offset: its detail block read and parsed; null without one.
Library::CFuture<CTrafficElement::Ptr> ElementOf(const Library::CIso& iso, FileRef file, uint32_t offset,
                                                 const TIndexRecord& record, Library::IExecutor& pool)
{
    if (!record.HasDetail())
        return Library::MakeReadyFuture(CTrafficElement::Ptr());
    return ReadAndParseBlock(std::move(file), static_cast<uint32_t>(record.detailOffset), record.detailLength, pool,
                             [element = ElementWithoutDetail(record, offset), iso](const std::vector<uint8_t>& block)
                             {
                                 ParseDetail(block, iso, *element);
                                 return element;
                             });
}

// The element of the id in a file kept in memory; null when the file has no such id or its record no detail.
CTrafficElement::Ptr ElementIn(const TKeptFile& file, const Library::CIso& iso, uint32_t id)
{
    const std::optional<uint32_t> offset = file.Find(id);
    if (!offset)
        return nullptr;
    const TIndexRecord& record = file.At(static_cast<int32_t>(*offset));
    if (!record.HasDetail())
        return nullptr;
    std::shared_ptr<CTrafficElement> element = ElementWithoutDetail(record, *offset);
    ParseDetail(file.Block(static_cast<uint32_t>(record.detailOffset), record.detailLength), iso, *element);
    return element;
}

// The id and the ids along its chain, from the file in memory, checked as FollowChain checks the file.
Ids ChainOf(const TKeptFile& file, uint32_t offset, uint8_t maxCount)
{
    Ids ids;
    for (const TIndexRecord* record = &file.At(static_cast<int32_t>(offset));; record = &file.At(record->next))
    {
        ids.push_back(record->locationId);
        if (record->next <= 0 || ids.size() >= maxCount)
            return ids;
    }
}

Library::CFuture<Ids> FollowChain(FileRef file, uint32_t offset, uint32_t count, uint8_t maxCount,
                                  std::shared_ptr<Ids> ids, Library::IExecutor& pool)
{
    return ContinueAfterRead(
        ReadIndexRecord(file, offset, pool),
        [file, count, maxCount, ids, &pool](Library::CFuture<TIndexRecord> read)
        {
            const TIndexRecord record = read.GetValue();
            ids->push_back(record.locationId);
            if (record.next <= 0 || ids->size() >= maxCount)
                return Library::MakeReadyFuture(std::move(*ids));
            if (!IsRecordOffset(record.next, count))
                throw Library::CFile::read_error();
            return FollowChain(file, static_cast<uint32_t>(record.next), count, maxCount, ids, pool);
        },
        pool);
}

}  // namespace

uint32_t ParseHeader(const std::vector<uint8_t>& header)
{
    return ParseWholeBlock(header,
                           [](Library::IStream<unsigned char>& stream)
                           {
                               const auto tag = stream.Read<uint32_t>();
                               stream.SetPosition(kZeroFieldPosition);
                               const auto zero = stream.Read<uint16_t>();
                               stream.SetPosition(kCountPosition);
                               const auto count = stream.Read<uint32_t>();
                               return tag == kTag && zero == 0 ? count : 0;
                           });
}

TIndexRecord ParseIndexRecord(const std::vector<uint8_t>& record)
{
    return ParseWholeBlock(record, &ReadRecordFields);
}

void ParseDetail(const std::vector<uint8_t>& block, const Library::CIso& iso, CTrafficElement& element)
{
    ParseWholeBlock(block,
                    [&](Library::IStream<unsigned char>& stream)
                    {
                        const auto left = CheckedLongitude(stream.Read<int32_t>());
                        const auto top = stream.Read<int32_t>();
                        const auto right = CheckedLongitude(stream.Read<int32_t>());
                        const auto bottom = stream.Read<int32_t>();
                        std::vector<CObjectId> roads;
                        std::list<ERoadOrientation> orientations;
                        // Grown as the words are read: the stream refuses counts the block does not hold.
                        for (auto roadCount = stream.Read<uint16_t>(); roadCount > 0; --roadCount)
                        {
                            const auto word = stream.Read<uint32_t>();
                            roads.push_back(CRoadIdImpl::Create(iso, word & kRoadOffsetMask, Lod::FromNew(0)));
                            orientations.push_back((word >> 31) != 0 ? OrientationSet : OrientationClear);
                        }
                        std::vector<Library::LONGPOSITION> points;
                        for (auto pointCount = stream.Read<uint16_t>(); pointCount > 0; --pointCount)
                        {
                            const auto x = CheckedLongitude(stream.Read<int32_t>());
                            points.emplace_back(x, stream.Read<int32_t>());
                        }
                        element.SetDetail(Library::LONGRECT(left, top, right, bottom), std::move(roads),
                                          std::move(orientations), std::move(points));
                    });
}

Library::CFuture<uint32_t> ReadRecordCount(std::shared_ptr<Library::CFile> file, Library::IExecutor& pool)
{
    if (!file)
        return Library::MakeReadyFuture(uint32_t{0});
    return ReadAndParseBlock(file, 0, kHeaderSize, pool,
                             [file](const std::vector<uint8_t>& header)
                             {
                                 const uint32_t count = ParseHeader(header);
                                 // Checked here, so that no probe and no index read is sized by a lying count.
                                 if (uint64_t{kHeaderSize} + uint64_t{kRecordSize} * count > file->GetLength())
                                     throw Library::CFile::read_error();
                                 return count;
                             });
}

Library::CFuture<std::optional<uint32_t>> FindRecord(std::shared_ptr<Library::CFile> file, uint32_t id, uint32_t count,
                                                     Library::IExecutor& pool)
{
    return SearchRange(std::move(file), id, 0, count, pool);
}

Library::CFuture<CTrafficElement::Ptr> GetElement(const Library::CIso& iso, std::shared_ptr<Library::CFile> file,
                                                  uint32_t id, Library::IExecutor& pool)
{
    if (const std::shared_ptr<const TKeptFile> kept = CTrafficFileCache::Shared().Find(file.get()))
    {
        try
        {
            return Library::MakeReadyFuture(ElementIn(*kept, iso, id));
        }
        catch (...)
        {
            return Library::MakeExceptionalFuture<CTrafficElement::Ptr>(std::current_exception());
        }
    }
    return WithRecordOf(file, id, pool,
                        [file, iso, &pool](std::optional<uint32_t> offset, uint32_t /*count*/)
                        {
                            if (!offset)
                                return Library::MakeReadyFuture(CTrafficElement::Ptr());
                            return ContinueAfterRead(
                                ReadIndexRecord(file, *offset, pool),
                                [file, iso, offset = *offset, &pool](Library::CFuture<TIndexRecord> read)
                                { return ElementOf(iso, file, offset, read.GetValue(), pool); },
                                pool);
                        });
}

Library::CFuture<std::vector<uint32_t>> GetTmcPathIds(std::shared_ptr<Library::CFile> file, uint32_t id,
                                                      uint8_t maxCount, Library::IExecutor& pool)
{
    if (const std::shared_ptr<const TKeptFile> kept = CTrafficFileCache::Shared().Find(file.get()))
    {
        const std::optional<uint32_t> offset = kept->Find(id);
        try
        {
            return Library::MakeReadyFuture(offset ? ChainOf(*kept, *offset, maxCount) : Ids());
        }
        catch (...)
        {
            return Library::MakeExceptionalFuture<Ids>(std::current_exception());
        }
    }
    return WithRecordOf(file, id, pool,
                        [file, maxCount, &pool](std::optional<uint32_t> offset, uint32_t count)
                        {
                            if (!offset)
                                return Library::MakeReadyFuture(Ids());
                            return FollowChain(file, *offset, count, maxCount, std::make_shared<Ids>(), pool);
                        });
}

Library::CFuture<std::vector<CTrafficElement::Ptr>>
GetAllElements(const Library::CIso& iso, std::shared_ptr<Library::CFile> file, Library::IExecutor& pool)
{
    using Elements = std::vector<CTrafficElement::Ptr>;
    using Reads = std::vector<Library::CFuture<std::vector<uint8_t>>>;
    return ReadRecordCount(file, pool)
        .Then(
            "TrafficIndex",
            [file, iso, &pool](Library::CFuture<uint32_t> read)
            {
                const uint32_t count = read.GetValue();
                if (count == 0)
                    return Library::MakeReadyFuture(Elements());
                return ReadAndParseBlock(file, kHeaderSize, kRecordSize * count, pool, &ParseIndex)
                    .Then(
                        "TrafficDetails",
                        [file, iso, &pool](Library::CFuture<std::vector<TIndexRecord>> index)
                        {
                            auto elements = std::make_shared<Elements>();
                            Reads reads;
                            const std::vector<TIndexRecord> records = index.GetValue();
                            for (uint32_t i = 0; i < records.size(); ++i)
                            {
                                const TIndexRecord& record = records[i];
                                if (!record.HasDetail())
                                    continue;
                                auto element = std::make_shared<CTrafficElement>();
                                element->Initialize(record.locationId, static_cast<int32_t>(RecordOffset(i)),
                                                    record.next, record.other);
                                elements->push_back(std::move(element));
                                reads.push_back(ReadWithinFile(file, static_cast<uint32_t>(record.detailOffset),
                                                               record.detailLength));
                            }
                            return Library::WhenAll(reads.begin(), reads.end())
                                .Then(
                                    "TrafficParse",
                                    [elements, iso](Library::CFuture<Reads> joined)
                                    {
                                        Reads blocks = joined.GetValue();
                                        for (size_t k = 0; k < blocks.size(); ++k)
                                            ParseDetail(blocks[k].GetValue(), iso, *(*elements)[k]);
                                        return std::move(*elements);
                                    },
                                    pool);
                        },
                        pool);
            },
            pool);
}
}  // namespace MapReader::TrafficFileReader
