/*
 * Answers two kinds of request from the loaded maps. A rectangle request starts one asynchronous
 * tile list per matching map and joins the lists; a single-POI request goes from the id to a
 * record offset and parses that one record. Both lock the weak services pointer first, and their
 * continuations capture the shared pointer, so the services stay alive until the reads finish.
 * Failures found before a read starts are returned as exceptional futures, while read failures
 * surface at GetValue inside a continuation.
 */
#include "MapReader/Source/MapReader/MapContent/InternalMorvaPoiProvider.h"

#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReader/Poi/PoiRecord.h"
#include "MapReader/Source/MapReader/Poi/QuadTreePoiReader.h"
#include "MapReader/Source/MapReader/PoiReader/PoiFileReader.h"
#include "Root/Source/Containers/CContainerEnumerator.h"
#include "Root/Source/Log/Log.h"

#include <exception>
#include <utility>
#include <vector>

namespace MapReader
{
namespace
{
using TileList = std::vector<IPoiTile::Ptr>;

// The tiles of one map by the reader its chunk header selects.
Library::CFuture<TileList> MapTiles(const MapServicesPtr& services, short providerId, const Library::CIso& iso,
                                    const Library::LONGRECT& rect, const Lod& lod)
{
    // The header has to be read first, because only it tells which reader fits. The lambda returns
    // a future itself, which is unwrapped into the one returned here. It captures rect and lod by
    // value, since the caller's references may be gone when it runs.
    return ContinueAfterRead(
        PoiReader::Helper::ReadPoiChunk(*services, iso),
        [services, providerId, iso, rect, lod](Library::CFuture<CHUNK_HEADER> read)
        {
            // A failed header read is rethrown here and becomes the failure of this map's tile
            // list.
            const CHUNK_HEADER chunk = read.GetValue();
            if (!PoiReader::IsCurrentFormat(chunk))
                return PoiReader::Deprecated::GetPois(services, providerId, iso, rect, lod);
            // The entry point flag goes to the current reader alone; the older one takes no such
            // argument.
            return PoiReader::GetPois(services, providerId, iso, rect, lod, PoiReader::EntryPointAsMainPosition(chunk));
        },
        services->GetReaderPool());
}

// Joins the lists in the order of the vector, which is the order in which RequestData started the
// maps.
IPoiProvider::Tiles Concatenated(std::vector<Library::CFuture<TileList>>& maps)
{
    TileList tiles;
    for (Library::CFuture<TileList>& map : maps)
    {
        // Rethrows the failure of a map, which drops the tiles gathered so far. The list gets a
        // name because the next line moves its elements out through iterators.
        TileList ofMap = map.GetValue();
        tiles.insert(tiles.end(), std::make_move_iterator(ofMap.begin()), std::make_move_iterator(ofMap.end()));
    }
    return std::make_unique<Root::CContainerEnumerator<TileList>>(std::move(tiles));
}
}  // namespace

CProviderIdentificator CInternalMorvaPoiProvider::GetIdentification()
{
    return {"int", "Morva", ""};
}

std::pair<Library::CFuture<IPoiProvider::Tiles>, std::shared_ptr<ICanceler>>
CInternalMorvaPoiProvider::RequestData(const Library::LONGRECT& rect, const Lod& lod)
{
    // Made before the first check, so that every return below hands back a non-null canceller.
    auto canceler = std::make_shared<PoiHelper::CCanceler>();
    const MapServicesPtr services = m_pServices.lock();
    if (!services)
        return {Library::MakeReadyFuture(Tiles(std::make_unique<Root::CContainerEnumerator<TileList>>(TileList()))),
                canceler};
    Library::IExecutor& pool = services->GetReaderPool();
    std::vector<Library::CFuture<TileList>> maps;
    for (const Library::CIso& iso : services->GetLoadedMaps())
    {
        // A map can be unloaded between the listing and this lookup. The request then fails
        // instead of returning a result that silently lacks one country.
        const std::shared_ptr<const CMMFMap> map = services->FindMap(iso);
        if (!map)
            return {Library::MakeExceptionalFuture<Tiles>(std::make_exception_ptr(no_map(iso))), canceler};
        // Tested before the POI file, so that a map outside rect can't fail the request through a
        // missing file.
        if (map->IsWCL() || !map->GetMapRectangle().Intersects(rect))
            continue;
        if (!PoiReader::Helper::GetPoiFileHandle(*services, iso))
        {
            // A map may come without POIs, but not without the POI file its search index points into.
            if (std::exception_ptr refusal = map->FileRefusal(MfpPoiTreeFile))
                return {Library::MakeExceptionalFuture<Tiles>(std::move(refusal)), canceler};
            continue;
        }
        // Reached only by maps that meet rect and have a POI file. With three loaded maps, one
        // outside rect and one lacking the file without a refusal, a single future is added.
        maps.push_back(MapTiles(services, GetProviderId(), iso, rect, lod));
    }
    // WhenAll delivers the finished futures, not their values, so the failure of one map shows
    // only when Concatenated asks that map for its value.
    Library::CFuture<Tiles> tiles = ContinueAfterRead(
        Library::WhenAll(maps.begin(), maps.end()),
        [](Library::CFuture<std::vector<Library::CFuture<TileList>>> all)
        {
            auto joined = all.GetValue();
            return Concatenated(joined);
        },
        pool);
    return {std::move(tiles), canceler};
}

Library::CFuture<IPoi::Ptr> CInternalMorvaPoiProvider::RequestPoi(CObjectId id)
{
    // The visitor extracts the fields of a map POI id. An id it doesn't accept ends in a ready
    // null POI, which is not an error.
    CPoiIdVisitor fields;
    if (!id.IsValid() || !id.Accept(fields))
        return Library::MakeReadyFuture(IPoi::Ptr());
    const CPoiIdImpl poi = *fields.Get();
    const Library::CIso iso = poi.GetIso();
    const MapServicesPtr services = m_pServices.lock();
    // Expired services and an unloaded map both give null here and so end in the same no_map
    // failure.
    const std::shared_ptr<const CMMFMap> map = services ? services->FindMap(iso) : nullptr;
    if (!map)
    {
        MORVA_LOG(Info) << "(Poi Getter) No map" << iso;
        return Library::MakeExceptionalFuture<IPoi::Ptr>(std::make_exception_ptr(no_map(iso)));
    }
    // The continuation below captures this pointer, which keeps the file open even if the map is
    // unloaded before the record is read.
    std::shared_ptr<Library::CFile> file = map->GetFileHandle(MfpPoiTreeFile);
    if (!file)
    {
        MORVA_LOG(Info) << "(Poi Getter) No file handle" << MfpPoiTreeFile;
        return Library::MakeExceptionalFuture<IPoi::Ptr>(map->NoFileHandle(MfpPoiTreeFile));
    }
    // Points of the older format are always stored as positions; the current format says so in its chunk header.
    Library::CFuture<bool> entryPointAsMainPosition =
        poi.IsDeprecated() ? Library::MakeReadyFuture(false)
                           : PoiReader::Helper::ReadPoiChunk(*services, iso)
                                 .Then([](Library::CFuture<CHUNK_HEADER> chunk)
                                       { return PoiReader::EntryPointAsMainPosition(chunk.GetValue()); },
                                       Library::InlineExecutor());
    // Two reads in sequence: the flag first, then the record, whose position can't be interpreted
    // without it.
    return entryPointAsMainPosition.Then(
        [services, file, poi, providerId = GetProviderId()](Library::CFuture<bool> flag)
        {
            // Throws if the chunk header could not be read, so the record read is not even
            // started.
            const bool entryPoint = flag.GetValue();
            // Asks for exactly one record; a file that ends earlier fails the read, so
            // ReadPoiRecord gets its full kSize bytes.
            return ReadExactly(file, static_cast<uint32_t>(poi.GetOffset()), TPoiRecord::kSize)
                .Then(
                    [services, poi, providerId, entryPoint](Library::CFuture<std::vector<uint8_t>> bytes)
                    {
                        // The stream gets just a pointer and a size, so this vector must stay in
                        // scope until the record is parsed.
                        const std::vector<uint8_t> record = bytes.GetValue();
                        Library::IStream<unsigned char> stream(record.data(), record.size());
                        return MakePoi(services, ReadPoiRecord(stream), providerId, poi.GetOffset(),
                                       poi.GetMultilangTableOffset(), poi.GetIso(), entryPoint, poi.IsDeprecated());
                    },
                    Library::InlineExecutor());
        },
        Library::InlineExecutor());
}

Library::CFuture<IPoiProvider::Icons> CInternalMorvaPoiProvider::RequestIcons(std::set<CObjectId>&&)
{
    return Library::MakeReadyFuture(Icons());
}
}  // namespace MapReader
