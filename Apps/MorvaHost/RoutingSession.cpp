/*
 * Starts the dispatcher thread, provides a road locator built on the search module's reverse
 * geocoder, then initializes routing. The destructor goes backwards: routing, locator, dispatcher.
 */
#include "MorvaHost/RoutingSession.h"

#include "Context/Source/ContextRouting/CSearchRoadLocator.h"
#include "Routing/Source/Routing/Track/Request/IRoadLocator.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Root/Source/Base/CSingleton.h"

#include <memory>
#include <stdexcept>

namespace MorvaHost
{
RoutingSession::RoutingSession()
{
    if (!Library::CDispatcher::CreateThread())
        throw std::runtime_error("the engine thread did not start");
    Routing::RoadLocatorService::Provide(
        std::make_shared<Context::CSearchRoadLocator>(*m_search.Module().GetReverseGeocoder()));
    Routing().Initialize(nullptr);
}

RoutingSession::~RoutingSession()
{
    Routing().Deinitialize();
    Routing::RoadLocatorService::Provide(nullptr);
    auto& dispatcher = Root::CSingleton<Library::CDispatcher>::ref();
    // Terminate runs as a handler on the dispatcher itself; the wait below holds the destructor
    // until the thread has ended, while m_search is still alive.
    dispatcher.RunAsync(Library::CDispatchedHandler::Create("StopHost", [&dispatcher] { dispatcher.Terminate(); }));
    Library::CDispatcher::WaitForTermination();
}
}  // namespace MorvaHost
