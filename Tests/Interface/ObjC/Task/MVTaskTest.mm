#import "ObjC/Task/MVTask.h"

#include "Core/Operations/OperationsManagerImpl.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Async/CAsyncTask.h"

#include "Support/ObjC/ObjCTest.h"

#include <atomic>
#include <memory>
#include <string>

namespace
{
using Morva::Operations::OperationStatus;

class MVTaskTest : public MorvaTest::ObjCTest
{
};

// The engine's kinds become the public statuses; a kind beyond them leaves the status as it was; the text is always
// the message.
TEST_F(MVTaskTest, TheEngineStatusBecomesTheTasksStatus)
{
    const std::pair<OperationStatus::Kind, MVTaskStatus> cases[] = {
        {OperationStatus::Unknown, MVTaskStatusUnknown},
        {OperationStatus::Success, MVTaskStatusSuccess},
        {OperationStatus::Error, MVTaskStatusError},
        {OperationStatus::Cancelled, MVTaskStatusCancelled},
        {OperationStatus::NoInternetConnection, MVTaskStatusErrorNoInternetConnection},
        {OperationStatus::HttpConnectionError, MVTaskStatusErrorHttpConnection},
        {OperationStatus::HttpRequestError, MVTaskStatusErrorHttpRequest},
        {OperationStatus::HttpResponseError, MVTaskStatusErrorHttpResponse},
        {OperationStatus::Timeout, MVTaskStatusTimeout},
    };
    for (const auto& [kind, status] : cases)
    {
        SCOPED_TRACE(kind);
        MVTask* const task = [[MVAsyncTask alloc] initWithOperationId:7];
        EXPECT_EQ([task status], MVTaskStatusNotCompleted);
        [task setTaskStatus:OperationStatus{kind, "Gr\xC3\xBC\xC3\x9F" "e"}];
        EXPECT_EQ([task status], status);
        EXPECT_EQ(MorvaTest::Text([task statusInfo]), "Gr\xC3\xBC\xC3\x9F" "e");
        [task release];
    }
    MVTask* const task = [[[MVTask alloc] init] autorelease];
    [task setStatus:MVTaskStatusSuccess];
    [task setTaskStatus:OperationStatus{static_cast<OperationStatus::Kind>(9), "beyond"}];
    EXPECT_EQ([task status], MVTaskStatusSuccess);
    EXPECT_EQ(MorvaTest::Text([task statusInfo]), "beyond");
}

// Each status by its constant's name; a value beyond them raises.
TEST_F(MVTaskTest, StatusesByName)
{
    const char* const names[] = {"MVTaskStatusUnknown",
                                 "MVTaskStatusNotCompleted",
                                 "MVTaskStatusSuccess",
                                 "MVTaskStatusCancelled",
                                 "MVTaskStatusError",
                                 "MVTaskStatusErrorNoInternetConnection",
                                 "MVTaskStatusErrorHttpConnection",
                                 "MVTaskStatusErrorHttpResponse",
                                 "MVTaskStatusErrorHttpRequest",
                                 "MVTaskStatusTimeout"};
    for (NSInteger status = 0; status < 10; ++status)
        EXPECT_EQ(MorvaTest::Text([MVTask taskStatusToString:static_cast<MVTaskStatus>(status)]), names[status]);
    for (const NSInteger beyond : {10, -1})
    {
        const MorvaTest::Raised raised =
            MorvaTest::CatchRaised([beyond] { [MVTask taskStatusToString:static_cast<MVTaskStatus>(beyond)]; });
        EXPECT_EQ(raised.name, "NSInternalInconsistencyException");
        EXPECT_EQ(raised.reason, "One ore more values of MVTaskStatus not handled in switch!");
    }
}

// A copy of an operation's task is equal to it, of the same hash, and not completed; a plain task's copy keeps the
// status, not the text; tasks of other operations and other objects are not equal.
TEST_F(MVTaskTest, CopiesAndEquality)
{
    MVAsyncTask* const task = [[[MVAsyncTask alloc] initWithOperationId:42] autorelease];
    [task setTaskStatus:OperationStatus{OperationStatus::Success, "done"}];
    MVAsyncTask* const copy = [[task copy] autorelease];
    EXPECT_TRUE([copy isEqual:task]);
    EXPECT_TRUE([task isEqual:copy]);
    EXPECT_EQ([copy hash], [task hash]);
    EXPECT_EQ([copy hash], 42u);
    EXPECT_EQ([copy status], MVTaskStatusNotCompleted);
    EXPECT_FALSE([task isEqual:[[[MVAsyncTask alloc] initWithOperationId:43] autorelease]]);
    EXPECT_FALSE([task isEqual:@"42"]);
    EXPECT_FALSE([task isEqual:nil]);

    MVTask* const plain = [[[MVTask alloc] init] autorelease];
    [plain setTaskStatus:OperationStatus{OperationStatus::Error, "refused"}];
    MVTask* const plainCopy = [[plain copy] autorelease];
    EXPECT_EQ([plainCopy status], MVTaskStatusError);
    EXPECT_EQ([plainCopy statusInfo], nil);
    EXPECT_EQ(MorvaTest::Text([task debugDescription]),
              MorvaTest::Text([NSString stringWithFormat:@"<MVAsyncTask: %p> Status: MVTaskStatusSuccess\nStatusInfo "
                                                         @"done\n OperationId: 42\n",
                                                         task]));
}

// A block task waits, not completed, for its answer; cancelled before it, it reads cancelled, which keeps its
// completion from being called; once answered a cancel changes nothing.
TEST_F(MVTaskTest, ABlockTaskIsCancelledUntilItsAnswer)
{
    MVBlockTask* const waiting = [[[MVBlockTask alloc] init] autorelease];
    EXPECT_EQ([waiting status], MVTaskStatusNotCompleted);
    [waiting cancel];
    EXPECT_EQ([waiting status], MVTaskStatusCancelled);
    MVBlockTask* const answered = [[[MVBlockTask alloc] init] autorelease];
    [answered setStatus:MVTaskStatusSuccess];
    [answered cancel];
    EXPECT_EQ([answered status], MVTaskStatusSuccess);
}

// A task that notes its cancel.
class CCancelledTask : public Library::CAsyncTaskBase
{
public:
    void Cancel() override { ++cancels; }
    void RemoveHandlers() override {}
    void Run() override {}
    std::atomic<int> cancels{0};
};

// An operation's task cancels through the registry, on the engine thread; a plain task has nothing to cancel.
TEST_F(MVTaskTest, AnOperationsTaskCancelsItsOperation)
{
    Context::CEngineContext engine({.modules = {}});
    Morva::Operations::OperationsManagerImpl& registry =
        Morva::Operations::OperationsManagerImpl::SharedOperationsManager();
    const auto engineTask = std::make_shared<CCancelledTask>();
    const Morva::Operations::OperationId id = registry.GenerateId();
    ASSERT_TRUE(registry.AddOperation(engineTask, id));
    [[[[MVTask alloc] init] autorelease] cancel];
    [[[[MVAsyncTask alloc] initWithOperationId:id] autorelease] cancel];
    engine.OnEngine([] {});
    EXPECT_EQ(engineTask->cancels, 1);
    registry.RemoveOperation(id);
}
}  // namespace
