/*
 * Checks the conditions that decide, before a search expands its next entry, whether it goes on.
 * Each restriction answers ShouldContinue on a shared context, and the manager combines several of
 * them into one answer. The technical restrictions look at the front, the status and the result
 * found so far. The recompute restriction follows the current entry's predecessors back along the
 * old route; once enough of them lie on it, it ends the search, writes the result into the context
 * and moves the target in the logic bundle. It reads the expansion counter by reference, so the
 * tests change that counter between calls on the same object.
 */
#include "Routing/Source/Routing/Common/Restrictions/SearchRestrictions.h"

#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontFactory.h"
#include "Routing/Source/Routing/Common/SearchContexts/SearchEndpoints.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"
#include "Routing/Source/Routing/Track/ComputeStatus/IRouteID.h"

#include "PAL/System/CLowTime.h"
#include "Support/Library/CountryCodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace
{
using RouteCompute::PriorityFrontEntries;
using RouteCompute::PriorityFrontEntry;
using RouteCompute::RestrictionContext;

// Answers from its flag and writes down that it was asked.
struct Answering
{
    bool ShouldContinue(RestrictionContext&)
    {
        asked->push_back(name);
        return answer;
    }

    std::string name;
    bool answer;
    // A pointer, so that copies of a component write to the same list, which has to outlive them.
    std::vector<std::string>* asked;
};

TEST(RestrictionManagerTest, ComponentsAreAskedInOrderUntilOneAnswersFalse)
{
    std::vector<std::string> asked;
    // The third would answer true, but the false before it settles the result, and its name never
    // reaches the list.
    RouteCompute::RestrictionManager<Answering, Answering, Answering> manager(
        Answering{"first", true, &asked}, Answering{"second", false, &asked}, Answering{"third", true, &asked});
    RestrictionContext context;
    EXPECT_FALSE(manager.ShouldContinue(context));
    EXPECT_EQ(asked, (std::vector<std::string>{"first", "second"}));
}

TEST(TechnicalComputeRestrictionsTest, ASearchStopsWithoutAFrontOnAnEmptyOneOnAStopOrWhenTheLoopSaysSo)
{
    const Routing::CRoutingSettings settings(false);
    std::vector<std::unique_ptr<RouteCompute::PriorityFront>> fronts;
    PriorityFrontEntries entries;
    // The returned pointer stays good while later calls add more fronts: the vector may move its
    // unique_ptrs, but not the fronts they own.
    const auto front = [&](bool withEntry)
    {
        RouteCompute::PriorityFront* made = RouteCompute::PriorityFrontFactory::CreatePriorityFront(
            fronts, RouteCompute::PriorityFrontFactory::Plain, {}, settings);
        if (withEntry)
            made->Add(RouteCompute::PriorityFrontFactory::CreateRegularPriorityFrontEntry(
                entries, 0, 0, CGraphElement(), nullptr, 0, 0, 0, 0.0, RouteCompute::PriorityFrontEntry::kNoRC4Stretch,
                {}, made, nullptr));
        return made;
    };
    // Every case but the first departs from the one that goes on in a single condition, so a wrong
    // answer points to that condition.
    const struct
    {
        const char* name;
        RouteCompute::PriorityFront* front;
        bool stopped;
        bool mayContinue;
        bool expected;
    } cases[] = {
        {"going on", front(true), false, true, true},           {"no front", nullptr, false, true, false},
        {"empty front", front(false), false, true, false},      {"stop requested", front(true), true, true, false},
        {"the loop says no", front(true), false, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new status for each case, so that a stop requested in one does not carry over to the
        // next.
        Routing::CComputeStatus status(RouteCompute::CRouteID::Create(), nullptr);
        if (c.stopped)
            status.StopCompute(Routing::CComputeStatus::csEUserCanceled);
        RouteCompute::TechnicalComputeRestrictions technical(status, c.front);
        RestrictionContext context;
        context.m_bMayContinue = c.mayContinue;
        EXPECT_EQ(technical.ShouldContinue(context), c.expected);
    }
}

// A search with a result goes on only while its front holds an entry priced below the result's cost: its priority
// never exceeds what a drive through it costs, so an entry priced at the result's cost or above leads to no cheaper
// arrival. A search that went on for 25,000 expansions whatever its front held spent them for nothing; one whose
// first arrival ended it lost the cheaper arrivals still in its front.
TEST(TechnicalComputeRestrictionsTest, ASearchWithAResultStopsOnceNothingLeftIsPricedBelowIt)
{
    const Routing::CRoutingSettings settings(false);
    std::vector<std::unique_ptr<RouteCompute::PriorityFront>> fronts;
    PriorityFrontEntries entries;
    const auto entry = [&](double priority, RouteCompute::PriorityFront* front)
    {
        return RouteCompute::PriorityFrontFactory::CreateRegularPriorityFrontEntry(
            entries, priority, priority, CGraphElement(), nullptr, 0, 0, 0, 0.0,
            RouteCompute::PriorityFrontEntry::kNoRC4Stretch, {}, front, nullptr);
    };
    const struct
    {
        // The result costs 5.0. An entry at 4.9 may still lead to a cheaper arrival; one at
        // exactly 5.0 can at best equal it, so the search stops there already.
        double cheapestLeft;
        bool expected;
    } cases[] = {{4.9, true}, {5.0, false}, {7.0, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.cheapestLeft);
        RouteCompute::PriorityFront* front = RouteCompute::PriorityFrontFactory::CreatePriorityFront(
            fronts, RouteCompute::PriorityFrontFactory::Plain, {}, settings);
        // The dearer entry goes in first, so the answer has to come from the cheapest one left and
        // not from the one added first.
        front->Add(entry(c.cheapestLeft + 1.0, front));
        front->Add(entry(c.cheapestLeft, front));
        Routing::CComputeStatus status(RouteCompute::CRouteID::Create(), nullptr);
        RouteCompute::TechnicalComputeRestrictions technical(status, front);
        RestrictionContext context;
        // Without a result the price of what is left does not matter: even the case at 7.0 goes
        // on.
        EXPECT_TRUE(technical.ShouldContinue(context)) << "no result yet";
        // Made without a front and never added to one, so the result does not count among the
        // entries still waiting.
        context.m_pResult = entry(5.0, nullptr);
        context.m_bFound = true;
        EXPECT_EQ(technical.ShouldContinue(context), c.expected);
    }
}

using MorvaTest::kAustria;
using MorvaTest::kGermany;
constexpr int32_t kWest = 742000;
constexpr int32_t kLatitude = 4374000;

// A partial recompute whose old route runs east along roads 1 to 100, one element every 100 units.
class RecomputeTargetReachedTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The old route is looked up by road number, and the country is stored with it because the
        // same number can occur in another country's map.
        for (unsigned road = 1; road <= 100; ++road)
            m_oldRoute[road].m_iso = kGermany;
        // Road 100 ends 10000 units east, so the target lies far beyond the old route, and among
        // rejoins the one further east is the closer.
        m_bundle.m_targetPosition = {kWest + 100000, kLatitude, 0};
        m_bundle.m_nStartTick = CLowTime::TimeGetTickApp() - 2000;  // set up two seconds ago
    }

    // A path of count elements on roads first, first + 1, ...; returns its last entry.
    PriorityFrontEntry* Path(unsigned first, int count, const Library::CIso& iso = kGermany)
    {
        // Each entry names the one before it as predecessor, and the first has none. Path(20, 11)
        // covers roads 20 to 30 and returns the entry of road 30, which runs from 2900 to 3000
        // units east.
        PriorityFrontEntry* entry = nullptr;
        for (int i = 0; i < count; ++i)
        {
            const unsigned road = first + unsigned(i);
            CGraphElement element;
            element.m_nRoadOffset = road;
            element.SetIso(iso);
            element.SetFromPosition({kWest + int32_t(road - 1) * 100, kLatitude, 0});
            element.SetToPosition({kWest + int32_t(road) * 100, kLatitude, 0});
            entry = RouteCompute::PriorityFrontFactory::CreateRegularPriorityFrontEntry(
                m_entries, 0, 0, element, entry, 0, 0, 0, 0.0, RouteCompute::PriorityFrontEntry::kNoRC4Stretch, {},
                nullptr, nullptr);
        }
        return entry;
    }

    bool Expand(RouteCompute::RecomputeTargetReached& recompute, PriorityFrontEntry* entry)
    {
        // The context is kept between calls, so a result found by an earlier expansion is still in
        // it unless the test resets it.
        m_context.m_pCurrent = entry;
        return recompute.ShouldContinue(m_context);
    }

    RouteCompute::RecomputeRoute m_oldRoute;
    RouteCompute::LogicBundle m_bundle;
    // The lowest count at which a rejoin may end the recompute: at 1000 the same path still goes
    // on.
    uint32_t m_nVisited = 1001;
    PriorityFrontEntries m_entries;
    RestrictionContext m_context;
};

