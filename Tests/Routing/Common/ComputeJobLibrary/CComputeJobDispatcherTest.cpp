/*
 * Drives the compute job dispatcher with the signals that jobs would emit and compares what a
 * recorder heard, in order, with the expected names. Signals travel through the engine's
 * dispatcher, so a test emits, drains the queue and only then reads the recorder. The dispatcher
 * and the recorder share one set of signals, so the recorder hears both what a test emits and what
 * the dispatcher emits in answer. Numbers behind a recorded name are the signal's argument, such
 * as the alternative's type or the error's code.
 */
#include "Routing/Source/Routing/Common/ComputeJobLibrary/CComputeJobDispatcher.h"

#include "Routing/Support/RoutingSignalRecorder.h"

#include "Routing/Source/Routing/Common/ComputeJobLibrary/EmitOnDispatcher.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/ComputeStatus/IRouteID.h"

#include "Library/Source/Dispatcher/CThreadPool.h"
#include "Support/Engine/EngineFixture.h"
#include "Support/Library/DispatcherTestSupport.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <list>
#include <optional>
#include <string>
#include <vector>

namespace
{
using RouteCompute::CComputeJobDispatcher;
using RouteCompute::EmitOnDispatcher;
using Routing::CComputeStatus;
using Routing::ERouteAlternativeType;
using Names = std::vector<std::string>;

// The dispatcher over signals of its own and the engine's maps, without traffic, on a pool of one thread; the
// signals are emitted as jobs would.
class CComputeJobDispatcherTest : public MorvaTest::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Built here and not with the fixture, because the engine exists only after the base
        // SetUp. The avoids come as a future that is already fulfilled with an empty list, so no
        // job waits for traffic.
        m_dispatcher.emplace(m_signals, m_engine->Dispatcher(), RoutingMaps(),
                             [](const Routing::CRouteComputeSettings&)
                             { return Library::MakeReadyFuture(std::list<CRoadAvoid>()); });
        auto pool = std::make_shared<Library::CThreadPool<>>("Route compute test pool", 1);
        pool->TryCreate();
        m_dispatcher->Initialize(pool);
    }
    void TearDown() override
    {
        // The order matters: the queue is drained while the dispatcher object still exists, so
        // that nothing queued for it runs after its end, and the object goes before the engine
        // whose dispatcher it was given.
        m_dispatcher->Deinitialize();
        Drain();
        m_dispatcher.reset();
        EngineFixture::TearDown();
    }

    // Whatever was queued on the dispatcher, and what that queued, has run.
    static void Drain()
    {
        // The first round waits for what was queued before it, the second for what those tasks
        // queued while they ran. Work queued a level deeper is not waited for.
        OnDispatcher([] {});
        OnDispatcher([] {});
    }

    // Declared before the dispatcher and the recorder, as members are destroyed in reverse order
    // and both were given these signals.
    Routing::IRoutingSignals m_signals;
    std::optional<CComputeJobDispatcher> m_dispatcher;
    RoutingTest::RoutingSignalRecorder m_recorder{m_signals, /*progress=*/true};
};

TEST_F(CComputeJobDispatcherTest, ComputationIsCompleteOnceItsMainTaskAndEveryAlternativeReported)
{
    const auto id = m_dispatcher->NewComputeId(nullptr);
    EmitOnDispatcher(m_engine->Dispatcher(), m_signals.AlternativeRegister, id, ERouteAlternativeType::Avoid);
    EmitOnDispatcher(m_engine->Dispatcher(), m_signals.AlternativeRegister, id, ERouteAlternativeType::Shortest);
    EmitOnDispatcher(m_engine->Dispatcher(), m_signals.PrimaryComputeFinished, id, nullptr);
    EmitOnDispatcher(m_engine->Dispatcher(), m_signals.AlternativeComputeFinished, id, nullptr);
    Drain();
    // Two alternatives were registered and one has reported, so the computation is still open and
    // AlternativeComputeFinishedAll is missing here.
    EXPECT_EQ(m_recorder.Names(id), (Names{"AlternativeRegister 4", "AlternativeRegister 1", "PrimaryComputeFinished",
                                           "AlternativeComputeFinished"}));

    // A failed alternative counts as done too.
    EmitOnDispatcher(m_engine->Dispatcher(), m_signals.RouteComputeError, id, CComputeStatus::csEAlternativeFailed);
    Drain();
    EXPECT_EQ(m_recorder.Names(id).back(), "AlternativeComputeFinishedAll");

    // The entry is gone: a late main-task signal only logs.
    CLogCapture log;
    EmitOnDispatcher(m_engine->Dispatcher(), m_signals.PrimaryComputeFinished, id, nullptr);
    Drain();
    // Four signals from the first round, the error, AlternativeComputeFinishedAll and the late
    // PrimaryComputeFinished make seven. The recorder hears the late signal itself, but no second
    // AlternativeComputeFinishedAll follows it.
    EXPECT_EQ(m_recorder.Names(id).size(), 7u);
    EXPECT_EQ(log.Count("W Trying to update unregistred compute job!"), 1u);
}

