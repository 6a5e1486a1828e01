/*
 * Tests how the facade turns positions and radii into candidate lists, with a scripted search in
 * place of the map. ScriptedSelections hands the facade its access functions, records each search
 * and answers it at once, later or with an error. The number of recorded calls is how the tests
 * tell a cached answer from a searched one. Lists come back through a future that Await resolves,
 * and the fixture keeps the pool and the script alive for as long as the facade may use them.
 */
#include "Position/Source/Position/MapMatching/Facade/FacadeImpl.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "Position/Position/MapMatching/TestCandidate.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/ScopedCommonPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

// The candidate search of the data facade over a scripted reverse geocoder: what is searched, what is served from
// the cache, and what a list holds.
namespace
{
using Position::MapMatching::FacadeImpl;
using Position::MapMatching::FacadeMapAccess;
using units::length::meter_t;
using Candidates = FacadeImpl::Candidates;

// Roads at every position at 5, 20 and 60 m, nearest first; each search is recorded, and answered at once or, while
// held, when the test releases it.
class ScriptedSelections
{
public:
    struct Call
    {
        Library::LONGPOSITION position;
        Search::ISDKReverseGeocoder::SelectionsQuery query;
    };

    // The search function captures this, so the object must outlive each search made through the
    // access. The junction function answers with an empty junction, as the candidate search is
    // what is under test.
    FacadeMapAccess Access()
    {
        return {[this](const Library::LONGPOSITION& position, const Search::ISDKReverseGeocoder::SelectionsQuery& query)
                { return Answer(position, query); },
                [](const MapReader::CAdjacentBufferStart&)
                { return Library::MakeReadyFuture(FacadeMapAccess::Junction()); },
                Library::CThreadPoolManager::CommonThreadPool()};
    }

    // Applies to searches made from now on. Release answers those waiting but does not lift the
    // hold, so a search made after it waits for another Release.
    void Hold() { m_bHold = true; }
    void Release()
    {
        std::vector<std::pair<std::shared_ptr<Library::CPromise<FacadeMapAccess::Roads>>, FacadeMapAccess::Roads>> held;
        {
            // The waiting answers are taken out under the lock and given after it. A continuation
            // that runs inside SetValue may search again, and Answer takes the same mutex, which
            // would deadlock.
            std::lock_guard lock(m_mutex);
            held.swap(m_held);
        }
        for (auto& [promise, roads] : held)
            promise->SetValue(std::move(roads));
    }
    // One position can fail at a time; a second call replaces the first.
    void FailAt(const Library::LONGPOSITION& position) { m_failing = position; }

    std::vector<Call> Calls()
    {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }

private:
    Library::CFuture<FacadeMapAccess::Roads> Answer(const Library::LONGPOSITION& position,
                                                    const Search::ISDKReverseGeocoder::SelectionsQuery& query)
    {
        std::lock_guard lock(m_mutex);
        // Recorded before the failure check, so a failed search counts in Calls() too.
        m_calls.push_back({position, query});
        if (position == m_failing)
            return Library::MakeExceptionalFuture<FacadeMapAccess::Roads>(ReadError("no roads file"));
        FacadeMapAccess::Roads roads;
        for (const double metres : {5.0, 20.0, 60.0})
        {
            // Strictly nearer than the radius: 32 gives the roads at 5 and 20 m, while 20 gives
            // only the one at 5 m.
            if (metres < query.m_radius)
                roads.push_back(PositionTest::TestCandidate::Make(nullptr, position, 1, metres));
        }
        if (!m_bHold)
            return Library::MakeReadyFuture(std::move(roads));
        // The roads are worked out now and stored beside their promise, so Release has only to
        // hand them over.
        auto promise = std::make_shared<Library::CPromise<FacadeMapAccess::Roads>>();
        m_held.emplace_back(promise, std::move(roads));
        return promise->GetFuture();
    }

    std::mutex m_mutex;
    std::vector<Call> m_calls;
    std::vector<std::pair<std::shared_ptr<Library::CPromise<FacadeMapAccess::Roads>>, FacadeMapAccess::Roads>> m_held;
    bool m_bHold = false;
    Library::LONGPOSITION m_failing;
};

// A failed search surfaces here as the exception thrown by GetValue.
Candidates Await(Library::CFuture<Candidates> future)
{
    AwaitInTime(future);
    return future.GetValue();
}

std::vector<double>
DistancesOf(const std::vector<Position::MapMatching::PhantomNodeWithDistance<FacadeImpl::Candidate>>& list)
{
    std::vector<double> metres;
    for (const auto& candidate : list)
        metres.push_back(candidate.distance);
    return metres;
}

// Whole numbers, so rounding to the integer position that is searched leaves it unchanged.
const Library::DOUBLEPOSITION kCasino(742520.0, 4373930.0);

class FacadeCandidatesTest : public ::testing::Test
{
protected:
    // The lists are built on the common pool.
    const MorvaTest::ScopedCommonPool m_commonPool;

