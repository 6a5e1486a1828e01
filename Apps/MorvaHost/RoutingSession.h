#pragma once

#include "MorvaHost/SearchSession.h"

#include "Routing/Source/RoutingImpl/CSDKRouting.h"

#include <utility>
#include <vector>

namespace MorvaHost
{
// The search session's engine with the routing module (and the modules the command needs besides), whose road
// locator binds requests to roads through the search module.
class RoutingSession
{
public:
    // With the renderer among the modules, it draws into the options' view.
    explicit RoutingSession(std::vector<Context::EModule> modules = {Context::EModule::Routing},
                            Context::RendererOptions renderer = {})
        : m_search(std::move(modules), renderer)
    {
    }
    RoutingSession(const RoutingSession&) = delete;
    RoutingSession& operator=(const RoutingSession&) = delete;

    SearchSession& Search() { return m_search; }
    Routing::ISDKRouting& Routing() { return m_search.Engine().Routing(); }

private:
    SearchSession m_search;
};
}  // namespace MorvaHost
