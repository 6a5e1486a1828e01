#pragma once

#include "Navigation/Source/Interface/ISDKNavigation.h"
#include "Navigation/Source/Interface/NavigationServices.h"

#include "Audio/Source/Audio/Module/CWarningData.h"
#include "MapReader/Source/MapReader/MapSignals.h"

#include "PAL/System/Sigslot.h"

#include <memory>
#include <set>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace Navigation
{
class CComputeLogic;
class CRouteProgress;
class CWarnAnalyzerManager;

// The navigation module, made with the world it works in (NavigationServices) by the engine's start-up, which
// calls Initialize and Deinitialize on the dispatcher; everything else is called there too.
//
//   Navigation::CSDKNavigation navigation(services);
//   navigation.Initialize();
//   navigation.AddWarnAnalyzer(Navigation::ISDKNavigation::ENaviAnalyzer::Traffic);
//   navigation.SetCurrentRoute(route);
class CSDKNavigation final : public ISDKNavigation, public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    explicit CSDKNavigation(const NavigationServices& services);
    ~CSDKNavigation() override;
    CSDKNavigation(const CSDKNavigation&) = delete;
    CSDKNavigation& operator=(const CSDKNavigation&) = delete;

    void Initialize() override;
    // The analyzers stop, the route goes; the background-navigation flag stays.
    void Deinitialize() override;
    void AddWarnAnalyzer(ENaviAnalyzer type) override;
    void RemoveWarnAnalyzer(ENaviAnalyzer type) override;
    void GetActiveWarnAnalyzers(std::vector<ENaviAnalyzer>& types) override;
    void NotifyWithLastValue(ENaviAnalyzer type) override;
    void ForceAudioInstruction() override;
    float GetRouteProgress() override;
    void SetCurrentRoute(std::shared_ptr<Routing::IRoute> route) override;
    std::shared_ptr<Routing::IRoute> GetCurrentRoute() override { return m_pCurrentRoute; }
    bool IsNavigating() override { return m_pCurrentRoute != nullptr; }
    void EnableBackgroundNavigation(bool enable) override;
    void PlayAudioWarning(std::shared_ptr<CWarningInfo> warning) override;
    void PlayAudioInstruction(const Audio::CInstructionData& instruction) override;
    void SpeakInstructionsItself(bool speak) override { m_bSpeakInstructions = speak; }
    void GetCamerasOnRoute(std::shared_ptr<Routing::IRoute> route) override;

    // The record the audio module makes a warning of; WarnNone for a result that is no warning.
    static Audio::CWarningData GenerateAudioWarningData(const std::shared_ptr<CWarningInfo>& warning);
    // The maps a route computed offline lies in, added to countries; false for an empty or online route, else
    // whether countries holds any.
    static bool RouteGetCountries(const std::shared_ptr<Routing::IRoute>& route, std::set<Library::CIso>& countries);

    // Slots.
    void BackgroundStateChanged(bool inBackground);
    void MapsWillRelease(const MapReader::MapList& maps);
    void MapsLoaded(const MapReader::MapList& maps);
    void OnWaypointPassed(unsigned int part);
    // The destination reached: the route's last part is passed, as a waypoint's is.
    void OnFinishReached();

private:
    // The platform reports on the caller's thread: the change is handed to the dispatcher.
    void BackgroundStateReported(bool inBackground);
    // An instruction as it is published, spoken while navigation speaks them itself.
    void SpeakInstruction(const Audio::CInstructionData& instruction);
    void ResetOnlineTraffic();

    const NavigationServices m_services;
    // "ANALYZERS": the heavy work of the analyzers that have some; a lockable pool of four threads.
    std::unique_ptr<Library::IExecutor> m_pAnalyzersPool;
    std::shared_ptr<CWarnAnalyzerManager> m_pAnalyzerManager;
    std::shared_ptr<CComputeLogic> m_pComputeLogic;
    std::unique_ptr<CRouteProgress> m_pRouteProgress;
    std::shared_ptr<Routing::IRoute> m_pCurrentRoute;
    std::shared_ptr<Routing::IRoute> m_pRequestedRoute;  // kept while the background holds navigation back
    bool m_bBackgroundNavigation = false;
    bool m_bSpeakInstructions = true;
    // Alive from Initialize to Deinitialize: a background report queued meanwhile is dropped after.
    std::shared_ptr<bool> m_pAlive;
};
}  // namespace Navigation
