#pragma once

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Objects/Styles/CAddressPointConfig.h"
#include "Map/Source/Map/Utils/Tiles/CMapReaderWrapper.h"

#include "Library/Source/Screen/CSize.h"
#include "MapReader/Source/MapReader/MapObjects/AddressPointTile.h"
#include "Renderer/Source/3D/Objects/Fonts/CTextStyle.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include <memory>
#include <vector>

namespace Map
{
// The map layer of house numbers, at the finest level of detail only. In every frame it covers the visible area
// with cells of 0.2 degree, finds their address-point tiles through a cache of 256 cells, has each visible tile's
// house numbers read into the view's house-number rectangle cache (shared by all map views) and hands one label
// view per house number near the camera to the label collection group. While the camera follows the position on a
// route with more than 500 m to go it shows none. The views read the style "map/addresspoints/config" through the
// layer.
//
//   view.AddGeometryGroup(Map::EGeometryGroup::AddressPoint, false);   // made by class; Init reads the skin
//
// Engine thread only; the cell queries complete on the map reader's threads and touch only the cell cache.
class CAddressPointGroup : public C3DMapBaseGroup
{
    DECLARE_CLASS(Map::CAddressPointGroup)

public:
    using TileReader = CMapReaderWrapper<std::shared_ptr<MapReader::IAddressPointTile>>;
    static constexpr size_t kCellCapacity = 256;
    static constexpr size_t kCellSize = 20000;           // 0.2 degree in map units
    static constexpr double kFollowedRouteLeft = 500.0;  // metres to the route's end above which none are shown

    CAddressPointGroup() = default;
    ~CAddressPointGroup() override;
    CAddressPointGroup(const CAddressPointGroup&) = delete;
    CAddressPointGroup& operator=(const CAddressPointGroup&) = delete;

    EProcessingMode GetProcessingMode() const override { return ms_eProcessingMode; }
    void SetProcessingMode(EProcessingMode mode) const override { ms_eProcessingMode = mode; }

    // Makes the cell cache and takes the style from the skin.
    void Init() override;
    // Empties the house-number rectangle cache; the cells stay.
    void Clear() override;
    void Update(float frameTime) override;

    // The style's text style and padding (pixels); the style is loaded again first when the skin dropped it.
    Library::ResPtr<Library::CTextStyle> GetTextStyle() const;
    Library::CSize GetTextPadding() const;

    const TileReader& GetReader() const { return *m_TileReader; }

    static EProcessingMode ms_eProcessingMode;

private:
    // The address-point tiles of the area's cells in ascending id order, each once; queries the cells not yet read.
    std::vector<std::shared_ptr<MapReader::IAddressPointTile>> TilesOf(const Library::LONGRECT& area);
    // The camera follows the position on a route with more than 500 m to go.
    bool FollowsALongRoute() const;

    std::unique_ptr<TileReader> m_TileReader;
    Library::ResPtr<CAddressPointConfig> m_resConfig;
};
}  // namespace Map
