/*
 * Reads one junction of the routing graph: the map's graph header first, then the junction's
 * record, then the element of each road the record lists, and stores the usable ones in an
 * adjacency buffer. Each stage goes on at once when its data is there and through a future
 * otherwise, so both ways must give the same junction. Missing data gives a null buffer, a start
 * outside the file a failed future. The optional context lends its pools and its byte buffer,
 * which makes it part of the read until the future is ready.
 */
#include "MapReader/Source/MapReader/Graph/JunctionReader.h"

#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Graph/AdjacencyRecordBytes.h"
#include "MapReader/Source/MapReader/Graph/GraphElementSource.h"
#include "MapReader/Source/MapReader/Graph/Internal/PoolShared.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace MapReader
{
namespace
{
using ElementFuture = Library::CFuture<GraphElementInfoPtr>;
using ElementFutures = std::vector<ElementFuture>;

constexpr uint8_t kTopLevel = 4;

// Absence is a ready null pointer, not a failure; the junction cache ignores such a result when it
// is offered.
Library::CFuture<AdjacentBufferPtr> NoJunction()
{
    return Library::MakeReadyFuture(AdjacentBufferPtr());
}

// The files every junction of the map needs: the level-0 graph, the level's graph and the road files.
std::shared_ptr<Library::CFile> LevelFileWithItsCompanions(CMapFileInfo& info, uint8_t level)
{
    // With united rectangles the side file is the level-2 file itself, so the check below then
    // asks for nothing more.
    const EMapFileType sideFile = info.HasUnitedRectangles() ? MfpLevel2File : MfpCofFile;
    if (!info.GetGraphFile(0) || !info.GetFileHandle(MfpLevel2File) || !info.GetFileHandle(sideFile))
        return nullptr;
    return info.GetGraphFile(level);
}

bool IsDroppedWalkway(const CAdjacentBufferStart& key, const CMMFMap& map, const CGraphElement& element)
{
    // The request's walkway flag counts only on level 0 of an OSM map; on other levels or maps
    // walkways stay in the junction.
    return key.m_nGraphLevel == 0 && key.m_bExcludeWalkways && map.IsOsmProvider() &&
           element.m_attributes.GetAttribute(Walkway) != 0;
}

// Skips null, invalid and dropped elements, so a junction may hold fewer roads than its record
// lists: of four entries with one null and one dropped walkway, two roads are stored, in the
// record's order.
AdjacentBufferPtr StoreRoads(const CAdjacentBufferStart& key, const CMMFMap& map, AdjacentBufferPtr buffer,
                             const GraphElementInfoPtr* first, const GraphElementInfoPtr* last)
{
    buffer->ReserveRoads(static_cast<size_t>(last - first));
    for (; first != last; ++first)
    {
        const GraphElementInfo* info = first->get();
        if (!info || !info->element.IsValid() || IsDroppedWalkway(key, map, info->element))
            continue;
        // The level is written to a copy, replacing whatever the field held, and the source's
        // element stays as it was made.
        CGraphElement element = info->element;
        element.m_nLevelAndFlags = key.m_nGraphLevel;
        buffer->AddRoad(element, info->directionPos, info->directionNeg, info->adjacentLogisticOffset);
    }
    return buffer;
}

// What one junction read needs besides its key.
struct TJunctionRead
{
    std::shared_ptr<const CMMFMap> map;
    std::shared_ptr<IGraphElementSource> elements;
    // Not owned and possibly null. Continuations use it after the call has returned, so it must
    // live until the junction's future is ready.
    GraphReaderContextImpl* context;
    AdjacentBufferPtr buffer;
};

CNodePool* InfoPool(const GraphReaderContextImpl* context)
{
    // Also null for a context whose pools have not been set up.
    return context ? context->GetGraphElementInfoPool() : nullptr;
}

// Needs the bytes only until it returns, even if elements are still being read then: the later
// steps work on the copied entries and the buffer. The caller may therefore reuse or drop the
// bytes straight away.
Library::CFuture<AdjacentBufferPtr> DecodeRecord(const CAdjacentBufferStart& key, const TJunctionRead& read,
                                                 const uint8_t* bytes, size_t size, bool extraByte)
{
    // Reused for its entries' room: a search decodes thousands of records. The entries are copied out before
    // any element is asked for, so that a decode nested in an element's making could not change them.
    thread_local AdjacencyRecordBytes::TRecord record;
    if (!AdjacencyRecordBytes::Decode(bytes, size, key.m_nGraphLevel, record))
        return NoJunction();
    using AdjacencyRecordBytes::kMaxRoads;
    std::array<AdjacencyRecordBytes::TEntry, kMaxRoads> entries;
    // Entries beyond kMaxRoads are ignored, as the fixed arrays below have no room for them.
    const size_t roads = std::min(record.entries.size(), kMaxRoads);
    std::copy_n(record.entries.begin(), roads, entries.begin());
    const AdjacentBufferPtr& buffer = read.buffer;
    buffer->SetRecordFlags(record.continuesInOtherMap, record.prohibited, record.upLevelSaved, record.downLevelSaved);
    buffer->SetLevelOffsets(record.downLevelOffset, record.prohibitedOffset, record.upLevelOffset);
    // Elements made at once, as those of a local file are, or read from memory are stored on the spot from the
    // stack; only elements still being read are gathered through their futures.
    std::array<GraphElementInfoPtr, kMaxRoads> made;
    std::array<ElementFuture, kMaxRoads> reading;  // where an element is not made at once
    for (size_t i = 0; i < roads; ++i)
    {
        const AdjacencyRecordBytes::TEntry& entry = entries[i];
        // An empty optional means the element must be read through a future. A null pointer inside
        // the optional is a finished answer, which StoreRoads skips.
        std::optional<GraphElementInfoPtr> element = read.elements->GetElementAtOnce(
            read.map, key.m_nGraphLevel, entry.offset, entry.reversed, extraByte, InfoPool(read.context));
        if (element)
            made[i] = std::move(*element);
        else
            reading[i] = read.elements->GetElement(read.map, key.m_nGraphLevel, entry.offset, entry.reversed, extraByte,
                                                   InfoPool(read.context));
    }
    // A future that is not valid marks a slot whose element was made at once. A record without
    // roads counts as settled too and gives a buffer with flags and offsets but no roads.
    const auto settled = [](const ElementFuture& future) { return !future.IsValid() || future.IsReady(); };
    if (std::all_of(reading.begin(), reading.begin() + roads, settled))
    {
        return OnTheSpot(
            [&]
            {
                for (size_t i = 0; i < roads; ++i)
                {
                    if (reading[i].IsValid())
                        made[i] = reading[i].GetValue();
                }
                return StoreRoads(key, *read.map, buffer, made.data(), made.data() + roads);
            });
    }
    ElementFutures futures;
    futures.reserve(roads);
    // Elements already made are wrapped in ready futures to keep their places: if only the second
    // of three is still being read, the list is ready, reading, ready, and the roads keep the
    // record's order.
    for (size_t i = 0; i < roads; ++i)
        futures.push_back(reading[i].IsValid() ? std::move(reading[i]) : Library::MakeReadyFuture(std::move(made[i])));
    return Library::WhenAll(futures.begin(), futures.end())
        .Then(
            [key, map = read.map, buffer](Library::CFuture<ElementFutures> all)
            {
                std::vector<GraphElementInfoPtr> elements;
                for (ElementFuture& element : all.GetValue())
                    elements.push_back(element.GetValue());
                return StoreRoads(key, *map, buffer, elements.data(), elements.data() + elements.size());
            },
            Library::InlineExecutor());
}

Library::CFuture<AdjacentBufferPtr> ReadRecord(const CAdjacentBufferStart& key, const TJunctionRead& read,
                                               const GraphHeaderPtr& header)
{
    const std::shared_ptr<CMapFileInfo>& info = read.map->GetMapFileInfo();
    if (!header || !header->IsGraphEnabled() || key.m_nGraphLevel > kTopLevel)
        return NoJunction();
    std::shared_ptr<Library::CFile> file = LevelFileWithItsCompanions(*info, key.m_nGraphLevel);
    if (!file)
        return NoJunction();

    // A level-0 record is preceded by the junction's position, which is stepped over here. The sum
    // is made in 64 bits so that it cannot wrap before it is compared with the file's length.
    const uint64_t position = static_cast<uint64_t>(read.buffer->GetStartPointOffset()) +
                              (key.m_nGraphLevel == 0 ? AdjacencyRecordBytes::kJunctionPositionSize : 0);
    const uint64_t length = file->GetLength();
    // Must come before the subtraction below, which would wrap for a position past the end.
    if (position >= length)
        return Library::MakeExceptionalFuture<AdjacentBufferPtr>(std::make_exception_ptr(Library::CFile::read_error()));
    // The whole longest record, so that its last road is never decoded from a byte not read.
    const auto size =
        static_cast<uint32_t>(std::min<uint64_t>(AdjacencyRecordBytes::kLongestRecord, length - position));
    const bool extraByte = key.m_nGraphLevel == kTopLevel && header->m_bHasLogistic;
    // A file that reads at once, as a local one does, fills the context's buffer in place, grown to twice the
    // read when short, or a record on the stack: no future of the bytes.
    std::array<uint8_t, AdjacencyRecordBytes::kLongestRecord> recordBytes;
    uint8_t* destination = recordBytes.data();
    if (read.context)
    {
        std::vector<uint8_t>& lent = read.context->GetBuffer();
        // The buffer only grows: a read of 100 bytes into one of 80 makes it 200, so a later read
        // of 150 needs no new room.
        if (lent.size() < size)
            lent.resize(2 * size_t{size});
        destination = lent.data();
    }
    try
    {
        // False means that the file cannot read at once, and the read starts again through a
        // future below. The stack array serves this path alone, as it is gone when a later
        // continuation runs.
        if (ReadExactlyAtOnce(*file, static_cast<uint32_t>(position), size, destination))
            return OnTheSpot([&] { return DecodeRecord(key, read, destination, size, extraByte); });
    }
    catch (...)
    {
        // A failure of the immediate read reaches the caller through the future, as one of a
        // deferred read does.
        return Library::MakeExceptionalFuture<AdjacentBufferPtr>(std::current_exception());
    }
    GraphReaderContextImpl* context = read.context;
    // The context's buffer is moved into the read and is missing from the context until the
    // continuation puts it back, so no second read may use the context meanwhile.
    Library::CFuture<std::vector<uint8_t>> bytes =
        context
            ? ReadExactlyInto(std::move(file), static_cast<uint32_t>(position), size, std::move(context->GetBuffer()))
            : ReadExactly(std::move(file), static_cast<uint32_t>(position), size);
    return ThenOnTheSpot(std::move(bytes),
                         [key, read, size, extraByte](Library::CFuture<std::vector<uint8_t>> record)
                         {
                             std::vector<uint8_t> lent = record.GetValue();
                             // Bounded by size and not by the vector's length, as a lent buffer
                             // may be longer than the record and hold older bytes behind it.
                             Library::CFuture<AdjacentBufferPtr> decoded =
                                 DecodeRecord(key, read, lent.data(), size, extraByte);
                             // Put back only after decoding, which reads from it, and also when
                             // the record gave no junction, so that its room serves the next read.
                             if (read.context)
                                 read.context->GetBuffer() = std::move(lent);
                             return decoded;
                         });
}
}  // namespace

Library::CFuture<AdjacentBufferPtr> ReadJunction(const CAdjacentBufferStart& key, std::shared_ptr<const CMMFMap> map,
                                                 std::shared_ptr<IGraphElementSource> elements,
                                                 GraphReaderContextImpl* context)
{
    const int32_t start = key.StartOffset();
    // Made before any check, from the context's junction pool or, without one, on the heap. It
    // already carries the map, offset and level that an empty junction is returned with.
    auto buffer = Detail::MakeShared<CAdjacentBuffer>(context ? context->GetAdjacentBufferPool() : nullptr, key.m_iso,
                                                      start, key.m_nGraphLevel);
    if (!map || !map->GetMapFileInfo())
        return NoJunction();
    // Offsets of 0 and below name no record: the caller gets a junction without roads, not a null
    // one, and no file is touched. A missing map is tested first and gives null even then.
    if (start < 1)
        return Library::MakeReadyFuture(buffer);
    // The map is copied, not moved, as the next statement still uses it. The continuation holds
    // the whole struct by value, which keeps map, element source and buffer alive while the header
    // is awaited.
    const TJunctionRead read{map, std::move(elements), context, std::move(buffer)};
    return ThenOnTheSpot(map->GetMapFileInfo()->GetGraphHeader(), [key, read](Library::CFuture<GraphHeaderPtr> header)
                         { return ReadRecord(key, read, header.GetValue()); });
}
}  // namespace MapReader
