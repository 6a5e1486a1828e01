#import "QuartzCore/CATransaction.h"

#include "Support/ObjC/ObjCTest.h"

#include <thread>

namespace
{
class CATransactionTest : public MorvaTest::ObjCTest
{
};

TEST_F(CATransactionTest, NestsPerThreadAndCountsTheOutermostCommits)
{
    const NSUInteger before = [CATransaction commitCount];
    [CATransaction begin];
    [CATransaction begin];
    EXPECT_EQ(2u, [CATransaction nestingDepth]);
    std::thread([] { EXPECT_EQ(0u, [CATransaction nestingDepth]); }).join();
    [CATransaction commit];
    EXPECT_EQ(before, [CATransaction commitCount]);
    [CATransaction commit];
    EXPECT_EQ(before + 1, [CATransaction commitCount]);
    EXPECT_EQ(0u, [CATransaction nestingDepth]);

    EXPECT_EQ("NSInternalInconsistencyException", MorvaTest::CatchRaised([] { [CATransaction commit]; }).name);
    EXPECT_EQ(before + 1, [CATransaction commitCount]);
}
}  // namespace
