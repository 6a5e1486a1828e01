/*
 * Reads a single level-0 road straight from its id. The id is checked first, then the map and its
 * files are collected, the record is read asynchronously and a CRoad is built from it. The
 * extended variant chains on the simple one and adds the side-data offsets. Helpers report
 * problems by throwing, and the simple entry point turns what is thrown while starting the read
 * into a failed future.
 */
#include "MapReader/Source/MapReader/Road/RoadById.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReader/Road/Level0RecordRead.h"
#include "MapReader/Source/MapReader/Road/Road.h"
#include "MapReader/Source/MapReader/Road/RoadOffsetsReader.h"
#include "MapReader/Source/MapReader/Road/RoadReaderErrors.h"

#include <utility>

namespace MapReader::RoadReader
{
namespace
{
using RoadPtr = std::shared_ptr<CRoad>;

// A map without file information counts as not loaded, so callers can use GetMapFileInfo() on the
// result without a null check. The returned pointer also keeps the map alive while they hold it.
std::shared_ptr<const CMMFMap> LoadedMap(IMapServices& services, const Library::CIso& iso)
{
    std::shared_ptr<const CMMFMap> map = services.FindMap(iso);
    if (!map || !map->GetMapFileInfo())
        throw no_map(iso);
    return map;
}

// The map's road file, and its graph when the map has no united rectangles; no_file_handle naming the missing one.
Level0RecordFiles FilesOf(std::shared_ptr<const CMMFMap> map)
{
    const std::shared_ptr<CMapFileInfo>& info = map->GetMapFileInfo();
    Level0RecordFiles files{map, nullptr, nullptr};
    // The graph is checked before the road file, so a map that lacks both reports the graph. With
    // united rectangles files.graph stays null.
    if (!info->HasUnitedRectangles())
    {
        std::shared_ptr<Library::CFile> graph = info->GetGraphFile(0);
        if (!graph)
            std::rethrow_exception(map->NoFileHandle(MfpGraph0));
        files.graph = std::move(graph);
    }
    files.roads = map->GetFileHandle(MfpLevel2File);
    if (!files.roads)
        std::rethrow_exception(map->NoFileHandle(MfpLevel2File));
    files.map = std::move(map);
    return files;
}

Library::CFuture<RoadPtr> StartRead(const MapServicesPtr& services, const CObjectId& roadId)
{
    CRoadIdVisitor visitor;
    roadId.Accept(visitor);
    const CRoadIdImpl* id = visitor.Get();
    // An id of another kind, the offset 0xFFFFFFFF or a level other than 0 is answered with a null
    // road, not an error, before any map is looked up.
    if (!id || id->GetOffset() == 0xFFFFFFFF || id->GetLod().GetValue() != 0)
        return Library::MakeReadyFuture(RoadPtr());
    const Level0RecordFiles files = FilesOf(LoadedMap(*services, id->GetIso()));
    const uint32_t offset = id->GetOffset();
    // Only guarantees that the record starts inside the file. One that starts there but runs past
    // the end fails later, in the read itself.
    if (offset >= files.roads->GetLength())
        throw invalid_offset();
    // The continuation may run after this function has returned, so it owns copies of the services
    // and the iso. A failed read surfaces at GetValue() and fails the returned future.
    return ReadWholeLevel0Record(files, offset)
        .Then(
            [services, iso = id->GetIso()](Library::CFuture<RoadRecord> read)
            { return std::make_shared<CRoad>(services, iso, Lod(0), read.GetValue(), uint8_t{0}, CityNameOffsets{}); },
            Library::InlineExecutor());
}

// An empty result becomes a null road, as front() on an empty vector is undefined.
Library::CFuture<IRoadExtended::Ptr> FirstOf(Library::CFuture<ExtendedRoads> roads)
{
    return roads.Then(
        [](Library::CFuture<ExtendedRoads> read)
        {
            ExtendedRoads extended = read.GetValue();
            return extended.empty() ? IRoadExtended::Ptr() : std::move(extended.front());
        },
        Library::InlineExecutor());
}
}  // namespace

Library::CFuture<RoadPtr> ReadLevel0RoadSimple(const MapServicesPtr& services, const CObjectId& roadId)
{
    // Catches what StartRead throws before the read is under way, such as no_map or
    // invalid_offset. Later errors already travel in the future.
    try
    {
        return StartRead(services, roadId);
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<RoadPtr>(std::current_exception());
    }
}

Library::CFuture<IRoadExtended::Ptr> ReadLevel0RoadExtended(const MapServicesPtr& services, const CObjectId& roadId)
{
    return ReadLevel0RoadSimple(services, roadId)
        .Then(
            [services](Library::CFuture<RoadPtr> read) -> Library::CFuture<IRoadExtended::Ptr>
            {
                RoadPtr road = read.GetValue();
                // The null road of an unsuitable id has to leave here, because the lines below
                // dereference it.
                if (!road)
                    return Library::MakeReadyFuture(IRoadExtended::Ptr());
                std::shared_ptr<const CMMFMap> map = LoadedMap(*services, road->GetIso());
                if (map->GetMapFileInfo()->HasUnitedRectangles())
                    return FirstOf(ReadRoadOffsets(std::move(map), {std::move(road)}));
                // This variant runs synchronously, and the ready future gives both branches the
                // same type. The road is copied into the list, not moved, because GetIso() is
                // called on it in the same argument list, where evaluation order is not fixed.
                return FirstOf(Library::MakeReadyFuture(Offline::ReadRoadOffsets(*services, road->GetIso(), {road})));
            },
            Library::InlineExecutor());
}
}  // namespace MapReader::RoadReader
