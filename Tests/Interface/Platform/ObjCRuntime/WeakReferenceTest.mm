#import "ObjCRuntime/WeakReference.h"

#include "Support/ObjC/ObjCTest.h"

#include <thread>
#include <vector>

// A delegate of the application's: its own dealloc calls the superclass's, as every class's does.
@interface WeakReferenceTestDelegate : NSObject
{
    int* _deallocs;
}
- (id)initCountingDeallocsIn:(int*)deallocs;
@end

@implementation WeakReferenceTestDelegate
- (id)initCountingDeallocsIn:(int*)deallocs
{
    self = [super init];
    if (self != nil)
        _deallocs = deallocs;
    return self;
}
- (void)dealloc
{
    ++*_deallocs;
    [super dealloc];
}
@end

@interface WeakReferenceTestPlain : NSObject
@end
@implementation WeakReferenceTestPlain
@end

namespace
{
class WeakReferenceTest : public MorvaTest::ObjCTest
{
};

TEST_F(WeakReferenceTest, AReleasedDelegateReadsNil)
{
    int deallocs = 0;
    ObjCRuntime::WeakReference toDelegate;
    ObjCRuntime::WeakReference copy;
    ObjCRuntime::WeakReference toPlain;
    {
        // The reads' autoreleases go with this pool, so that the releases below are the last.
        ObjCRuntime::AutoreleasePool pool;
        id delegate = [[WeakReferenceTestDelegate alloc] initCountingDeallocsIn:&deallocs];
        id plain = [WeakReferenceTestPlain new];
        toDelegate.Reset(delegate);
        copy = toDelegate;
        toPlain.Reset(plain);
        EXPECT_EQ(delegate, toDelegate.Get());
        EXPECT_EQ(delegate, copy.Get());
        EXPECT_EQ(plain, toPlain.Get());
        [delegate release];
        [plain release];
    }
    EXPECT_EQ(1, deallocs);
    EXPECT_EQ(nil, toDelegate.Get());
    EXPECT_EQ(nil, copy.Get());
    EXPECT_EQ(nil, toPlain.Get());
}

TEST_F(WeakReferenceTest, AReferenceGoneOrMovedFirstLeavesNothingToClear)
{
    id first = [WeakReferenceTestPlain new];
    id second = [WeakReferenceTestPlain new];
    ObjCRuntime::WeakReference moved(first);
    {
        ObjCRuntime::WeakReference gone(first);
    }
    moved.Reset(second);
    [first release];
    EXPECT_EQ(second, moved.Get());
    moved.Reset(nil);
    EXPECT_EQ(nil, moved.Get());
    [second release];
}

TEST_F(WeakReferenceTest, ThreadsSetAndClearReferencesToObjectsOfTheirOwn)
{
    std::vector<std::thread> threads;
    std::atomic<int> cleared{0};
    for (int thread = 0; thread < 4; ++thread)
        threads.emplace_back(
            [&]
            {
                ObjCRuntime::AutoreleasePool pool;
                for (int round = 0; round < 200; ++round)
                {
                    id object = [WeakReferenceTestPlain new];
                    ObjCRuntime::WeakReference reference(object);
                    [object release];
                    cleared += reference.Get() == nil ? 1 : 0;
                }
            });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(800, cleared.load());
}
}  // namespace
