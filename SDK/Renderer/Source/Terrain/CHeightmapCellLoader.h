#pragma once

#include "Renderer/Source/Resources/CResourceLoader.h"
#include "Renderer/Source/Terrain/CHeightmapCellKey.h"

#include "Library/Source/Codes/CIso.h"

#include <functional>

namespace Library
{
class CImage;
}  // namespace Library

namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

class CHeightmapCellImage;

// Loads one terrain cell from the maps, on a worker of the common pool: its samples, a one-sample border from its
// four side neighbours and the south-east one, and its normal map. A level-0 cell without data of its own but next
// to a map's data is made from the neighbours' borders (holes blended). Every read must give the samples per side
// the loader expects: a map of another cell size counts as one without data there.
class CHeightmapCellLoader : public Library::CResourceLoader<CHeightmapCellKey>
{
    DECLARE_CLASS(CHeightmapCellLoader)

public:
    // samples: n, as the descriptor of the maps gives it when the cell is requested.
    CHeightmapCellLoader(MapReader::ISDKMapReader& reader, int samples, int32_t x, int32_t y, int32_t level);

    // The cell (possibly one without data); null when a read of it or of a neighbour cannot complete now.
    Library::CResource* Load() override;
    // "[aut, 3840, 7680, 0]": the map that supplied the cell (empty until then), the origin and the level.
    Root::CString GetKeyStr() const override;

    bool GetMapExist(int level, int32_t x, int32_t y) const;
    // Reads one neighbour into a scratch image; a read that cannot complete sets failed. Unless failed is set, hands
    // fill the neighbour's height pixels, null when it has no data there (or data of another cell size).
    void LoadEdgeCellFromFiles(bool& failed, int32_t x, int32_t y, const std::function<void(const int16_t*)>& fill);

    Library::CIso m_Iso;
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    int32_t m_nLevel = 0;

private:
    // Whether a level-0 cell without data has a neighbour with data, and the cell then prepared to be built.
    bool PrepareFromNeighbours(CHeightmapCellImage& cell) const;

    MapReader::ISDKMapReader* m_pReader = nullptr;
    int m_nSamples = 0;
};
