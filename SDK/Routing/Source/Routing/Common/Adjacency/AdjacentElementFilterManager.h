#pragma once

#include "Routing/Source/Routing/Common/SearchContexts/ElementCostContext.h"
#include "Routing/Source/Routing/Common/SearchContexts/SearchCollaborators.h"

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace RouteCompute
{
// Runs the adjacent-element filters of one vehicle profile, in the order of the list, over one expansion. Each
// filter has FilterAdjacentElements(AdjacentElementFilteringContext&, std::vector<ElementCostContext>&); it may add,
// change or drop followers and change the context for the filters after it (a filter that sets m_bFilteredAll
// suppresses the expansion). An exception of a filter leaves the partial result behind.
//
//   auto filters = CreateAdjacentElementFilters(std::move(scouting), std::move(loader));
//   std::vector<ElementCostContext> followers;
//   filters->GetAdjacentElements(context, followers);
template <class... Filters> class AdjacentElementFilterManager final : public IAdjacentElementFilterManager
{
public:
    explicit AdjacentElementFilterManager(Filters&&... filters) : m_filters(std::move(filters)...) {}

    void GetAdjacentElements(AdjacentElementFilteringContext& context,
                             std::vector<ElementCostContext>& followers) override
    {
        followers.clear();
        std::apply([&](Filters&... filters) { (filters.FilterAdjacentElements(context, followers), ...); },
                   m_filters);
    }

private:
    std::tuple<Filters...> m_filters;
};

template <class... Filters>
std::unique_ptr<IAdjacentElementFilterManager> CreateAdjacentElementFilters(Filters&&... filters)
{
    return std::make_unique<AdjacentElementFilterManager<Filters...>>(std::move(filters)...);
}
}  // namespace RouteCompute
