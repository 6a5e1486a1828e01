#pragma once

#include "MorvaApiDemo/Common/RouteCases.h"

#include "Core/Private/MorvaSigslot.h"
#include "Core/Routing/Manager/RouteManager.h"

#include <functional>
#include <string>

namespace MorvaApiDemo
{
// The route between two ends computed offline by the shared route manager, the primary route alone, as the steps that
// drive it ask for it: answered once, on the main thread, with the route or the reason. Destroyed before it answers,
// it answers no more.
class OfflineRoute : public Morva::Sigslot::has_slots<>
{
public:
    using Answer = std::function<void(Morva::Router::RoutePtr route, std::string failure)>;

    OfflineRoute(const RouteEnd& start, const RouteEnd& end, Answer answer);
    ~OfflineRoute() override;

private:
    using RouteManager = Morva::Router::RouteManager;

    bool IsOurs(const RouteManager::RouteIDPtr& id) const;
    void Computed(const RouteManager::RouteIDPtr id, const Morva::Router::RoutePtr route,
                  const Morva::Router::ERouteManagerError&, const RouteManager::Flags&);
    void Failed(const RouteManager::RouteIDPtr id, const Morva::Router::ERouteManagerError& error);
    // After the primary route, when there is one.
    void Finished(const RouteManager::RouteIDPtr id);

    Answer m_answer;
    RouteManager::RouteIDPtr m_job;
};
}  // namespace MorvaApiDemo
