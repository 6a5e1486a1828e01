#import <Foundation/NSObject.h>

#include "Support/ObjC/ObjCTest.h"

#include <memory>
#include <string>
#include <unordered_set>

// C++ members of an Objective-C class, constructed at alloc and destroyed at dealloc (-fobjc-call-cxx-cdtors).
@interface CxxInstanceVariablesTestHolder : NSObject
{
@public
    std::shared_ptr<std::string> _shared;
    std::unordered_set<int> _set;
}
@end

@implementation CxxInstanceVariablesTestHolder
@end

namespace
{
class CxxInstanceVariablesTest : public MorvaTest::ObjCTest
{
};

TEST_F(CxxInstanceVariablesTest, AreConstructedAtAllocAndDestroyedAtDealloc)
{
    CxxInstanceVariablesTestHolder* holder = [CxxInstanceVariablesTestHolder new];
    EXPECT_TRUE(holder->_set.empty());
    holder->_set.insert({1, 2, 3});
    holder->_shared = std::make_shared<std::string>("held by the object alone, past the small-string size");
    const std::weak_ptr<std::string> watched = holder->_shared;
    [holder release];
    EXPECT_TRUE(watched.expired());
}
}  // namespace
