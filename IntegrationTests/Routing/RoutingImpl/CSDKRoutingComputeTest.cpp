/*
 * Checks how the routing module carries a computation from request to final signal on the Monaco
 * map, including errors, cancellation, shutdown and exceptions. A test starts the module, takes a
 * compute id, calls the module and compares the signal names recorded for that id in order. The
 * parameterised tests repeat the normal course on two kinds of pool, while the others choose their
 * own way to start. Where timing matters, a gate holds the pool back so that jobs are still queued
 * when the test acts.
 */
#include "Routing/RoutingImpl/ModuleOnMonaco.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/ComputeStatus/IRouteID.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Threading/ISynchronizationContext.h"
#include "Library/Source/Threading/ITask.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
using Routing::ERouteAlternativeType;
using RoutingTest::kCasino;
using RoutingTest::kStadium;

// On the module's own pool of 4 threads, and on a pool of one, as on a machine of two cores.
class CSDKRoutingComputeTest : public RoutingTest::ModuleOnMonaco, public ::testing::WithParamInterface<unsigned>
{
};

// Without alternatives asked for, the closing AlternativeComputeFinishedAll is still sent, so a
// listener can rely on it as the end of a successful computation.
TEST_P(CSDKRoutingComputeTest, RequestsBecomeARouteOnThePool)
{
    Start(GetParam());
    const auto id = m_routing->NewComputeId(nullptr);
    m_routing->Compute(id, Requests({kCasino, kStadium}), Settings(Routing::Fastest));
    const auto route = PrimaryRoute(id);
    ASSERT_NE(route, nullptr) << testing::PrintToString(Outcome(id));
    EXPECT_TRUE(route->Valid());
    EXPECT_EQ(route->PartCount(), 1u);
    EXPECT_GT(route->Length(), 1500.0);
    EXPECT_GT(route->Duration(), 0.0);
    EXPECT_EQ(route->GetParentProcessID(), id);
    EXPECT_EQ(Outcome(id), (Names{"PrimaryComputeStarted", "PrimaryComputeFinished", "AlternativeComputeFinishedAll"}));
    // The route is computed on a pool thread, yet none of its signals may be recorded as arriving
    // off the dispatcher.
    EXPECT_EQ(m_recorder->OffDispatcher(), 0);
}

// How many alternatives are accepted is left open; the test fixes only the bookkeeping: the
// primary start comes first, the closing signal comes once and last, and each start has its end.
TEST_P(CSDKRoutingComputeTest, AlternativesAreCountedUntilTheLastHasReported)
{
    Start(GetParam());
    const auto id = m_routing->NewComputeId(nullptr);
    // Fastest is what the primary route already is: only the alternatives that avoid parts of it are made.
    m_routing->Compute(id, Requests({kCasino, kStadium}),
                       Settings(Routing::Fastest, {ERouteAlternativeType::Avoid, ERouteAlternativeType::Fastest}));
    const auto primary = PrimaryRoute(id);
    ASSERT_NE(primary, nullptr) << testing::PrintToString(Outcome(id));
    // Read right after PrimaryRoute() returned, so the checks below rely on that call waiting for
    // the closing signal and not just for the primary route.
    const Names names = Outcome(id);
    EXPECT_EQ(names.front(), "PrimaryComputeStarted");
    EXPECT_EQ(names.back(), "AlternativeComputeFinishedAll");
    EXPECT_EQ(std::count(names.begin(), names.end(), "AlternativeComputeFinishedAll"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "AlternativeRegister 2"), 0);
    // The avoid job's first alternative: accepted, or rejected as -15.
    const auto started = std::count(names.begin(), names.end(), "AlternativeComputeStarted");
    const auto finished = std::count(names.begin(), names.end(), "AlternativeComputeFinished");
    const auto failed = std::count(names.begin(), names.end(), "RouteComputeError -15");
    EXPECT_GE(started, 1);
    // Each started alternative ends in a finish or a -15. With two started, one accepted and one
    // rejected, that is 2 = 1 + 1; a job lost without a report would leave the left side larger.
    EXPECT_EQ(started, finished + failed) << testing::PrintToString(names);
    for (const auto& event : m_recorder->Events(id))
    {
        if (event.name != "AlternativeComputeFinished")
            continue;
        ASSERT_NE(event.route, nullptr);
        EXPECT_TRUE(event.route->Valid());
        EXPECT_NE(event.route, primary);
        EXPECT_EQ(event.route->GetParentProcessID(), id);
    }
}

// The settings ask for two alternatives, but the middle position splits the route into two parts,
// and the outcome must equal that of a request for none.
TEST_P(CSDKRoutingComputeTest, ViaPointsComputeNoAlternatives)
{
    Start(GetParam());
    const auto id = m_routing->NewComputeId(nullptr);
    m_routing->Compute(id, Requests({kCasino, kStadium, kCasino}),
                       Settings(Routing::Fastest, {ERouteAlternativeType::Avoid, ERouteAlternativeType::Shortest}));
    const auto route = PrimaryRoute(id);
    ASSERT_NE(route, nullptr) << testing::PrintToString(Outcome(id));
    EXPECT_EQ(route->PartCount(), 2u);
    EXPECT_EQ(Outcome(id), (Names{"PrimaryComputeStarted", "PrimaryComputeFinished", "AlternativeComputeFinishedAll"}));
}

