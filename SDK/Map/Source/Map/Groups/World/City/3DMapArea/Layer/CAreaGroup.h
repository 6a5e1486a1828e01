#pragma once

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Utils/Tiles/CMapReaderWrapper.h"

#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Areas/IAreaTile.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include <array>
#include <memory>
#include <vector>

namespace Library
{
class CEffect;
}  // namespace Library

namespace Map
{
class CAreaTileObjects;
struct AreaLoading;

// The land-use layer of a map view: water, the sea, parks, built-up land and the other area kinds of the map's area
// tiles, in the colours of the skin's area colour texture, under the roads. Each frame it covers the visible area
// with square cells of its level of detail (0.2, 1, 5 and 10 degrees at levels 0 to 3), reads the area tiles of the
// cells it lacks in the background, takes each visible tile's object from the view's area tile cache (making it when
// missing), lets it read and build at most 12 rectangle meshes a pass, and draws one call per visible rectangle
// built, with the area effect of the view's surface. While the view's level is loading it draws another level
// whose meshes cover more (GetGeometryCoverage).
//
//   view.AddGeometryGroup(Map::EGeometryGroup::Area, true);    // made by class
//   const float share = areas.GetGeometryCoverage(view.GetMaxVisibleArea(), MapReader::Lod(1));
//
// Engine thread only; the tiles' reads run on the workers and come back to the engine thread.
class CAreaGroup : public C3DMapBaseGroup
{
    DECLARE_CLASS(Map::CAreaGroup)

public:
    CAreaGroup();
    ~CAreaGroup() override;
    CAreaGroup(const CAreaGroup&) = delete;
    CAreaGroup& operator=(const CAreaGroup&) = delete;

    EProcessingMode GetProcessingMode() const override { return ms_eProcessingMode; }
    void SetProcessingMode(EProcessingMode mode) const override { ms_eProcessingMode = mode; }

    // Reads the effects and makes the cell readers over the view's map notices.
    void Init() override;
    // Drops every area tile object of the cache.
    void Clear() override;
    void Update(float frameTime) override;
    // The share (0 to 1) of the visible area tiles' surface in the rectangle whose objects have a mesh built at the
    // level; 0 when no visible tile has an object. Reads the cells it lacks, like a pass.
    float GetGeometryCoverage(const Library::LONGRECT& rect, const MapReader::Lod& lod) override;

    // The cell side of a level in 1e-5 degree.
    static int GetWrapperGridSize(const MapReader::Lod& lod);

    static EProcessingMode ms_eProcessingMode;

private:
    using Reader = CMapReaderWrapper<std::shared_ptr<MapReader::IAreaTile>>;

    // The area tiles of the cells over the rectangle at the level, by id; the cells not read are read.
    std::vector<std::shared_ptr<MapReader::IAreaTile>> TilesOf(const Library::LONGRECT& rect,
                                                               const MapReader::Lod& lod);
    // Advances every visible tile's object; with draw, appends the draw calls of its built rectangles.
    void UpdateGeometry(const MapReader::Lod& lod, bool draw);
    CAreaTileObjects& ObjectOf(const std::shared_ptr<MapReader::IAreaTile>& tile);
    const Library::ResPtr<Library::CEffect>& EffectOfFrame() const;

    Library::LONGRECT m_VisibleArea = Library::LONGRECT::Invalid;
    // One cell reader per level, each with its grid.
    std::array<std::unique_ptr<Reader>, 4> m_readers;
    std::unique_ptr<AreaLoading> m_loading;
    // Flat map, globe.
    std::array<Library::ResPtr<Library::CEffect>, 2> m_effects;
};
}  // namespace Map
