/*
 * Finds the area cells that meet a query in each candidate map and then reads their rectangle
 * headers. ReadAreaVisibilityInfo passes over maps that cannot contribute and, for the others,
 * chains the reading of the area header to that of the cell grid, which gives one future per map.
 * These are joined in candidate order, and GetAreaRectangles continues from the joined list on the
 * reader pool.
 */
#include "MapReader/Source/MapReader/Tree/AreaRectangleReader.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"

#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/Meets.h"
#include "MapReader/Source/MapReader/Tree/AreaVisibility.h"
#include "MapReader/Source/MapReader/Tree/RectangleReaderCommon.h"

namespace MapReader::AreaRectReader
{
namespace
{
using RectReaderCommon::Rectangles;

const Library::CIso kWorld("wcl");

std::vector<Library::CIso> Candidates(IMapServices& services, bool world)
{
    // Country candidates are taken as listed; the caller's loop filters out world maps and maps
    // with united rectangles.
    if (!world)
        return services.GetLoadedMaps();
    // A world map that is not loaded gives no candidates and so an empty result, not an error.
    if (services.FindMap(kWorld))
        return {kWorld};
    return {};
}
}  // namespace

Library::CFuture<Rectangles> ReadAreaVisibilityInfo(IMapServices& services, const Lod& lod, bool world,
                                                    const Library::LONGRECT& query)
{
    Library::IExecutor& pool = services.GetReaderPool();
    // The world map numbers its levels differently, and both the file type and the header request
    // below depend on this number.
    const int legacyLevel = world ? lod.GetLegacyWclValue() : lod.GetLegacyCountryValue();
    std::vector<Library::CFuture<Rectangles>> maps;
    for (const Library::CIso& iso : Candidates(services, world))
    {
        const std::shared_ptr<const CMMFMap> map = services.FindMap(iso);
        // The map is looked up again by its code and may be gone since the list was made; it then
        // simply drops out.
        if (!map || (!world && map->IsWCL()))
            continue;
        const std::shared_ptr<CMapFileInfo> info = map->GetMapFileInfo();
        if (!info || !RectReaderCommon::CheckMapHeader(map->GetMapHeader()))
        {
            // This must come before the box test, which needs the header. The error takes the
            // map's place in the list, and the loop goes on with the others.
            maps.push_back(Library::MakeExceptionalFuture<Rectangles>(RectReaderCommon::NoMapHeader(iso)));
            continue;
        }
        if (!world && info->HasUnitedRectangles())
            continue;
        // The request holds its own copies of query and box, because the continuation that
        // captures it can run after this function has returned.
        const AreaVisibility::Request request{legacyLevel, query, RectReaderCommon::ExtractBBox(*map->GetMapHeader()),
                                              iso};
        if (!Meets::Rectangles(request.mapBox, query))
            continue;
        // A map without the area file of the level has no cells there (the header request would fail), which is no
        // error: a level without areas has no file. One whose file was refused fails the query with the reason.
        const EMapFileType type = RectReaderCommon::GetAreaFileType(legacyLevel);
        if (!map->GetFileHandle(type))
        {
            // A refusal tells a file that could not be accepted from one that does not exist; only
            // the first leaves an entry in the results.
            if (std::exception_ptr refusal = map->FileRefusal(type))
                maps.push_back(Library::MakeExceptionalFuture<Rectangles>(std::move(refusal)));
            continue;
        }
        // The header keeps its file open until the grid has been read.
        maps.push_back(info->GetAreaHeader(legacyLevel)
                           .Then([request, &pool](Library::CFuture<CMapFileInfo::AreaHeaderPtr> header)
                                 { return AreaVisibility::ReadCells(request, header.GetValue(), pool); },
                                 Library::InlineExecutor()));
    }
    return RectReaderCommon::JoinResults(maps.begin(), maps.end());
}

Library::CFuture<std::vector<MapRectangleHandle>> GetAreaRectangles(IMapServices& services, const Lod& lod, bool world,
                                                                    const Library::LONGRECT& query)
{
    // The continuation captures lod by value but the services by reference, so it relies on the
    // services still being there when the cells arrive.
    return ContinueAfterRead(
        ReadAreaVisibilityInfo(services, lod, world, query),
        [&services, lod, world](Library::CFuture<Rectangles> cells) {
            return RectReaderCommon::ReadRectangleList(services, lod, world, cells.GetValue(),
                                                       CMMFMap::AreaRectangleType);
        },
        services.GetReaderPool());
}
}  // namespace MapReader::AreaRectReader
