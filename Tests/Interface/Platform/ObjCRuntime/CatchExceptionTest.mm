#import "ObjCRuntime/CatchException.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSString.h>

#include "Support/ObjC/ObjCTest.h"

#include <stdexcept>
#include <string>

namespace
{
class CatchExceptionTest : public MorvaTest::ObjCTest
{
};

TEST_F(CatchExceptionTest, GivesTheRaisedExceptionOrNil)
{
    NSArray* empty = [NSArray array];
    NSException* raised = ObjCRuntime::CatchException([&] { [empty objectAtIndex:3]; });
    ASSERT_NE(nil, raised);
    EXPECT_EQ("NSRangeException", MorvaTest::Text([raised name]));

    EXPECT_EQ(nil, ObjCRuntime::CatchException([] {}));
    const MorvaTest::Raised named = MorvaTest::CatchRaised(
        [] { [NSException raise:NSInternalInconsistencyException format:@"View must implement %@", @"pixelSize"]; });
    EXPECT_EQ("NSInternalInconsistencyException", named.name);
    EXPECT_EQ("View must implement pixelSize", named.reason);
}

// The frames between the raise and the catch are Objective-C++ with C++ members: their destructors run.
TEST_F(CatchExceptionTest, UnwindsTheFramesBetweenWithTheirDestructors)
{
    auto held = std::make_shared<int>(7);
    const std::weak_ptr<int> watched = held;
    MorvaTest::CatchRaised(
        [held = std::move(held)]() mutable
        {
            std::shared_ptr<int> local = std::move(held);
            [NSException raise:NSGenericException format:@"gone"];
        });
    EXPECT_TRUE(watched.expired());
}

TEST_F(CatchExceptionTest, LetsACxxExceptionPassToTheCaller)
{
    EXPECT_THROW(ObjCRuntime::CatchException([] { throw std::runtime_error("not ours"); }), std::runtime_error);
}
}  // namespace
