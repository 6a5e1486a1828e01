/*
 * Answers level-0 height queries from a cache of terrain cells. A query works out which cell holds
 * the point, gets its handle from LoadCell and reads samples once the cell is loaded; a missing
 * cell is requested in passing and the query reports that instead of waiting. The geometry rests
 * on m_nCellSize being m_nCellSamples × 240, which InitMapData sets. The map signal handlers empty
 * the cache when the set of maps changes.
 */
#include "Renderer/Source/Terrain/C3DMapHeightmap.h"

#include "Renderer/Source/Terrain/CHeightmapCellImage.h"
#include "Renderer/Source/Terrain/CHeightmapCellLoader.h"
#include "Renderer/Source/Terrain/CHeightmapManager.h"

#include "Library/Source/Geo/CGrid.h"
#include "Library/Source/Geo/GeoUnits.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>
#include <cfloat>

namespace
{
constexpr int32_t kSpacing = 240;

// Rounds towards minus infinity, where plain division rounds towards zero, so cells below 0 line
// up with the rest. The divisor must be positive. For -1 and 3840 the quotient is 0, 0 > -1, and
// the result is -1.
int64_t FloorDivide(int64_t value, int64_t divisor)
{
    const int64_t quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

// The west edge of the cell that holds x.
int32_t CellX(int32_t x, int32_t extent)
{
    return static_cast<int32_t>(FloorDivide(x, extent) * extent);
}

// The south edge of the cell that holds y: the largest multiple of the extent strictly below y, so that a point on a
// cell's south edge lies in the cell south of it, whose first row is on that line.
int32_t CellY(int32_t y, int32_t extent)
{
    // With an extent of 3840, y = 3840 gives 0 and y = 0 gives -3840. The distance from the north
    // edge thus stays within 0 to extent - 1, which keeps row indices inside the cell.
    return static_cast<int32_t>(FloorDivide(int64_t{y} - 1, extent) * extent);
}

bool AnyOffline(const MapReader::MapList& maps)
{
    return std::any_of(maps.begin(), maps.end(), [](const auto& map) { return !map.second; });
}

// The limits of the area whose cells may be requested at once: 500 km a side, 62,500 km².
bool WithinCachedAreaLimits(const Library::LONGRECT& rect)
{
    // One unit counts as a metre, with longitudes shrunk by the scale at the middle latitude.
    // Where that scale is 1, 250,000 × 250,000 units just pass, while 500,000 × 200,000 fail on
    // area alone.
    const float scale = Library::GeoUnits::LongitudeScale(static_cast<int32_t>((int64_t{rect.lTop} + rect.lBottom) / 2));
    const float width = static_cast<float>(int64_t{rect.lRight} - rect.lLeft) * scale * 0.001f;
    const float height = static_cast<float>(int64_t{rect.lTop} - rect.lBottom) * 0.001f;
    return width <= 500.0f && height <= 500.0f && width * height <= 62500.0f;
}
}  // namespace

C3DMapHeightmap::C3DMapHeightmap(CHeightmapManager& cells, MapReader::ISDKMapReader& reader,
                                 MapReader::MapSignals& signals)
    : m_Cells(cells), m_Reader(reader)
{
    signals.MapsLoaded.connect(this, &C3DMapHeightmap::MapsLoaded);
    signals.MapsWillRelease.connect(this, &C3DMapHeightmap::MapsWillRelease);
    signals.MapsDidRelease.connect(this, &C3DMapHeightmap::MapsDidRelease);
    InitMapData();
}

void C3DMapHeightmap::InitMapData()
{
    const MapReader::HeightmapDescriptor descriptor = m_Reader.GetHeightmapDescriptor();
    // The defaults keep the cell size positive, 16 × 240 = 3840, when there is no height map, so
    // divisions by it stay valid.
    m_nCellSamples = 16;
    m_nCellSize = 16 * kSpacing;
    m_nLevels = 1;
    m_bAvailable = descriptor.m_bAvailable;
    if (m_bAvailable)
    {
        m_nCellSamples = descriptor.m_nCellSamples;
        m_nCellSize = descriptor.m_nCellSamples * kSpacing;
        m_nLevels = descriptor.m_nLevelCount;
    }
}

void C3DMapHeightmap::MapsLoaded(const MapReader::MapList& maps)
{
    // Cached cells may hold borders, or an absence of data, that the new maps change, and the
    // descriptor may bring another cell size.
    m_Cells.ClearPendingObjects();
    m_Cells.ClearAllHolders();
    if (AnyOffline(maps))
        InitMapData();
}

void C3DMapHeightmap::MapsWillRelease(const MapReader::MapList& maps)
{
    m_Cells.ClearAllHolders();
    if (AnyOffline(maps))
        m_bAvailable = false;
}

void C3DMapHeightmap::MapsDidRelease(const MapReader::MapList& /*maps*/)
{
    m_Cells.ClearPendingObjects();
    m_Cells.ClearAllHolders();
}

CHeightmapCellImage* C3DMapHeightmap::Loaded(const Library::ResPtr<Library::CImage>& handle)
{
    Library::CResourceHolder* holder = handle.GetHolder();
    if (holder == nullptr || holder->GetResource() == nullptr)
        return nullptr;
    holder->SetTimeStamp();
    return static_cast<CHeightmapCellImage*>(holder->GetResource());
}

const CHeightmapCellImage* C3DMapHeightmap::LoadedWithData(int32_t cellX, int32_t cellY, float& answer)
{
    const CHeightmapCellImage* cell = Loaded(LoadCell(cellX, cellY, 0));
    answer = cell == nullptr ? kNotLoaded : 0.0f;
    return cell != nullptr && cell->HasData() ? cell : nullptr;
}

Library::ResPtr<Library::CImage> C3DMapHeightmap::LoadCell(int32_t x, int32_t y, int level)
{
    if (level < 0 || level >= m_nLevels || m_nCellSize <= 0)
        return {};
    // Must equal the extent CHeightmapCellLoader puts into its key, samples × (240 << level): it
    // enters the hash, so with another value Find could search the wrong bucket. For 3840 and
    // level 2 it is 15,360.
    const int32_t extent = m_nCellSize << level;
    Library::ResPtr<Library::CImage> found = m_Cells.Find(CHeightmapCellKey::MakeKey(x, y, extent, level));
    if (Library::CResourceHolder* holder = found.GetHolder())
    {
        holder->SetTimeStamp();
        // Load returns null when a read cannot complete, so a holder may have no resource; asking
        // again here gives the cell another chance.
        if (holder->GetResource() == nullptr)
            m_Cells.LoadResource(holder, /*bSync=*/false);
        return found;
    }
    return m_Cells.Add(new CHeightmapCellLoader(m_Reader, m_nCellSamples, x, y, level), /*bLoad=*/true,
                       /*bSync=*/false);
}

float C3DMapHeightmap::GetHeight(int32_t x, int32_t y)
{
    if (!m_bAvailable || m_nCellSize <= 0)
        return 0.0f;
    const int32_t extent = m_nCellSize;
    const int32_t cellX = CellX(x, extent);
    const int32_t cellY = CellY(y, extent);
    // The test is on the cell's west edge, not on x, so a cell starting beyond the limit answers 0
    // throughout.
    if (cellX < -17999999 || cellX > 17999999)
        return 0.0f;
    float answer = 0.0f;
    const CHeightmapCellImage* cell = LoadedWithData(cellX, cellY, answer);
    if (cell == nullptr)
        return answer;

    const float n = static_cast<float>(m_nCellSamples);
    // Position in samples, rows counted from the north edge. With 16 samples over 3840 units, an
    // offset of 600 gives 2.5: index 2, fraction 0.5. Index + 1 can reach n, which is the border.
    float fx = static_cast<float>(x - cellX) / static_cast<float>(extent) * n;
    float fy = static_cast<float>(cellY + extent - y) / static_cast<float>(extent) * n;
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    fx -= static_cast<float>(ix);
    fy -= static_cast<float>(iy);
    // The sample square is split along its diagonal from (ix + 1, iy) to (ix, iy + 1).
    const float z10 = cell->GetZ(ix + 1, iy);
    const float z01 = cell->GetZ(ix, iy + 1);
    // Each half is a plane through its three corners, and both agree on the diagonal. With z00 =
    // 100, z10 = 110, z01 = 120, fx = 0.25 and fy = 0.5 the result is 100 + 2.5 + 10 = 112.5.
    if (fx + fy < 1.0f)
    {
        const float z00 = cell->GetZ(ix, iy);
        return z00 - fx * (z00 - z10) - fy * (z00 - z01);
    }
    const float z11 = cell->GetZ(ix + 1, iy + 1);
    return z11 - (1.0f - fx) * (z11 - z01) - (1.0f - fy) * (z11 - z10);
}

float C3DMapHeightmap::GetHeightAligned(int32_t x, int32_t y)
{
    if (!m_bAvailable || m_nCellSize <= 0)
        return 0.0f;
    const int32_t extent = m_nCellSize;
    const int32_t cellX = CellX(x, extent);
    const int32_t cellY = CellY(y, extent);
    float answer = 0.0f;
    const CHeightmapCellImage* cell = LoadedWithData(cellX, cellY, answer);
    if (cell == nullptr)
        return answer;
    return cell->GetZ((x - cellX) / kSpacing, (cellY + extent - y) / kSpacing);
}

bool C3DMapHeightmap::GetMinMaxHeight(const Library::LONGRECT& rect, float& minimum, float& maximum)
{
    if (!m_bAvailable)
    {
        minimum = maximum = 0.0f;
        return true;
    }
    minimum = FLT_MAX;
    maximum = -FLT_MAX;
    if (rect.lLeft > rect.lRight || rect.lBottom > rect.lTop || m_nCellSize <= 0)
        return false;
    const int32_t extent = m_nCellSize;
    const auto gather = [&](const CHeightmapCellImage& cell)
    {
        // The range is that of whole cells, so it can be wider than the heights inside the
        // rectangle. A cell without data counts as height 0.
        minimum = std::min(minimum, cell.HasData() ? cell.m_fMinZ : 0.0f);
        maximum = std::max(maximum, cell.HasData() ? cell.m_fMaxZ : 0.0f);
    };
    if (rect.lLeft == rect.lRight || rect.lBottom == rect.lTop)
    {
        int32_t cellX = CellX(rect.lLeft, extent);
        // With an extent of 3840, x = -18,000,000 falls in cell -18,001,920, west of the date
        // line; the next cell, -17,998,080, is used instead.
        if (cellX < -18000000)
            cellX += extent;
        const CHeightmapCellImage* cell = Loaded(LoadCell(cellX, CellY(rect.lBottom, extent), 0));
        if (cell == nullptr)
            return false;
        gather(*cell);
        return true;
    }
    // A world-sized rectangle would be some 44 million cells.
    if (!WithinCachedAreaLimits(rect))
        return false;
    bool loaded = true;
    Library::CGrid::ForEachCell(rect, extent, extent,
                                [&](const Library::LONGRECT& area)
                                {
                                    const CHeightmapCellImage* cell = Loaded(LoadCell(area.lLeft, area.lBottom, 0));
                                    if (cell == nullptr)
                                        return loaded = false;
                                    gather(*cell);
                                    return true;
                                });
    // If no cell was visited, the extremes still hold their starting values and the answer is
    // false.
    return loaded && minimum < FLT_MAX && maximum > -FLT_MAX;
}

bool C3DMapHeightmap::IsHeightmapCached(const Library::LONGRECT& rect)
{
    Library::LONGRECT grown = rect;
    grown.GrowBy(1, 1);
    if (!WithinCachedAreaLimits(grown))
        return false;
    bool cached = true;
    Library::CGrid::ForEachCell(grown, m_nCellSize, m_nCellSize,
                                [&](const Library::LONGRECT& area)
                                {
                                    // Loaded must stand before cached: the other way round, the
                                    // short circuit would skip LoadCell after the first miss and
                                    // leave later cells unrequested.
                                    cached = Loaded(LoadCell(area.lLeft, area.lBottom, 0)) != nullptr && cached;
                                    return true;
                                });
    return cached;
}

bool C3DMapHeightmap::GetCellInfo(int& columns, int& rows, int& spacing, int& levels) const
{
    if (!m_bAvailable)
        return false;
    columns = rows = m_nCellSamples;
    spacing = kSpacing;
    levels = m_nLevels;
    return true;
}

Library::CImage* C3DMapHeightmap::GetCellNormalmap(Library::ResPtr<Library::CImage>& cell)
{
    CHeightmapCellImage* image = Loaded(cell);
    // The pointer leads into the cell image and is valid only as long as that image. For a loaded
    // cell without data it is not null, but the normal map has no pixels created.
    return image != nullptr ? &image->m_Normalmap : nullptr;
}

BEGIN_REGISTER_CLASS(C3DMapHeightmap, Root::CBaseObject)
END_REGISTER_CLASS()