// The parameter goes to Start(): 0 leaves the module to its own pool, 1 gives it a single thread.
// The generator turns them into readable test names ending in OwnPool and OneThread.
INSTANTIATE_TEST_SUITE_P(Pools, CSDKRoutingComputeTest, ::testing::Values(0u, 1u),
                         [](const auto& info) { return info.param == 0 ? "OwnPool" : "OneThread"; });

// Has no pool parameter, because these tests depend on a certain start: most on a single thread,
// one on a context of its own in place of a pool.
class CSDKRoutingComputeEndTest : public RoutingTest::ModuleOnMonaco
{
};

// Covers a lone position, an end at 0, 0, far off the Monaco map, and a via point in first place.
// All three get as far as the start signal and then fail with the same code.
TEST_F(CSDKRoutingComputeEndTest, RequestsThatCannotBeComputedEndInOneError)
{
    Start(1);
    const Routing::CComputeRequest unbound =
        Routing::CComputeRequest::CreateFromPosition({0, 0}, Routing::CarBasic, Routing::Exact);
    Routing::CComputeRequest via = RequestNear(kCasino, Routing::CarBasic);
    // The casino request built anew from its own snapped values, with only its kind set to
    // TravelVia, so the place itself is routable and the kind alone makes the request fail.
    via = Routing::CComputeRequest(via.GetSnappedRoad(), via.GetReferencePosition(), via.GetSnappedPosition(),
                                   via.GetSnappedGeometryEdgeIndex(), Routing::TravelVia, Routing::CarBasic,
                                   Library::Heading::Invalid, Root::CString(), 0.0, Library::LONGRECT::Invalid);
    const std::vector<std::vector<Routing::CComputeRequest>> cases = {
        Requests({kCasino}),
        {RequestNear(kCasino, Routing::CarBasic), unbound},
        {via, RequestNear(kStadium, Routing::CarBasic)},
    };
    for (const auto& requests : cases)
    {
        SCOPED_TRACE(requests.size());
        const auto id = m_routing->NewComputeId(nullptr);
        // An alternative is asked for as well, to show that a failed primary route starts none and
        // sends no AlternativeComputeFinishedAll.
        m_routing->Compute(id, requests, Settings(Routing::Fastest, {ERouteAlternativeType::Avoid}));
        ASSERT_TRUE(WaitForEnd(id));
        EXPECT_EQ(Outcome(id), (Names{"PrimaryComputeStarted", "RouteComputeError -14"}));
    }
}

TEST_F(CSDKRoutingComputeEndTest, CancelledComputationEndsInOneCancelError)
{
    Start(1);
    // Cancelled while it runs: at its first progress.
    struct Canceller : sigslot::has_slots<>
    {
        void OnProgress(Routing::IRoutingSignals::Id, float, int)
        {
            // Progress is reported repeatedly; the flag limits the cancel to the first report.
            // This call names no id, unlike the one for the queued computation below.
            if (!m_bDone)
                m_pRouting->CancelCompute();
            m_bDone = true;
        }
        Routing::ISDKRouting* m_pRouting = nullptr;
        bool m_bDone = false;
    } canceller;
    canceller.m_pRouting = m_routing.get();
    m_routing->JobProgress.connect(&canceller, &Canceller::OnProgress);
    const auto running = m_routing->NewComputeId(nullptr);
    m_routing->Compute(running, Requests({kCasino, kStadium}), Settings(Routing::Shortest));
    ASSERT_TRUE(WaitForEnd(running));
    EXPECT_EQ(Outcome(running), (Names{"PrimaryComputeStarted", "RouteComputeError -2"}));

    // Cancelled while it waits for the pool: the stop is not forgotten when the computation starts.
    Hold();
    const auto queued = m_routing->NewComputeId(nullptr);
    m_routing->Compute(queued, Requests({kCasino, kStadium}), Settings(Routing::Shortest));
    // The listener above is still connected, but its flag is already set, so this call alone stops
    // the queued computation.
    m_routing->CancelCompute(queued);
    // Drained while the gate is still closed, so the cancel has been handled before the
    // computation can begin. Opening the gate first would make this a race with a running job.
    Drain();
    m_gate.Open();
    ASSERT_TRUE(WaitForEnd(queued));
    // No PrimaryComputeStarted here, in contrast to the computation cancelled while running.
    EXPECT_EQ(Outcome(queued), (Names{"RouteComputeError -2"}));
}

