#include "MapReader/Source/MapReader/Graph/Level0ElementSource.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/Graph/Internal/PoolShared.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/Road/GraphNodesFile.h"
#include "MapReader/Source/MapReader/Road/Level0RoadRecord.h"
#include "MapReader/Source/MapReader/Road/Road.h"
#include "MapReader/Source/MapReader/Road/RoadOffsetsReader.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace MapReader
{
namespace
{
// Covers the head and points of all but long roads; a longer record is read again, twice as long each time.
constexpr uint32_t kFirstReadLength = 1024;

using RoadReader::RoadRecord;

struct TRoadFiles
{
    std::shared_ptr<const CMMFMap> map;
    std::shared_ptr<Library::CFile> roads;
    std::shared_ptr<RoadReader::CGraphNodesFile> nodes;
};

Library::LONGPOSITION_XYZ NodePosition(const RoadReader::ILevel0GraphNodes& nodes, uint32_t offset)
{
    const std::optional<RoadReader::GraphNode> node = nodes.ReadNode(offset);
    if (!node)
        throw Library::CFile::read_error();
    return {node->GetPosition(), node->m_nRaw & 0x1F};
}

Library::CFuture<RoadRecord> ReadRecord(const TRoadFiles& files, uint32_t offset, uint32_t size)
{
    return ReadExactly(files.roads, offset, size)
        .Then(
            [files, offset, size](Library::CFuture<std::vector<uint8_t>> read) -> Library::CFuture<RoadRecord>
            {
                const std::vector<uint8_t> bytes = read.GetValue();
                const std::shared_ptr<CMapFileInfo>& info = files.map->GetMapFileInfo();
                const RoadReader::Level0Context context{info->HasUnitedRectangles(), info->GetRoadAttributeMask(),
                                                        TElementType::None, files.nodes.get()};
                Library::IStream<unsigned char> stream(bytes.data(), bytes.size());
                try
                {
                    return Library::MakeReadyFuture(ReadLevel0Road(stream, context, static_cast<int32_t>(offset)));
                }
                catch (const Library::IStream<unsigned char>::out_of_range&)
                {
                    const uint32_t remaining = files.roads->GetLength() - offset;
                    if (size == remaining)
                        throw Library::CFile::read_error();
                    return ReadRecord(files, offset, std::min(remaining, size * 2));
                }
                catch (const std::logic_error&)
                {
                    throw Library::CFile::read_error();  // a node of the record cannot be read
                }
            });
}

double PathLength(const Library::LONGPOSITION& start, const std::vector<Library::LONGPOSITION>& shape,
                  const Library::LONGPOSITION& end)
{
    double metres = 0.0;
    Library::LONGPOSITION previous = start;
    for (const Library::LONGPOSITION& point : shape)
    {
        metres += Library::Geometry::HaversineDistance(previous, point);
        previous = point;
    }
    return metres + Library::Geometry::HaversineDistance(previous, end);
}

// The element of a record as it runs from its first stored end, or reversed from its last one.
GraphElementInfoPtr ElementOf(const RoadRecord& record, const RoadReader::ILevel0GraphNodes& nodes,
                              const Library::CIso& iso, bool reversed, CNodePool* infoPool)
{
    auto info = Detail::MakeShared<GraphElementInfo>(infoPool);
    CGraphElement& element = info->element;
    element.SetMapIso(iso);
    element.m_nRoadOffset = static_cast<uint32_t>(record.m_nOffset);
    element.m_nNameOffset = record.m_nComplexOffset;
    element.m_attributes = record.m_attributes;
    element.m_nAverageSpeed = IRoadExtended::SpeedLevels()[record.m_attributes.GetAttribute(SpeedCategory) & 7];
    const auto along = static_cast<uint8_t>(record.m_attributes.GetAttribute(PosDirection));
    const auto against = static_cast<uint8_t>(record.m_attributes.GetAttribute(NegDirection));
    info->directionPos = reversed ? against : along;
    info->directionNeg = reversed ? along : against;

    // A last end that is no junction is the last shape point, at z-level 0.
    const Library::LONGPOSITION_XYZ first = NodePosition(nodes, record.m_nFromPointOffset);
    const bool lastIsJunction = record.m_nToPointOffset != 0;
    const Library::LONGPOSITION lastPoint = record.m_geometry.empty() ? first : record.m_geometry.back();
    const Library::LONGPOSITION_XYZ last =
        lastIsJunction ? NodePosition(nodes, record.m_nToPointOffset) : Library::LONGPOSITION_XYZ(lastPoint, 0);
    element.m_dLength = PathLength(first, record.m_geometry, last);

    element.m_nFromPointOffset = reversed ? record.m_nToPointOffset : record.m_nFromPointOffset;
    element.m_nToPointOffset = reversed ? record.m_nFromPointOffset : record.m_nToPointOffset;
    element.SetFromPosition(reversed ? last : first);
    element.SetToPosition(reversed ? first : last);
    element.m_arrReservedBounds = {element.GetFromPosition().lX, element.GetFromPosition().lY,
                                   element.GetToPosition().lX, element.GetToPosition().lY};
    return info;
}

// The logistic offset from the road's side data, read only for a road that has a logistic record.
Library::CFuture<GraphElementInfoPtr> WithLogistics(GraphElementInfoPtr info, const TRoadFiles& files,
                                                    RoadRecord record)
{
    if (record.m_attributes.GetAttribute(Logistics) == 0)
        return Library::MakeReadyFuture(std::move(info));
    // Only its side-data offsets are read, through the map; it is never handed out, so it needs no services.
    auto road = std::make_shared<CRoad>(nullptr, info->element.GetIso(), Lod(0), std::move(record), uint8_t{0},
                                        CityNameOffsets{});
    return RoadReader::ReadRoadOffsets(files.map, {std::move(road)})
        .Then(
            [info](Library::CFuture<RoadReader::ExtendedRoads> read)
            {
                const RoadReader::ExtendedRoads roads = read.GetValue();
                info->element.m_nLogisticOffset =
                    roads.empty() ? CGraphElement::kNoOffset : roads.front()->GetLogisticOffset();
                return info;
            });
}
}  // namespace

Library::CFuture<GraphElementInfoPtr> CLevel0ElementSource::GetElement(const std::shared_ptr<const CMMFMap>& map,
                                                                       uint8_t level, uint32_t offset, bool reversed,
                                                                       bool /*extraByte*/, CNodePool* infoPool)
{
    if (level != 0)
        return Library::MakeExceptionalFuture<GraphElementInfoPtr>(
            std::make_exception_ptr(std::logic_error("elements above level 0 are graph records")));
    const std::shared_ptr<CMapFileInfo> info = map ? map->GetMapFileInfo() : nullptr;
    std::shared_ptr<Library::CFile> roads = info ? map->GetFileHandle(MfpLevel2File) : nullptr;
    std::shared_ptr<Library::CFile> graph = info ? info->GetGraphFile(0) : nullptr;
    if (!roads || !graph || offset == 0 || offset == 0xFFFFFFFF || offset >= roads->GetLength())
        return Library::MakeReadyFuture(GraphElementInfoPtr());

    const TRoadFiles files{map, roads, std::make_shared<RoadReader::CGraphNodesFile>(std::move(graph))};
    const uint32_t size = std::min(kFirstReadLength, roads->GetLength() - offset);
    return ReadRecord(files, offset, size)
        .Then(
            [files, reversed, infoPool](Library::CFuture<RoadRecord> read)
            {
                RoadRecord record = read.GetValue();
                GraphElementInfoPtr element =
                    ElementOf(record, *files.nodes, files.map->GetMapFileInfo()->GetIso(), reversed, infoPool);
                return WithLogistics(std::move(element), files, std::move(record));
            });
}
}  // namespace MapReader
