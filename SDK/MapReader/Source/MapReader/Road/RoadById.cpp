#include "MapReader/Source/MapReader/Road/RoadById.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReader/Road/GraphNodesFile.h"
#include "MapReader/Source/MapReader/Road/Level0RoadRecord.h"
#include "MapReader/Source/MapReader/Road/Road.h"
#include "MapReader/Source/MapReader/Road/RoadOffsetsReader.h"
#include "MapReader/Source/MapReader/Road/RoadReaderErrors.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace MapReader::RoadReader
{
namespace
{
// Large enough for any level-0 record that the reader by id serves.
constexpr uint32_t kRecordReadLength = 1024;

using RoadPtr = std::shared_ptr<CRoad>;

std::shared_ptr<const CMMFMap> LoadedMap(IMapServices& services, const Library::CIso& iso)
{
    std::shared_ptr<const CMMFMap> map = services.FindMap(iso);
    if (!map || !map->GetMapFileInfo())
        throw no_map(iso);
    return map;
}

Library::CFuture<RoadPtr> StartRead(const MapServicesPtr& services, const CObjectId& roadId)
{
    CRoadIdVisitor visitor;
    roadId.Accept(visitor);
    const CRoadIdImpl* id = visitor.Get();
    if (!id || id->GetOffset() == 0xFFFFFFFF || id->GetLod().GetValue() != 0)
        return Library::MakeReadyFuture(RoadPtr());
    std::shared_ptr<const CMMFMap> map = LoadedMap(*services, id->GetIso());
    const std::shared_ptr<CMapFileInfo>& info = map->GetMapFileInfo();
    std::shared_ptr<CGraphNodesFile> graph;
    if (!info->HasUnitedRectangles())
    {
        std::shared_ptr<Library::CFile> graphFile = info->GetGraphFile(0);
        if (!graphFile)
            throw no_map(id->GetIso());
        graph = std::make_shared<CGraphNodesFile>(std::move(graphFile));
    }
    std::shared_ptr<Library::CFile> file = map->GetFileHandle(MfpLevel2File);
    if (!file)
        throw no_map(id->GetIso());
    const uint32_t offset = id->GetOffset();
    const uint32_t length = file->GetLength();
    if (offset >= length)
        throw invalid_offset();

    // Zero-filled: a record near the end of the file sees zeros after it.
    auto buffer = std::make_shared<std::vector<unsigned char>>(kRecordReadLength);
    const uint32_t size = std::min(kRecordReadLength, length - offset);
    Library::CFile& reader = *file;
    return reader.ReadAsync(buffer->data(), offset, size)
        .Then(
            [services, map, file, graph, buffer, size, iso = id->GetIso(),
             offset](Library::CFuture<Library::CFile::AsyncReadResult> read)
            {
                const Library::CFile::AsyncReadResult result = read.GetValue();
                result.CheckResult();
                if (result.m_nBytesRead != size)
                    throw Library::CFile::read_error();
                Library::IStream<unsigned char> stream(buffer->data(), buffer->size());
                const Level0Context context{map->GetMapFileInfo()->HasUnitedRectangles(),
                                            map->GetMapFileInfo()->GetRoadAttributeMask(), TElementType::None,
                                            graph.get()};
                RoadRecord record = ReadLevel0Road(stream, context, static_cast<int32_t>(offset));
                return std::make_shared<CRoad>(services, iso, Lod(0), std::move(record), uint8_t{0}, CityNameOffsets{});
            });
}

Library::CFuture<IRoadExtended::Ptr> FirstOf(Library::CFuture<ExtendedRoads> roads)
{
    return roads.Then([](Library::CFuture<ExtendedRoads> read)
                      {
                          ExtendedRoads extended = read.GetValue();
                          return extended.empty() ? IRoadExtended::Ptr() : std::move(extended.front());
                      });
}
}  // namespace

Library::CFuture<RoadPtr> ReadLevel0RoadSimple(const MapServicesPtr& services, const CObjectId& roadId)
{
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
                if (!road)
                    return Library::MakeReadyFuture(IRoadExtended::Ptr());
                std::shared_ptr<const CMMFMap> map = LoadedMap(*services, road->GetIso());
                if (map->GetMapFileInfo()->HasUnitedRectangles())
                    return FirstOf(ReadRoadOffsets(std::move(map), {std::move(road)}));
                return FirstOf(Library::MakeReadyFuture(Offline::ReadRoadOffsets(*services, road->GetIso(), {road})));
            });
}
}  // namespace MapReader::RoadReader
