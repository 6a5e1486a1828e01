#include "RoadAheadFixture.h"

#include "Position/Source/PathBrowse/Trajectory/MatchedTrajectory.h"
#include "Search/Source/Search/ReverseGeocoder/CReverseSearchResult.h"

#include "Support/Threads/WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// The batches of the road appender on built maps: where the first record starts, how far a batch reaches under each
// policy, and what a missing start road, a failed or slow map read and a vanished appender do to a batch.
namespace
{
using namespace std::chrono_literals;
using Position::Orientation;
using Position::Trajectory::Policy;
using PositionTest::RoadAheadFixture;

//   A--B--C--D--E--F--G--H--I--J--K--L       roads of 30 m
const char* const kLine = "A--B--C--D--E--F--G--H--I--J--K--L";

class RoadAppenderTest : public RoadAheadFixture
{
};

// Fix 2 is a quarter of the way from A to B, 2 m off the road; the appender starts there heading for fix 3 or, after
// a U-turn, for fix 1.
TEST_F(RoadAppenderTest, TheFirstRecordStartsAtThePositionAndTheHeadingDecidesTheDirection)
{
    LoadPicture({.picture = R"(
A---------------B-------C
  1 2 3
)",
                 .classes = {{"BC", 2}},
                 .metresPerRow = 2});
    const double ab = TakeInTime(Facade().GetSimpleRoad(RoadId("AB")))->GetRoadLength();

    const Batch east = Next(*AtFix(2, 3, "AB", Policy::Incremental), nullptr);
    ASSERT_EQ(Roads(east), (std::vector<std::string>{"AB>", "BC>"}));
    EXPECT_NEAR(east[0]->entryOffset, ab / 4, 1.0);
    ExpectContiguous(east, 0.0);

    // Turned back towards A: travel runs against the geometry, with three quarters behind.
    const Batch west = Next(*AtFix(2, 1, "AB", Policy::Incremental), nullptr);
    ASSERT_EQ(Roads(west), (std::vector<std::string>{"AB<"}));
    EXPECT_NEAR(west[0]->entryOffset, ab * 3 / 4, 1.0);
    ExpectContiguous(west, 0.0);

    // Without a heading nothing speaks for the geometry's direction.
    const auto unknown = std::make_shared<Position::RoadAppender>(Fix(2), Library::Heading::Invalid, RoadId("AB"),
                                                                  Policy::Incremental, Network());
    EXPECT_EQ(Roads(Next(*unknown, nullptr)), (std::vector<std::string>{"AB<"}));
}

// The road ahead follows the road it is given, not the nearest one: fix 1 is 3 m from the main road and 6 m from
// the parallel service road.
TEST_F(RoadAppenderTest, BetweenParallelRoadsTheGivenRoadIsFollowed)
{
    LoadPicture(
        {.picture = R"(
A---------------B---E
 1 2

C---------------D---F
)",
         .names = {{"AB", "Main Street"}, {"BE", "Main Street"}, {"CD", "Service Road"}, {"DF", "Service Road"}},
         .metresPerRow = 3});
    EXPECT_EQ(Roads(Next(*AtFix(1, 2, "AB"), nullptr)), (std::vector<std::string>{"Main Street>", "Main Street>"}));
    EXPECT_EQ(Roads(Next(*AtFix(1, 2, "CD"), nullptr)), (std::vector<std::string>{"Service Road>", "Service Road>"}));
}

// A start a metre before the junction, nearer the side road than the rest of its own: the first record is that
// metre of the main road, and the road ahead goes on past the junction.
TEST_F(RoadAppenderTest, AStartJustBeforeAJunctionKeepsItsRoad)
{
    LoadPicture({.picture = R"(
A-------------------B-------------------C
                  1 |2
                    |
                    D
)",
                 .names = {{"AB", "Main Street"}, {"BC", "Main Street"}, {"BD", "Side Street"}},
                 .classes = {{"AB", 2}, {"BC", 2}},
                 .metresPerColumn = 1,
                 .metresPerRow = 2});
    const Batch batch = Next(*AtFix(1, 2, "AB"), nullptr);
    EXPECT_EQ(Roads(batch), (std::vector<std::string>{"Main Street>", "Main Street>"}));
    ASSERT_FALSE(batch.empty());
    EXPECT_NEAR(batch[0]->length, 2.0, 1.0);
    ExpectContiguous(batch, 0.0);
}

