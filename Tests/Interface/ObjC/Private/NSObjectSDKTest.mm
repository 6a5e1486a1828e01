#import "ObjC/Private/NSObject+SDK.h"

#import <Foundation/NSString.h>

#include "Support/ObjC/ObjCTest.h"

@interface NSObjectSDKTestValue : NSObject
@end
@implementation NSObjectSDKTestValue
@end
@interface NSObjectSDKTestDerivedValue : NSObjectSDKTestValue
@end
@implementation NSObjectSDKTestDerivedValue
@end

namespace
{
class NSObjectSDKTest : public MorvaTest::ObjCTest
{
};

TEST_F(NSObjectSDKTest, CastsToTheClassOrItsSubclassesAndElseGivesNil)
{
    id value = [[NSObjectSDKTestValue new] autorelease];
    id derived = [[NSObjectSDKTestDerivedValue new] autorelease];
    EXPECT_EQ(value, [NSObjectSDKTestValue cast:value]);
    EXPECT_EQ(derived, [NSObjectSDKTestValue cast:derived]);
    EXPECT_EQ(nil, [NSObjectSDKTestDerivedValue cast:value]);
    EXPECT_EQ(nil, [NSObjectSDKTestValue cast:@"text"]);
    EXPECT_EQ(nil, [NSObjectSDKTestValue cast:nil]);
}
}  // namespace
