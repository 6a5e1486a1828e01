/*
 * Loads the POIs of one older-format tile through chained asynchronous reads. GetData finds the
 * map and its POI tree file, then starts one chain per block reference: an indirect reference is
 * resolved first, then the entry count, the record count and the records are read in turn, as each
 * position depends on the bytes before it. A copyable TBlockReader travels through the
 * continuations, which are given the reader pool to run on, so nothing refers back to the tile.
 * The joined result lists the POIs in reference order; names go through a separate reader.
 */
#include "MapReader/Source/MapReader/Poi/PoiRectangle.h"

#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/MapObjects/LoadedMapVersion.h"
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReader/Poi/PoiList.h"
#include "MapReader/Source/MapReader/PoiReader/PoiNames.h"
#include "Root/Source/Containers/CContainerEnumerator.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <limits>

namespace MapReader::Deprecated
{
namespace
{
using Pois = std::vector<IPoi::Ptr>;
using Bytes = std::vector<uint8_t>;

// A reference uses the layout of a quad tree node word, as a node without a record is handed on as
// its own reference.
constexpr uint32_t kPositionMask = 0x1FFFFFFF;
constexpr uint32_t kIndirect = 0x80000000;
constexpr uint64_t kRecordSize = 26;

uint32_t U16At(const uint8_t* at)
{
    return uint32_t(at[0]) | uint32_t(at[1]) << 8;
}

uint32_t U32At(const uint8_t* at)
{
    return U16At(at) | U16At(at + 2) << 16;
}

// What every step of the reading of one block reference needs.
struct TBlockReader
{
    MapServicesPtr services;
    // Copies of the struct share the file, which keeps it alive while a chain is still running.
    std::shared_ptr<Library::CFile> file;
    short providerId;
    Library::CIso iso;
    std::vector<EPoiType> categories;
    Library::IExecutor* pool;

    // The range as ReadExactly reads it; read_error for one that passes the 32-bit positions.
    Library::CFuture<Bytes> Read(uint64_t position, uint64_t size) const
    {
        // The sum is formed in 64 bits, so a range past the 32-bit limit is seen here, and after
        // this test the casts lose nothing.
        if (position + size > std::numeric_limits<uint32_t>::max())
            return Library::MakeExceptionalFuture<Bytes>(std::make_exception_ptr(Library::CFile::read_error()));
        return ReadExactly(file, static_cast<uint32_t>(position), static_cast<uint32_t>(size));
    }

    bool Takes(EPoiType category) const
    {
        // Unknown in the filter lets every category through; an empty filter lets none through.
        return std::any_of(categories.begin(), categories.end(),
                           [category](EPoiType taken) { return taken == EPoiType::Unknown || taken == category; });
    }

    static void AddPoi(CPoiList& pois, const uint8_t* record, uint32_t position)
    {
        const auto x = U32At(record + 14);
        const auto y = U32At(record + 18);
        // dx and dy are signed 16-bit; the entry point wraps as 32-bit arithmetic does.
        const auto dx = static_cast<uint32_t>(static_cast<int16_t>(U16At(record + 22)));
        // Bytes FE FF give -2, hence 0xFFFFFFFE, and y minus that wraps to y + 2.
        const auto dy = static_cast<uint32_t>(static_cast<int16_t>(U16At(record + 24)));
        // The name offset is passed before the brand name offset, the reverse of their order in
        // the record.
        pois.Add(Library::LONGPOSITION(static_cast<int32_t>(x), static_cast<int32_t>(y)),
                 Library::LONGPOSITION(static_cast<int32_t>(x - dx), static_cast<int32_t>(y - dy)),
                 static_cast<EPoiType>(U16At(record)), static_cast<int>(position),
                 static_cast<int32_t>(U32At(record + 6)), static_cast<int32_t>(U32At(record + 2)),
                 static_cast<int32_t>(U32At(record + 10)));
    }

    // The POIs of one block share their source in one list.
    Pois MakePois(const Bytes& records, uint32_t position) const
    {
        auto list = std::make_shared<CPoiList>(
            TPoiSource{services, iso, /*multilangTableOffset=*/-1, providerId, /*deprecated=*/true});
        list->Reserve(records.size() / kRecordSize);
        // The position advances past filtered-out records too, so each POI carries the file
        // position of its own record.
        for (size_t at = 0; at < records.size(); at += kRecordSize, position += kRecordSize)
            if (Takes(static_cast<EPoiType>(U16At(records.data() + at))))
                AddPoi(*list, records.data() + at, position);
        Pois pois;
        pois.reserve(list->size());
        // Pointers are taken once the list is full, since growth of its vector could move the
        // POIs. Each shares ownership of the list, so one kept POI holds them all.
        for (size_t i = 0; i < list->size(); ++i)
            pois.emplace_back(list, &(*list)[i]);
        return pois;
    }