// Two maps in one picture: B is on their border, and the road ahead goes on into the neighbouring map.
TEST_F(RoadAppenderTest, TheRoadAheadCrossesIntoTheNeighbouringMap)
{
    LoadPicture({.picture = R"(
A-------B-------C
 1 2    :
)",
                 .names = {{"AB", "Hauptstrasse"}, {"BC", "Grenzweg"}},
                 .metresPerRow = 2});
    const Batch batch = Next(*AtFix(1, 2, "AB"), nullptr);
    EXPECT_EQ(Roads(batch), (std::vector<std::string>{"Hauptstrasse>", "Grenzweg>"}));
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_EQ(batch[1]->road->GetIso(), Library::CIso("aut"));
    ExpectContiguous(batch, 0.0);
}

// The selection of the start road as the reverse geocoder gives it, with its snapped point moved by offset (1e-5
// degree) and its segment index replaced when one is given.
Position::NextRoadReader::NetworkAccess Reselected(Position::NextRoadReader::NetworkAccess network, int32_t offset,
                                                   std::optional<int32_t> snapIndex = std::nullopt)
{
    network.selection = [select = network.selection, offset, snapIndex](const Library::LONGPOSITION& position,
                                                                        const MapReader::CObjectId& roadId)
    {
        return select(position, roadId)
            .Then(
                [offset, snapIndex](Library::CFuture<Search::IReverseSearchResult::Handle> found)
                {
                    const Search::IReverseSearchResult::Handle selection = found.GetValue();
                    const Library::LONGPOSITION at = selection->GetPosition();
                    return Search::IReverseSearchResult::Handle(std::make_shared<Search::CReverseSearchResult>(
                        selection->GetRoadData(), selection->GetDistance(),
                        Library::LONGPOSITION(at.lX + offset, at.lY),
                        snapIndex.value_or(selection->GetGeometrySnapIndex()), nullptr, nullptr));
                },
                Library::InlineExecutor());
    };
    return network;
}

//   A-------B-------C
TEST_F(RoadAppenderTest, AStartPastTheEndOfItsRoadLeavesNothingOfItAndABadSegmentIndexFailsTheBatch)
{
    LoadPicture({.picture = "A-------B-------C", .classes = {{"BC", 2}}});

    // Rounding of the snapped point can put it a little beyond the road's last point.
    const Batch past = Next(*Towards('A', 'B', Reselected(Network(), 2), Policy::Whole, 1.0), nullptr);
    ASSERT_EQ(Roads(past), (std::vector<std::string>{"AB>", "BC>"}));
    EXPECT_EQ(past[0]->length, 0.0);
    ExpectContiguous(past, 0.0);

    // A road of two points has one segment, ending at point 1.
    Library::CFuture<Batch> beyond =
        Towards('A', 'B', Reselected(Network(), 0, 2), Policy::Whole)->GetNextMatch(nullptr);
    ASSERT_TRUE(ResolvesInTime(beyond));
    EXPECT_EQ(MessageOf(beyond.GetException()), "road selection index is out of range");
}

TEST_F(RoadAppenderTest, UnderTheIncrementalPolicyEachBatchAddsAHundredMetresOrMore)
{
    LoadPicture({.picture = kLine});
    const auto appender = Towards('A', 'B', Policy::Incremental, 0.5);

    // 15 m of AB, then whole roads until the batch holds 100 m: 45, 75, 105.
    const Batch first = Next(*appender, nullptr);
    EXPECT_EQ(Roads(first), (std::vector<std::string>{"AB>", "BC>", "CD>", "DE>"}));
    ExpectContiguous(first, 0.0);
    EXPECT_FALSE(appender->Finished());

    // 30, 60, 90, 120 m.
    const Batch second = Next(*appender, first.back());
    EXPECT_EQ(Roads(second), (std::vector<std::string>{"EF>", "FG>", "GH>", "HI>"}));
    ExpectContiguous(second, first.back()->distanceFromStart + first.back()->length);
    EXPECT_FALSE(appender->Finished());

    // The network ends at L: the appender is finished with the last road.
    const Batch third = Next(*appender, second.back());
    EXPECT_EQ(Roads(third), (std::vector<std::string>{"IJ>", "JK>", "KL>"}));
    EXPECT_TRUE(appender->Finished());
}

