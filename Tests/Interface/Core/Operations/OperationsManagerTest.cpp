#include "Core/Operations/OperationsManagerImpl.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Async/AsyncTaskStatus.h"
#include "Library/Source/Async/CAsyncTask.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "PAL/System/CLowThread.h"

#include "Support/Log/CLogCapture.h"
#include "Support/Threads/CGate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Morva::Operations::OperationId;
using Morva::Operations::OperationsManagerImpl;
using Morva::Operations::OperationStatus;

OperationsManagerImpl& Registry()
{
    return OperationsManagerImpl::SharedOperationsManager();
}

// A task that notes what was asked of it and where.
class CNotingTask : public Library::CAsyncTaskBase
{
public:
    void Cancel() override
    {
        ++cancels;
        bCancelledOnEngine = CLowThread::ThreadIsMain();
    }
    void RemoveHandlers() override { ++removals; }
    void Run() override {}

    std::atomic<int> cancels{0};
    std::atomic<int> removals{0};
    std::atomic<bool> bCancelledOnEngine{false};
};

bool Logged(CLogCapture& log, const std::string& line)
{
    const std::vector<std::string> lines = log.Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Its own suite, so that it runs first in its process: the first id is 1, and ids drawn on two threads at once are
// never the same.
TEST(OperationIdTest, IdsStartAtOneAndNeverRepeat)
{
    EXPECT_EQ(Registry().GenerateId(), 1u);
    std::vector<OperationId> first;
    std::vector<OperationId> second;
    std::thread other(
        [&]
        {
            for (int n = 0; n < 1000; ++n)
                first.push_back(Registry().GenerateId());
        });
    for (int n = 0; n < 1000; ++n)
        second.push_back(Registry().GenerateId());
    other.join();
    std::set<OperationId> ids(first.begin(), first.end());
    ids.insert(second.begin(), second.end());
    EXPECT_EQ(ids.size(), 2000u);
    EXPECT_EQ(ids.count(1), 0u);
}

class OperationsManagerTest : public testing::Test
{
protected:
    void TearDown() override { Registry().RemoveAllOperations(); }

    Context::CEngineContext m_engine{{.modules = {}}};
};

// The registry's answers as a request uses it: a registered id exists until it is removed; a second task under the
// same id is refused and the first stays; removing an id it does not hold says so; a cancel of 0, of an unknown id,
// of an entry without a task or of a removed one does nothing; a cancel of a registered task runs on the engine
// thread and leaves the entry registered.
TEST_F(OperationsManagerTest, RequestsRegisterRemoveAndCancelByTheirIds)
{
    CLogCapture log;
    const auto task = std::make_shared<CNotingTask>();
    const auto other = std::make_shared<CNotingTask>();
    const OperationId id = Registry().GenerateId();
    const OperationId empty = Registry().GenerateId();
    ASSERT_TRUE(Registry().AddOperation(task, id));
    EXPECT_TRUE(Registry().OperationExists(id));
    EXPECT_FALSE(Registry().AddOperation(other, id));
    EXPECT_TRUE(Logged(log, "E Operation id " + std::to_string(id) + " is already used by another operation!"));
    ASSERT_TRUE(Registry().AddOperation(nullptr, empty));
    ASSERT_TRUE(Registry().AddOperation(other, 0));

    for (const OperationId nothing : {OperationId{0}, empty, Registry().GenerateId()})
        Registry().CancelOperation(nothing);
    Registry().CancelOperation(id);
    m_engine.OnEngine([] {});
    EXPECT_EQ(other->cancels, 0) << "id 0 or the refused task was cancelled";
    EXPECT_EQ(task->cancels, 1);
    EXPECT_TRUE(task->bCancelledOnEngine);
    EXPECT_TRUE(Registry().OperationExists(id));

    Registry().RemoveOperation(id);
    EXPECT_FALSE(Registry().OperationExists(id));
    Registry().CancelOperation(id);
    m_engine.OnEngine([] {});
    EXPECT_EQ(task->cancels, 1);
    Registry().RemoveOperation(id);
    EXPECT_TRUE(Logged(log, "E Operation with id " + std::to_string(id) + " not found!"));
}

// A request returns its id at once and registers its task on the engine thread: a cancel right after the call
// returned, before the registration ran, still cancels the task.
TEST_F(OperationsManagerTest, ACancelRightAfterTheCallReturnsCancelsTheTask)
{
    CGate engineBusy;
    m_engine.Dispatcher().RunAsync(Library::CDispatchedHandler::Create("Busy", [&] { engineBusy.Wait(); }));
    const auto task = std::make_shared<CNotingTask>();
    const OperationId id = Registry().GenerateId();
    m_engine.Dispatcher().RunAsync(
        Library::CDispatchedHandler::Create("Register", [task, id] { Registry().AddOperation(task, id); }));
    Registry().CancelOperation(id);
    engineBusy.Open();
    m_engine.OnEngine([] {});
    EXPECT_EQ(task->cancels, 1);
}

// A cancelled task completes nobody: the answer the request registered with it is given instead, on the engine thread
// after the task's cancel, once per cancel of a task still registered; none for one removed first.
TEST_F(OperationsManagerTest, ACancelledOperationIsAnsweredByItsRequest)
{
    const auto task = std::make_shared<CNotingTask>();
    const OperationId id = Registry().GenerateId();
    std::vector<std::string> heard;
    ASSERT_TRUE(Registry().AddOperation(task, id,
                                        [&]
                                        {
                                            heard.push_back(
                                                std::string(CLowThread::ThreadIsMain() ? "engine" : "other") +
                                                (task->cancels == 1 ? " after the cancel" : ""));
                                            Registry().RemoveOperation(id);
                                        }));
    Registry().CancelOperation(id);
    m_engine.OnEngine([] {});
    EXPECT_EQ(heard, std::vector<std::string>{"engine after the cancel"});
    EXPECT_FALSE(Registry().OperationExists(id));
    Registry().CancelOperation(id);
    m_engine.OnEngine([] {});
    EXPECT_EQ(heard.size(), 1u);
}

// Emptied at the stop: no id exists any more and no handler of a removed task runs; the tasks are not cancelled.
TEST_F(OperationsManagerTest, RemovingAllDropsTheHandlersWithoutCancelling)
{
    std::vector<std::shared_ptr<CNotingTask>> tasks;
    std::vector<OperationId> ids;
    for (int n = 0; n < 3; ++n)
    {
        tasks.push_back(std::make_shared<CNotingTask>());
        ids.push_back(Registry().GenerateId());
        ASSERT_TRUE(Registry().AddOperation(tasks.back(), ids.back()));
    }
    Registry().RemoveAllOperations();
    for (size_t n = 0; n < tasks.size(); ++n)
    {
        EXPECT_FALSE(Registry().OperationExists(ids[n]));
        EXPECT_EQ(tasks[n]->removals, 1);
        EXPECT_EQ(tasks[n]->cancels, 0);
    }
}

// The engine's status kinds stay what they are, with their message; any other kind is an error without one.
TEST(OperationStatusTest, EngineStatusesBecomePublicOnes)
{
    struct Case
    {
        uint32_t engine;
        OperationStatus::Kind kind;
        const char* message;
    };
    const Case cases[] = {
        {0, OperationStatus::Unknown, "m0"},
        {1, OperationStatus::Success, ""},
        {2, OperationStatus::Error, "m2"},
        {3, OperationStatus::Cancelled, "m3"},
        {4, OperationStatus::NoInternetConnection, "m4"},
        {5, OperationStatus::HttpConnectionError, "503"},
        {6, OperationStatus::HttpRequestError, "m6"},
        {7, OperationStatus::HttpResponseError, "m7"},
        {8, OperationStatus::Timeout, "m8"},
        {9, OperationStatus::Error, ""},
        {0xFFFFFFFF, OperationStatus::Error, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.engine);
        const OperationStatus status = OperationsManagerImpl::AsyncStatusToOperationStatus(Library::AsyncTaskStatus(
            static_cast<Library::AsyncTaskStatus::Status>(c.engine), Root::CString(c.engine > 8 ? "lost" : c.message)));
        EXPECT_EQ(status.kind, c.kind);
        EXPECT_EQ(status.message, c.message);
    }
}
}  // namespace
