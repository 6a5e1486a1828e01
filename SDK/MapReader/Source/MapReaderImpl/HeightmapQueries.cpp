/*
 * Answers terrain queries for a point or a whole map list by walking the maps in order until one
 * can answer. ForEachTerrain turns each map into a Terrain and hands it to a visitor, which
 * returns true to end the walk or false to try the next map, and leaves its answer in a local
 * captured by reference. LoadCell needs its steps in order: CellEntryPosition computes where the
 * table entry lies, one read fetches that entry, and CopyCell then reads the data it points to.
 * Nothing is kept between calls.
 */
#include "MapReader/Source/MapReaderImpl/HeightmapQueries.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Terrain/TerrainFile.h"
#include "MapReader/Source/MapReader/Terrain/TerrainHeightMap.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace MapReader::HeightmapQueries
{
namespace
{
// Shared ownership keeps the file and its header alive for the length of a visit, independent of
// the map.
struct Terrain
{
    std::shared_ptr<Library::CFile> file;
    std::shared_ptr<const CTerrainHeightMap> heights;
    Library::CIso iso;
};

// The map's terrain when it has a file with a valid header.
std::optional<Terrain> TerrainOf(const CMMFMap& map)
{
    std::shared_ptr<Library::CFile> file = map.GetFileHandle(MfpHeightmapFile);
    if (!file || !map.GetMapFileInfo())
        return std::nullopt;
    std::shared_ptr<const CTerrainHeightMap> heights = map.GetMapFileInfo()->GetTerrainFile().GetHeightMap();
    // With empty level lists turned away here, a visitor can count on a non-null file and at least
    // one level.
    if (!heights || heights->GetLods().empty())
        return std::nullopt;
    return Terrain{std::move(file), std::move(heights), map.GetIso()};
}

// The file position of the cell's table entry, when the file has the level and the level's grid the point.
std::optional<uint32_t> CellEntryPosition(const CTerrainHeightMap& heights, int level, int x, int y)
{
    const std::vector<CTerrainHeightMap::TLod>& lods = heights.GetLods();
    if (level < 0 || static_cast<size_t>(level) >= lods.size())
        return std::nullopt;
    const CTerrainHeightMap::TLod& lod = lods[level];
    // The rectangle is half open: left and bottom belong to it, right and top do not. The extent
    // test keeps the divisions below from dividing by zero.
    if (x < lod.m_nLeft || x >= lod.m_nRight || y < lod.m_nBottom || y >= lod.m_nTop || lod.m_nCellExtent <= 0)
        return std::nullopt;
    // The subtraction is done in 64 bits because the distance between two int32 coordinates may
    // not fit in 32. With left 1000 and extent 256, x = 1600 gives 600 / 256 = column 2.
    const int64_t column = (int64_t{x} - lod.m_nLeft) / lod.m_nCellExtent;
    const int64_t row = (int64_t{y} - lod.m_nBottom) / lod.m_nCellExtent;
    // A rectangle wider than its grid has points in no cell.
    if (column >= lod.m_nColumns || row >= lod.m_nRows)
        return std::nullopt;
    // Entries are 4 bytes each, so with a table at 1000 and 10 columns, row 2 and column 3 give
    // 1000 + 4 * 23 = 1092.
    const int64_t position = int64_t{lod.m_nTableOffset} + 4 * (row * lod.m_nColumns + column);
    // ReadAt hands the position to Seek as an int, hence the int32 limit although the result is
    // unsigned.
    if (position < 0 || position > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<uint32_t>(position);
}

// A read that succeeds but delivers fewer bytes than asked counts as a failure, so callers never
// use a partly filled buffer.
bool ReadAt(Library::CFile& file, uint32_t position, void* buffer, unsigned int size)
{
    unsigned int got = 0;
    return file.Seek(static_cast<int>(position), Library::CFile::ESeekMode::Begin)
           && file.Read(buffer, size, &got).IsSuccess() && got == size;
}

// Sample 0 gives the minimum and 254 the maximum. For -100 to 408 the scale is 508 / 254 = 2, so
// sample 100 becomes 100, and 255 lands one step above the maximum at 410. The cast drops
// fractions toward zero.
int16_t ScaledSample(uint8_t sample, int32_t minimum, int32_t maximum)
{
    const float scale = static_cast<float>(int64_t{maximum} - minimum) / 254.0f;
    const float height = static_cast<float>(sample) * scale + static_cast<float>(minimum);
    // A record with a range wider than 16 bits would overflow the sample.
    return static_cast<int16_t>(std::clamp(height, -32768.0f, 32767.0f));
}

// Reads the cell at position into the inner part of cell's buffer; false when a read does not complete.
bool CopyCell(const Terrain& terrain, uint32_t position, IHeightmapCell& cell)
{
    const int samples = terrain.heights->GetHeader().m_nCellSize;  // 16, 64 or 128: checked by the header
    const auto count = static_cast<size_t>(samples) * samples;
    // Created before any read, so after a false return the cell has a new buffer but no SetData
    // call. The one-sample frame around the inner part is not written here.
    int16_t* buffer = cell.CreateBuffer(samples + 2);
    // Maps a running index to the inner part by skipping the frame's first row and column. For 16
    // samples the stride is 18, so index 0 goes to 19 and index 17 to 2 * 18 + 2 = 38.
    const auto place = [&](size_t i, int16_t height)
    { buffer[(i / samples + 1) * (samples + 2) + (i % samples + 1)] = height; };
    // Starting at the opposite extremes lets the first 16-bit height set both; the 8-bit branch
    // overwrites them with the recorded range.
    int32_t minimum = std::numeric_limits<int32_t>::max();
    int32_t maximum = std::numeric_limits<int32_t>::min();
    if (terrain.heights->GetHeader().m_nTag == CTerrainHeightMap::kTag)
    {
        std::vector<int16_t> heights(count);
        if (!ReadAt(*terrain.file, position, heights.data(), static_cast<unsigned int>(count * sizeof(int16_t))))
            return false;
        for (size_t i = 0; i < count; ++i)
        {
            place(i, heights[i]);
            minimum = std::min<int32_t>(minimum, heights[i]);
            maximum = std::max<int32_t>(maximum, heights[i]);
        }
    }
    else
    {
        int32_t range[2] = {};
        std::vector<uint8_t> bytes(count);
        // The samples begin 8 bytes after the cell's position, right behind the two range values.
        if (!ReadAt(*terrain.file, position, range, sizeof(range))
            || !ReadAt(*terrain.file, position + sizeof(range), bytes.data(), static_cast<unsigned int>(count)))
            return false;
        minimum = range[0];
        maximum = range[1];
        for (size_t i = 0; i < count; ++i)
            place(i, ScaledSample(bytes[i], minimum, maximum));
    }
    cell.SetData(minimum, maximum, terrain.iso, samples);
    return true;
}

template <class Visit> void ForEachTerrain(const Maps& maps, Visit&& visit)
{
    for (const std::shared_ptr<const CMMFMap>& map : maps)
    {
        if (!map)
            continue;
        if (const std::optional<Terrain> terrain = TerrainOf(*map); terrain && visit(*terrain))
            return;
    }
}

HeightmapResult NotAccessible(const Terrain& terrain)
{
    MORVA_LOG(Error) << "MapReader: Heightmap " << terrain.iso << " is not synchronously accessible";
    return HeightmapResult::NotSynchronouslyAccessible;
}
}  // namespace

HeightmapResult LoadCell(const Maps& maps, int level, int x, int y, IHeightmapCell& cell)
{
    HeightmapResult result = HeightmapResult::NotAvailable;
    ForEachTerrain(maps,
                   [&](const Terrain& terrain)
                   {
                       const std::optional<uint32_t> entry = CellEntryPosition(*terrain.heights, level, x, y);
                       if (!entry)
                           return false;
                       uint32_t position = 0;
                       if (!ReadAt(*terrain.file, *entry, &position, sizeof(position)))
                       {
                           result = NotAccessible(terrain);
                           return true;
                       }
                       // A zero entry means this file has no such cell, and a later map may still
                       // supply it.
                       if (position == 0)
                           return false;
                       result = CopyCell(terrain, position, cell) ? HeightmapResult::Loaded : NotAccessible(terrain);
                       return true;
                   });
    return result;
}

bool IsAvailable(const Maps& maps, int level, int x, int y)
{
    bool available = false;
    // The lambda returns the value it assigns, so the walk stops at the first map that covers the
    // point. The table entry is not consulted: LoadCell may still answer NotAvailable where this
    // gives true.
    ForEachTerrain(maps,
                   [&](const Terrain& terrain)
                   { return available = CellEntryPosition(*terrain.heights, level, x, y).has_value(); });
    return available;
}

HeightmapDescriptor GetDescriptor(const Maps& maps)
{
    // Returned as default-built when no map has a usable terrain.
    HeightmapDescriptor descriptor;
    ForEachTerrain(maps,
                   [&](const Terrain& terrain)
                   {
                       const CTerrainHeightMap::THeader& header = terrain.heights->GetHeader();
                       descriptor = {header.m_nSpacing, header.m_nCellSize, header.m_nLevels, true};
                       return true;
                   });
    return descriptor;
}
}  // namespace MapReader::HeightmapQueries
