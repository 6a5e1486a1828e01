#pragma once

#include "Routing/Source/Routing/Common/SearchContexts/SearchCollaborators.h"

#include <tuple>
#include <utility>

namespace RouteCompute
{
struct RestrictionContext;

// A fixed chain of restriction components, asked in list order after every expansion; the first that answers false
// ends the search and the ones after it are not asked. Each component has ShouldContinue(RestrictionContext&).
//
//   RestrictionManager<TargetReachedRestrictions<3500u, 25000u, false>, TechnicalComputeRestrictions> manager(
//       TargetReachedRestrictions<3500u, 25000u, false>(provider, target, settings.m_routingSettings),
//       TechnicalComputeRestrictions(status, front));
template <class... Components> class RestrictionManager final : public IRestrictionManager
{
public:
    explicit RestrictionManager(Components&&... components) : m_components(std::move(components)...) {}

    bool ShouldContinue(RestrictionContext& context) override
    {
        return std::apply([&context](Components&... components) { return (components.ShouldContinue(context) && ...); },
                          m_components);
    }

private:
    std::tuple<Components...> m_components;
};
}  // namespace RouteCompute
