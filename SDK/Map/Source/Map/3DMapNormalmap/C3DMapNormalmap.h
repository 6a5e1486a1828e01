#pragma once

#include "Library/Source/Geo/CGrid.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/MapSignals.h"
#include "PAL/System/Sigslot.h"
#include "Renderer/Source/3D/Resources/CImage.h"
#include "Root/Source/Base/CBaseObject.h"

#include <cstdint>
#include <vector>

class C3DMapHeightmap;

namespace Map
{
class INormalmapTexture;

// The shaded relief of the ground for the globe's near view and the terrain: one square texture of
// ms_nNormalmapSize texels, one a heightmap sample, over a window of the ground around the visible area, filled cell
// by cell with the normal maps the heightmap computes, nearest the view's centre first, at the finest heightmap level
// at which the visible area with a cell of margin on every side fits. One per engine; everything on the engine
// thread.
//
//   Map::C3DMapNormalmap relief(heightmap, maps.Signals(), texture);
//   relief.Update(view.GetMaxVisibleArea(), lodIndex);   // every frame
//   if (relief.IsActive() && relief.IsHeightmapAvailable()) ...   // draw with relief
class C3DMapNormalmap : public Root::CBaseObject, public sigslot::has_slots<sigslot::multi_threaded_local>
{
    DECLARE_CLASS(Map::C3DMapNormalmap)

public:
    // What a cell of the texture shows.
    enum ECellState : uint8_t
    {
        CsEmpty = 0,      // nothing uploaded
        CsWaiting = 1,    // flat, its heightmap cell not loaded yet
        CsNoNormals = 2,  // flat, its heightmap cell loaded without a normal map
        CsFinal = 3,      // its normal map, or flat over a window that reaches the 180th meridian
    };

    static int ms_nNormalmapSize;
    // PfRGBA8888 or PfRGB565; switched to the other when the renderer lacks it.
    static Library::C3DTypes::EPixelFormat ms_eNormalmapFormat;

    // Follows the maps loaded and released.
    C3DMapNormalmap(C3DMapHeightmap& heightmap, MapReader::MapSignals& maps, INormalmapTexture& texture);
    C3DMapNormalmap(const C3DMapNormalmap&) = delete;
    C3DMapNormalmap& operator=(const C3DMapNormalmap&) = delete;

    // The frame update over the view's largest visible area and its level-of-detail index.
    void Update(const Library::LONGRECT& visible, int lodIndex);
    // Every cell is uploaded again in the next update.
    void MapChange(const MapReader::MapList& maps);
    // Drops the texture and the placeholder, so that the next update sets the texture up again.
    void Destroy();

    // Relief is drawn only while both hold (HasRelief).
    bool IsActive() const { return m_bActive; }
    bool IsHeightmapAvailable() const { return m_bHeightmapAvailable; }
    bool HasRelief() const { return m_bActive && m_bHeightmapAvailable; }
    // The heightmap level in use, -1 for none.
    int GetLevel() const { return m_nLevel; }
    const Library::LONGRECT& GetWindow() const { return m_Window; }
    int GetCellsPerSide() const { return m_nCellsPerSide; }
    // Row 0 is the window's north row, column 0 its west column.
    ECellState GetCellState(int row, int column) const;
    // The cell image of flat ground, in the texture's format.
    const Library::CImage& GetPlaceholder() const { return m_Placeholder; }

    // The window of span × span units about the centre: its west edge brought into -18000000 .. 17999999, its north
    // and south edges clamped to the poles, aligned outward to the alignment, then span wide and high from the
    // aligned south-west corner.
    static Library::LONGRECT GetCoveringRect(int span, const Library::LONGPOSITION& centre, int alignment);
    // Both longitude edges within -17999999 .. 17999999.
    static bool IsValidRect(const Library::LONGRECT& rect);
    // The finest of the levels at which the area aligned outward to the level's cells (cellSpan << level), with one
    // more cell on every side, fits the texture (textureSpan << level); -1 when none does.
    static int ChooseLevel(const Library::LONGRECT& visible, int cellSpan, int textureSpan, int levels);

private:
    bool InitTexture();
    void PlaceWindow(const Library::LONGPOSITION& centre);
    void UpdateNormalMap();
    void OnInvalidRange();
    void ClearNormalMapCells();
    void UpdateShaderInputs();
    // The image in the texture's format at the cell's texels.
    void Upload(const Library::CImage& image, int row, int column);

    C3DMapHeightmap& m_Heightmap;
    INormalmapTexture& m_Texture;
    bool m_bActive = false;
    bool m_bHeightmapAvailable = false;
    bool m_bCellsValid = false;
    int m_nLevel = -1;
    Library::LONGRECT m_Window;
    int m_nCellsPerSide = 0;
    Library::CGrid m_CoveringGrid;
    Library::CImage m_Placeholder;
    // Cell images of another format than the texture's, converted.
    Library::CImage m_Converted;
    std::vector<uint8_t> m_vecCellStates;
    int m_nCellSamples = 0;
    int m_nSampleSpan = 240;
    int m_nLevelCount = 0;
};
}  // namespace Map
