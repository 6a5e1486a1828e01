#pragma once

// The Objective-C tests' fixture and helpers. A test of the Objective-C layer or of the platform stand-ins is a .mm
// file of its area's test folder (compiled by g++ like the code it tests, cmake/MorvaObjC.cmake), whose tests use
// this fixture:
//
//   class UIColorTest : public MorvaTest::ObjCTest {};
//   TEST_F(UIColorTest, ...)
//   {
//       dispatch_async(dispatch_get_main_queue(), [&] { delivered = true; });
//       ASSERT_TRUE(RunMainQueueUntil([&] { return delivered; }));
//       EXPECT_EQ("NSInvalidArgumentException", MorvaTest::CatchRaised([&] { [array addObject:nil]; }).name);
//   }
//
// NSExceptions are caught through CatchRaised (ObjCRuntime/CatchException.h): a @catch in a .mm file crashes.

#import <Foundation/NSString.h>

#include "ObjCRuntime/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

namespace MorvaTest
{
// What a body raised: the exception's name and reason, both empty when it raised none.
struct Raised
{
    std::string name;
    std::string reason;
};
Raised CatchRaised(const std::function<void()>& body);

// The UTF-8 text of an NSString, empty for nil.
std::string Text(NSString* text);

// Each test in an autorelease pool of its own; at its end the main queue's deliveries still queued run (in the
// test's pool), so that none reaches the next test.
class ObjCTest : public testing::Test
{
protected:
    // Runs the main queue until done() holds (Dispatch/MainQueueLoop.h); false when the time ran out first, so that
    // the test fails instead of hanging.
    static bool RunMainQueueUntil(const std::function<bool()>& done,
                                  std::chrono::milliseconds timeout = std::chrono::seconds(20));

    void TearDown() override;

private:
    ObjCRuntime::AutoreleasePool m_pool;
};
}  // namespace MorvaTest
