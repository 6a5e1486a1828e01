/*
 * Turns one level-0 road record into a graph element, running from its first stored end or, when
 * reversed, from its last. Both entry points check the map, its files and the offset, then try to
 * read the record at once; failing that, GetElement reads asynchronously, while GetElementAtOnce
 * leaves the request to GetElement. ElementOf does the shared conversion and reads the end nodes,
 * and for a logistic road GetElement fills in the logistic offset before handing the element out.
 * A pool passed in must stay alive until the result completes, as the continuation holds a bare
 * pointer to it.
 */
#include "MapReader/Source/MapReader/Graph/Level0ElementSource.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/Geo/HaversinePath.h"
#include "MapReader/Source/MapReader/Graph/Internal/PoolShared.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"
#include "MapReader/Source/MapReader/Road/GraphNodesFile.h"
#include "MapReader/Source/MapReader/Road/Level0RecordRead.h"
#include "MapReader/Source/MapReader/Road/Road.h"
#include "MapReader/Source/MapReader/Road/RoadOffsetsReader.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace MapReader
{
namespace
{
using RoadReader::Level0RecordFiles;
using RoadReader::RoadRecord;

// The z-level sits in the low five bits of the node's raw value. A missing node throws instead of
// yielding a default position, because a made-up end would give the element a wrong place and
// length; GetElementAtOnce does not catch this, so there it reaches the caller.
Library::LONGPOSITION_XYZ NodePosition(const RoadReader::CGraphNodesFile& nodes, uint32_t offset)
{
    const std::optional<RoadReader::GraphNode> node = nodes.ReadNode(offset);
    if (!node)
        throw Library::CFile::read_error(nodes.DescribeMissingNode(offset));
    return {node->GetPosition(), node->m_nRaw & 0x1F};
}

// Sums the legs from start through the shape points to end. An empty shape gives the single leg
// from start to end, and an end that repeats its neighbouring shape point adds a leg of zero, so
// such duplicates need no removal.
double PathLength(const Library::LONGPOSITION& start, const std::vector<Library::LONGPOSITION>& shape,
                  const Library::LONGPOSITION& end)
{
    Library::Geometry::HaversinePath path(start);
    for (const Library::LONGPOSITION& point : shape)
        path.To(point);
    path.To(end);
    return path.Metres();
}

// The element of a record as it runs from its first stored end, or reversed from its last one.
GraphElementInfoPtr ElementOf(const RoadRecord& record, const Level0RecordFiles& files, bool reversed,
                              CNodePool* infoPool)
{
    const RoadReader::CGraphNodesFile nodes(files.graph);
    const CMapFileInfo& map = *files.map->GetMapFileInfo();
    auto info = Detail::MakeShared<GraphElementInfo>(infoPool);
    CGraphElement& element = info->element;
    element.SetMapIso(map.GetIso());
    element.m_nRoadOffset = static_cast<uint32_t>(record.m_nOffset);
    element.m_nNameOffset = record.m_nComplexOffset;
    element.m_attributes = record.m_attributes;
    element.m_nAverageSpeed = IRoadExtended::SpeedLevels()[record.m_attributes.GetAttribute(SpeedCategory) & 7];
    const auto along = static_cast<uint8_t>(record.m_attributes.GetAttribute(PosDirection));
    const auto against = static_cast<uint8_t>(record.m_attributes.GetAttribute(NegDirection));
    // The positive direction is the one the element runs in, so a reversed element exchanges the
    // two values: stored 1 and 0 become 0 and 1.
    info->directionPos = reversed ? against : along;
    info->directionNeg = reversed ? along : against;

    // Without united rectangles the record's first point is its first node, read already with its z-level. A
    // last end that is no junction is the last shape point, at z-level 0.
    const Library::LONGPOSITION_XYZ first =
        map.HasUnitedRectangles() ? NodePosition(nodes, record.m_nFromPointOffset)
                                  : Library::LONGPOSITION_XYZ(record.m_geometry.front(), record.m_byZFirst);
    // An offset of 0 marks an end without a node, so NodePosition must not be asked for it.
    const bool lastIsJunction = record.m_nToPointOffset != 0;
    // A record without shape points falls back to its first node here, which gives a length of 0
    // if the last end is no junction either.
    const Library::LONGPOSITION lastPoint = record.m_geometry.empty() ? first : record.m_geometry.back();
    const Library::LONGPOSITION_XYZ last =
        lastIsJunction ? NodePosition(nodes, record.m_nToPointOffset) : Library::LONGPOSITION_XYZ(lastPoint, 0);
    element.m_dLength = PathLength(first, record.m_geometry, last);

    // Offsets and positions are exchanged under the same flag, so that each offset stays with its
    // position. Reversing a record whose last end is no junction gives a from offset of 0.
    element.m_nFromPointOffset = reversed ? record.m_nToPointOffset : record.m_nFromPointOffset;
    element.m_nToPointOffset = reversed ? record.m_nFromPointOffset : record.m_nToPointOffset;
    element.SetFromPosition(reversed ? last : first);
    element.SetToPosition(reversed ? first : last);
    // Taken from the element's ends, so it must follow both setters. The order is from, then to,
    // not minimum, then maximum.
    element.m_arrReservedBounds = {element.GetFromPosition().lX, element.GetFromPosition().lY,
                                   element.GetToPosition().lX, element.GetToPosition().lY};
    return info;
}

// The files of the element at offset; nothing for an offset no element has and a map without its road or graph
// file.
std::optional<Level0RecordFiles> FilesOf(const std::shared_ptr<const CMMFMap>& map, uint32_t offset)
{
    const std::shared_ptr<CMapFileInfo> info = map ? map->GetMapFileInfo() : nullptr;
    std::shared_ptr<Library::CFile> roads = info ? map->GetFileHandle(MfpLevel2File) : nullptr;
    std::shared_ptr<Library::CFile> graph = info ? info->GetGraphFile(0) : nullptr;
    if (!roads || !graph || offset == 0 || offset == 0xFFFFFFFF || offset >= roads->GetLength())
        return std::nullopt;
    // The shared pointers travel with the request and keep the map and both files alive while a
    // read is pending.
    return Level0RecordFiles{map, std::move(roads), std::move(graph)};
}

// Both entry points decide by this test; if they differed, GetElementAtOnce could hand out a
// logistic road without its offset.
bool HasLogisticRecord(const RoadRecord& record)
{
    return record.m_attributes.GetAttribute(Logistics) != 0;
}

// The logistic offset from the road's side data, read only for a road that has a logistic record.
Library::CFuture<GraphElementInfoPtr> WithLogistics(GraphElementInfoPtr info, const Level0RecordFiles& files,
                                                    RoadRecord record)
{
    if (!HasLogisticRecord(record))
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
            },
            Library::InlineExecutor());
}
}  // namespace

