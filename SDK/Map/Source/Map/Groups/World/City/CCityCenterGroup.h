#pragma once

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Groups/World/City/CityCenterTypeSettings.h"
#include "Map/Source/Map/Objects/Styles/CCityCentersConfig.h"
#include "Map/Source/Map/Utils/Tiles/CMapReaderWrapper.h"

#include "Library/Source/Screen/CSize.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenterTile.h"
#include "PAL/System/Sigslot.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Map
{
class CCollectionsGroup;

// The map layer of place names: cities and towns by size, capitals, districts and boroughs, and the names of water,
// woodland, buildings, bridges and tunnels, countries and provinces that the map stores as city centres. In every
// frame it covers the visible area with the cells of its level of detail (0.1, 1, 5 and 30 degrees at levels 0 to
// 3), finds their city-centre tiles through a cache of cells per level, keeps each tile's data in the view's city
// rectangle cache (shared by all map views) and hands one label view per city centre to the label collection
// group. Each type's style ("map/city/" + its entry name) gives its text style, priority and the camera height up
// to which it shows; the whole layer stops above the height of "aboveMilion-capitals".
//
//   view.AddGeometryGroup(Map::EGeometryGroup::CityCenter, false);   // made by class; Init reads the skin
//
// Engine thread only; the cell queries complete on the map reader's threads and touch only the cell caches.
class CCityCenterGroup : public C3DMapBaseGroup, public sigslot::has_slots<sigslot::multi_threaded_local>
{
    DECLARE_CLASS(Map::CCityCenterGroup)

public:
    using TileReader = CMapReaderWrapper<std::shared_ptr<MapReader::ICityCenterTile>>;
    static constexpr size_t kTypeCount = static_cast<size_t>(MapReader::ECityCentersType::_Last);

    CCityCenterGroup() = default;
    ~CCityCenterGroup() override;
    CCityCenterGroup(const CCityCenterGroup&) = delete;
    CCityCenterGroup& operator=(const CCityCenterGroup&) = delete;

    EProcessingMode GetProcessingMode() const override { return ms_eProcessingMode; }
    void SetProcessingMode(EProcessingMode mode) const override { ms_eProcessingMode = mode; }

    // Makes the cell caches, reads the skin and follows its changes.
    void Init() override;
    void Update(float frameTime) override;

    // The icon styles and every type's settings again from the active skin.
    void LoadSkinData();
    // The settings of one type again from the skin entry "map/city/" + name.
    void GetSettingsCity(const char* name, MapReader::ECityCentersType type);
    // The largest screen size of a name of the type: the view size for CityAllCapital, else the style's text size
    // (area text size for water, woodland and buildings) when narrower than the view size, else the view size.
    Library::CSize GetMaxScreenSize(MapReader::ECityCentersType type) const;

    const std::vector<CityCenterTypeSettings>& GetTypeSettings() const { return m_vecTypeSettings; }
    // The cell cache of a level of detail (0 to 3).
    const TileReader& GetReader(int level) const { return *m_Readers.at(static_cast<size_t>(level)); }

    void OnSkinChanged(const std::vector<Root::CString>& skins);
    void OnResourceChanged(const Root::CString& key);

    static EProcessingMode ms_eProcessingMode;

private:
    // Three quarters of the view's width and its full height, in pixels.
    Library::CSize ViewSize() const;
    // The city-centre tiles of the area's cells in ascending id order, each once; queries the cells not yet read.
    std::vector<std::shared_ptr<MapReader::ICityCenterTile>> TilesOf(const Library::LONGRECT& area,
                                                                     const MapReader::Lod& lod);

    std::array<std::unique_ptr<TileReader>, 4> m_Readers;
    Library::ResPtr<CCityCentersConfig> m_CityCentersConfig;
    std::unordered_map<EIconType, IconSettings> m_mapIcons;
    std::vector<CityCenterTypeSettings> m_vecTypeSettings;
    Library::CSize m_MaxLabelSize{0, 0};
};
}  // namespace Map
