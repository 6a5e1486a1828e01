/*
 * Collects the road rectangles of a level from the loaded maps and then reads their headers. A
 * first pass starts one index read per map that meets the query and gathers the futures in the
 * order of the map list. Once these are joined, a continuation applies the caller's filter and
 * passes the remaining rectangles to ReadRectangleList. Map pointers are not carried over to that
 * second stage: it looks each map up again by its code.
 */
#include "MapReader/Source/MapReader/Tree/LevelRectReader.h"

#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/Meets.h"
#include "MapReader/Source/MapReader/Tree/LevelIndexReaders.h"
#include "MapReader/Source/MapReader/Tree/RectangleReaderCommon.h"

#include <utility>

namespace MapReader::LevelRectReader
{
namespace
{
using RectReaderCommon::Rectangles;

Library::CFuture<Rectangles> ReadMap(std::shared_ptr<const CMMFMap> map, const Lod& lod, const Library::LONGRECT& query,
                                     bool united, Library::IExecutor& pool)
{
    // Level 0 and level 1 have their own index layouts; the default branch serves the levels above
    // and therefore passes lod along.
    switch (lod.GetValue())
    {
    case 0:
        return RectReaderCommon::GetLevel0Rects(std::move(map), query, united, pool);
    case 1:
        return RectReaderCommon::GetLevel1Rects(std::move(map), query, united, pool);
    default:
        return RectReaderCommon::GetLevel23Rects(std::move(map), query, united, lod, pool);
    }
}
}  // namespace

Library::CFuture<std::vector<MapRectangleHandle>> GetLevelRectangles(IMapServices& services, const Lod& lod, bool world,
                                                                     const Library::LONGRECT& query, RectangleFilter keep)
{
    Library::IExecutor& pool = services.GetReaderPool();
    std::vector<Library::CFuture<Rectangles>> maps;
    for (const Library::CIso& iso : services.GetLoadedMaps())
    {
        std::shared_ptr<const CMMFMap> map = services.FindMap(iso);
        if (!map)
            continue;  // unloaded since it was listed
        if (!RectReaderCommon::CheckMapHeader(map->GetMapHeader()))
        {
            // The error takes this map's place in the list as a failed future instead of being
            // thrown, so the loop goes on to the maps after it.
            maps.push_back(Library::MakeExceptionalFuture<Rectangles>(RectReaderCommon::NoMapHeader(iso)));
            continue;
        }
        const std::shared_ptr<CMapFileInfo>& info = map->GetMapFileInfo();
        if (!RectReaderCommon::CheckMapFileInfo(info.get()))
            continue;
        // The flag and the box are taken while map still holds its pointer, since the move into
        // ReadMap at the end of the loop body empties it.
        const bool united = info->HasUnitedRectangles();
        if (!Meets::Rectangles(RectReaderCommon::ExtractBBox(*map->GetMapHeader()), query))
            continue;
        maps.push_back(ReadMap(std::move(map), lod, query, united, pool));
    }
    return RectReaderCommon::JoinResults(maps.begin(), maps.end())
        .Then(
            nullptr,
            [&services, lod, world, keep = std::move(keep)](Library::CFuture<Rectangles> joined)
            {
                // This may run after GetLevelRectangles has returned, so lod, world and keep are
                // held by value. Only services is a reference, and whatever keep itself refers to
                // must live as long.
                Rectangles selected = joined.GetValue();
                // Filtering before the header reads saves one read for each rectangle that is
                // dropped.
                if (keep)
                    std::erase_if(selected, [&keep](const MapRectangle& rectangle) { return !keep(rectangle); });
                return RectReaderCommon::ReadRectangleList(services, lod, world, selected,
                                                           CMMFMap::RoadLevelRectangle);
            },
            pool);
}
}  // namespace MapReader::LevelRectReader
