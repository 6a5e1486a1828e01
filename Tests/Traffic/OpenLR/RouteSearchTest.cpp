/*
 * Runs the route search over small fake road networks and compares the roads, length, result or
 * failure text it ends with. Search starts a calculation on inline executors, lets the network
 * deliver its waiting reads until the future is ready, and turns the outcome into a Searched.
 * Detour offers two ways to the same end line, so that the budget and the road class decide the
 * route. The last test uses a chain of 20000 lines instead.
 */
#include "Traffic/Source/OpenLR/Decoder/RouteSearch.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/InlineExecutor.h"
#include "Traffic/Support/FakeLines.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using MorvaTest::FakeLine;
using MorvaTest::FakeLineNetwork;
using OpenLR::CFunctionalRoadClass;
using OpenLR::RouteSearch::ERouteSearchResult;

// The limit is inclusive: road 2 is taken at FRC4, and at FRC5 the route goes round it over road
// 4.
constexpr int kMaxFrc = 4;

struct Searched
{
    // Stays InvalidData when the search throws or never ends, so neither can pass for a found or a
    // missing route.
    ERouteSearchResult result = ERouteSearchResult::InvalidData;
    std::vector<uint32_t> roads;
    double length = 0;
    std::string failure;
};

// The search with its steps run where they are posted, and reads on their way delivered one by one until it ends.
Searched Search(FakeLineNetwork& network, const std::shared_ptr<FakeLine>& start, const std::shared_ptr<FakeLine>& end,
                double maxLength, bool toEndNode, bool failDeliveries = false)
{
    Library::IExecutor& pool = Library::InlineExecutor();
    const OpenLR::DecoderContext context{{}, pool, pool};
    auto future = OpenLR::RouteSearch::CalculateRoute(context, start, end, maxLength, kMaxFrc, toEndNode,
                                                      /*minorRoadFilter=*/false);
    while (!future.IsReady() && network.Deliver(failDeliveries))
    {
    }
    Searched searched;
    // No delivery is left that could complete the future, so the test fails here instead of asking
    // it for a value.
    if (!future.IsReady())
    {
        ADD_FAILURE() << "the search waits for no read";
        return searched;
    }
    // A failed search throws out of GetValue. Only std::runtime_error becomes text; a line that is
    // not a FakeLine throws std::bad_cast, which is not one and so leaves this function.
    try
    {
        const OpenLR::RouteSearch::RouteSearchResult result = future.GetValue();
        searched.result = result.m_eResult;
        searched.length = result.m_dLength;
        for (const OpenLR::CAbstractOpenLRLine::Ptr& line : result.m_vecLines)
            searched.roads.push_back(dynamic_cast<const FakeLine&>(*line).Road());
    }
    catch (const std::runtime_error& failure)
    {
        searched.failure = failure.what();
    }
    return searched;
}

// Nodes on one parallel, x in 1e-5 degree (1000 ≈ 1.1 km); lengths in metres.
//
//   0 ---1 (1200)--- 1000 ---2 (1200)--- 2000 ---3 (1200)--- 3000
//                       \                 /
//                        ---4 (3000)-----
struct Detour
{
    explicit Detour(FakeLineNetwork::EReads reads, CFunctionalRoadClass classOfTwo = CFunctionalRoadClass::FRC4)
        : network(reads), one(network.Add(1, 1200, 0, 1000)), two(network.Add(2, 1200, 1000, 2000, classOfTwo)),
          three(network.Add(3, 1200, 2000, 3000)), four(network.Add(4, 3000, 1000, 2000))
    {
        // Two ways lead from one to three: over two 1200 + 1200 + 1200 = 3600 m, over four 1200 +
        // 3000 + 1200 = 5400 m.
        network.Join(one, two);
        network.Join(one, four);
        network.Join(two, three);
        network.Join(four, three);
    }

    // Declared before the lines because members are initialised in this order and each line comes
    // from a call on the network.
    FakeLineNetwork network;
    const std::shared_ptr<FakeLine> one;
    const std::shared_ptr<FakeLine> two;
    const std::shared_ptr<FakeLine> three;
    const std::shared_ptr<FakeLine> four;
};

