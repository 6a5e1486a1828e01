/*
 * Runs the routing module on the Monaco map and checks the signals that its alternative and scout
 * jobs emit. A test that needs a source route computes it first under an id of its own, then hands
 * it, or a trace on it, to the job under a second id. The signals are recorded per id, so the
 * job's outcome is read without those of the source route. Jobs end asynchronously: a test waits
 * for the ending signal or log line, drains what is still queued and only then compares.
 */
#include "Routing/RoutingImpl/ModuleOnMonaco.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>

namespace
{
using RoutingTest::kCasino;
using RoutingTest::kStadium;

// 450 m north of the stadium: from the stadium the avoid job finds two alternatives to it, none to the casino.
const Library::LONGPOSITION kNorthOfStadium(741600, 4373200);

// Adds to the Monaco fixture a module started on a pool of one thread, a source route and a wait
// for the avoid job's end.
class CSDKRoutingAlternativeJobTest : public RoutingTest::ModuleOnMonaco
{
protected:
    void SetUp() override
    {
        ModuleOnMonaco::SetUp();
        Start(1);
    }

    // The id stays local, so the source route's own signals cannot turn up in the outcome a test
    // compares later. Callers assert that the result is not null before they use it.
    Routing::IRoutingSignals::Route Primary(const std::vector<Library::LONGPOSITION>& positions)
    {
        const auto id = m_routing->NewComputeId(nullptr);
        m_routing->Compute(id, Requests(positions), Settings(Routing::Fastest));
        return PrimaryRoute(id);
    }
    // The avoid job's signals, once it has reported its last alternative or its rejection.
    Names AvoidOutcome(const Routing::IRoutingSignals::Id& id)
    {
        // The job has two ways to end: a second accepted alternative, or a rejection, which is its
        // last signal whether it hits the first or the second. One accepted and one rejected gives
        // one finish and one -15, so the second half of the condition ends the wait.
        EXPECT_TRUE(WaitUntil(
            [&]
            {
                const Names names = Outcome(id);
                return std::count(names.begin(), names.end(), "AlternativeComputeFinished") == 2 ||
                       std::count(names.begin(), names.end(), "RouteComputeError -15") == 1;
            },
            std::chrono::seconds(120)));
        Drain();
        // Read again after the drain, so that a surplus signal arriving behind the last expected
        // one makes the comparison fail.
        return Outcome(id);
    }
};

// The three pairs of ends cover the three courses of the job: both alternatives accepted, only the
// first, or none. The lists are compared whole, so order counts too: the registration has to come
// before the first finish, and the second finish has none.
TEST_F(CSDKRoutingAlternativeJobTest, AvoidJobReportsEachAlternativeAndRegistersOnlyTheFirst)
{
    const Names twoAccepted = {"AlternativeComputeStarted", "AlternativeRegister 4", "AlternativeComputeFinished",
                               "AlternativeComputeStarted", "AlternativeComputeFinished"};
    const Names secondRejected = {"AlternativeComputeStarted", "AlternativeRegister 4", "AlternativeComputeFinished",
                                  "AlternativeComputeStarted", "RouteComputeError -15"};
    const Names firstRejected = {"AlternativeComputeStarted", "RouteComputeError -15"};
    const struct
    {
        Library::LONGPOSITION from, to;
        Names expected;
    } cases[] = {
        {kStadium, kNorthOfStadium, twoAccepted},
        {kCasino, kStadium, secondRejected},
        {kStadium, kCasino, firstRejected},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(testing::PrintToString(each.expected));
        const auto route = Primary({each.from, each.to});
        ASSERT_NE(route, nullptr);
        const auto id = m_routing->NewComputeId(nullptr);
        m_routing->ComputeAvoidAlternativeToRoute(id, route);
        EXPECT_EQ(AvoidOutcome(id), each.expected);

        std::vector<Routing::IRoutingSignals::Route> found;
        // Gathers two, one or no routes, depending on the case; where the first alternative is
        // rejected the checks below have nothing to run on.
        for (const auto& event : m_recorder->Events(id))
        {
            if (event.name == "AlternativeComputeFinished")
                found.push_back(event.route);
        }
        for (const auto& alternative : found)
        {
            ASSERT_NE(alternative, nullptr);
            EXPECT_TRUE(alternative->Valid());
            // Compares the pointers: the alternative has to be an object of its own, not the
            // source route handed back.
            EXPECT_NE(alternative, route);
            EXPECT_EQ(alternative->GetParentProcessID(), id);
        }
        if (found.size() == 2)
        {
            EXPECT_NE(found[0], found[1]);
        }
    }
}

// Reporting the first alternative disconnects the job from cancel requests: the second is computed to its end.
TEST_F(CSDKRoutingAlternativeJobTest, CancelDuringTheSecondAvoidAlternativeDoesNotReachTheJob)
{
    const auto route = Primary({kStadium, kNorthOfStadium});
    ASSERT_NE(route, nullptr);
    const auto id = m_routing->NewComputeId(nullptr);
    struct Canceller : sigslot::has_slots<>
    {
        void OnFinished(Routing::IRoutingSignals::Id finished, Routing::IRoutingSignals::Route)
        {
            // Cancels at the first finish only, but counts each finish of this id: the first finds
            // 0, cancels and leaves 1; the second finds 1, does not cancel and leaves 2. Finishes
            // under other ids are left out by the first condition.
            if (finished == m_pId && m_nCancels++ == 0)
                m_pRouting->CancelCompute(finished);
        }
        Routing::ISDKRouting* m_pRouting = nullptr;
        Routing::IRoutingSignals::Id m_pId;
        int m_nCancels = 0;
    } canceller;
    canceller.m_pRouting = m_routing.get();
    canceller.m_pId = id;
    // Connected before the job is asked for, so that the first finish cannot slip past the
    // listener.
    m_routing->AlternativeComputeFinished.connect(&canceller, &Canceller::OnFinished);
    m_routing->ComputeAvoidAlternativeToRoute(id, route);
    EXPECT_EQ(AvoidOutcome(id), (Names{"AlternativeComputeStarted", "AlternativeRegister 4", "AlternativeComputeFinished",
                                       "AlternativeComputeStarted", "AlternativeComputeFinished"}));
    // Two finishes seen by the listener, though CancelCompute was called once, between them.
    EXPECT_EQ(canceller.m_nCancels, 2);
}

// Either kind of alternative to no route says so and emits nothing.
TEST_F(CSDKRoutingAlternativeJobTest, AlternativeOfNoRouteEmitsNothing)
{
    struct Case
    {
        const char* message;
        std::function<void(Routing::ISDKRouting&, const Routing::IRoutingSignals::Id&)> compute;
    };
    const Case cases[] = {
        {"E Calling regular alternative with empty source route.",
         [](Routing::ISDKRouting& routing, const Routing::IRoutingSignals::Id& id)
         { routing.ComputeAlternativeToRoute(id, Routing::ERouteAlternativeType::Shortest, nullptr); }},
        {"E Calling avoid alternative with empty source route.",
         [](Routing::ISDKRouting& routing, const Routing::IRoutingSignals::Id& id)
         { routing.ComputeAvoidAlternativeToRoute(id, nullptr); }},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.message);
        // A new capture for each case, so the count of 1 is not disturbed by the message of the
        // case before.
        CLogCapture log;
        const auto id = m_routing->NewComputeId(nullptr);
        test.compute(*m_routing, id);
        // With no signal to wait for, the log line is the only sign that the call has been dealt
        // with; checking for an empty outcome earlier would prove nothing.
        ASSERT_TRUE(WaitUntil([&] { return log.Count(test.message) == 1; }, std::chrono::seconds(30)));
        Drain();
        EXPECT_TRUE(Outcome(id).empty()) << testing::PrintToString(Outcome(id));
    }
}