//   A-------B
//   |       |                 driven round and round, 36 m a lap
//   D-------C
TEST_F(RoadAppenderTest, UnderTheWholePolicyOneBatchRunsToTheLimitAroundARingWithoutDeepeningTheStack)
{
    LoadPicture({.picture = R"(
A-------B
|       |
D-------C
)",
                 .metresPerColumn = 2,
                 .metresPerRow = 2});
    const auto appender = Towards('A', 'B', Policy::Whole);
    const Batch batch = TakeInTime(appender->GetNextMatch(nullptr), 120s);
    ExpectContiguous(batch, 0.0);
    ASSERT_GT(batch.size(), 4u);
    const std::vector<std::string> lap{"AB>", "BC>", "DC<", "AD<"};
    const std::vector<std::string> roads = Roads(batch);
    for (size_t i = 0; i < roads.size(); ++i)
        ASSERT_EQ(roads[i], lap[i % lap.size()]) << "record " << i;
    const double end = batch.back()->distanceFromStart + batch.back()->length;
    EXPECT_GE(end, Position::RoadAppender::MAX_DISTANCE);
    EXPECT_LT(batch.back()->distanceFromStart, Position::RoadAppender::MAX_DISTANCE);
    EXPECT_TRUE(appender->Finished());
}

TEST_F(RoadAppenderTest, APositionWithoutAStartRoadGivesAnEmptyBatchAndFinishesTheAppender)
{
    LoadPicture({.picture = kLine});
    const auto appender = std::make_shared<Position::RoadAppender>(Library::LONGPOSITION(1500000, 5000000), 90.0f,
                                                                   RoadId("AB"), Policy::Incremental, Network());
    EXPECT_TRUE(Next(*appender, nullptr).empty());
    EXPECT_TRUE(appender->Finished());
}

TEST_F(RoadAppenderTest, AFailedSelectionFailsTheBatchAndAnUnownedAppenderRefusesToStart)
{
    LoadPicture({.picture = kLine});
    Position::NextRoadReader::NetworkAccess failing = Network();
    failing.selection = [](const Library::LONGPOSITION&, const MapReader::CObjectId&)
    { return Library::MakeExceptionalFuture<Search::IReverseSearchResult::Handle>(ReadError("no selection")); };
    Library::CFuture<Batch> batch = Towards('A', 'B', failing, Policy::Incremental)->GetNextMatch(nullptr);
    ASSERT_TRUE(ResolvesInTime(batch));
    EXPECT_EQ(MessageOf(batch.GetException()), "no selection");

    Position::RoadAppender unowned(Between('A', 'B', 0.5), 90.0f, RoadId("AB"), Policy::Incremental, Network());
    EXPECT_THROW(unowned.GetNextMatch(nullptr), std::bad_weak_ptr);
}

TEST_F(RoadAppenderTest, AFailedAdjacencyReadEndsTheBatchEarlyAndALaterBatchTriesAgain)
{
    LoadPicture({.picture = kLine});
    auto failing = std::make_shared<bool>(true);
    Position::NextRoadReader::NetworkAccess network = Network();
    network.adjacency =
        [failing, read = network.adjacency, cd = RoadId("CD")](const MapReader::CAdjacentBufferStart& request)
    {
        if (*failing && request.m_roadId == cd)
            return Library::MakeExceptionalFuture<Position::NextRoadReader::NetworkAccess::Elements>(
                ReadError("junction unreadable"));
        return read(request);
    };
    const auto appender = Towards('A', 'B', std::move(network), Policy::Whole, 0.5);

    const Batch first = Next(*appender, nullptr);
    EXPECT_EQ(Roads(first), (std::vector<std::string>{"AB>", "BC>", "CD>"}));
    EXPECT_FALSE(appender->Finished());

    *failing = false;
    const Batch second = Next(*appender, first.back());
    EXPECT_EQ(Roads(second).front(), "DE>");
    EXPECT_EQ(Roads(second).back(), "KL>");
    ExpectContiguous(second, first.back()->distanceFromStart + first.back()->length);
    EXPECT_TRUE(appender->Finished());
}

// Adjacency reads held until the test lets them through, answered then from another thread as a slow reader does.
struct HeldAdjacency
{
    std::mutex mutex;
    std::vector<std::pair<MapReader::CAdjacentBufferStart,
                          std::shared_ptr<Library::CPromise<Position::NextRoadReader::NetworkAccess::Elements>>>>
        held;

