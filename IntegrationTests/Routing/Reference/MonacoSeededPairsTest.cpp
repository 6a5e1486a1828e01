// Seeded pairs of the route checks on Monaco (OsmExtractRoutesTest.cpp) that showed a fault of the durations or the
// turn prices, each routed and looked at on its own.
#include "Routing/Reference/OsmExtracts.h"
#include "Routing/RoutingImpl/ModuleOnMonaco.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

namespace
{
class MonacoSeededPairsTest : public RoutingTest::ModuleOnMonaco
{
protected:
    void SetUp() override
    {
        ModuleOnMonaco::SetUp();
        Start(0);
    }

    // The route of the type of the seeded pair; null where it failed.
    Routing::IRoutingSignals::Route RouteOfPair(size_t pair, Routing::ERouteComputeType type)
    {
        static const std::vector<Library::LONGPOSITION> nodes = RoutingTest::OsmPairEnds(RoutingTest::kMonaco);
        return Route(nodes[2 * pair], nodes[2 * pair + 1], type);
    }
};

// Pair 94 ends on a road the shortest route turns onto across the traffic: the element that reaches the target is
// the end's own, made after the search, and it keeps the turn the search priced on the road it replaces.
TEST_F(MonacoSeededPairsTest, TheTurnOntoTheTargetsRoadCountsInTheDuration)
{
    const auto route = RouteOfPair(94, Routing::Shortest);
    ASSERT_TRUE(route);
    const auto part = route->At(route->PartCount() - 1);
    const auto last = part->GetPart(part->GetPartsCount() - 1);
    ASSERT_TRUE(last->IsArtificial());
    EXPECT_FLOAT_EQ(last->GetElementInfo().m_fEntryDelaySeconds, 28.8f);
    EXPECT_GT(last->GetDuration(), 28.8);
    float delays = 0.0f;
    for (size_t p = 0; p < route->PartCount(); ++p)
        for (size_t e = 0; e < route->At(p)->GetPartsCount(); ++e)
            delays += route->At(p)->GetPart(e)->GetElementInfo().m_fEntryDelaySeconds;
    // 14.4 s onto a more important road, and twice 28.8 s across the traffic.
    EXPECT_FLOAT_EQ(delays, 72.0f);
}

// Pair 474 ends on roads closed to cars but for access, entered by a turn across the traffic: the turn costs the
// fastest search its own price, not thirty times that, so the route takes it rather than going round a block to
// enter straight, and drives no road twice.
TEST_F(MonacoSeededPairsTest, ATurnOntoARoadClosedToCarsIsNoDearerThanAnyTurn)
{
    const auto shortest = RouteOfPair(474, Routing::Shortest);
    const auto fastest = RouteOfPair(474, Routing::Fastest);
    ASSERT_TRUE(shortest && fastest);
    EXPECT_LE(fastest->Duration(), shortest->Duration());
    std::map<uint32_t, int> driven;
    for (size_t p = 0; p < fastest->PartCount(); ++p)
        for (size_t e = 0; e < fastest->At(p)->GetPartsCount(); ++e)
            EXPECT_EQ(++driven[fastest->At(p)->GetPart(e)->GetID()], 1)
                << "road " << fastest->At(p)->GetPart(e)->GetID() << " driven again";
}

}  // namespace