TEST_F(CComputeJobDispatcherTest, ErrorOtherThanAFailedAlternativeEndsTheComputation)
{
    const auto id = m_dispatcher->NewComputeId(nullptr);
    EmitOnDispatcher(m_engine->Dispatcher(), m_signals.AlternativeRegister, id, ERouteAlternativeType::Avoid);
    EmitOnDispatcher(m_engine->Dispatcher(), m_signals.RouteComputeError, id, CComputeStatus::csEUserCanceled);
    EmitOnDispatcher(m_engine->Dispatcher(), m_signals.PrimaryComputeFinished, id, nullptr);
    EmitOnDispatcher(m_engine->Dispatcher(), m_signals.AlternativeComputeFinished, id, nullptr);
    Drain();
    // The main task and the one alternative both report, yet no AlternativeComputeFinishedAll
    // follows: the error had already ended the computation.
    EXPECT_EQ(m_recorder.Names(id), (Names{"AlternativeRegister 4", "RouteComputeError -2", "PrimaryComputeFinished",
                                           "AlternativeComputeFinished"}));
}

TEST_F(CComputeJobDispatcherTest, ProgressIsReemittedForTheFirstAndTheLastRegisteredComputation)
{
    const auto one = m_dispatcher->NewComputeId(nullptr);
    EmitOnDispatcher(m_engine->Dispatcher(), m_signals.JobProgress, one, 0.5f, 7);
    Drain();
    // A sole computation is both the first and the last one, so its progress goes out under both
    // names.
    EXPECT_EQ(m_recorder.Names(one), (Names{"JobProgress", "FirstJobProgress", "RouteProgress"}));

    // The registry is ordered by the address of the ids.
    auto other = m_dispatcher->NewComputeId(nullptr);
    // Either id may have the lower address whatever the order of creation, so the roles are
    // settled at run time.
    const auto& first = one.get() < other.get() ? one : other;
    const auto& last = one.get() < other.get() ? other : one;
    m_recorder.Clear();
    EmitOnDispatcher(m_engine->Dispatcher(), m_signals.JobProgress, first, 0.5f, 7);
    EmitOnDispatcher(m_engine->Dispatcher(), m_signals.JobProgress, last, 0.5f, 8);
    // Unregistered: nothing is re-emitted.
    EmitOnDispatcher(m_engine->Dispatcher(), m_signals.JobProgress, m_dispatcher->CreateIdForParent(nullptr), 0.5f, 9);
    Drain();
    EXPECT_EQ(m_recorder.Names(first), (Names{"JobProgress", "FirstJobProgress"}));
    EXPECT_EQ(m_recorder.Names(last), (Names{"JobProgress", "RouteProgress"}));
    // Two signals for the first, two for the last, and the JobProgress of the unregistered id,
    // which the recorder hears as emitted.
    EXPECT_EQ(m_recorder.Names().size(), 5u);
}

// A progress listener that asks the module again: a new id and a cancel by type, both of which take the
// dispatcher's lock. Emitted under that lock, the dispatcher thread would wait for itself.
struct CallingBackListener : sigslot::has_slots<>
{
    explicit CallingBackListener(CComputeJobDispatcher& dispatcher) : m_dispatcher(dispatcher) {}
    void OnProgress(CComputeJobDispatcher::Id, float, int)
    {
        m_dispatcher.NewComputeId(nullptr);
        m_dispatcher.CancelAll(Routing::Compute);
        // Counted after both calls have returned, so a call that blocks on the lock never shows up
        // in the count.
        ++m_nCalls;
    }
    CComputeJobDispatcher& m_dispatcher;
    // Atomic because the dispatcher thread increments it while the test's thread polls it.
    std::atomic<int> m_nCalls{0};
};

