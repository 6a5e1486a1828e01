#pragma once

#include <utility>
#include <vector>

namespace RouteCompute
{
struct AdjacentElementFilteringContext;
struct ElementCostContext;
struct RestrictionContext;

// The three collaborators a search set-up gives the search loop: what decides after each expansion, what yields the
// followers of an entry, and what prices one follower.
class IRestrictionManager
{
public:
    virtual ~IRestrictionManager() = default;
    // False ends the search; the outcome is left in the context.
    virtual bool ShouldContinue(RestrictionContext& context) = 0;
};

class IAdjacentElementFilterManager
{
public:
    virtual ~IAdjacentElementFilterManager() = default;
    // The followers of the context's entry into followers, emptied first: a search keeps one list for all its
    // expansions instead of allocating one per expansion.
    virtual void GetAdjacentElements(AdjacentElementFilteringContext& context,
                                     std::vector<ElementCostContext>& followers) = 0;
};

class IElementCostManager
{
public:
    virtual ~IElementCostManager() = default;
    // (cost of the path to the follower's end, its priority in the front).
    virtual std::pair<double, double> EvaluateNode(ElementCostContext& context) = 0;
};
}  // namespace RouteCompute
