/*
 * Checks when the car, pedestrian and recompute restrictions end a search, and which entry they
 * leave in the context as result or candidate. A test puts an entry into m_pCurrent, calls
 * ShouldContinue and reads the context afterwards. The first fixture scripts the waypoint's
 * answers, so limits and preferences are tested with entries that lie on no road. The second uses
 * a real waypoint on a small drawn map, where the answer depends on the turn by which the entry
 * arrives. Findings build up from call to call, so independent cases start with a new restriction
 * and a cleared context.
 */
#include "Routing/Source/Routing/Common/Restrictions/SearchRestrictions.h"

#include "Routing/Support/CarSettings.h"
#include "Routing/Support/ClassedPicture.h"
#include "Routing/Support/PictureRouting.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontFactory.h"
#include "Routing/Source/Routing/Common/SearchContexts/SearchEndpoints.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Support/Engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace
{
using RouteCompute::PriorityFrontEntries;
using RouteCompute::PriorityFrontEntry;
using RouteCompute::RestrictionContext;
using RouteCompute::Track::CWaypoint;

Routing::CRouteComputeSettings OnlineSettings()
{
    Routing::CRoutingSettings settings = RoutingTest::CarSettings();
    settings.m_eService = Routing::Morva;  // a waypoint of an online service is made without reading maps
    return Routing::CRouteComputeSettings(settings);
}

// A target that answers each test with the next answer of its script, and NotArrived once it has run out.
class ScriptedTarget final : public CWaypoint
{
public:
    // The request has no road and invalid bounds: the base only has to be constructible, because
    // Reached below answers from the script instead of looking at the target's place.
    ScriptedTarget(RouteCompute::MapReaderServiceProvider& provider, const Routing::CRouteComputeSettings& settings)
        : CWaypoint(provider,
                    Routing::CComputeRequest(nullptr, {}, {}, 0, Routing::Exact, Routing::CarBasic,
                                             Library::Heading::Invalid, Root::CString(), 0.0,
                                             Library::LONGRECT::Invalid),
                    settings)
    {
    }

    EReachResult Reached(RouteCompute::MapReaderServiceProvider&, PriorityFrontEntry* entry,
                         const Routing::CRoutingSettings&) override
    {
        // Counted before the null check, so that a question about a missing entry shows up too.
        ++asked;
        // A missing entry takes no answer off the script.
        if (entry == nullptr)
            return Arrived;  // as the exact waypoint answers a missing entry
        if (script.empty())
            return NotArrived;
        const EReachResult answer = script.front();
        script.pop_front();
        return answer;
    }

    std::deque<EReachResult> script;
    int asked = 0;
};

class TargetReachedRestrictionsTest : public MorvaTest::EngineFixture
{
protected:
    void SetUp() override
    {
        // The order matters: the provider needs the maps of the started engine, and the target is
        // made from the provider.
        EngineFixture::SetUp();
        m_provider.emplace(RoutingMaps());
        m_target.emplace(*m_provider, m_settings);
    }

    // An entry whose approach (its predecessor's cost) is approach; a negative approach gives no predecessor.
    PriorityFrontEntry* Entry(double approach = 0.0)
    {
        PriorityFrontEntry* predecessor = nullptr;
        if (approach >= 0.0)
            predecessor = Make(approach, nullptr);
        // The entry costs one more than its approach, so the two can be told apart: Entry(5.0)
        // costs 6 after a predecessor of 5, while Entry(-1.0) costs 0 and has no predecessor.
        return Make(approach + 1.0, predecessor);
    }

    // Calls ShouldContinue with a fresh entry at each expansion until it answers false or limit calls were made;
    // returns the number of calls.
    template <class Restriction> int Run(Restriction& restriction, int limit)
    {
        // The refusing call is counted as well. A result equal to limit does not tell a refusal at
        // the last call from none at all, so a test for a stop needs a limit above the expected
        // count.
        for (int call = 1; call <= limit; ++call)
        {
            // All these entries have approach 0, so a later arrival is never cheaper than the
            // first.
            m_context.m_pCurrent = Entry();
            if (!restriction.ShouldContinue(m_context))
                return call;
        }
        return limit;
    }

    template <class Restriction> Restriction Make()
    {
        return Restriction(*m_provider, &*m_target, m_settings.m_routingSettings);
    }

    Routing::CRouteComputeSettings m_settings = OnlineSettings();
    std::optional<RouteCompute::MapReaderServiceProvider> m_provider;
    // Declared after m_provider and so destroyed before it, as the target was made from it.
    std::optional<ScriptedTarget> m_target;
    // Takes the entries of all calls; the context and the tests hold plain pointers into it, so it
    // has to outlive their use.
    PriorityFrontEntries m_entries;
    RestrictionContext m_context;

private:
    PriorityFrontEntry* Make(double cost, PriorityFrontEntry* predecessor)
    {
        // The entry is given no front, so the predecessor passed here is its only link back. The
        // empty graph element is enough because the scripted target never looks at it.
        return RouteCompute::PriorityFrontFactory::CreateRegularPriorityFrontEntry(
            m_entries, cost, cost, CGraphElement(), predecessor, 0, 0, 0, 0.0,
            RouteCompute::PriorityFrontEntry::kNoRC4Stretch, {}, nullptr, nullptr);
    }
};

TEST_F(TargetReachedRestrictionsTest, ASearchEndsAtItsIterationLimitAfterTheFirstArrivalOrAtItsReachLimit)
{
    const std::deque<CWaypoint::EReachResult> arrivalAtThree{CWaypoint::NotArrived, CWaypoint::NotArrived,
                                                             CWaypoint::Arrived};
    {
        SCOPED_TRACE("car, one arrival at the third expansion");
        m_target->script = arrivalAtThree;
        auto car = Make<RouteCompute::CarTargetReached>();
        // The arriving call is itself the first of 25000 iterations: arrival at call 3, end at
        // call 3 + 24999 = 25002. The limit of 40000 leaves room to see a late stop.
        EXPECT_EQ(Run(car, 40000), 3 + 24999);
        EXPECT_TRUE(m_context.m_bFound);
    }
    {
        SCOPED_TRACE("car, arriving at every expansion");
        m_context = {};
        // The script holds more than 3500 arrivals, so it cannot run out first, and 3500 lies well
        // below the 25000 iterations, so it is the reach limit that ends this run.
        m_target->script.assign(5000, CWaypoint::Arrived);
        auto car = Make<RouteCompute::CarTargetReached>();
        EXPECT_EQ(Run(car, 40000), 3500);
    }
    {
        SCOPED_TRACE("recompute");
        m_context = {};
        m_target->script = arrivalAtThree;
        auto recompute = Make<RouteCompute::RecomputeFirstArrival>();
        // A recompute has no iterations after its arrival: the call that sees it already answers
        // false.
        EXPECT_EQ(Run(recompute, 100), 3);
    }
    {
        SCOPED_TRACE("pedestrian, arriving through a prohibited manoeuvre");
        m_context = {};
        m_target->script = {CWaypoint::ArrivedThroughProhibitedManoeuvre};
        auto pedestrian = Make<RouteCompute::PedestrianTargetReached>();
        // For a pedestrian this arrival counts, and its call is the first of 7000 iterations: 1 +
        // 6999 = 7000.
        EXPECT_EQ(Run(pedestrian, 40000), 7000);
        EXPECT_TRUE(m_context.m_bFound);
    }
}

// A car never counts an arrival through a prohibited manoeuvre: the search goes on and keeps the last one as its
// fallback, unless an arrival on the target side was seen, which then stays.
TEST_F(TargetReachedRestrictionsTest, ACarKeepsArrivalsThroughAProhibitedManoeuvreOnlyAsCandidates)
{
    // One restriction and one context serve all steps, because what becomes of an arrival depends
    // on those before it.
    auto car = Make<RouteCompute::CarTargetReached>();
    std::vector<PriorityFrontEntry*> expanded;
    const auto expand = [&](CWaypoint::EReachResult answer)
    {
        // Replaces the script, so each expansion gets exactly the answer named in its call.
        m_target->script = {answer};
        expanded.push_back(m_context.m_pCurrent = Entry());
        return car.ShouldContinue(m_context);
    };
    EXPECT_TRUE(expand(CWaypoint::ArrivedThroughProhibitedManoeuvre));
    EXPECT_TRUE(expand(CWaypoint::ArrivedThroughProhibitedManoeuvre));
    EXPECT_EQ(m_context.m_pCandidate, expanded[1]);
    EXPECT_TRUE(expand(CWaypoint::ArrivedOnTargetSide));
    EXPECT_TRUE(expand(CWaypoint::ArrivedThroughProhibitedManoeuvre));
    // The fourth expansion came later but did not displace the third, which arrived on the target
    // side.
    EXPECT_EQ(m_context.m_pCandidate, expanded[2]);
    // The script is empty by now, so every further answer is NotArrived. Had one of the four
    // arrivals counted, the iteration limit would have ended the run before call 25000.
    EXPECT_EQ(Run(car, 30000), 30000);
    EXPECT_FALSE(m_context.m_bFound);
    EXPECT_EQ(m_context.m_pResult, nullptr);
}

TEST_F(TargetReachedRestrictionsTest, TheArrivalWithTheCheaperApproachBecomesTheResult)
{
    const struct
    {
        // Shown by SCOPED_TRACE when a case fails.
        const char* name;
        double first;  // approach cost; negative: no predecessor, which counts as 0
        double second;
        bool secondWins;
    } cases[] = {
        {"cheaper second", 5.0, 4.0, true},
        {"equal approaches keep the first", 5.0, 5.0, false},
        {"dearer second", 4.0, 5.0, false},
        {"a seed approaches for nothing", 0.5, -1.0, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_context = {};
        auto car = Make<RouteCompute::CarTargetReached>();
        m_target->script = {CWaypoint::Arrived, CWaypoint::Arrived};
        PriorityFrontEntry* first = m_context.m_pCurrent = Entry(c.first);
        // The answer is of no interest here; a car goes on after its first arrival, which is what
        // gives the second one its chance.
        car.ShouldContinue(m_context);
        PriorityFrontEntry* second = m_context.m_pCurrent = Entry(c.second);
        car.ShouldContinue(m_context);
        // Only a strictly cheaper approach replaces the result: 4 beats 5, 5 does not beat 5, and
        // the seed's 0 beats 0.5.
        EXPECT_EQ(m_context.m_pResult, c.secondWins ? second : first);
    }
}

// An empty front hands out no entry; the waypoint calls a missing entry arrived, which must not become the result.
TEST_F(TargetReachedRestrictionsTest, AMissingEntryIsNoArrival)
{
    // The recompute restriction is the strictest choice here: it ends at its first arrival, so a
    // missing entry taken for one would make ShouldContinue answer false at once.
    auto recompute = Make<RouteCompute::RecomputeFirstArrival>();
    m_context.m_pCurrent = nullptr;
    EXPECT_TRUE(recompute.ShouldContinue(m_context));
    EXPECT_FALSE(m_context.m_bFound);
    EXPECT_EQ(m_context.m_pResult, nullptr);
    // Zero shows that the restriction looks at the entry before it asks the target at all.
    EXPECT_EQ(m_target->asked, 0);
}

// No turn from CB onto BA; the target is in the middle of AB.
//
//   A-------B-------C
//           |
//           D
class TargetReachedAtAJunctionTest : public RoutingTest::PictureRouting
{
protected:
    void SetUp() override
    {
        PictureRouting::SetUp();
        MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
A-------B-------C
        |
        D
)");
        // Read as from C through B to A; the way from D through B to A stays allowed.
        picture.bans = {{"C", "B", "A"}};
        LoadPicture(picture);
        m_provider.emplace(RoutingMaps());
        m_settings.m_routingSettings.m_bArriveInDrivingSide = false;
        const Library::LONGPOSITION middle = Between('A', 'B', 0.5);
        m_target = CWaypoint::Create(*m_provider,
                                     Routing::CComputeRequest(Road("AB"), middle, middle, 0, Routing::Exact,
                                                              Routing::CarBasic, Library::Heading::Invalid,
                                                              Root::CString(), 0.0, Library::LONGRECT::Invalid),
                                     m_settings);
    }

    // The search's stretch of AB from B into the target, after the road arriving at B.
    PriorityFrontEntry* ArrivingAtB(const std::string& road)
    {
        // The predecessor carries the turn: the stretch into the target is the same for each road,
        // so only this entry can make the arrival prohibited or allowed.
        PriorityFrontEntry* atB = RouteCompute::PriorityFrontFactory::CreateRegularPriorityFrontEntry(
            m_entries, 0, 0, ElementInto(road, 'B'), nullptr, 0, 0, 0, 0.0,
            RouteCompute::PriorityFrontEntry::kNoRC4Stretch, {}, nullptr, nullptr);
        // Heads from B towards A, then is cut at the middle of AB and marked as an artificial end;
        // without that it would run on past the target to A.
        CGraphElement stretch = ElementInto("AB", 'A');
        stretch.SetToPosition({Between('A', 'B', 0.5), 0});
        stretch.SetIsArtifEnd();
        return RouteCompute::PriorityFrontFactory::CreateRegularPriorityFrontEntry(
            m_entries, 0, 0, stretch, atB, 0, 0, 0, 0.0, RouteCompute::PriorityFrontEntry::kNoRC4Stretch, {}, nullptr,
            nullptr);
    }

    std::optional<RouteCompute::MapReaderServiceProvider> m_provider;
    Routing::CRouteComputeSettings m_settings{RoutingTest::CarSettings()};
    std::shared_ptr<CWaypoint> m_target;
    PriorityFrontEntries m_entries;
};

TEST_F(TargetReachedAtAJunctionTest, ABannedTurnOntoTheTargetRoadReachesItOnlyForAPedestrian)
{
    const Routing::CRoutingSettings& settings = m_settings.m_routingSettings;
    RouteCompute::CarTargetReached car(*m_provider, m_target.get(), settings);
    RouteCompute::PedestrianTargetReached pedestrian(*m_provider, m_target.get(), settings);

    RestrictionContext byCar;
    // From CB the stretch needs the banned turn, so the car keeps the entry as candidate without a
    // result.
    byCar.m_pCurrent = ArrivingAtB("CB");
    EXPECT_TRUE(car.ShouldContinue(byCar));
    EXPECT_FALSE(byCar.m_bFound);
    EXPECT_EQ(byCar.m_pCandidate, byCar.m_pCurrent);

    RestrictionContext onFoot;
    onFoot.m_pCurrent = ArrivingAtB("CB");
    // True although the target is found: this is only the first of the pedestrian's iterations,
    // and a cheaper approach may still come.
    EXPECT_TRUE(pedestrian.ShouldContinue(onFoot));
    EXPECT_TRUE(onFoot.m_bFound);
    EXPECT_EQ(onFoot.m_pResult, onFoot.m_pCurrent);

    // Same restriction and context as before, so the allowed turn from D has to yield a result
    // even though a candidate is already held.
    byCar.m_pCurrent = ArrivingAtB("DB");
    EXPECT_TRUE(car.ShouldContinue(byCar));
    EXPECT_EQ(byCar.m_pResult, byCar.m_pCurrent);
}
}  // namespace
