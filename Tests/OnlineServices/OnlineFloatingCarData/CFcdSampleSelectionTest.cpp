#include "OnlineServices/OnlineFloatingCarData/Source/FloatingCarDataImpl/CFcdSampleSelection.h"

#include "OnlineServices/OnlineFloatingCarData/FcdTestLocations.h"

#include <gtest/gtest.h>

#include <vector>

using MorvaTest::FcdBundle;
using MorvaTest::FcdFix;

namespace
{
// Offers fixes at these run times (ms), 1e-5 degree apart northward; the run times of the accepted ones.
std::vector<int> Accepted(Online::CFcdSampleSelection& selection, const std::vector<int>& runTimes)
{
    std::vector<int> accepted;
    for (int runTime : runTimes)
    {
        const int before = selection.Current().m_raw.m_runtime.Get();
        selection.Offer(FcdBundle(FcdFix(1710000, 4810000 + runTime / 1000.0, runTime)));
        if (selection.Current().m_raw.m_runtime.Get() != before)
            accepted.push_back(runTime);
    }
    return accepted;
}

std::vector<int> Every(int first, int step, int count)
{
    std::vector<int> times;
    for (int i = 0; i < count; ++i)
        times.push_back(first + i * step);
    return times;
}
}  // namespace

TEST(CFcdSampleSelectionTest, TenFixesInARowEstablishTheFlow)
{
    Online::CFcdSampleSelection selection;
    EXPECT_EQ(Accepted(selection, Every(1000, 1000, 11)), (std::vector<int>{10000, 11000}));
    EXPECT_EQ(selection.Previous().m_raw.m_runtime.Get(), 10000);
    EXPECT_EQ(selection.Current().m_raw.m_runtime.Get(), 11000);
}

// Nine gaps of 9 s are bridged; the tenth resets the flow, which ten short intervals establish again.
TEST(CFcdSampleSelectionTest, AnEstablishedFlowBridgesNineGapsInARow)
{
    Online::CFcdSampleSelection selection;
    Accepted(selection, Every(1000, 1000, 10));
    EXPECT_EQ(Accepted(selection, Every(19000, 9000, 9)).size(), 9u);
    EXPECT_TRUE(Accepted(selection, {100000}).empty());
    EXPECT_TRUE(Accepted(selection, Every(101000, 1000, 9)).empty());
    EXPECT_EQ(Accepted(selection, {110000}), (std::vector<int>{110000}));
}

TEST(CFcdSampleSelectionTest, AGapBeforeTheFlowStartsItAgain)
{
    Online::CFcdSampleSelection selection;
    Accepted(selection, Every(1000, 1000, 5));
    EXPECT_TRUE(Accepted(selection, {20000}).empty());
    EXPECT_TRUE(Accepted(selection, Every(21000, 1000, 9)).empty());
    EXPECT_EQ(Accepted(selection, {30000}), (std::vector<int>{30000}));
}

TEST(CFcdSampleSelectionTest, FixesThatAreNoSamples)
{
    Online::CFcdSampleSelection selection;
    Accepted(selection, Every(1000, 1000, 10));
    const struct
    {
        const char* name;
        Position::CLocation fix;
    } cases[] = {
        {"less accurate than 20 m", FcdFix(1710000, 4810011, 11000, 20.1)},
        {"no position", Position::CLocation()},
        {"the current sample's run time", FcdFix(1710000, 4810011, 10000)},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        selection.Offer(FcdBundle(test.fix));
        EXPECT_EQ(selection.Current().m_raw.m_runtime.Get(), 10000);
    }
    // The same run time left the counts alone: the flow goes on.
    selection.Offer(FcdBundle(FcdFix(1710000, 4810011, 11000, 20.0)));
    EXPECT_EQ(selection.Current().m_raw.m_runtime.Get(), 11000);
    EXPECT_EQ(selection.Previous().m_raw.m_runtime.Get(), 10000);
}
