#pragma once

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Groups/World/Borders/BordersLoadContext.h"
#include "Map/Source/Map/Groups/World/Borders/Styles/CBorderSettings.h"
#include "Map/Source/Map/Groups/World/Country/IGroundDistanceLimit.h"
#include "Map/Source/Map/Utils/Tiles/CMapReaderWrapper.h"

#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MapObjects/BorderTile.h"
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
class BordersObject;

// The country and state borders of a map view, from the world map's border tiles. Each frame it covers the visible
// area with the cells of its level of detail (0.1, 1, 5 and 30 degrees at levels 0 to 3), reads the border tiles of
// the cells it lacks in the background, takes each visible tile's object from the view's border manager (making it
// when missing), lets it read and build within 1 MiB a pass, and draws one call per visible built tile with the
// border effect of the view's surface. While the view's level is loading it draws another level whose tiles cover
// more (GetGeometryCoverage). Above the largest camera height of the skin's border settings it draws nothing, and
// without settings never, and the country-name layer shows its names no higher. The second pass of a frame draws
// again what the first drew.
//
//   view.AddGeometryGroup(Map::EGeometryGroup::Borders, true);    // made by class
//   if (groundDistance <= borders.GetMaxGroundDistance()) ...     // metres
//
// Engine thread only; the tiles' reads run on the workers and come back to the engine thread.
class BordersGroup : public C3DMapBaseGroup, public IGroundDistanceLimit
{
    DECLARE_CLASS(Map::BordersGroup)

public:
    BordersGroup();
    ~BordersGroup() override;
    BordersGroup(const BordersGroup&) = delete;
    BordersGroup& operator=(const BordersGroup&) = delete;

    EProcessingMode GetProcessingMode() const override { return ms_eProcessingMode; }
    void SetProcessingMode(EProcessingMode mode) const override { ms_eProcessingMode = mode; }

    // Reads the settings and effects, makes the cell readers over the view's map notices and asks for the second
    // pass.
    void Init() override;
    // Drops every border object of the manager.
    void Clear() override;
    void Update(float frameTime) override;
    // The share (0 to 1) of the visible border tiles' surface in the rectangle whose objects have geometry at the
    // level; 0 without visible tiles. Reads the cells it lacks, but starts no object's read.
    float GetGeometryCoverage(const Library::LONGRECT& rect, const MapReader::Lod& lod) override;

    // The camera height above the ground (metres) up to which borders are drawn: the largest of the settings';
    // minus infinity without settings. The country names show up to it as well.
    float GetMaxGroundDistance() const override;
    // The skin's style map; an empty one without settings.
    const CBorderSettingsMap& GetBordersSettings() const;

    // The cell side of a level in 1e-5 degree.
    static int GetWrapperGridSize(const MapReader::Lod& lod);

    static EProcessingMode ms_eProcessingMode;

private:
    using Reader = CMapReaderWrapper<std::shared_ptr<MapReader::IBorderTile>>;

    std::vector<std::shared_ptr<MapReader::IBorderTile>> TilesOf(const Library::LONGRECT& rect,
                                                                 const MapReader::Lod& lod);
    // Advances every visible tile's object; with draw, appends the draw calls of those built.
    void UpdateGeometry(const MapReader::Lod& lod, bool draw);
    BordersObject& ObjectOf(const std::shared_ptr<MapReader::IBorderTile>& tile, const MapReader::Lod& lod);
    void AddDrawCall(BordersObject& object);

    Library::LONGRECT m_VisibleArea = Library::LONGRECT::Invalid;
    std::array<std::unique_ptr<Reader>, 4> m_readers;
    std::unique_ptr<BordersLoading> m_loading;
    Library::ResPtr<CBorderTypesSettings> m_settings;
    // Flat map, globe.
    std::array<Library::ResPtr<Library::CEffect>, 2> m_effects;
    // The draw list of the frame's first pass, drawn again in the second.
    std::vector<Renderer::GeometryDrawCall> m_savedDrawCalls;
};
}  // namespace Map
