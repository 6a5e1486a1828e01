#pragma once

// The warnings a map view draws by itself while navigation runs, as markers of its engine view's model: the next
// speed limit at its position, the next speed camera, and a dangerous turn's arrows with its advisory speed, both
// speeds in the view's units. The pictures are the application's (MapWarningSettings.h). The navigation results
// arrive on the engine thread; the switches come from the application's thread: one lock keeps the state of both,
// and the model's lock is taken around each single add or clear. The last result of each kind is kept, so that a
// kind switched on again, new units or new pictures show it at once; a view opened while navigation runs asks
// navigation for its last results.
//
//   warnings.Attach(engineView, navigation);   // engine thread, once the engine view exists
//   warnings.Toggle(Morva::Map::EWarningsType::SpeedCam, false);
//   warnings.Detach();                          // engine thread, before the engine view goes

#include "Core/Map/Warnings/MapWarningSettings.h"

#include "Map/Source/Map/Groups/World/SpeedCams/SpeedCamSettings.h"
#include "Map/Source/Map/MapModel/CMapMarker.h"
#include "Navigation/Source/Analyzers/Results/CRadarInfo.h"
#include "Navigation/Source/Analyzers/Results/CSpeedLimitInfo.h"
#include "Navigation/Source/Analyzers/Results/CTurnInfo.h"

#include "PAL/System/Sigslot.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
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
class INavigationSignals;
}  // namespace Navigation

namespace Morva::Map
{
class CInMapWarnings : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    // Engine thread. Without navigation nothing is shown; the navigation module publishes its last results again.
    void Attach(::Map::ISDKMapView& view, ::Navigation::INavigationSignals* navigation);
    void Detach();

    // Engine thread: the pictures converted and kept, the markers drawn again with them.
    void SetMapWarningSettings(const MapWarningSettings& settings);
    // Engine thread: into the view's marker of the next camera, the engine view's speed-camera layer, or both.
    void SetRadarWarningSettings(const RadarWarningSettings& settings);

    // Any thread: a kind switched off loses its markers at once; switched on, it shows its last result.
    void Toggle(EWarningsType type, bool enabled);
    // Engine thread, after the engine view's units changed: the speeds drawn again in them.
    void OnUnitsChanged();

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

    // Under m_lock, with an engine view: the kind's markers of its last result, none when it is switched off.
    void DrawSpeedLimit();
    void DrawSpeedCam();
    void DrawTurn();
    // Under m_lock, with an engine view.
    bool InMiles(bool nativeMiles) const;
    void Show(::Map::CMapMarker& marker);
    void Remove(::Map::CMapMarker& marker);
    bool Enabled(EWarningsType type) const { return m_enabled[static_cast<std::size_t>(type)]; }

    std::mutex m_lock;
    ::Map::ISDKMapView* m_pView = nullptr;
    std::array<bool, 3> m_enabled{true, true, true};
    Pictures m_pictures;
    ::Map::RadarWarningSettings m_radar;
    std::optional<::Navigation::CSpeedLimitInfo> m_lastSpeedLimit;  // the last one with a limit or without position
    std::optional<::Navigation::CRadarInfo> m_lastSpeedCam;
    std::optional<::Navigation::CTurnInfo> m_lastTurn;
    bool m_nativeMiles = false;  // the last speed limit's country counts miles per hour
    ::Map::CMapMarker m_speedLimit;
    ::Map::CMapMarker m_speedCam;
    std::vector<::Map::CMapMarker> m_turn;
};
}  // namespace Morva::Map
