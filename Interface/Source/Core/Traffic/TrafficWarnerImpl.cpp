/*
 * Relays the engine's traffic changes to the main thread as notifications, through one
 * process-wide warner. Follow connects the warner to the navigation's signal and queues the
 * analyzer switch on the engine's dispatcher; Stop undoes both. TrafficCallback then converts each
 * change and dispatches it to OnTrafficUpdated. The on flag outlives an engine, so EngineStarted
 * can connect a warner that is still on to the next one.
 */
#include "Core/Traffic/TrafficWarnerImpl.h"

#include "Core/Navigation/TrafficConversions.h"
#include "Core/Private/UIThreadDispatcherServiceLocator.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"

#include <atomic>
#include <memory>
#include <stdexcept>

namespace Morva::Traffic
{
namespace
{
using Analyzer = ::Navigation::ISDKNavigation::ENaviAnalyzer;

// Lets EngineStarted see whether a warner exists without making one, as SharedTrafficWarner would.
std::atomic<TrafficWarnerImpl*> g_pMade{nullptr};

void SwitchAnalysis(::Context::CEngineContext& engine, bool on)
{
    // The capture calls Navigation() on the calling thread, so an exception from it reaches the
    // caller and nothing is queued.
    engine.Dispatcher().RunAsync(Library::CDispatchedHandler::Create(
        "TrafficWarner", [&navigation = engine.Navigation(), on]
        { on ? navigation.AddWarnAnalyzer(Analyzer::Traffic) : navigation.RemoveWarnAnalyzer(Analyzer::Traffic); }));
}
}  // namespace

TrafficWarner* TrafficWarner::SharedTrafficWarner()
{
    static TrafficWarnerImpl warner;
    return &warner;
}

// An engine that has not made its navigation yet is followed once it has started (EngineStarted).
TrafficWarnerImpl::TrafficWarnerImpl()
{
    g_pMade = this;
    ::Context::CEngineContext* const engine = ::Context::CEngineContext::Current();
    if (!engine)
        return;
    // When this throws, m_bOn stays true, so EngineStarted connects later.
    try
    {
        Follow(*engine);
    }
    catch (const std::logic_error&)
    {
        // Not made yet.
    }
}

TrafficWarnerImpl::~TrafficWarnerImpl()
{
    g_pMade = nullptr;
    disconnect_all();
}

// Connected anew, once: an engine that ran before took its connection with it.
void TrafficWarnerImpl::Follow(::Context::CEngineContext& engine)
{
    sigslot::signal<const ::Navigation::CTrafficInfo&>& changes = engine.Navigation().m_trafficChanged;
    changes.disconnect(this);
    changes.connect(this, &TrafficWarnerImpl::TrafficCallback);
    SwitchAnalysis(engine, true);
}

void TrafficWarnerImpl::Start()
{
    Follow(::Context::CEngineContext::Running());
    // Set last: if Follow throws, the flag keeps its former value.
    m_bOn = true;
}

void TrafficWarnerImpl::Stop()
{
    ::Context::CEngineContext& engine = ::Context::CEngineContext::Running();
    engine.Navigation().m_trafficChanged.disconnect(this);
    SwitchAnalysis(engine, false);
    m_bOn = false;
}

void TrafficWarnerImpl::EngineStarted()
{
    TrafficWarnerImpl* const warner = g_pMade;
    if (warner && warner->m_bOn)
        warner->Follow(::Context::CEngineContext::Running());
}

void TrafficWarnerImpl::TrafficCallback(const ::Navigation::CTrafficInfo& info)
{
    const std::shared_ptr<IUIThreadDispatcher> dispatcher = UIThreadDispatcherServiceLocator::Shared();
    if (!dispatcher)
        return;
    // The lambda carries the converted notification, since info is a reference that need not
    // outlive this call.
    dispatcher->Dispatch([this, notification = MakeTrafficNotification(info)] { OnTrafficUpdated(notification); });
}
}  // namespace Morva::Traffic
