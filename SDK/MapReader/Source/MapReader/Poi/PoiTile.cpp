/*
 * Loads the POIs of one tile in four dependent reads: the header at the tile's offset, the
 * two-byte category count, the category table, and then the wanted record blocks in one
 * multi-read. GetData copies what the steps need into a shared TRequest, and each continuation
 * holds that request, so the chain does not depend on the tile. The header step fills in
 * request->header, which the later steps use for positions and for the source of the POIs.
 * MakePois turns the finished blocks into one list, handed out behind an enumerator.
 */
#include "MapReader/Source/MapReader/Poi/PoiTile.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/MapObjects/LoadedMapVersion.h"
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReader/Poi/PoiList.h"
#include "MapReader/Source/MapReader/Poi/PoiRecord.h"
#include "MapReader/Source/MapReader/Poi/PoiTileLayout.h"
#include "MapReader/Source/MapReader/PoiReader/PoiNames.h"
#include "Root/Source/Log/Log.h"

#include <memory>
#include <utility>
#include <vector>

namespace MapReader
{
namespace
{
using Pois = std::shared_ptr<CPoiList>;
using PoiEnumerator = Root::Enumerator<IPoi::Ptr>;

// What the steps of one GetData share; copied from the tile, so that the tile may go while its data is read.
struct TRequest
{
    MapServicesPtr services;
    std::shared_ptr<Library::CFile> file;
    // Copied, as GetData receives its categories by reference and the table step may run after it
    // has returned.
    std::vector<EPoiType> filter;
    Library::CIso iso;
    short providerId;
    bool entryPointAsMainPosition;
    // Empty until the header read completes; the steps run one after another, so later ones see it
    // filled in.
    PoiTileLayout::THeader header;
};

TPoiSource SourceOf(const TRequest& request)
{
    return {request.services, request.iso, static_cast<int32_t>(request.header.multilangTableOffset),
            request.providerId, /*deprecated=*/false};
}

PoiEnumerator AsEnumerator(Pois pois)
{
    return std::make_unique<CPoiListEnumerator>(std::move(pois));
}

// The records of every block, block by block; a part that did not come whole is a read error. The POIs of one
// read share one allocation and their source, as they are made, handed out and let go together: a POI kept alone
// keeps its tile's records with it.
Pois MakePois(const TRequest& request, const Library::CFile::MultiReadAsyncDesc& read)
{
    size_t records = 0;
    // Counts the records of all blocks up front so that Reserve allocates once for the whole read.
    for (const Library::CFile::ReadDescriptor& block : read.m_reads)
        records += block.m_nSize / TPoiRecord::kSize;
    auto pois = std::make_shared<CPoiList>(SourceOf(request));
    pois->Reserve(records);
    for (const Library::CFile::ReadDescriptor& block : read.m_reads)
    {
        block.CheckResult();
        // A read can end short without failing, so the byte count is compared as well.
        if (block.m_nBytesRead != block.m_nSize)
            throw Library::CFile::read_error();
        // The stream and at advance together by 26 bytes. A block at 1000 with 52 bytes gives
        // records at 1000 and 1026; a leftover shorter than a record would make ReadPoiRecord
        // throw.
        Library::IStream<unsigned char> stream(block.m_pData, block.m_nSize);
        for (uint32_t at = 0; at < block.m_nSize; at += TPoiRecord::kSize)
            pois->Add(ReadPoiRecord(stream), static_cast<int32_t>(block.m_nOffset + at),
                      request.entryPointAsMainPosition);
    }
    return pois;
}

// One request for all wanted blocks. Each block lies inside the file; together they may not exceed it either, as
// blocks of a well-formed tile follow one another, so a table that names one range many times reads nothing.
Library::CFuture<PoiEnumerator> ReadBlocks(const std::shared_ptr<TRequest>& request,
                                           const std::vector<PoiTileLayout::TBlock>& blocks)
{
    // Nothing wanted is a ready, empty result, not an error, and starts no read.
    if (blocks.empty())
        return Library::MakeReadyFuture(AsEnumerator(std::make_shared<CPoiList>(SourceOf(*request))));
    const uint64_t fileLength = request->file->GetLength();
    uint64_t total = 0;
    Library::CFile::MultiReadAsyncDesc read;
    for (const PoiTileLayout::TBlock& block : blocks)
    {
        // The running total is 64-bit. In a file of 1000 bytes, two blocks of 600 at offset 0 each
        // fit, but the second brings the total to 1200 and is refused before any block is read.
        total += block.length;
        if (uint64_t{block.offset} + block.length > fileLength || total > fileLength)
            throw Library::CFile::read_error();
        Library::CFile::ReadDescriptor part;
        part.m_nOffset = block.offset;
        part.m_nSize = block.length;
        read.m_reads.push_back(part);
    }
    // The captured request keeps the services and the file until the records are decoded.
    return ThenOnTheSpot(request->file->MultiReadAsync(std::move(read)),
                         [request](Library::CFuture<Library::CFile::MultiReadAsyncDesc> done)
                         { return AsEnumerator(MakePois(*request, done.GetValue())); });
}
}  // namespace

// The id is built through m_pServices, as services has been moved from by then.
CPoiTile::CPoiTile(MapServicesPtr services, short providerId, const Library::CIso& iso, const Library::LONGRECT& area,
                   int offset, bool entryPointAsMainPosition)
    : m_pServices(std::move(services)), m_iso(iso), m_area(area), m_nOffset(offset), m_nProviderId(providerId),
      m_bEntryPointAsMainPosition(entryPointAsMainPosition),
      m_id(CPoiTileIdImpl::Create(providerId, iso, offset, LoadedMapVersion(*m_pServices, iso)))
{
}

Library::CFuture<PoiEnumerator> CPoiTile::GetData(const std::vector<EPoiType>& categories)
{
    const std::shared_ptr<const CMMFMap> map = m_pServices->FindMap(m_iso);
    if (!map)
    {
        MORVA_LOG(Warn) << "(Poi Reader) No map" << m_iso;
        return Library::MakeExceptionalFuture<PoiEnumerator>(std::make_exception_ptr(no_map(m_iso)));
    }
    auto request = std::make_shared<TRequest>(TRequest{m_pServices,
                                                       map->GetFileHandle(MfpPoiTreeFile),
                                                       categories,
                                                       m_iso,
                                                       m_nProviderId,
                                                       m_bEntryPointAsMainPosition,
                                                       {}});
    if (!request->file)
    {
        MORVA_LOG(Info) << "(Poi Reader) No file handle" << MfpPoiTreeFile;
        return Library::MakeExceptionalFuture<PoiEnumerator>(map->NoFileHandle(MfpPoiTreeFile));
    }
    Library::IExecutor& pool = m_pServices->GetReaderPool();
    using Bytes = std::vector<uint8_t>;
    // The tile's offset is the position of its header in the POI tree file.
    const Library::CFuture<Bytes> header =
        ReadExactly(request->file, static_cast<uint32_t>(m_nOffset), PoiTileLayout::THeader::kSize);
    const Library::CFuture<Bytes> count = ContinueAfterRead(
        header,
        [request](Library::CFuture<Bytes> read)
        {
            // Stored in the shared request because the table and block steps need it after this
            // lambda ends.
            request->header = PoiTileLayout::ReadHeader(read.GetValue());
            return ReadExactly(request->file, request->header.categoryTableOffset, 2);
        },
        pool);
    const Library::CFuture<Bytes> table = ContinueAfterRead(
        count,
        [request](Library::CFuture<Bytes> read)
        {
            const uint32_t size = PoiTileLayout::CheckedCategoryTableSize(read.GetValue(), request->file->GetLength());
            // The table follows the two count bytes, hence the + 2.
            return ReadExactly(request->file, request->header.categoryTableOffset + 2, size);
        },
        pool);
    return ContinueAfterRead(
        table,
        [request](Library::CFuture<Bytes> read)
        {
            // The filter is applied to whole blocks here; MakePois later takes each record of the
            // blocks it gets without testing its category.
            const std::vector<PoiTileLayout::TBlock> blocks = PoiTileLayout::WantedBlocks(
                PoiTileLayout::ReadCategoryEntries(read.GetValue()), request->header.recordsEnd, request->filter,
                request->file->GetLength(), request->iso);
            return ReadBlocks(request, blocks);
        },
        pool);
}

Library::CFuture<Root::Enumerator<IName::Ptr>> CPoiTile::GetNameData(PoiEnumerator& pois)
{
    return PoiReader::GetPoiNames(m_pServices, pois, m_iso, /*deprecated=*/false);
}
}  // namespace MapReader