// A counter of another type would bind to a temporary copy that stays at its first value.
static_assert(!std::is_constructible_v<RouteCompute::RecomputeTargetReached, const int&, RouteCompute::LogicBundle&,
                                       const RouteCompute::RecomputeRoute&>);

TEST_F(RecomputeTargetReachedTest, ElevenElementsOnTheOldRouteEndTheRecompute)
{
    RouteCompute::RecomputeTargetReached recompute(m_nVisited, m_bundle, m_oldRoute);
    // Eleven elements are the current one and ten predecessors, the shortest stretch that counts;
    // with nine predecessors the search goes on.
    PriorityFrontEntry* current = Path(20, 11);
    EXPECT_FALSE(Expand(recompute, current));
    EXPECT_TRUE(m_context.m_bFound);
    EXPECT_EQ(m_context.m_pResult, current);
    // The new target is where the last element begins, not where it ends: 2900 units east for road
    // 30.
    EXPECT_EQ(m_bundle.m_targetPosition, current->Road().From());
}

TEST_F(RecomputeTargetReachedTest, ARejoinThatIsTooShortTooEarlyOrElsewhereGoesOn)
{
    const struct
    {
        const char* name;
        uint32_t visited;
        unsigned first;
        int count;
        Library::CIso iso;
    } cases[] = {
        {"nine predecessors on the old route", 1001, 20, 10, kGermany},
        {"before the 500th expansion", 499, 20, 11, kGermany},
        {"before the 1001st expansion", 1000, 20, 11, kGermany},
        {"the current element off the old route", 1001, 95, 11, kGermany},
        {"the old roads in another country", 1001, 20, 11, kAustria},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_nVisited = c.visited;
        const Library::LONGPOSITION_XYZ target = m_bundle.m_targetPosition;
        // A new object for each case, so that a rejoin noted in one cannot influence the next.
        RouteCompute::RecomputeTargetReached recompute(m_nVisited, m_bundle, m_oldRoute);
        m_context = {};
        EXPECT_TRUE(Expand(recompute, Path(c.first, c.count, c.iso)));
        EXPECT_FALSE(m_context.m_bFound);
        // Holds at 1000 expansions too, where a rejoin can already be recorded: the bundle's
        // target does not move before the recompute ends.
        EXPECT_EQ(m_bundle.m_targetPosition, target);
    }
}