// The gate opens just before the module is shut down, so a job may still finish or may be
// cancelled. Which of the two is a matter of timing; the test demands only that each id gets
// exactly one of these ends.
TEST_F(CSDKRoutingComputeEndTest, DeinitializeEndsEveryComputationOnce)
{
    Start(1);
    Hold();
    std::vector<Routing::IRoutingSignals::Id> ids;
    for (int i = 0; i < 3; ++i)
    {
        ids.push_back(m_routing->NewComputeId(nullptr));
        m_routing->Compute(ids.back(), Requests({kCasino, kStadium}), Settings(Routing::Fastest));
    }
    m_gate.Open();
    m_routing->Deinitialize();
    // The pool is dropped after the module has shut down and before the drain, so the outcomes are
    // read when no job can add to them.
    m_pool.reset();
    Drain();
    for (const auto& id : ids)
    {
        const Names names = Outcome(id);
        const auto ends = std::count_if(names.begin(), names.end(), [](const std::string& name)
                                        { return name == "PrimaryComputeFinished" || name == "RouteComputeError -2"; });
        EXPECT_EQ(ends, 1) << testing::PrintToString(names);
    }
}

// Runs what is posted on the engine dispatcher thread.
class CDispatcherContext : public Library::ISynchronizationContext
{
public:
    void Post(std::function<void()>&& work) override
    {
        Dispatcher().RunAsync(Library::CDispatchedHandler::Create("Test context", std::move(work)));
    }
    void Post(std::shared_ptr<Library::ITask> task) override
    {
        // The lambda holds its own shared pointer, which keeps the task alive until the dispatcher
        // runs it. It goes through the overload above, so both kinds of work take the same path.
        Post([task] { task->Execute(); });
    }
};

// A progress listener that cancels the computation, while a job on the dispatcher thread reports its progress under
// its status's lock: emitted there at once, the cancel would wait for that lock on the same thread.
TEST_F(CSDKRoutingComputeEndTest, ProgressListenerMayCancelAJobThatRunsOnTheDispatcher)
{
    // Initialised with the dispatcher context instead of through Start(), so that the job occupies
    // the very thread on which the listener is called.
    m_routing->Initialize(std::make_shared<CDispatcherContext>());
    struct Canceller : sigslot::has_slots<>
    {
        void OnProgress(Routing::IRoutingSignals::Id id, float, int) { m_pRouting->CancelCompute(id); }
        Routing::ISDKRouting* m_pRouting = nullptr;
    } canceller;
    canceller.m_pRouting = m_routing.get();
    m_routing->RouteProgress.connect(&canceller, &Canceller::OnProgress);
    const auto id = m_routing->NewComputeId(nullptr);
    m_routing->Compute(id, Requests({kCasino, kStadium}), Settings(Routing::Fastest));
    // The route is expected to finish despite the cancel: a progress signal queued for the
    // dispatcher reaches the listener only once the job has left that thread. A deadlock shows up
    // as a timeout after 60 seconds.
    ASSERT_TRUE(m_recorder->WaitFor("PrimaryComputeFinished", id, std::chrono::seconds(60)))
        << "the dispatcher thread waits for a lock it holds: " << testing::PrintToString(Outcome(id));
}

TEST_F(CSDKRoutingComputeEndTest, ExceptionInAJobIsOneErrorSignal)
{
    Start(1);
    CLogCapture log;
    // A trace of a route without parts: the recompute job finds no control point.
    auto empty = Routing::RouteFactory::CreateRoute(Routing::Offline, Settings(Routing::Fastest));
    auto trace = std::make_shared<Routing::CRouteTrace>(empty, 0, 0);
    // RecomputeFrom hands out the id itself, where Compute is given one by the caller.
    const auto id = m_routing->RecomputeFrom(trace, RequestNear(kCasino, Routing::CarBasic));
    ASSERT_NE(id, nullptr);
    ASSERT_TRUE(m_recorder->WaitFor("RecomputeError 0", id));
    Drain();
    // The exception has to stay inside the job and become this single signal; the two log lines
    // below, once each, tell its text and which job it ended.
    EXPECT_EQ(Outcome(id), (Names{"RecomputeError 0"}));
    EXPECT_EQ(log.Count("E Compute fatal error: Control point not properly set"), 1u);
    EXPECT_EQ(log.Count("E Recompute ended with exception"), 1u);
}

TEST_F(CSDKRoutingComputeEndTest, MonacoLegsCanBeComputedOffline)
{
    // Three positions make two legs, both within Monaco, so one question about the connection from
    // mco to mco covers them.
    auto answer = m_routing->CanCalculateOffline(Requests({kCasino, kStadium, kCasino}));
    const auto reader = Facade().ExistOfflineMapConnection(Library::CIso("mco"), Library::CIso("mco"));
    // Held to the map reader's own answer rather than to a fixed value, so the test checks that
    // the module passes on what the map data says.
    EXPECT_EQ(TakeInTime(answer), TakeInTime(reader));
}
}  // namespace
