/*
 * Opens the level file of one map and starts a CLevelIndexWalk on it, with the tiers that fit the
 * level. The three public functions first turn away maps that have no such level, then share
 * ReadLevelIndex. That one gets the file and the map info, asks for the level header and hands the
 * header's tree position to the walk. Absent data gives an empty result, while data that is there
 * but cannot be read gives a failed future.
 */
#include "MapReader/Source/MapReader/Tree/LevelIndexReaders.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"
#include "MapReader/Source/MapReader/Tree/Internal/LevelIndexWalk.h"
#include "MapReader/Source/MapReader/Tree/RectangleReaderCommon.h"

namespace MapReader::RectReaderCommon
{
namespace
{
using LevelIndex::ETiers;

Library::CFuture<Rectangles> ReadLevelIndex(std::shared_ptr<const CMMFMap> map, const Lod& lod,
                                            const Library::LONGRECT& query, bool united, ETiers tiers,
                                            Library::IExecutor& pool)
{
    const EMapFileType type = GetLevelFileType(lod);
    std::shared_ptr<Library::CFile> file = map->GetFileHandle(type);
    // The refusal is asked for only when there is no handle. If the map reports one, the caller
    // gets it as an error; a missing file without refusal falls through to the empty result below.
    if (std::exception_ptr refusal = file ? nullptr : map->FileRefusal(type))
        return Library::MakeExceptionalFuture<Rectangles>(std::move(refusal));
    // A map without roads at the level (the world map of borders, a country map above its levels) holds none there.
    if (!file)
        return Library::MakeReadyFuture(Rectangles());
    const std::shared_ptr<CMapFileInfo> info = map->GetMapFileInfo();
    if (!CheckMapFileInfo(info.get()))
        return Library::MakeReadyFuture(Rectangles());
    // Map and file move into the walk here, so whatever is needed from them directly has to be
    // fetched above. The continuation's copy of walk then keeps both alive while the header is
    // being read.
    auto walk =
        std::make_shared<LevelIndex::CLevelIndexWalk>(std::move(map), std::move(file), query, united, tiers, pool);
    return ContinueAfterRead(
        info->GetLvlHeader(lod),
        [walk](Library::CFuture<CMapFileInfo::LevelHeaderPtr> read)
        {
            // GetValue passes on a failed header read. A read that succeeds but yields a null
            // pointer is turned into read_error, so it does not look like a level without
            // rectangles.
            const CMapFileInfo::LevelHeaderPtr header = read.GetValue();
            if (!CheckLvlHeader(header ? &header->header : nullptr))
                throw Library::CFile::read_error();
            return walk->Run(header->header.m_dwTreePosition);
        },
        pool);
}
}  // namespace

Library::CFuture<Rectangles> GetLevel0Rects(std::shared_ptr<const CMMFMap> map, const Library::LONGRECT& query,
                                            bool united, Library::IExecutor& pool)
{
    // The null test must come first, as IsWCL is called on the map. Maps for which IsWCL holds
    // contribute nothing here.
    if (!map || map->IsWCL())
        return Library::MakeReadyFuture(Rectangles());
    return ReadLevelIndex(std::move(map), Lod::FromNew(0), query, united, ETiers::Level0, pool);
}

Library::CFuture<Rectangles> GetLevel1Rects(std::shared_ptr<const CMMFMap> map, const Library::LONGRECT& query,
                                            bool united, Library::IExecutor& pool)
{
    if (!map || map->IsWCL())
        return Library::MakeReadyFuture(Rectangles());
    return ReadLevelIndex(std::move(map), Lod::FromNew(1), query, united, ETiers::Level1, pool);
}

Library::CFuture<Rectangles> GetLevel23Rects(std::shared_ptr<const CMMFMap> map, const Library::LONGRECT& query,
                                             bool united, const Lod& lod, Library::IExecutor& pool)
{
    // Only level 3 depends on the kind of map: it is read just from maps for which IsWCL holds,
    // whereas level 2 is read from both kinds.
    if (!map || (lod.GetValue() == 3 && !map->IsWCL()))
        return Library::MakeReadyFuture(Rectangles());
    return ReadLevelIndex(std::move(map), lod, query, united, ETiers::Level23, pool);
}
}  // namespace MapReader::RectReaderCommon