    // The entry count, then the record count behind the entries, then the records.
    Library::CFuture<Pois> ReadBlock(uint32_t start) const
    {
        // Continuations may run after this object is gone, so they capture a copy instead of this.
        const TBlockReader reader = *this;
        return Read(start, 2).Then(
            "ReadPoiRecordCount",
            [reader, start](Library::CFuture<Bytes> entries)
            {
                // With start 100 and 3 entries, the count lies at 100 + 2 + 6 = 108 and the
                // records begin at 112.
                const uint64_t countAt = uint64_t{start} + 2 + 2 * U16At(entries.GetValue().data());
                return reader.Read(countAt, 4)
                    .Then(
                        "ReadPoiRecords",
                        [reader, countAt](Library::CFuture<Bytes> count)
                        {
                            const uint64_t recordsAt = countAt + 4;
                            // The product is 64-bit: a count of 200000000 gives 5200000000 bytes,
                            // which Read refuses. For a range it accepts, recordsAt also fits the
                            // 32-bit cast below.
                            return reader.Read(recordsAt, kRecordSize * U32At(count.GetValue().data()))
                                .Then(
                                    "MakePois",
                                    [reader, recordsAt](Library::CFuture<Bytes> records)
                                    { return reader.MakePois(records.GetValue(), static_cast<uint32_t>(recordsAt)); },
                                    *reader.pool);
                        },
                        *reader.pool);
            },
            *pool);
    }

    Library::CFuture<Pois> ReadReference(int reference) const
    {
        const uint32_t position = static_cast<uint32_t>(reference) & kPositionMask;
        if ((static_cast<uint32_t>(reference) & kIndirect) == 0)
            return ReadBlock(position);
        const TBlockReader reader = *this;
        // Reference 0x80000200 leads to the word at 0x204; that word is the block start and is
        // used whole, without the mask.
        return Read(uint64_t{position} + 4, 4)
            .Then(
                "ReadIndirectPoiBlock",
                [reader](Library::CFuture<Bytes> start) { return reader.ReadBlock(U32At(start.GetValue().data())); },
                *pool);
    }
};
}  // namespace

// The version lookup goes through m_pServices because the parameter has been moved from; m_id is
// declared later and so initialised after it.
CPoiRectangle::CPoiRectangle(MapServicesPtr services, short providerId, const Library::CIso& iso,
                             const Library::LONGRECT& area, int indexX, int indexY, int offset)
    : m_pServices(std::move(services)), m_iso(iso), m_area(area), m_nIndexX(indexX), m_nIndexY(indexY),
      m_nOffset(offset), m_nProviderId(providerId),
      m_id(CPoiTileIdImpl::Create(providerId, iso, offset, LoadedMapVersion(*m_pServices, iso)))
{
}

Library::CFuture<Root::Enumerator<IPoi::Ptr>> CPoiRectangle::GetData(const std::vector<EPoiType>& categories)
{
    using Result = Root::Enumerator<IPoi::Ptr>;
    const std::shared_ptr<const CMMFMap> map = m_pServices->FindMap(m_iso);
    if (!map)
    {
        MORVA_LOG(Info) << "POI data reader: no map " << m_iso;
        return Library::MakeExceptionalFuture<Result>(std::make_exception_ptr(no_map(m_iso)));
    }
    std::shared_ptr<Library::CFile> file = map->GetFileHandle(MfpPoiTreeFile);
    if (!file)
    {
        MORVA_LOG(Info) << "POI data reader: no file handle " << MfpPoiTreeFile;
        return Library::MakeExceptionalFuture<Result>(map->NoFileHandle(MfpPoiTreeFile));
    }
    const TBlockReader reader{m_pServices, std::move(file), m_nProviderId,
                              m_iso,       categories,      &m_pServices->GetReaderPool()};
    std::vector<Library::CFuture<Pois>> blocks;
    // -1 has bit 31 set and would otherwise be followed as an indirect reference.
    for (const int reference : m_offsets)
        if (reference != -1)
            blocks.push_back(reader.ReadReference(reference));
    return Library::WhenAll(blocks.begin(), blocks.end())
        .Then(
            "JoinPoiBlocks",
            [](Library::CFuture<std::vector<Library::CFuture<Pois>>> all) -> Result
            {
                Pois pois;
                for (Library::CFuture<Pois>& block : all.GetValue())
                {
                    // Throws when this block failed, so the caller gets a failure rather than a
                    // list with a block missing.
                    const Pois read = block.GetValue();
                    pois.insert(pois.end(), read.begin(), read.end());
                }
                return std::make_unique<Root::CContainerEnumerator<Pois>>(std::move(pois));
            },
            *reader.pool);
}

Library::CFuture<Root::Enumerator<IName::Ptr>> CPoiRectangle::GetNameData(Root::Enumerator<IPoi::Ptr>& pois)
{
    return PoiReader::GetPoiNames(m_pServices, pois, m_iso, /*deprecated=*/true);
}
}  // namespace MapReader::Deprecated
