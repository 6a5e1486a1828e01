#pragma once

// The warnings a map view draws by itself while navigation runs, as markers of its engine view's model: the next
// speed limit at its position, the next speed camera, and a dangerous turn's arrows with its advisory speed. The
// pictures are the application's (MapWarningSettings.h). The navigation results arrive on the engine thread; the
// switches come from the application's thread: one lock keeps the state of both, and the model's lock is taken
// around each single add or clear.
//
//   warnings.Attach(engineView, navigation);   // engine thread, once the engine view exists
//   warnings.Toggle(Morva::Map::EWarningsType::SpeedCam, false);
//   warnings.Detach();                          // engine thread, before the engine view goes

#include "Core/Map/Warnings/MapWarningSettings.h"

#include "Map/Source/Map/Groups/World/SpeedCams/SpeedCamSettings.h"
#include "Map/Source/Map/MapModel/CMapMarker.h"

#include "PAL/System/Sigslot.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Library
{
class CImage;
}  // namespace Library

namespace Map
{
class ISDKMapView;
}  // namespace Map

namespace Navigation
{
class CRadarInfo;
class CSpeedLimitInfo;
class CTurnInfo;
class INavigationSignals;
}  // namespace Navigation

namespace Morva::Map
{
class CInMapWarnings : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    // Engine thread. Without navigation nothing is shown.
    void Attach(::Map::ISDKMapView& view, ::Navigation::INavigationSignals* navigation);
    void Detach();

    // Engine thread: the pictures converted and kept; the markers on the map keep theirs until they are built again.
    void SetMapWarningSettings(const MapWarningSettings& settings);
    // Engine thread: into the view's marker of the next camera, the engine view's speed-camera layer, or both.
    void SetRadarWarningSettings(const RadarWarningSettings& settings);

    // Any thread: a kind switched off loses its markers at once; switched on, it shows again with the next result.
    void Toggle(EWarningsType type, bool enabled);

    // Engine thread, the navigation module's results.
    void OnSpeedLimit(const ::Navigation::CSpeedLimitInfo& info);
    void OnSpeedCam(const ::Navigation::CRadarInfo& info);
    void OnTurn(const ::Navigation::CTurnInfo& info);

private:
    struct Pictures
    {
        std::shared_ptr<Library::CImage> turn;
        std::shared_ptr<Library::CImage> turnMirrored;
        std::shared_ptr<Library::CImage> speedLimitAdvisory;
        std::shared_ptr<Library::CImage> speedLimitEu;
        std::shared_ptr<Library::CImage> speedLimitUs;
        std::shared_ptr<Library::CImage> speedLimitChange;
    };

    // Under m_lock, with an engine view.
    void Show(::Map::CMapMarker& marker);
    void Remove(::Map::CMapMarker& marker);
    bool Enabled(EWarningsType type) const { return m_enabled[static_cast<std::size_t>(type)]; }

    std::mutex m_lock;
    ::Map::ISDKMapView* m_pView = nullptr;
    std::array<bool, 3> m_enabled{true, true, true};
    Pictures m_pictures;
    ::Map::RadarWarningSettings m_radar;
    ::Map::CMapMarker m_speedLimit;
    ::Map::CMapMarker m_speedCam;
    std::vector<::Map::CMapMarker> m_turn;
};
}  // namespace Morva::Map
