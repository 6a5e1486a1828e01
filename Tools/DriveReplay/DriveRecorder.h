#pragma once

#include "Navigation/Source/Interface/INavigationSignals.h"

#include "Routing/Source/Routing/Common/ComputeJobLibrary/IRoutingSignals.h"

#include "PAL/System/Sigslot.h"

#include <memory>
#include <string>
#include <vector>

namespace Audio
{
class CInstructionData;
class ISDKAudio;
struct SoundEvent;
}  // namespace Audio

namespace Position
{
class ISDKPosition;
struct CLocationBundle;
}  // namespace Position

namespace DriveReplay
{
class CDriveLog;

// The fields of a lanes line: per route road its id and its lanes from the rightmost, * highlighted and - not;
// "none" for an empty result.
std::string LanesFields(const Navigation::CLanesInfo& info);
// 16 hex digits (FNV-1a, 64 bits) naming a text: a lane picture names the lanes line it was drawn from by it.
std::string TextHash(const std::string& text);

// Writes every event of a drive to its log: each fix the position module publishes (raw and snapped position, the
// road, metres along the route and whether the fix is on it), every navigation signal, the routing module's
// recompute and scout signals and, with an audio module, its sounds' timeline: each sound handed in (with its kind,
// route and words), when it starts, ends, is cut and why, or is dropped unheard and why ("audio" lines). Of the voice
// instructions it writes each announcement and each empty record, not the vehicle's state that every run refreshes.
class CDriveRecorder : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    // Navigation's signals are left out without a navigation module.
    CDriveRecorder(CDriveLog& log, Position::ISDKPosition& position, Navigation::INavigationSignals* navigation,
                   Routing::IRoutingSignals& routing, Audio::ISDKAudio* audio);
    ~CDriveRecorder() override;
    CDriveRecorder(const CDriveRecorder&) = delete;
    CDriveRecorder& operator=(const CDriveRecorder&) = delete;

private:
    using Id = Routing::IRoutingSignals::Id;
    using Route = Routing::IRoutingSignals::Route;

    void Fix(const Position::CLocationBundle& bundle);
    void RouteChanged(std::shared_ptr<Routing::IRoute> route);
    void WaypointPassed(unsigned int part);
    void FinishReached();
    void VehicleType(Routing::ERouteVehicle vehicle);
    void Traffic(const Navigation::CTrafficInfo& info);
    void OnRouteInfo(const Navigation::COnRouteInfo& info);
    void Street(const Navigation::CStreetInfo& info);
    void PoisOnRoute(const std::vector<Navigation::CPoiInfo>& pois, bool final);
    void PoisNearby(const std::vector<Navigation::CPoiInfo>& pois);
    void HighwayExits(const std::vector<Navigation::CHighwayExitInfo>& exits);
    void Signposts(const std::vector<Navigation::CNaviSignInfo>& signs);
    void Directions(const Navigation::CDirectionInfo& info);
    void Lanes(const Navigation::CLanesInfo& info);
    void Instruction(const Audio::CInstructionData& instruction);
    void BetterRoute(const Navigation::CScoutInfo& info);
    void SpeedLimit(const Navigation::CSpeedLimitInfo& info);
    void Camera(const Navigation::CRadarInfo& info);
    void Railway(const Navigation::CRailwayInfo& info);
    void DangerTurn(const Navigation::CTurnInfo& turn);
    void Warning(std::shared_ptr<Navigation::CWarningInfo> warning);
    void RecomputeStarted(Id id);
    void RecomputeFinished(Id id, Route route);
    void RecomputeError(Id id, Routing::CComputeStatus::EResult result);
    void ScoutFinished(Id id, Routing::IRoutingSignals::Trace trace, Route route);
    void ComputeError(Id id, Routing::CComputeStatus::EResult result);
    void Sound(const Audio::SoundEvent& event);

    CDriveLog& m_log;
    Position::ISDKPosition& m_position;
    Audio::ISDKAudio* m_pAudio;
};
}  // namespace DriveReplay
