#import "ObjC/Online/MVOnlineSession.h"

#include "Interface/ObjC/Online/EngineSession.h"
#include "Support/Interface/MainQueueFixture.h"
#include "Support/ObjC/ObjCTest.h"

#include "Dispatch/MainQueueLoop.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Notes the statuses it is told, and whether on the main thread.
@interface MVOnlineSessionTestDelegate : NSObject <MVOnlineSessionDelegate>
{
@public
    std::vector<NSInteger> statuses;
    bool bOnMain;
}
@end

@implementation MVOnlineSessionTestDelegate
- (instancetype)init
{
    if ((self = [super init]))
        bOnMain = true;
    return self;
}
- (void)onlineSession:(MVOnlineSession*)session didChangeStatus:(NSInteger)status
{
    statuses.push_back(status);
    bOnMain = bOnMain && Dispatch::IsMainThread() && session != nil && [session status] == status;
}
@end

namespace
{
// The engine's statuses by their numbers.
constexpr int kOffline = 0;
constexpr int kNotAuthenticated = 1;
constexpr int kConnecting = 2;
constexpr int kConnected = 4;

// The engine's session on its running engine thread, and the online manager over it provided, as the public context
// provides it once the framework runs.
class MVOnlineSessionTest : public MorvaTest::ObjCTest
{
protected:
    InterfaceTest::ProvidedUIThreadDispatcher m_dispatcher;
    InterfaceTest::CEngineSession m_engine;
};

// The public statuses keep their numbers; what is not one of them is unknown. A new session starts from the engine's
// status, follows every change on the main thread, in order, with or without a delegate.
TEST_F(MVOnlineSessionTest, TheStatusFollowsTheEnginesSession)
{
    m_engine.SetStatuses({kConnected});
    MVOnlineSession* const session = [[[MVOnlineSession alloc] initSingleton] autorelease];
    EXPECT_EQ([session status], MVOnlineStatusConnected);
    for (const int value : {0, 6, -1, 1, 5})
    {
        const auto status = static_cast<Morva::Online::EStatus>(value);
        EXPECT_EQ([session statusFromSdkStatus:&status], value >= 1 && value <= 5 ? value : 0) << value;
    }

    m_engine.SetStatuses({kOffline});
    ASSERT_TRUE(RunMainQueueUntil([&] { return [session status] == MVOnlineStatusDisconnected; }));
    MVOnlineSessionTestDelegate* const delegate = [[[MVOnlineSessionTestDelegate alloc] init] autorelease];
    [session setDelegate:delegate];
    m_engine.SetStatuses({kConnecting, kNotAuthenticated, kConnecting});
    ASSERT_TRUE(RunMainQueueUntil([&] { return delegate->statuses.size() == 3; }));
    EXPECT_EQ(delegate->statuses, (std::vector<NSInteger>{MVOnlineStatusConnecting, MVOnlineStatusNotAuthenticated,
                                                          MVOnlineStatusConnecting}));
    EXPECT_TRUE(delegate->bOnMain);
}

// A change queued just before the session goes finds no session: it reaches no delegate, and nothing fails.
TEST_F(MVOnlineSessionTest, AChangeAfterTheSessionWentReachesNobody)
{
    MVOnlineSessionTestDelegate* const delegate = [[[MVOnlineSessionTestDelegate alloc] init] autorelease];
    MVOnlineSession* const session = [[MVOnlineSession alloc] initSingleton];
    [session setDelegate:delegate];
    m_engine.SetStatuses({kConnecting});
    [session release];
    Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
    EXPECT_TRUE(delegate->statuses.empty());
}

// The commands reach the engine's session: the timeout in whole milliseconds with no total limit, streaming switched;
// the token, whether an account is signed on and whether streaming is on (for a new session too) are read from it.
TEST_F(MVOnlineSessionTest, CommandsAndQueriesReachTheEnginesSession)
{
    m_engine.Connect("T0K3N");
    MVOnlineSession* const session = [[[MVOnlineSession alloc] initSingleton] autorelease];
    EXPECT_EQ(MorvaTest::Text([session accessToken]), "T0K3N");
    NSNumber* const account = [session isAuthenticatedWithAccount];
    ASSERT_NE(account, nil);
    EXPECT_FALSE([account boolValue]);
    [session setOnlineServicesTimeout:2.5];
    [session setOnlineServicesTimeout:0.0004];
    m_engine.Settle();
    EXPECT_EQ(m_engine.Timeouts(), (std::vector<std::pair<int, int>>{{2500, 0}, {0, 0}}));

    [session setOnlineMapsEnabled:YES];
    EXPECT_TRUE([session onlineMapsEnabled]);
    m_engine.Settle();
    EXPECT_TRUE([[[[MVOnlineSession alloc] initSingleton] autorelease] onlineMapsEnabled]);
    [session setOnlineMapsEnabled:NO];
    EXPECT_FALSE([session onlineMapsEnabled]);
    m_engine.Settle();
}

// The shared session exists only while the framework runs.
TEST_F(MVOnlineSessionTest, NoSharedSessionWhileTheFrameworkDoesNotRun)
{
    EXPECT_EQ([MVOnlineSession sharedSession], nil);
}
}  // namespace
