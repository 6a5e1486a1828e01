#include "Map/Source/Map/Utils/Tiles/AsyncReadState.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace
{
struct Load
{
    bool m_bValid = true;
};

class TileData : public Map::AsyncReadState<TileData, Load>
{
};

// Ready only with a result and nothing left waiting or running.
TEST(AsyncReadStateTest, ReadyWithAResultAndNoLoadLeft)
{
    const auto alive = std::make_shared<Load>();
    const struct
    {
        const char* name;
        int state;
        bool pending;
        bool running;
        bool ready;
    } cases[] = {{"nothing read", 0, false, false, false},
                 {"reading", 1, false, true, false},
                 {"a result waiting to be merged", 2, true, true, false},
                 {"merged, the load not yet seen to end", 2, false, true, false},
                 {"merged and ended", 2, false, false, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TileData data;
        data.m_nState = c.state;
        if (c.pending)
            data.m_vecPending.push_back(alive);
        if (c.running)
            data.m_vecRunning.push_back(alive);
        EXPECT_EQ(data.HasDataReady(), c.ready);
    }
}

// The loads that ended leave the running list, the others keep their order.
TEST(AsyncReadStateTest, EndedLoadsAreForgotten)
{
    TileData data;
    const auto first = std::make_shared<Load>();
    auto ended = std::make_shared<Load>();
    const auto last = std::make_shared<Load>();
    data.m_vecRunning = {first, ended, last};
    ended.reset();
    data.DropEndedLoads();
    ASSERT_EQ(data.m_vecRunning.size(), 2u);
    EXPECT_EQ(data.m_vecRunning[0].lock(), first);
    EXPECT_EQ(data.m_vecRunning[1].lock(), last);
}

// A failed read makes the data unread again, until the third: that one leaves it counted as read with nothing. Only
// the first failure is to be told.
TEST(AsyncReadStateTest, FailedReadsAreTriedThreeTimesTheFirstTold)
{
    TileData data;
    std::vector<bool> told;
    std::vector<int> states;
    for (int read = 0; read < TileData::kReadTries; ++read)
    {
        data.m_nState = 1;
        told.push_back(data.CountFailedRead());
        states.push_back(data.m_nState);
    }
    EXPECT_EQ(told, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(states, (std::vector<int>{0, 0, 2}));
    EXPECT_TRUE(data.HasDataReady());
    // A step of the caller's own to read again, as for a second pass over data already read.
    TileData named;
    named.m_nState = 1;
    int again = 0;
    EXPECT_TRUE(named.CountFailedRead([&] { ++again; }));
    EXPECT_EQ(again, 1);
    EXPECT_EQ(named.m_nState, 1);
}

// Data destroyed while its loads run tells each of them that its result is no longer wanted.
TEST(AsyncReadStateTest, DestroyedDataInvalidatesItsRunningLoads)
{
    const auto running = std::make_shared<Load>();
    const auto other = std::make_shared<Load>();
    std::optional<TileData> data(std::in_place);
    data->m_vecRunning.push_back(running);
    data.reset();
    EXPECT_FALSE(running->m_bValid);
    EXPECT_TRUE(other->m_bValid);
}
}  // namespace