    Candidates Ask(const std::vector<Library::DOUBLEPOSITION>& positions, const std::vector<meter_t>& radii)
    {
        return Await(m_facade->GetCandidatesInRange(positions, radii));
    }
    Candidates AskOne(const Library::DOUBLEPOSITION& position, double radius)
    {
        return Ask({position}, {meter_t(radius)});
    }

    // Member order matters. The pool above is built first because Access() asks for the common
    // pool while m_facade is being initialised, and m_selections must exist by then as well.
    // Destruction runs the other way, so the facade goes before the script it calls.
    ScriptedSelections m_selections;
    std::unique_ptr<FacadeImpl> m_facade = std::make_unique<FacadeImpl>(m_selections.Access());
};

// Two empty lists are a proper question with an empty answer. Lists of different lengths give a
// future that is not valid, so a caller must check it before waiting. Neither case reaches the
// search.
TEST_F(FacadeCandidatesTest, EmptyAndMismatchedLists)
{
    EXPECT_TRUE(Ask({}, {}).empty());
    EXPECT_FALSE(m_facade->GetCandidatesInRange({kCasino}, {}).IsValid());
    EXPECT_FALSE(m_facade->GetCandidatesInRange({}, {meter_t(10.0)}).IsValid());
    EXPECT_TRUE(m_selections.Calls().empty());
}

TEST_F(FacadeCandidatesTest, SearchesWithTheMatchingQuery)
{
    const Candidates lists = AskOne(kCasino, 32.0);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(DistancesOf(lists[0]), (std::vector<double>{5.0, 20.0}));
    const std::vector<ScriptedSelections::Call> calls = m_selections.Calls();
    ASSERT_EQ(calls.size(), 1u);
    const Search::ISDKReverseGeocoder::SelectionsQuery& query = calls[0].query;
    EXPECT_EQ(calls[0].position, Library::LONGPOSITION(742520, 4373930));
    EXPECT_EQ(query.m_radius, 32.0);
    EXPECT_EQ(query.m_nMaxResults, 16);
    EXPECT_FALSE(query.m_bSkipRoadsWithoutDirection);
    EXPECT_TRUE(query.m_bKeepAllInRadius);
    EXPECT_FALSE(query.m_bIncludeWalkways);
    EXPECT_EQ(query.m_maxElementType, MapReader::TElementType::Ferry);
    EXPECT_EQ(query.m_maxRadius, 256.0);

    // A walker's route takes footways: they are a walker's candidates.
    FacadeImpl walker(m_selections.Access(), FacadeImpl::Mover::Walker);
    Await(walker.GetCandidatesInRange({kCasino}, {meter_t(32.0)}));
    // The walker asks for the same position and radius as before and is still searched, as each
    // facade has its own cache. The count is 2 because both facades record into one script.
    ASSERT_EQ(m_selections.Calls().size(), 2u);
    EXPECT_TRUE(m_selections.Calls()[1].query.m_bIncludeWalkways);
}

// Each row asks at one position twice: the first radius fills the entry, the second is served from it or searched.
TEST_F(FacadeCandidatesTest, CacheServesEqualAndSmallerRadiiOnly)
{
    struct Case
    {
        double first;
        double second;
        size_t searches;
        std::vector<double> secondDistances;
    };
    const Case cases[] = {
        {32.0, 32.0, 1, {5.0, 20.0}},         // same radius: the cached objects
        {100.0, 25.0, 1, {5.0, 20.0}},        // smaller: the cached ones nearer than it, in cached order
        {100.0, 20.0, 1, {5.0}},              // nearer means strictly nearer
        {10.0, 100.0, 2, {5.0, 20.0, 60.0}},  // larger: searched again
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(testing::Message() << row.first << " then " << row.second);
        // A new script and facade for each row, so the cache starts empty and the count starts at
        // 0.
        ScriptedSelections selections;
        FacadeImpl facade(selections.Access());
        const Candidates first = Await(facade.GetCandidatesInRange({kCasino}, {meter_t(row.first)}));
        const Candidates second = Await(facade.GetCandidatesInRange({kCasino}, {meter_t(row.second)}));
        EXPECT_EQ(selections.Calls().size(), row.searches);
        EXPECT_EQ(DistancesOf(second[0]), row.secondDistances);
        // Equal node pointers show that the cached objects themselves came back, not equal copies.
        // The second list may be shorter: 100 then 25 gives three and then two, and indices 0 and
        // 1 must match because the order is kept.
        if (row.searches == 1)
        {
            for (size_t i = 0; i < second[0].size(); ++i)
                EXPECT_EQ(second[0][i].node, first[0][i].node);
        }
    }
}

// The first call stores the entry with radius 10. Both calls with 100 exceed it and are searched,
// making three, and neither replaces it. The last call with 10 is then served from the entry, so
// the count stays at 3 and the list holds only the road at 5 m.
TEST_F(FacadeCandidatesTest, EntryKeepsTheRadiusThatFilledIt)
{
    AskOne(kCasino, 10.0);
    AskOne(kCasino, 100.0);
    AskOne(kCasino, 100.0);  // the larger radius is not stored: searched every time
    EXPECT_EQ(m_selections.Calls().size(), 3u);
    EXPECT_EQ(DistancesOf(AskOne(kCasino, 10.0)[0]), (std::vector<double>{5.0}));
    EXPECT_EQ(m_selections.Calls().size(), 3u);
}

// Both positions round to 742520, 4373930: 742520.4 goes down, 4373929.6 goes up, and the half in
// 742519.5 goes up. The second call is therefore served from the entry of the first.
TEST_F(FacadeCandidatesTest, PositionsShareTheEntryOfTheirRoundedPosition)
{
    AskOne(Library::DOUBLEPOSITION(742520.4, 4373929.6), 32.0);
    AskOne(Library::DOUBLEPOSITION(742519.5, 4373930.4), 32.0);
    EXPECT_EQ(m_selections.Calls().size(), 1u);
}

TEST_F(FacadeCandidatesTest, LeastRecentlyUsedPositionIsEvicted)
{
    // Positions lie one whole unit apart, so no two share a rounded position and each takes an
    // entry of its own.
    const auto at = [](int i) { return Library::DOUBLEPOSITION(742000.0 + i, 4373000.0); };
    for (int i = 0; i < 300; ++i)
        AskOne(at(i), 32.0);
    AskOne(at(0), 32.0);    // a use: position 1 is now the oldest
    AskOne(at(300), 32.0);  // the 301st evicts it
    // 300 searches to fill the cache and one for position 300; the second use of position 0 added
    // none.
    ASSERT_EQ(m_selections.Calls().size(), 301u);
    // Position 0 must be asked before position 1. Its entry survived because it was used again,
    // whereas position 1 is searched anew, and storing that result in a full cache pushes out
    // another entry.
    AskOne(at(0), 32.0);
    EXPECT_EQ(m_selections.Calls().size(), 301u);
    AskOne(at(1), 32.0);
    EXPECT_EQ(m_selections.Calls().size(), 302u);
}

TEST_F(FacadeCandidatesTest, AllPositionsOfOneCallSearchAtOnce)
{
    // With the answers held back, the call count shows which searches start without waiting for
    // one another.
    m_selections.Hold();
    const Library::DOUBLEPOSITION other(742600.0, 4374000.0);
    Library::CFuture<Candidates> asked =
        m_facade->GetCandidatesInRange({kCasino, other, kCasino}, {meter_t(32.0), meter_t(32.0), meter_t(32.0)});
    // The same uncached position twice: both searched, as nothing is stored before all have answered.
    EXPECT_EQ(m_selections.Calls().size(), 3u);
    EXPECT_FALSE(asked.IsReady());
    m_selections.Release();
    const Candidates lists = Await(asked);
    ASSERT_EQ(lists.size(), 3u);
    // Lists follow the order of the positions asked, so the second one belongs to the second
    // position.
    EXPECT_EQ(lists[1][0].node->GetPosition(), Library::LONGPOSITION(742600, 4374000));
}

TEST_F(FacadeCandidatesTest, FailedSearchFailsTheListsAfterStoringThoseBefore)
{
    const Library::DOUBLEPOSITION failing(742600.0, 4374000.0);
    // The script compares integer positions, so the failing one is converted with l() to match
    // what the facade searches.
    m_selections.FailAt(failing.l());
    Library::CFuture<Candidates> asked =
        m_facade->GetCandidatesInRange({kCasino, failing}, {meter_t(32.0), meter_t(32.0)});
    AwaitInTime(asked);
    EXPECT_THROW(asked.GetValue(), read_error);
    // The first position's list was stored before the failure of the second was met, so asking
    // again adds no search to the two already made.
    AskOne(kCasino, 32.0);
    EXPECT_EQ(m_selections.Calls().size(), 2u);
}

// The continuation keeps the cache it fills: a facade destroyed while its searches run is not touched after.
TEST_F(FacadeCandidatesTest, ListsArriveAfterTheFacadeIsGone)
{
    m_selections.Hold();
    Library::CFuture<Candidates> asked = m_facade->GetCandidatesInRange({kCasino}, {meter_t(32.0)});
    // Destroyed while the search is still unanswered. The promise lives in m_selections, so
    // Release can still complete it and the list has to be built without the facade.
    m_facade.reset();
    m_selections.Release();
    const Candidates lists = Await(asked);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(DistancesOf(lists[0]), (std::vector<double>{5.0, 20.0}));
}
}  // namespace
