/*
 * Ties the navigation module together: it owns the analyzers, their thread pool, the compute logic
 * and the route progress, and passes the route to the position module and the listeners. Two route
 * pointers are kept, the one asked for and the one being followed; they differ while a route waits
 * for the foreground. Initialize must come before the analyzer and progress calls, which use the
 * objects it makes. Changes of background state and of maps arrive as signals and can drop or
 * restore the route.
 */
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"

#include "Navigation/Source/Analyzers/CreateAnalyzer.h"
#include "Navigation/Source/Analyzers/Framework/CWarnAnalyzerManager.h"
#include "Navigation/Source/Analyzers/Instructions/CInstructionsAnalyzer.h"
#include "Navigation/Source/ComputeLogic/CComputeLogic.h"
#include "Navigation/Source/RouteProgress/CRouteProgress.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "OnlineServices/OnlineTraffic/Source/Module/ISDKOnlineTraffic.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CLockableThreadPool.h"
#include "PAL/System/CLowSystem.h"
#include "Root/Source/Log/Log.h"

namespace Navigation
{
namespace
{
constexpr unsigned long kAnalyzerThreads = 4;
}  // namespace

CSDKNavigation::CSDKNavigation(const NavigationServices& services) : m_services(services) {}

// The analyzer manager doubles as the mark of an initialized module, so nothing is torn down twice
// after an explicit Deinitialize.
CSDKNavigation::~CSDKNavigation()
{
    if (m_pAnalyzerManager)
        Deinitialize();
}

void CSDKNavigation::Initialize()
{
    auto pool = std::make_unique<Library::CLockableThreadPool<>>("ANALYZERS", kAnalyzerThreads);
    pool->TryCreate();
    m_pAnalyzersPool = std::move(pool);
    // Takes the pool by reference, so the pool must already be stored in its member.
    m_pAnalyzerManager = std::make_shared<CWarnAnalyzerManager>(m_services, *this, *m_pAnalyzersPool, &CreateAnalyzer);
    m_pComputeLogic = CComputeLogic::Create(m_services, *this);
    m_pRouteProgress = std::make_unique<CRouteProgress>(m_services.position);
    // Queued handlers hold this weakly, to learn whether the module is still initialized when they
    // run.
    m_pAlive = std::make_shared<bool>(true);
    // Signals are connected last, once the objects above exist.
    CLowSystem::ms_backgroundStateChanged.connect(this, &CSDKNavigation::BackgroundStateReported);
    m_services.maps.m_signals.MapsWillRelease.connect(this, &CSDKNavigation::MapsWillRelease);
    m_services.maps.m_signals.MapsLoaded.connect(this, &CSDKNavigation::MapsLoaded);
    // The module listens to its own signals too, so passed parts are marked and instructions
    // spoken when an analyzer publishes.
    m_waypointPassed.connect(this, &CSDKNavigation::OnWaypointPassed);
    m_finishReached.connect(this, &CSDKNavigation::OnFinishReached);
    m_instructionReady.connect(this, &CSDKNavigation::SpeakInstruction);
}

void CSDKNavigation::Deinitialize()
{
    // The manager goes before the pool it refers to.
    m_pAnalyzerManager.reset();
    m_pRouteProgress.reset();
    m_pCurrentRoute.reset();
    m_pRequestedRoute.reset();
    m_pComputeLogic.reset();
    m_pAnalyzersPool.reset();
    // From here on, background handlers still in the queue do nothing.
    m_pAlive.reset();
    disconnect_all();
}

void CSDKNavigation::AddWarnAnalyzer(ENaviAnalyzer type)
{
    m_pAnalyzerManager->AddAnalyzer(type);
}

void CSDKNavigation::RemoveWarnAnalyzer(ENaviAnalyzer type)
{
    m_pAnalyzerManager->RemoveAnalyzer(type);
}

void CSDKNavigation::GetActiveWarnAnalyzers(std::vector<ENaviAnalyzer>& types)
{
    m_pAnalyzerManager->GetActiveTypes(types);
}

void CSDKNavigation::NotifyWithLastValue(ENaviAnalyzer type)
{
    m_pAnalyzerManager->NotifyWithLastValue(type);
}

void CSDKNavigation::ForceAudioInstruction()
{
    // The cast yields null when the analyzer is not switched on, and the call then has no effect.
    const std::shared_ptr<CBaseAnalyzer> analyzer = m_pAnalyzerManager->Analyzer(ENaviAnalyzer::Instructions);
    if (const auto instructions = std::dynamic_pointer_cast<CInstructionsAnalyzer>(analyzer))
        instructions->ForceInstruction();
}

// No route, or one of no length, has no share driven: 0, not the NaN of 0 / 0.
float CSDKNavigation::GetRouteProgress()
{
    const int32_t total = m_pRouteProgress->ProgressTotal();
    if (total == 0)
        return 0.0f;
    // Both are converted before dividing, as integer division would give 0 until the end: 2500 of
    // 10000 m is 0.25.
    return static_cast<float>(m_pRouteProgress->ProgressPassed()) / static_cast<float>(total);
}

void CSDKNavigation::SetCurrentRoute(std::shared_ptr<Routing::IRoute> route)
{
    // Remembered even when held back below, so that the return to the foreground can start it. An
    // empty route clears both pointers.
    m_pRequestedRoute = route;
    const bool heldBack = route && CLowSystem::SysGetRunningBackground() && !m_bBackgroundNavigation;
    m_pCurrentRoute = heldBack ? nullptr : std::move(route);
    // The position module gets the route before the signal goes out, so listeners that ask it find
    // the new one. A held-back route reaches both as an empty one.
    m_services.position.SetCurrentRoute(m_pCurrentRoute, 0.0);
    m_currentRouteChanged.emit(m_pCurrentRoute);
}

void CSDKNavigation::BackgroundStateReported(bool inBackground)
{
    // The state change is handled later on the dispatcher, when the module may have been
    // deinitialized or destroyed. The handler therefore carries a weak pointer and touches the
    // module only if that still locks.
    const std::weak_ptr<bool> alive = m_pAlive;
    m_services.dispatcher.RunAsync(Library::CDispatchedHandler::Create("NavigationBackground",
                                                                       [this, alive, inBackground]
                                                                       {
                                                                           if (alive.lock())
                                                                               BackgroundStateChanged(inBackground);
                                                                       }));
}

// Suspends the followed route on entering the background and resumes the requested one in the
// foreground. With background navigation enabled, nothing is suspended.
void CSDKNavigation::BackgroundStateChanged(bool inBackground)
{
    if (!m_bBackgroundNavigation && inBackground && m_pCurrentRoute)
    {
        // Only a source that keeps delivering in the background would keep navigation going there.
        const std::shared_ptr<Position::IPositionDataSource> source = m_services.position.GetPositionDataSource();
        if (source && source->GetBackgroundUpdatesEnabled())
        {
            // Cleared here rather than through SetCurrentRoute(nullptr), which would also forget
            // the requested route and leave nothing to resume.
            m_pCurrentRoute.reset();
            m_services.position.SetCurrentRoute(nullptr, 0.0);
            m_currentRouteChanged.emit(m_pCurrentRoute);
        }
        // Without background updates the route stays in place, as no positions move it on.
        return;
    }
    if (m_pRequestedRoute && !inBackground && !m_pCurrentRoute)
        SetCurrentRoute(m_pRequestedRoute);
}

void CSDKNavigation::EnableBackgroundNavigation(bool enable)
{
    // Set first, because BackgroundStateChanged below reads it; it is kept even when there is no
    // position source.
    m_bBackgroundNavigation = enable;
    const std::shared_ptr<Position::IPositionDataSource> source = m_services.position.GetPositionDataSource();
    if (!source)
        MORVA_LOG(Warn) << "Positioning data source is not set, background navigation may not be functional";
    else
        source->SetBackgroundUpdatesEnabled(enable);
    BackgroundStateChanged(CLowSystem::SysGetRunningBackground());
}

// Collects the countries whose maps the route uses. False means they are not known: no route, one
// not computed offline, or one whose elements name no map. The set is added to, not cleared.
bool CSDKNavigation::RouteGetCountries(const std::shared_ptr<Routing::IRoute>& route,
                                       std::set<Library::CIso>& countries)
{
    if (!route || route->GetService() != Routing::Offline)
        return false;
    for (size_t p = 0; p < route->PartCount(); ++p)
    {
        const std::shared_ptr<Routing::CTrackWPPartInterface> part = route->At(p);
        if (!part)
            continue;
        for (size_t e = 0; e < part->GetPartsCount(); ++e)
        {
            const Routing::CWPPartElementInterface* element = part->GetPart(e);
            if (element && !element->GetMapIso().IsEmpty())
                countries.insert(element->GetMapIso());
        }
    }
    return !countries.empty();
}

void CSDKNavigation::MapsWillRelease(const MapReader::MapList& maps)
{
    for (const auto& [iso, streamed] : maps)
    {
        if (!m_pCurrentRoute)
            break;
        std::set<Library::CIso> countries;
        // A route whose countries are unknown is dropped on any release, as it might use that map.
        // One known to cross A and B survives the release of C but not of B.
        if (!RouteGetCountries(m_pCurrentRoute, countries) || countries.count(iso) != 0)
        {
            // Forgets the requested route as well, so it does not come back with the foreground.
            SetCurrentRoute(nullptr);
            break;
        }
    }
    // Done whether or not the route was dropped.
    ResetOnlineTraffic();
}

void CSDKNavigation::MapsLoaded(const MapReader::MapList&)
{
    ResetOnlineTraffic();
}

void CSDKNavigation::ResetOnlineTraffic()
{
    if (m_services.onlineTraffic)
        m_services.onlineTraffic->Reset();
}

void CSDKNavigation::OnWaypointPassed(unsigned int part)
{
    // The route may have been removed by the time a waypoint is reported.
    if (!m_pCurrentRoute)
        return;
    if (const std::shared_ptr<Routing::CTrackWPPartInterface> passed = m_pCurrentRoute->At(part))
        passed->SetPassed();
}

void CSDKNavigation::OnFinishReached()
{
    // The finish ends the last part, so of three parts index 2 is marked. The count is checked
    // first because 0 - 1 would wrap round to a huge unsigned index.
    if (m_pCurrentRoute && m_pCurrentRoute->PartCount() > 0)
        OnWaypointPassed(static_cast<unsigned int>(m_pCurrentRoute->PartCount() - 1));
}
}  // namespace Navigation