TEST_F(RecomputeTargetReachedTest, AHigherLevelPredecessorMustEndOnTheOldRouteToo)
{
    RouteCompute::RecomputeTargetReached recompute(m_nVisited, m_bundle, m_oldRoute);
    PriorityFrontEntry* current = Path(20, 11);
    // A reference to the element inside the entry, so the changes below alter the path that is
    // already built.
    CGraphElement& levelled = current->GetPredecessor()->GetCurrentElement();
    levelled.SetGraphLevel(2);
    // The predecessor still begins on road 29 of the old route, but ends on road 500, which is not
    // part of it. That one end breaks the stretch, and setting it to road 30 restores it.
    levelled.m_nEndRoadOffset = 500;
    EXPECT_TRUE(Expand(recompute, current));
    levelled.m_nEndRoadOffset = 30;
    EXPECT_FALSE(Expand(recompute, current));
}

// Rejoins are recorded from the 500th expansion on; the one closest to the target becomes the new target, even
// when a later one ends the search.
TEST_F(RecomputeTargetReachedTest, TheRejoinClosestToTheTargetIsKeptUntilTheRecomputeEnds)
{
    RouteCompute::RecomputeTargetReached recompute(m_nVisited, m_bundle, m_oldRoute);
    // Set after the object was made, which works because it holds a reference to the counter. 600
    // is enough to record a rejoin and too few to end the recompute.
    m_nVisited = 600;
    // Roads 60 to 70, so the recorded position is 6900 units east.
    PriorityFrontEntry* closer = Path(60, 11);
    EXPECT_TRUE(Expand(recompute, closer));
    m_nVisited = 1001;
    // There are now enough expansions, which leaves the time since the set-up as the one thing
    // that keeps the search going.
    m_bundle.m_nStartTick = CLowTime::TimeGetTickApp();
    EXPECT_TRUE(Expand(recompute, Path(20, 11)));  // within 1.5 s of the set-up
    // Moves the start back instead of waiting, so the time limit is met at once.
    m_bundle.m_nStartTick -= 1500;
    PriorityFrontEntry* last = Path(30, 11);
    EXPECT_FALSE(Expand(recompute, last));
    EXPECT_EQ(m_context.m_pResult, last);
    // The result and the target come from different rejoins: the last path begins its final road
    // at 3900 and is 96100 units from the old target, the earlier one at 6900 just 93100.
    EXPECT_EQ(m_bundle.m_targetPosition, closer->Road().From());
}
}  // namespace