TEST_F(CComputeJobDispatcherTest, ProgressListenerMayCallTheDispatcherBack)
{
    // As a has_slots object it disconnects itself when the test body ends, before the fixture's
    // signals are gone.
    CallingBackListener listener(*m_dispatcher);
    m_signals.FirstJobProgress.connect(&listener, &CallingBackListener::OnProgress);
    m_signals.RouteProgress.connect(&listener, &CallingBackListener::OnProgress);
    const auto id = m_dispatcher->NewComputeId(nullptr);
    EmitOnDispatcher(m_engine->Dispatcher(), m_signals.JobProgress, id, 0.25f, 1);
    // One JobProgress makes two calls, as the only registered computation gets both
    // FirstJobProgress and RouteProgress.
    ASSERT_TRUE(WaitUntil([&] { return listener.m_nCalls == 2; }, std::chrono::seconds(10)))
        << "the dispatcher thread waits for its own lock";
    Drain();
    // The listener's cancel by type reached this computation too, which shows that the ids made by
    // NewComputeId count as Compute.
    EXPECT_EQ(m_recorder.Names(id).back(), "ComputeCancelRequest");
}

// On a pool that refuses every job, no job is launched: each computation still ends in one error, and nothing is
// thrown.
TEST_F(CComputeJobDispatcherTest, JobThatCannotBeLaunchedIsOneError)
{
    m_dispatcher->Deinitialize();
    // Unlike the pool in SetUp, this one never gets TryCreate, and that is what makes it refuse
    // jobs.
    m_dispatcher->Initialize(std::make_shared<Library::CThreadPool<>>("Refusing pool", 1));
    CLogCapture log;
    const auto id = m_dispatcher->NewComputeId(nullptr);
    EmitOnDispatcher(m_engine->Dispatcher(), m_signals.AlternativeRegister, id, ERouteAlternativeType::Shortest);
    EmitOnDispatcher(m_engine->Dispatcher(), m_signals.AlternativeRegister, id, ERouteAlternativeType::Avoid);
    // With the main task reported, only the two alternatives keep the computation open.
    EmitOnDispatcher(m_engine->Dispatcher(), m_signals.PrimaryComputeFinished, id, nullptr);
    m_dispatcher->ComputeAlternativeToRoute(id, ERouteAlternativeType::Shortest, nullptr);
    m_dispatcher->ComputeAvoidAlternativeToRoute(id, nullptr);
    Drain();
    // Each failed launch gives one error and counts its alternative as done, so
    // AlternativeComputeFinishedAll comes only after the second.
    EXPECT_EQ(m_recorder.Names(id),
              (Names{"AlternativeRegister 1", "AlternativeRegister 4", "PrimaryComputeFinished", "RouteComputeError -15",
                     "RouteComputeError -15", "AlternativeComputeFinishedAll"}));
    EXPECT_EQ(log.CountContaining("E Compute regular alternative launch error: "), 1u);
    EXPECT_EQ(log.CountContaining("E Compute avoid alternative launch error: "), 1u);

    const auto primary = m_dispatcher->NewComputeId(nullptr);
    m_dispatcher->ComputeOffline(primary, {}, Routing::CRoutingSettings(false));
    Drain();
    // A main task that cannot be launched ends with the code that csEUserCanceled has above, and
    // with nothing after it.
    EXPECT_EQ(m_recorder.Names(primary), (Names{"RouteComputeError -2"}));
}

TEST_F(CComputeJobDispatcherTest, CancelByTypeNamesEveryRegisteredComputationOfTheType)
{
    const auto one = m_dispatcher->NewComputeId(nullptr);
    // An id made with a parent shares the parent's route process id but is registered as a
    // computation of its own, so a cancel by type names it separately.
    const auto other = m_dispatcher->NewComputeId(one);
    EXPECT_EQ(other->GetRouteProcessID(), one->GetRouteProcessID());
    // Both computations are of type Compute, so a cancel of recomputes finds none and emits
    // nothing.
    m_dispatcher->CancelAll(Routing::Recompute);
    Drain();
    EXPECT_TRUE(m_recorder.Names().empty());

    m_dispatcher->CancelAll(Routing::Compute);
    m_dispatcher->Cancel(one);
    m_dispatcher->CancelAll();
    Drain();
    // One request comes from the cancel by type and one from the cancel by id; the other
    // computation gets only the first kind. CancelAll without a type sends a single signal for no
    // particular id, so it is missing from both lists and is checked as the last of all names.
    EXPECT_EQ(m_recorder.Names(one), (Names{"ComputeCancelRequest", "ComputeCancelRequest"}));
    EXPECT_EQ(m_recorder.Names(other), (Names{"ComputeCancelRequest"}));
    EXPECT_EQ(m_recorder.Names().back(), "ComputeCancelRequest all");
    // Emitted from this thread, heard on the dispatcher.
    EXPECT_EQ(m_recorder.OffDispatcher(), 0);
}
}  // namespace
