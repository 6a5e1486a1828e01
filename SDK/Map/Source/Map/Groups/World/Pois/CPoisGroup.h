#pragma once

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Groups/World/Pois/PoiSettings.h"
#include "Map/Source/Map/Objects/Icons/CIconConfig.h"
#include "Map/Source/Map/Objects/Icons/CIconDrawer.h"
#include "Map/Source/Map/Objects/Styles/CPoiConfig.h"
#include "Map/Source/Map/Utils/Tiles/CMapReaderWrapper.h"

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/CSize.h"
#include "Library/Source/Screen/TRect.h"
#include "MapReader/Source/MapReader/Poi/IPoiTile.h"
#include "PAL/System/Sigslot.h"
#include "Renderer/Source/3D/Objects/Fonts/CTextStyle.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/TextDrawParams.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include <memory>
#include <vector>

namespace Map
{
class CCollectionsGroup;

// The map layer of points of interest: for every POI its type's icon and, where there is room, its name to the
// right of it. In every frame at the two finest levels of detail it picks the types visible at the zoom level and
// the data level (coarser up to the style's global zoom level), covers the visible area with cells of 0.2 degree,
// finds their POI tiles through a cache of 256 cells, has each visible tile's data (in the view's POI rectangle
// cache, shared by all map views) read for the visible types, and hands one label view per POI within its type's
// radius around the camera to the label collection group. The views measure and draw through the layer.
//
//   view.AddGeometryGroup(Map::EGeometryGroup::Pois, false);   // made by class; Init reads the skin
//
// Engine thread only; the cell queries complete on the map reader's threads and touch only the cell cache.
class CPoisGroup : public C3DMapBaseGroup, public sigslot::has_slots<sigslot::multi_threaded_local>
{
    DECLARE_CLASS(Map::CPoisGroup)

public:
    using TileReader = CMapReaderWrapper<std::shared_ptr<MapReader::IPoiTile>>;
    static constexpr size_t kCellCapacity = 256;
    static constexpr size_t kCellSize = 20000;  // 0.2 degree in map units

    CPoisGroup() = default;
    ~CPoisGroup() override;
    CPoisGroup(const CPoisGroup&) = delete;
    CPoisGroup& operator=(const CPoisGroup&) = delete;

    EProcessingMode GetProcessingMode() const override { return ms_eProcessingMode; }
    void SetProcessingMode(EProcessingMode mode) const override { ms_eProcessingMode = mode; }

    // Makes the cell cache, reads the skin and follows its changes.
    void Init() override;
    // Empties the POI rectangle cache; the cells and the styles stay.
    void Clear() override;
    void Update(float frameTime) override;

    std::vector<MapReader::EPoiType> GetVisiblePoiTypes(float zoomLevel) const;

    // Measuring and drawing for the POI views, in the layer's icon and text styles.
    void DrawPoi(const Root::CStringHashKey& icon, const Library::Point2& position, unsigned int color, int alpha);
    // The name one pixel right of the icon anchored at the position, its middle level with the icon's; only the
    // height of the size counts.
    void DrawPoiText(const Root::CStringHashKey& text, const Library::Point2& position, const Library::CSize& textSize,
                     int alpha);
    Library::CSize GetTextSize(const Root::CStringHashKey& text) const;
    Library::TRect<float> GetCoverRect(const Library::Point2& position) const;
    const Library::CSize& GetIconPadding() const { return m_IconPadding; }
    const Library::CSize& GetTextPadding() const { return m_TextPadding; }

    // The style table again from the active skin, rebuilt in place (its views keep pointing into it).
    void LoadSkinData();
    void OnSkinChanged(const std::vector<Root::CString>& skins);
    void OnResourceChanged(const Root::CString& key);

    std::vector<PoiSettings>& GetPoiSettings() { return m_vecPoiSettings; }
    const std::vector<PoiSettings>& GetPoiSettings() const { return m_vecPoiSettings; }
    const TileReader& GetReader() const { return *m_PoiTileReader; }

    static EProcessingMode ms_eProcessingMode;

private:
    // The POI tiles of the area's cells in ascending id order, each once; queries the cells not yet read.
    std::vector<std::shared_ptr<MapReader::IPoiTile>> TilesOf(const Library::LONGRECT& area, const MapReader::Lod& lod);
    Renderer::CTextStyleParams TextStyle() const;
    // Sets each visible type's ellipse around the camera for this frame.
    void SizeRadii(const std::vector<MapReader::EPoiType>& types, float zoomLevel, float globalZoomLevel);

    Library::ResPtr<CPoiConfig> m_resConfig;
    Library::ResPtr<CIconConfig> m_resIconConfig;
    CIconDrawer m_IconDrawer;
    Library::ResPtr<Library::CTextStyle> m_resTextStyle;
    std::unique_ptr<TileReader> m_PoiTileReader;
    std::vector<PoiSettings> m_vecPoiSettings;
    Library::CSize m_IconPadding{0, 0};
    Library::CSize m_TextPadding{0, 0};
};
}  // namespace Map
