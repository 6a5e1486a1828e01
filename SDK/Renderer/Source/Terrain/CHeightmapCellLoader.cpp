/*
 * Builds one terrain cell from the map reader. Load reads the cell's own samples, or prepares an
 * empty level-0 cell if a neighbour has data, then takes the borders from five neighbours, fills
 * holes where needed and computes the normal map. A null result means a read could not complete
 * now, while an image without pixels is a valid answer meaning no data.
 */
#include "Renderer/Source/Terrain/CHeightmapCellLoader.h"

#include "Renderer/Source/Terrain/CHeightmapCellImage.h"
#include "Renderer/Source/Terrain/Internal/CellWrappers.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>
#include <cfloat>
#include <memory>

using MapReader::HeightmapResult;

CHeightmapCellLoader::CHeightmapCellLoader(MapReader::ISDKMapReader& reader, int samples, int32_t x, int32_t y,
                                           int32_t level)
    : CResourceLoader(CHeightmapCellKey::MakeKey(x, y, samples * (240 << level), level)), m_nX(x), m_nY(y),
      m_nLevel(level), m_pReader(&reader), m_nSamples(samples)
{
}

Root::CString CHeightmapCellLoader::GetKeyStr() const
{
    Root::CString text;
    text.FormatPriv("[%s, %d, %d, %d]", m_Iso.GetText(), m_nX, m_nY, m_nLevel);
    return text;
}

bool CHeightmapCellLoader::GetMapExist(int level, int32_t x, int32_t y) const
{
    return m_pReader->IsHeightmapAvailable(level, x, y);
}

bool CHeightmapCellLoader::PrepareFromNeighbours(CHeightmapCellImage& cell) const
{
    const int32_t d = m_nSamples * 240;
    // The same five neighbours that Load takes borders from. The distance is that of level 0, the
    // one level Load calls this for.
    const bool neighbour = GetMapExist(0, m_nX - d, m_nY) || GetMapExist(0, m_nX, m_nY + d) ||
                           GetMapExist(0, m_nX + d, m_nY) || GetMapExist(0, m_nX, m_nY - d) ||
                           GetMapExist(0, m_nX + d, m_nY - d);
    if (!neighbour)
        return false;
    const int side = m_nSamples + 2;
    cell.Create(Library::C3DTypes::PfInt16, side, side, nullptr, 1, /*allocate=*/true);
    // FillHoles recognises the pixels to blend by this value, so whatever the borders do not
    // overwrite is filled later.
    std::fill_n(cell.Heights(), side * side, CHeightmapCellImage::kNoData);
    cell.m_nSize = m_nSamples;
    // The borders bring the only heights: the range starts empty, not at 0.
    cell.m_fMinZ = FLT_MAX;
    cell.m_fMaxZ = -FLT_MAX;
    return true;
}

Library::CResource* CHeightmapCellLoader::Load()
{
    auto cell = std::make_unique<CHeightmapCellImage>();
    CellWrapper wrapper(*cell, m_Iso);
    HeightmapResult own = m_pReader->LoadHeightmapCell(m_nLevel, m_nX, m_nY, wrapper);
    if (own == HeightmapResult::Loaded &&
        (cell->m_nSize != m_nSamples || HeightPixels(*cell, m_nSamples + 2) == nullptr))
    {
        // A fresh image drops samples of the wrong size, so the cell goes on as one without data.
        own = HeightmapResult::NotAvailable;
        cell = std::make_unique<CHeightmapCellImage>();
    }
    if (own != HeightmapResult::Loaded)
    {
        // The rejected read may already have named a map, which did not supply this cell.
        m_Iso = Library::CIso();
        if (own == HeightmapResult::NotSynchronouslyAccessible)
            return nullptr;
        // Returned without pixels rather than as null, so it can be cached and queries get 0
        // instead of waiting. PrepareFromNeighbours leaves the image untouched when it answers
        // false.
        if (m_nLevel > 0 || !PrepareFromNeighbours(*cell))
            return cell.release();
    }

    const int32_t extent = m_nSamples * (240 << m_nLevel);
    bool failed = false;
    CHeightmapCellImage& image = *cell;
    LoadEdgeCellFromFiles(failed, m_nX - extent, m_nY, [&](const int16_t* pixels) { image.FillLeftBorder(pixels); });
    LoadEdgeCellFromFiles(failed, m_nX, m_nY + extent, [&](const int16_t* pixels) { image.FillTopBorder(pixels); });
    LoadEdgeCellFromFiles(failed, m_nX + extent, m_nY, [&](const int16_t* pixels) { image.FillRightBorder(pixels); });
    LoadEdgeCellFromFiles(failed, m_nX, m_nY - extent, [&](const int16_t* pixels) { image.FillBottomBorder(pixels); });
    LoadEdgeCellFromFiles(failed, m_nX + extent, m_nY - extent,
                          [&](const int16_t* pixels) { image.FillRightBottomBorder(pixels); });
    // A cell with incomplete borders is discarded whole; the unique_ptr frees it.
    if (failed)
        return nullptr;
    if (own != HeightmapResult::Loaded)
    {
        // Has to follow the borders it blends from and precede the normal map. If no border
        // brought a height, the range is still inverted and becomes 0 to 0.
        image.FillHoles();
        if (image.m_fMinZ > image.m_fMaxZ)
            image.m_fMinZ = image.m_fMaxZ = 0.0f;
    }
    image.ComputeNormalmap(m_nLevel, m_nY);
    return cell.release();
}

void CHeightmapCellLoader::LoadEdgeCellFromFiles(bool& failed, int32_t x, int32_t y,
                                                 const std::function<void(const int16_t*)>& fill)
{
    CellWrapper2 neighbour;
    const HeightmapResult result = m_pReader->LoadHeightmapCell(m_nLevel, x, y, neighbour);
    // The flag is set but not cleared here, so after one failure the remaining edges are still
    // read but no longer filled.
    if (result == HeightmapResult::NotSynchronouslyAccessible)
        failed = true;
    if (failed)
        return;
    const bool sameSize = result == HeightmapResult::Loaded && neighbour.m_nSamples == m_nSamples;
    // Null makes the fill repeat the cell's own edge. The pixels belong to the local scratch
    // image, so fill must copy them before it returns.
    fill(sameSize ? HeightPixels(neighbour.m_Image, m_nSamples + 2) : nullptr);
}

BEGIN_REGISTER_CLASS(CHeightmapCellLoader, Library::CResourceLoaderBase)
END_REGISTER_CLASS()
