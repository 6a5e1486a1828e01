#pragma once

#include "Renderer/Source/Resources/ResPtr.h"

#include "MapReader/Source/MapReader/MapSignals.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/Base/CBaseObject.h"

#include <cstdint>

namespace Library
{
class CImage;
struct LONGRECT;
}  // namespace Library

namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

class CHeightmapCellImage;
class CHeightmapManager;

// The terrain surface under the 3D map, from the height maps of the loaded maps: heights at map positions (1e-5
// degree), their minimum and maximum over a rectangle, and the cells and normal maps for the terrain layers. Cells
// of n × n samples 240 << level apart are loaded on demand on the common pool and become visible at the next
// synchronisation of the resource managers; a query never waits for one.
//
//   C3DMapHeightmap terrain(cells, engine.MapReader(), engine.MapSignals());
//   const float z = terrain.GetHeight(742000, 4373000);
//   if (z == -FLT_MAX) ...                      // the cell is on its way: ask again next frame
//   float lowest, highest;
//   if (terrain.GetMinMaxHeight(visibleArea, lowest, highest)) ...
//
// Heights keep the unit of the height-map files. Everything runs on the engine thread.
class C3DMapHeightmap : public Root::CBaseObject, public sigslot::has_slots<sigslot::multi_threaded_local>
{
    DECLARE_CLASS(C3DMapHeightmap)

public:
    static constexpr float kNotLoaded = -3.4028235e38f;

    // Connects to the signals and reads the descriptor of the maps.
    C3DMapHeightmap(CHeightmapManager& cells, MapReader::ISDKMapReader& reader, MapReader::MapSignals& signals);
    C3DMapHeightmap(const C3DMapHeightmap&) = delete;
    C3DMapHeightmap& operator=(const C3DMapHeightmap&) = delete;

    // Interpolated on the triangle of the sample square that holds the point; 0 without terrain there or outside
    // longitudes -17,999,999 .. 17,999,999; kNotLoaded while the cell is not loaded.
    float GetHeight(int32_t x, int32_t y);
    // The sample at or north-west of the point, on level 0.
    float GetHeightAligned(int32_t x, int32_t y);
    // Over the cells under the rectangle, which must be loaded (false, the missing ones requested, otherwise); a
    // rectangle of zero width or height takes the one cell at (left, bottom). An inverted rectangle, or one beyond
    // the limits of IsHeightmapCached, gives false with nothing requested. Without terrain: true with 0 and 0.
    bool GetMinMaxHeight(const Library::LONGRECT& rect, float& minimum, float& maximum);
    // Whether every cell under the rectangle grown by one unit is loaded; requests the missing ones. False, with
    // nothing requested, for a rectangle more than 500 km wide (longitudes scaled by the cosine at its centre) or
    // high, or over 62,500 km².
    bool IsHeightmapCached(const Library::LONGRECT& rect);
    // The cached cell with that origin (multiples of the level's cell extent), requested when absent; empty for a
    // level the maps do not have.
    Library::ResPtr<Library::CImage> LoadCell(int32_t x, int32_t y, int level);
    // False without terrain; else n × n samples, 240 apart at level 0, and the number of levels.
    bool GetCellInfo(int& columns, int& rows, int& spacing, int& levels) const;
    // The normal map of a cell LoadCell gave, once loaded; null before.
    Library::CImage* GetCellNormalmap(Library::ResPtr<Library::CImage>& cell);

    // Reads the descriptor of the maps again.
    void InitMapData();
    void ReleaseMapData() { m_bAvailable = false; }

    void MapsLoaded(const MapReader::MapList& maps);
    void MapsWillRelease(const MapReader::MapList& maps);
    void MapsDidRelease(const MapReader::MapList& maps);

private:
    // The handle's cell once it is loaded, its time stamp touched; null before.
    static CHeightmapCellImage* Loaded(const Library::ResPtr<Library::CImage>& handle);
    // The level-0 cell with that origin when it is loaded and has samples; else null, with the height a query answers
    // then: kNotLoaded while the cell loads, 0 for a cell without data.
    const CHeightmapCellImage* LoadedWithData(int32_t cellX, int32_t cellY, float& answer);

    CHeightmapManager& m_Cells;
    MapReader::ISDKMapReader& m_Reader;
    int32_t m_nCellSamples = 16;
    int32_t m_nCellSize = 3840;  // the cell extent at level 0: n × 240
    int32_t m_nLevels = 1;
    bool m_bAvailable = false;
};