Library::CFuture<GraphElementInfoPtr> CLevel0ElementSource::GetElement(const std::shared_ptr<const CMMFMap>& map,
                                                                       uint8_t level, uint32_t offset, bool reversed,
                                                                       bool /*extraByte*/, CNodePool* infoPool)
{
    if (level != 0)
        return Library::MakeExceptionalFuture<GraphElementInfoPtr>(
            std::make_exception_ptr(std::logic_error("elements above level 0 are graph records")));
    const std::optional<Level0RecordFiles> files = FilesOf(map, offset);
    if (!files)
        return Library::MakeReadyFuture(GraphElementInfoPtr());
    const auto toElement = [files = *files, reversed, infoPool](RoadRecord record)
    {
        // The element is built before the record is moved on, since one expression doing both
        // could read a record already emptied.
        GraphElementInfoPtr element = ElementOf(record, files, reversed, infoPool);
        return WithLogistics(std::move(element), files, std::move(record));
    };
    return OnTheSpot(
        [&]
        {
            if (std::optional<RoadRecord> record = RoadReader::ReadLevel0RecordAtOnce(*files, offset))
                return toElement(std::move(*record));
            return ThenOnTheSpot(RoadReader::ReadWholeLevel0Record(*files, offset),
                                 [toElement](Library::CFuture<RoadRecord> read) { return toElement(read.GetValue()); });
        });
}

// The outer and inner empties differ: no value means the caller has to ask GetElement, while a
// value holding null is the final answer that there is no such element.
std::optional<GraphElementInfoPtr> CLevel0ElementSource::GetElementAtOnce(const std::shared_ptr<const CMMFMap>& map,
                                                                          uint8_t level, uint32_t offset, bool reversed,
                                                                          bool /*extraByte*/, CNodePool* infoPool)
{
    if (level != 0)
        return std::nullopt;  // GetElement's failure
    const std::optional<Level0RecordFiles> files = FilesOf(map, offset);
    if (!files)
        return GraphElementInfoPtr();
    const std::optional<RoadRecord> record = RoadReader::ReadLevel0RecordAtOnce(*files, offset);
    // A logistic record's offset is read through the map: GetElement's future.
    if (!record || HasLogisticRecord(*record))
        return std::nullopt;
    return ElementOf(*record, *files, reversed, infoPool);
}
}  // namespace MapReader