constexpr FakeLineNetwork::EReads kBothReads[] = {FakeLineNetwork::EReads::AtHand, FakeLineNetwork::EReads::OnTheirWay};
}  // namespace

// Reads at hand are taken on the spot and reads on their way when they complete: the same routes either way.
TEST(RouteSearchTest, BudgetAndRoadClassBoundTheRouteWhereverReadsComplete)
{
    const struct
    {
        const char* name;
        CFunctionalRoadClass classOfTwo;
        double maxLength;
        // When true, the end line belongs to the route and its length; when false, the route stops
        // where that line starts, so roads 1 and 2 give 2400 m.
        bool toEndNode;
        ERouteSearchResult result;
        std::vector<uint32_t> roads;
        double length;
    } cases[] = {
        {"the shortest route",
         CFunctionalRoadClass::FRC4,
         10000,
         true,
         ERouteSearchResult::RouteFound,
         {1, 2, 3},
         3600},
        {"a budget of exactly its length",
         CFunctionalRoadClass::FRC4,
         3600,
         true,
         ERouteSearchResult::RouteFound,
         {1, 2, 3},
         3600},
        {"a budget a metre short", CFunctionalRoadClass::FRC4, 3599, true, ERouteSearchResult::RouteNotFound, {}, 0},
        {"a class below the limit is left",
         CFunctionalRoadClass::FRC5,
         10000,
         true,
         ERouteSearchResult::RouteFound,
         {1, 4, 3},
         5400},
        {"to the end line's start node",
         CFunctionalRoadClass::FRC4,
         10000,
         false,
         ERouteSearchResult::RouteFound,
         {1, 2},
         2400},
    };
    for (const auto& c : cases)
    {
        for (const FakeLineNetwork::EReads reads : kBothReads)
        {
            SCOPED_TRACE(std::string(c.name) +
                         (reads == FakeLineNetwork::EReads::AtHand ? ", at hand" : ", on their way"));
            Detour detour(reads, c.classOfTwo);
            const Searched searched = Search(detour.network, detour.one, detour.three, c.maxLength, c.toEndNode);
            EXPECT_EQ(searched.result, c.result);
            EXPECT_EQ(searched.roads, c.roads);
            EXPECT_DOUBLE_EQ(searched.length, c.length);
        }
    }
}

TEST(RouteSearchTest, AFailedReadFailsTheSearch)
{
    Detour failing(FakeLineNetwork::EReads::Failing);
    EXPECT_EQ(Search(failing.network, failing.one, failing.three, 10000, true).failure, "unreadable junction");
    // Here the failure arrives with a delivery, after the search has begun to wait, and must reach
    // the future with the same text.
    Detour late(FakeLineNetwork::EReads::OnTheirWay);
    EXPECT_EQ(Search(late.network, late.one, late.three, 10000, true, /*failDeliveries=*/true).failure,
              "unreadable junction");
}

// Steps whose reads are at hand follow one another in a loop: a chain of many lines does not deepen the stack.
TEST(RouteSearchTest, ALongChainAtHandIsSearchedWithoutDeepeningTheStack)
{
    constexpr uint32_t kLines = 20000;
    FakeLineNetwork network(FakeLineNetwork::EReads::AtHand);
    std::vector<std::shared_ptr<FakeLine>> chain;
    for (uint32_t i = 0; i < kLines; ++i)
    {
        chain.push_back(network.Add(i + 1, 12, static_cast<int32_t>(10 * i), static_cast<int32_t>(10 * i + 10)));
        if (i > 0)
            network.Join(chain[i - 1], chain[i]);
    }
    // The budget is 12 x 20000 = 240000 m, exactly the length of the chain with its end line.
    const Searched searched = Search(network, chain.front(), chain.back(), 12.0 * kLines, true);
    EXPECT_EQ(searched.result, ERouteSearchResult::RouteFound);
    EXPECT_EQ(searched.roads.size(), kLines);
    // One read for each join between two lines: nothing is read twice, and nothing beyond the end
    // line.
    EXPECT_EQ(network.Reads(), kLines - 1);
}
