#pragma once

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Groups/World/SpeedCams/SpeedCamSettings.h"
#include "Map/Source/Map/Objects/Icons/CIconConfig.h"
#include "Map/Source/Map/Objects/Icons/CIconDrawer.h"
#include "Map/Source/Map/Objects/Styles/CSpeedCamConfig.h"

#include "Library/Source/Geo/CGrid.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/MapObjects/SpeedCamera.h"
#include "PAL/System/Sigslot.h"
#include "Renderer/Source/Resources/ResPtr.h"
#include "Root/Source/String/CString.h"

#include <cstddef>
#include <vector>

namespace Map
{
// The map layer of speed cameras (and of the other warning points of the radar types): while the camera is closer to
// the ground than the skin's "map/speedcams/max_ground_distance" (2500 without it), at the finest level of detail,
// it covers the visible area with cells of 0.3 degree, has each cell's cameras asked of the map reader once into the
// view's speed-camera rectangle cache (shared by all map views), and hands the view of every camera near the camera
// position to the label collection group. Each radar type is drawn with the glyph of the style
// "map/speedcams/config", or with the application's image of that type, which wins; a type with neither is not
// drawn. Cells whose cameras changed are dropped and asked again.
//
//   view.AddGeometryGroup(Map::EGeometryGroup::SpeedCams, false);   // made by class; Init reads the skin
//   layer.SetCustomImages(images);                                  // the application's images per radar type
//
// Engine thread only; the queries complete in the camera sources and come back on the engine thread.
class CSpeedCamsGroup : public C3DMapBaseGroup, public sigslot::has_slots<sigslot::multi_threaded_local>
{
    DECLARE_CLASS(Map::CSpeedCamsGroup)

public:
    static constexpr float kMaxGroundDistance = 2500;  // scene units, without the skin's limit
    // One entry per radar type, Unspecified included.
    static constexpr size_t kRadarTypeCount = static_cast<size_t>(ERadarType::Unspecified) + 1;

    CSpeedCamsGroup() = default;
    ~CSpeedCamsGroup() override;
    CSpeedCamsGroup(const CSpeedCamsGroup&) = delete;
    CSpeedCamsGroup& operator=(const CSpeedCamsGroup&) = delete;

    EProcessingMode GetProcessingMode() const override { return ms_eProcessingMode; }
    void SetProcessingMode(EProcessingMode mode) const override { ms_eProcessingMode = mode; }

    // Reads the skin, follows its changes and the map reader's changed cameras, and builds the settings.
    void Init() override;
    // Stops following and empties the speed-camera rectangle cache of every view.
    void Clear() override;
    void Update(float frameTime) override;

    // Copies the application's images and their anchor, then builds the settings again.
    void SetCustomImages(const RadarWarningSettings& settings);
    // The entry of the map reader's radar type; the entry stays where it is for the layer's life.
    const SpeedCamSettings* GetSettings(MapReader::CSpeedCamera::ERadarType type) const;
    // The camera is closer to the ground than the limit.
    bool IsSpeedcamVisible() const;
    // Builds the entry of every radar type again from the style and the application's images, in place.
    void LoadSkinData();

    // Drops the held cells the rectangle of changed cameras touches; the next frames ask for them again.
    void OnSpeedCamDataChanged(const Library::LONGRECT& rect);
    void OnSkinChanged(const std::vector<Root::CString>& skins);
    void OnResourceChanged(const Root::CString& key);

    static EProcessingMode ms_eProcessingMode;

private:
    Library::ResPtr<CSpeedCamConfig> m_Config;
    Library::ResPtr<CIconConfig> m_IconConfig;
    CIconDrawer m_IconDrawer;
    Library::ResPtr<Library::CResource> m_MaxGroundDistance;
    RadarWarningSettings m_CustomImages;
    std::vector<SpeedCamSettings> m_vecSettings = std::vector<SpeedCamSettings>(kRadarTypeCount);
    Library::CGrid m_Grid;
};
}  // namespace Map
