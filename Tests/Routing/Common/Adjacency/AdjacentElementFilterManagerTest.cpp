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

    void FilterAdjacentElements(AdjacentElementFilteringContext&, std::vector<ElementCostContext>& result)
    {
        ElementCostContext follower;
        follower.m_element.m_nRoadOffset = id;
        result.push_back(std::move(follower));
    }
};

struct ThrowingFilter
{
    void FilterAdjacentElements(AdjacentElementFilteringContext&, std::vector<ElementCostContext>&)
    {
        throw std::logic_error("Reading of adjacent elements failed, maps are not available?");
    }
};

std::vector<uint32_t> Offsets(const std::vector<ElementCostContext>& followers)
{
    std::vector<uint32_t> offsets;
    for (const ElementCostContext& follower : followers)
        offsets.push_back(follower.m_element.m_nRoadOffset);
    return offsets;
}

TEST(AdjacentElementFilterManagerTest, RunsTheFiltersInTheirOrderOverOneResult)
{
    auto filters = RouteCompute::CreateAdjacentElementFilters(AddingFilter{1}, AddingFilter{2}, AddingFilter{3});
    AdjacentElementFilteringContext context;
    EXPECT_EQ(Offsets(filters->GetAdjacentElements(context)), (std::vector<uint32_t>{1, 2, 3}));
    // Nothing carries over between expansions.
    EXPECT_EQ(Offsets(filters->GetAdjacentElements(context)), (std::vector<uint32_t>{1, 2, 3}));
}

TEST(AdjacentElementFilterManagerTest, AFilterErrorReachesTheCaller)
{
    auto filters = RouteCompute::CreateAdjacentElementFilters(AddingFilter{1}, ThrowingFilter{});
    AdjacentElementFilteringContext context;
    EXPECT_THROW(filters->GetAdjacentElements(context), std::logic_error);
}
}  // namespace
