#include "Routing/Source/Routing/Common/Adjacency/AdjacentElementFilterManager.h"

#include "Routing/Source/Routing/Common/SearchContexts/AdjacentElementFilteringContext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{
using RouteCompute::AdjacentElementFilteringContext;
using RouteCompute::ElementCostContext;

// Adds one follower whose road offset is its id, after the followers of the filters before it.
struct AddingFilter
{
    uint32_t id;

    // Appends and never clears, so the ids in the list show both which filters ran and in which
    // order.
    void FilterAdjacentElements(AdjacentElementFilteringContext&, std::vector<ElementCostContext>& result)
    {
        ElementCostContext follower;
        follower.m_element.m_nRoadOffset = id;
        result.push_back(std::move(follower));
    }
};

// Throws the error that the loader's tests expect from a failed read of a junction.
struct ThrowingFilter
{
    void FilterAdjacentElements(AdjacentElementFilteringContext&, std::vector<ElementCostContext>&)
    {
        throw std::logic_error("Reading of adjacent elements failed, maps are not available?");
    }
};

// The road offsets of the followers the filters give, into the one list the caller keeps.
std::vector<uint32_t> Offsets(RouteCompute::IAdjacentElementFilterManager& filters,
                              AdjacentElementFilteringContext& context, std::vector<ElementCostContext>& followers)
{
    // The list is deliberately not emptied here: if the manager only appended, a second call would
    // give 1, 2, 3, 1, 2, 3.
    filters.GetAdjacentElements(context, followers);
    std::vector<uint32_t> offsets;
    for (const ElementCostContext& follower : followers)
        offsets.push_back(follower.m_element.m_nRoadOffset);
    return offsets;
}

TEST(AdjacentElementFilterManagerTest, RunsTheFiltersInTheirOrderOverOneResult)
{
    auto filters = RouteCompute::CreateAdjacentElementFilters(AddingFilter{1}, AddingFilter{2}, AddingFilter{3});
    AdjacentElementFilteringContext context;
    std::vector<ElementCostContext> followers;
    EXPECT_EQ(Offsets(*filters, context, followers), (std::vector<uint32_t>{1, 2, 3}));
    // Nothing carries over between expansions.
    EXPECT_EQ(Offsets(*filters, context, followers), (std::vector<uint32_t>{1, 2, 3}));
}

TEST(AdjacentElementFilterManagerTest, AFilterErrorReachesTheCaller)
{
    // The first filter has already added its follower when the second throws; what the list then
    // holds is left open.
    auto filters = RouteCompute::CreateAdjacentElementFilters(AddingFilter{1}, ThrowingFilter{});
    AdjacentElementFilteringContext context;
    std::vector<ElementCostContext> followers;
    EXPECT_THROW(filters->GetAdjacentElements(context, followers), std::logic_error);
}
}  // namespace