// From a trace on the middle part of three: the scout's new part, then the route's last part, shared.
TEST_F(CSDKRoutingAlternativeJobTest, ScoutOnTheMiddlePartKeepsTheLaterParts)
{
    // Four positions make three parts: 0 from the casino to the stadium, 1 on to the north of it,
    // 2 back to the casino.
    const auto route = Primary({kCasino, kStadium, kNorthOfStadium, kCasino});
    ASSERT_NE(route, nullptr);
    ASSERT_EQ(route->PartCount(), 3u);
    auto trace = std::make_shared<Routing::CRouteTrace>(route, 0, 1);
    const auto scout = m_routing->NewComputeId(nullptr);
    m_routing->RunScoutCompute(scout, trace, RequestNear(kStadium, Routing::CarBasic), Settings(Routing::Fastest));
    ASSERT_TRUE(m_recorder->WaitFor("ScoutComputeFinished", scout)) << testing::PrintToString(Outcome(scout));
    Drain();
    // Takes the last event, so the finish that carries the route must not be followed by another
    // signal for the scout's id.
    const auto found = m_recorder->Events(scout).back().route;
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(found->PartCount(), 2u);
    // Part 0 is dropped and part 1 replaced, so the found route's indices are one lower than the
    // source's: its part 1 is the source's part 2, the same object and not an equal one.
    EXPECT_NE(found->At(0), route->At(1));
    EXPECT_EQ(found->At(1), route->At(2));
    EXPECT_EQ(found->GetParentProcessID(), route->GetParentProcessID());
}
}  // namespace