    Position::NextRoadReader::NetworkAccess::AdjacencyRead Holding()
    {
        return [this](const MapReader::CAdjacentBufferStart& request)
        {
            auto promise = std::make_shared<Library::CPromise<Position::NextRoadReader::NetworkAccess::Elements>>();
            std::lock_guard<std::mutex> lock(mutex);
            held.emplace_back(request, promise);
            return promise->GetFuture();
        };
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return held.size();
    }
    // Answers the first held read after the delay, from a thread of its own.
    void ReleaseFirst(const Position::NextRoadReader::NetworkAccess::AdjacencyRead& read,
                      std::chrono::milliseconds delay)
    {
        std::lock_guard<std::mutex> lock(mutex);
        answering.emplace_back(
            [read, entry = held.front(), delay]
            {
                std::this_thread::sleep_for(delay);
                entry.second->SetValue(TakeInTime(read(entry.first)));
            });
        held.erase(held.begin());
    }
    ~HeldAdjacency()
    {
        for (std::thread& thread : answering)
            thread.join();
    }

    std::vector<std::thread> answering;
};

TEST_F(RoadAppenderTest, ASlowAdjacencyReadKeepsNoThreadWaitingAndAVanishedAppenderFailsItsBatch)
{
    LoadPicture({.picture = "A-------B-------C", .classes = {{"BC", 2}}});
    const Position::NextRoadReader::NetworkAccess direct = Network();
    HeldAdjacency slow;
    Position::NextRoadReader::NetworkAccess network = direct;
    network.adjacency = slow.Holding();

    auto appender = Towards('A', 'B', network, Policy::Whole);
    Library::CFuture<Batch> batch = appender->GetNextMatch(nullptr);
    ASSERT_TRUE(WaitUntil([&] { return slow.Count() == 1; }));
    EXPECT_FALSE(batch.IsReady());
    slow.ReleaseFirst(direct.adjacency, 300ms);
    // Any later read is let through at once.
    const auto answerAll = [&]
    {
        return WaitUntil(
            [&]
            {
                if (slow.Count() > 0)
                    slow.ReleaseFirst(direct.adjacency, 0ms);
                return batch.IsReady();
            });
    };
    ASSERT_TRUE(answerAll());
    EXPECT_EQ(Roads(batch.GetValue()), (std::vector<std::string>{"AB>", "BC>"}));

    // The appender is released while its batch waits for the junction at B.
    appender = Towards('A', 'B', network, Policy::Whole);
    batch = appender->GetNextMatch(nullptr);
    ASSERT_TRUE(WaitUntil([&] { return slow.Count() == 1; }));
    appender.reset();
    slow.ReleaseFirst(direct.adjacency, 300ms);
    ASSERT_TRUE(answerAll());
    EXPECT_EQ(MessageOf(batch.GetException()), "RoadAppender doesnt exist");
}

TEST_F(RoadAppenderTest, AMatchedTrajectoryGrowsBatchByBatchAsItIsReadNearItsEnd)
{
    LoadPicture({.picture = kLine});
    const std::shared_ptr<Position::MatchedTrajectory> trajectory =
        TakeInTime(Position::MatchedTrajectory::Create(Towards('A', 'B', Policy::Incremental, 0.5)));
    ASSERT_NE(trajectory, nullptr);
    EXPECT_EQ(trajectory->Size(), 4u);

    trajectory->GetMatchedInfo(3);
    ASSERT_TRUE(WaitUntil([&] { return trajectory->Size() == 8; }));
    trajectory->GetMatchedInfo(7);
    ASSERT_TRUE(WaitUntil([&] { return trajectory->IsComplete() && trajectory->Size() == 11; }));
    EXPECT_EQ(trajectory->GetMatchedInfo(10).road->GetId(), RoadId("KL"));
}
//   A--B--C--D ...
TEST_F(RoadAppenderTest, ASlowSelectionKeepsNoThreadWaiting)
{
    LoadPicture({.picture = kLine});
    Position::NextRoadReader::NetworkAccess slow = Network();
    struct Threads
    {
        std::vector<std::thread> threads;
        ~Threads()
        {
            for (std::thread& thread : threads)
                thread.join();
        }
    } answering;
    slow.selection =
        [&answering, select = slow.selection](const Library::LONGPOSITION& position, const MapReader::CObjectId& roadId)
    {
        auto promise = std::make_shared<Library::CPromise<Search::IReverseSearchResult::Handle>>();
        answering.threads.emplace_back(
            [select, position, roadId, promise]
            {
                std::this_thread::sleep_for(300ms);
                promise->SetValue(TakeInTime(select(position, roadId)));
            });
        return promise->GetFuture();
    };
    const auto appender = Towards('A', 'B', slow, Policy::Incremental);
    Library::CFuture<Batch> first = appender->GetNextMatch(nullptr);
    EXPECT_FALSE(first.IsReady());
    const Batch roads = TakeInTime(first);
    ASSERT_FALSE(roads.empty());
}
}  // namespace
