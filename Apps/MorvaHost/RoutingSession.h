#pragma once

#include "MorvaHost/SearchSession.h"

#include "Routing/Source/RoutingImpl/ISDKRouting.h"

namespace MorvaHost
{
// The engine thread and the routing module over a search session, with the road locator that binds requests to
// roads; all stopped in reverse order at the end.
class RoutingSession
{
public:
    RoutingSession();
    ~RoutingSession();
    RoutingSession(const RoutingSession&) = delete;
    RoutingSession& operator=(const RoutingSession&) = delete;

    SearchSession& Search() { return m_search; }
    static Routing::ISDKRouting& Routing() { return *Routing::ISDKRouting::SharedInstance(); }

private:
    SearchSession m_search;
};
}  // namespace MorvaHost
