/*
 * Reads the block of one road tile and builds its road objects. ReadRoads calls StartRead, which
 * checks the map and the tile's rectangle record, picks the block format and starts the read; the
 * continuation on the reader pool runs ParseBlock and then BuildRoads, which may start further
 * reads for side data. A TileRead travels with the continuation and keeps the tile, the map and
 * the graph nodes alive until then. Errors thrown while starting and errors of the later steps
 * both reach the caller through the returned future.
 */
#include "MapReader/Source/MapReader/Road/RoadReader.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReader/Road/GraphNodesFile.h"
#include "MapReader/Source/MapReader/Road/Level0RoadRecord.h"
#include "MapReader/Source/MapReader/Road/Level123RoadRecord.h"
#include "MapReader/Source/MapReader/Road/RailwayRecord.h"
#include "MapReader/Source/MapReader/Road/Road.h"
#include "MapReader/Source/MapReader/Road/RoadOffsetsReader.h"
#include "MapReader/Source/MapReader/Road/RoadReaderErrors.h"
#include "MapReader/Source/MapReader/Road/RoadTile.h"

#include <stdexcept>
#include <utility>

namespace MapReader::RoadReader
{
namespace
{
// Railways have a format of their own at level 0 alone; at other levels they share Level123 with
// roads and ferries.
enum class EBlockFormat
{
    Level0,
    Railway,
    Level123,
};

// What the parse of a tile's block needs, held until the roads are built.
struct TileRead
{
    std::shared_ptr<CRoadTile> m_pTile;
    std::shared_ptr<const CMMFMap> m_pMap;
    EBlockFormat m_eFormat = EBlockFormat::Level0;
    bool m_bUnited = false;
    std::shared_ptr<CGraphNodesFile> m_pGraphNodes;  // level-0 roads of maps without united rectangles only
};

EBlockFormat FormatOf(int level, TElementType::EType type)
{
    if (!TElementType::IsRoadElement(type) && !TElementType::IsFerryElement(type)
        && !TElementType::IsRailwayElement(type))
        throw std::runtime_error("");
    if (level != 0)
        return EBlockFormat::Level123;
    return TElementType::IsRailwayElement(type) ? EBlockFormat::Railway : EBlockFormat::Level0;
}

// blockStart is the file offset of the first byte of block; the parsers get it beside the bytes
// because indexes into the buffer start at 0.
std::vector<RoadRecord> ParseBlock(const TileRead& read, const std::vector<uint8_t>& block, int32_t blockStart)
{
    const CAttributeMask& mask = read.m_pMap->GetMapFileInfo()->GetRoadAttributeMask();
    const TElementType::EType type = read.m_pTile->GetType();
    switch (read.m_eFormat)
    {
    case EBlockFormat::Level0:
        return ReadLevel0Block(block.data(), block.size(), blockStart,
                               Level0Context{read.m_bUnited, mask, type, read.m_pGraphNodes.get()});
    case EBlockFormat::Railway:
        return ReadRailwayBlock(block.data(), block.size(), blockStart, type);
    case EBlockFormat::Level123:
        break;
    }
    return ReadLevel123Block(block.data(), block.size(), blockStart, Level123Context{read.m_bUnited, mask, type});
}

Library::CFuture<RoadList> BuildRoads(const TileRead& read, std::vector<RoadRecord> records)
{
    const CRoadTile& tile = *read.m_pTile;
    const CityNameOffsets names{tile.GetCityNameOffset(), tile.GetBuiltUpAreaNameOffset()};
    RoadBatch roads;
    roads.reserve(records.size());
    // Each record is moved into its road, so the records are spent after this loop; the roads keep
    // the order of the block.
    for (RoadRecord& record : records)
        roads.push_back(std::make_shared<CRoad>(tile.GetServices(), tile.GetIso(), tile.GetLod(), std::move(record),
                                                tile.GetTimeZoneFlag(), names));
    // Level-0 railways get no side data in either kind of map, while the Level123 format gets it
    // just where rectangles are not united.
    const bool needsOffsets = read.m_eFormat == EBlockFormat::Level0
                              || (read.m_eFormat == EBlockFormat::Level123 && !read.m_bUnited);
    // Passing on the map already held spares a second lookup, which could fail if the map had been
    // unloaded since.
    if (needsOffsets)
        return ReadRoadOffsets(read.m_pMap, std::move(roads));
    return Library::MakeReadyFuture(RoadList(roads.begin(), roads.end()));
}

Library::CFuture<RoadList> StartRead(const std::shared_ptr<CRoadTile>& tile)
{
    TileRead read;
    read.m_pTile = tile;
    read.m_pMap = tile->GetServices()->FindMap(tile->GetIso());
    if (!read.m_pMap || !read.m_pMap->GetMapFileInfo())
        throw no_map(tile->GetIso());
    const std::shared_ptr<CMapFileInfo>& info = read.m_pMap->GetMapFileInfo();
    read.m_bUnited = info->HasUnitedRectangles();
    const RectangleRecord& record = tile->GetRectangleRecord().m_record;
    // Comes before the file test, so a rectangle without records reports empty_record even when
    // its file is missing too.
    if (!record.IsValid())
        throw empty_record();
    if (!record.m_pFile)
        throw no_data_file();
    // Keeps the unsigned length below from wrapping: begin 500 and end 400 would ask for
    // 4294967196 bytes.
    if (record.m_dwEnd < record.m_dwBegin)
        throw Library::CFile::read_error();
    const int level = tile->GetLod().GetValue();
    read.m_eFormat = FormatOf(level, tile->GetType());
    // Goes by level and not by format, so a level-0 railway tile opens the graph as well.
    if (level == 0 && !read.m_bUnited)
    {
        // Level-0 roads of such maps take their end points from the routing graph.
        std::shared_ptr<Library::CFile> graph = info->GetGraphFile(0);
        if (!graph)
            std::rethrow_exception(info->NoFileHandle(MfpGraph0));
        read.m_pGraphNodes = std::make_shared<CGraphNodesFile>(std::move(graph));
    }

    const uint32_t blockStart = record.m_dwBegin;
    const uint32_t length = record.m_dwEnd - record.m_dwBegin;
    // An empty block is parsed as such: it fails as shorter than its head.
    Library::CFuture<std::vector<uint8_t>> block = length == 0 ? Library::MakeReadyFuture(std::vector<uint8_t>())
                                                               : ReadExactly(record.m_pFile, blockStart, length);
    // The continuation owns read, and through it the tile and the map, so the caller may drop the
    // tile once this returns. The future that BuildRoads returns supplies the final result.
    return block.Then(
        "ReadRoads",
        [read = std::move(read), blockStart](Library::CFuture<std::vector<uint8_t>> bytes)
        { return BuildRoads(read, ParseBlock(read, bytes.GetValue(), static_cast<int32_t>(blockStart))); },
        tile->GetServices()->GetReaderPool());
}
}  // namespace

Library::CFuture<RoadList> ReadRoads(const std::shared_ptr<CRoadTile>& tile)
{
    try
    {
        return StartRead(tile);
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<RoadList>(std::current_exception());
    }
}
}  // namespace MapReader::RoadReader
