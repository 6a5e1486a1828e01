#pragma once

// The navigation module: follows the current route with the position module, runs the analyzers that the caller
// switches on, each on its own timer, decides recomputes and looks for faster routes, and publishes every result on
// its signals. Every operation is called on the dispatcher thread, where every signal is emitted.
//
//   navigation.Initialize();
//   navigation.AddWarnAnalyzer(Navigation::ISDKNavigation::ENaviAnalyzer::WaypointPass);
//   navigation.m_finishReached.connect(&listener, &CListener::OnFinish);
//   navigation.SetCurrentRoute(route);
//   ...
//   navigation.Deinitialize();

#include "Navigation/Source/Interface/INavigationSignals.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Navigation
{
class ISDKNavigation : public INavigationSignals
{
public:
    // The kinds of analyzer, with the signal each publishes on. The engine builds the analyzers of SpeedLimit,
    // Railway, Radar, WaypointPass, CurrentStreet, Traffic, VehicleType, OnRouteInfo, Scout, PoiOnRoute, Pois,
    // HighwayExit and Instructions; switching on another kind changes nothing.
    enum class ENaviAnalyzer : int32_t
    {
        SpeedLimit = 0,  // m_speedLimitChanged
        Lanes = 1,
        NaviSign = 2,    // m_signpostsChanged
        Railway = 3,     // m_railwayChanged
        DangerTurn = 4,  // m_dangerTurnChanged
        PoiOnRoute = 5,     // m_poisOnRouteChanged
        CurrentStreet = 6,  // m_currentStreetChanged
        Directions = 7,     // m_directionChanged
        Instructions = 8,   // m_instructionReady
        WaypointPass = 9,  // m_waypointPassed, m_finishReached
        Radar = 10,        // m_radarChanged
        Traffic = 11,      // m_trafficChanged
        HighwayExit = 12,  // m_highwayExitsChanged
        VehicleType = 13,  // m_vehicleTypeChanged
        OnRouteInfo = 14,  // m_onRouteInfoChanged
        Pois = 15,         // m_poisChanged
        Scout = 16,        // m_betterRouteFound
        All = 17,
    };

    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    // Between Initialize and Deinitialize only.
    virtual void AddWarnAnalyzer(ENaviAnalyzer type) = 0;
    virtual void RemoveWarnAnalyzer(ENaviAnalyzer type) = 0;
    // Appends the kinds switched on, in no promised order.
    virtual void GetActiveWarnAnalyzers(std::vector<ENaviAnalyzer>& types) = 0;
    // The analyzer (or all of them) publishes its last result again.
    virtual void NotifyWithLastValue(ENaviAnalyzer type) = 0;
    // The voice instructions' next run says the last announcement again and publishes it even when unchanged;
    // nothing without their analyzer.
    virtual void ForceAudioInstruction() = 0;
    // The share of the route driven: metres passed over metres in all.
    virtual float GetRouteProgress() = 0;
    // An empty route stops navigating; in the background without background navigation the route waits for the
    // foreground.
    virtual void SetCurrentRoute(std::shared_ptr<Routing::IRoute> route) = 0;
    virtual std::shared_ptr<Routing::IRoute> GetCurrentRoute() = 0;
    virtual bool IsNavigating() = 0;
    virtual void EnableBackgroundNavigation(bool enable) = 0;
    // Plays a result that arrived on m_audioWarningReady through the audio module.
    virtual void PlayAudioWarning(std::shared_ptr<CWarningInfo> warning) = 0;
    // Speaks an instruction that arrived on m_instructionReady through the audio module; nothing for one without a
    // sound flag, nor one the audio module has no sentence for.
    virtual void PlayAudioInstruction(const Audio::CInstructionData& instruction) = 0;
    // Whether navigation speaks each instruction with a sound flag itself as it publishes it, as it does from its
    // start: off while someone else decides what is heard and plays it with PlayAudioInstruction.
    virtual void SpeakInstructionsItself(bool speak) = 0;
    // Every speed camera along the route, later on m_camerasOnRoute. Between Initialize and Deinitialize only.
    virtual void GetCamerasOnRoute(std::shared_ptr<Routing::IRoute> route) = 0;
};
}  // namespace Navigation
