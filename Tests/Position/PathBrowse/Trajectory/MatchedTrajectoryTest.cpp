/*
 * Checks the sequence of matched road records that MatchedTrajectory builds up batch by batch from
 * an appender. A test usually gets its sequence from StartWith, which settles request 0 by hand;
 * later requests stay open until the test delivers or fails them by number. The first batch counts
 * as a request too, so a count of 1 means that nothing further was asked for. Reading a record or
 * looking up a road near the end can itself send a request, so the order of reads, of setting
 * m_bFinished and of counting matters in these tests.
 */
#include "Position/Source/PathBrowse/Trajectory/MatchedTrajectory.h"

#include "Position/PathBrowse/Trajectory/TestRoads.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Threads/WaitUntil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using TrajectoryTest::Chain;
using TrajectoryTest::HeldAppender;
using TrajectoryTest::RoadOfLength;
using Position::IAppender;
using Position::MatchedInfo;
using Position::MatchedTrajectory;

namespace
{
// The log text by which the tests count reported failures. A failed batch is expected to write it
// once, an empty batch not at all.
const std::string kFailedBatch = "E Part of online trajectory can't be matched";

// What every built sequence must keep: records follow one another without gap, no length is negative, the
// travelled part and both offsets make up the road, and no record is there twice.
void ExpectSound(MatchedTrajectory& matched)
{
    // Roads are told apart by address, so a sequence that passes one road object twice would fail
    // here. Use this helper for sequences of distinct roads.
    std::set<const MapReader::IRoadSimple*> seen;
    // Where the previous record ended. Starting from 0 also demands that the first record begins
    // at 0.
    double end = 0.0;
    for (size_t i = 0; i < matched.Size(); ++i)
    {
        SCOPED_TRACE("record " + std::to_string(i));
        // With an unfinished appender this read may send a request, so count requests before
        // calling the helper.
        const MatchedInfo info = matched.GetMatchedInfo(i);
        EXPECT_NEAR(info.distanceFromStart, end, 1e-9);
        EXPECT_GE(info.length, 0.0);
        // For example, a 300 m road entered at 100 m and left 50 m before its end must have a
        // length of 150 m.
        EXPECT_NEAR(info.entryOffset + info.length + info.exitOffset, info.road->GetRoadLength(), 1e-6);
        EXPECT_TRUE(seen.insert(info.road.get()).second);
        end = info.distanceFromStart + info.length;
    }
}

// The appender is kept beside the sequence so that the test can go on settling requests and
// counting them.
struct Started
{
    std::shared_ptr<HeldAppender> appender = std::make_shared<HeldAppender>();
    std::shared_ptr<MatchedTrajectory> matched;
};

// A trajectory whose first batch has been delivered.
Started StartWith(IAppender::Batch first)
{
    Started started;
    auto created = MatchedTrajectory::Create(started.appender);
    // Create has already sent request 0, and its future depends on that request, so the batch is
    // delivered before the value is read.
    started.appender->Deliver(0, std::move(first));
    started.matched = created.GetValue();
    return started;
}
}  // namespace

// Whatever keeps the first batch from adding a record, the caller gets a null trajectory and no
// exception. An empty batch is an ordinary answer and is not logged; the other three cases are
// logged once.
TEST(MatchedTrajectory, FirstBatchThatAddsNothingGivesNoTrajectory)
{
    enum class Outcome
    {
        Empty,
        Failed,
        RoadMissing,
        Refused,
    };
    const struct
    {
        const char* name;
        Outcome outcome;
        size_t messages;
    } cases[] = {
        {"empty batch", Outcome::Empty, 0},
        {"failed batch", Outcome::Failed, 1},
        {"record without a road", Outcome::RoadMissing, 1},
        {"appender throws at once", Outcome::Refused, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CLogCapture log;
        auto appender = std::make_shared<HeldAppender>();
        // Set before Create, because Create itself sends the first request.
        appender->m_bThrow = c.outcome == Outcome::Refused;
        auto created = MatchedTrajectory::Create(appender);
        switch (c.outcome)
        {
        case Outcome::Empty:
            appender->Deliver(0, {});
            break;
        case Outcome::Failed:
            appender->Fail(0);
            break;
        case Outcome::RoadMissing:
            appender->Deliver(0, {std::make_shared<MatchedInfo>()});
            break;
        // The appender threw before it stored a promise, so there is no request 0 to settle;
        // Deliver(0) would throw here.
        case Outcome::Refused:
            break;
        }
        // The future must be settled by now, on this thread and without waiting.
        ASSERT_TRUE(created.IsReady());
        EXPECT_EQ(created.GetValue(), nullptr);
        EXPECT_EQ(log.Count(kFailedBatch), c.messages);
    }
}

TEST(MatchedTrajectory, ReadsTheRecordsByIndexAndByRoad)
{
    Started s = StartWith(Chain(1, 0.0, {120.0, 80.0}));
    ASSERT_NE(s.matched, nullptr);
    // Both roads begin within 1000 m of the last one, so the reads below would ask for a batch if
    // the appender were not finished.
    s.appender->m_bFinished = true;
    EXPECT_EQ(s.matched->GetId(), 77u);
    ASSERT_EQ(s.matched->Size(), 2u);
    const MatchedInfo second = s.matched->GetMatchedInfo(1);
    // Chain numbers its roads from 1, so the second record holds road 2. The id is put together
    // from the same parts as in TestRoad.
    EXPECT_EQ(second.road->GetId(), MapReader::CRoadIdImpl::Create(Library::CIso("mco"), 2, MapReader::Lod(0)));
    EXPECT_TRUE(s.matched->IsPartOfRoute(second.road->GetId()));
    ASSERT_EQ(s.matched->GetMatchedInfo(second.road->GetId()).size(), 1u);
    // Compared with the measured length of the first road, not with 120, which the test road meets
    // only approximately.
    EXPECT_DOUBLE_EQ(s.matched->GetMatchedInfo(second.road->GetId())[0]->distanceFromStart,
                     s.matched->GetMatchedInfo(0).length);
    ExpectSound(*s.matched);
}

TEST(MatchedTrajectory, ReadingBeyondTheEndThrowsAndRequestsNothing)
{
    Started s = StartWith(Chain(1, 0.0, {20.0}));
    try
    {
        // Size() is the first index past the end, here 1.
        s.matched->GetMatchedInfo(s.matched->Size());
        FAIL() << "no exception";
    }
    catch (const std::out_of_range& e)
    {
        EXPECT_STREQ(e.what(), "road sequence index is out of range");
    }
    // Unlike the read above, this call accepts an index past the end without throwing, and it
    // sends no request although the one road there is lies close to the end.
    s.matched->MatchNextIfNecessary(size_t{5});
    EXPECT_EQ(s.appender->Requests(), 1u);
}

TEST(MatchedTrajectory, RoadNotInTheSequenceRequestsNothing)
{
    Started s = StartWith(Chain(1, 0.0, {20.0}));
    // The sequence holds road 1 alone, so an unknown id must give false and an empty list, not an
    // exception.
    const auto stranger = RoadOfLength(99, 10.0)->GetId();
    EXPECT_FALSE(s.matched->IsPartOfRoute(stranger));
    EXPECT_TRUE(s.matched->GetMatchedInfo(stranger).empty());
    EXPECT_EQ(s.appender->Requests(), 1u);
}

//   road:    0          1           2          3
//   start:   0 m ... 3999.9 m    4000 m     5000 m (the last)
// A road whose first passage begins at most 1000 m before the last one begins asks for the next batch.
TEST(MatchedTrajectory, RequestsTheNextBatchWithin1000MetresOfTheLastRoad)
{
    // Measured to the last start at 5000 m: 5000 - 3999.9 = 1000.1 m is too far to ask, 5000 -
    // 4000 = 1000 m just asks.
    const double starts[] = {0.0, 3999.9, 4000.0, 5000.0};
    const struct
    {
        size_t road;
        bool requests;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
    for (const bool byId : {false, true})
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE((byId ? "by id, road " : "by index, road ") + std::to_string(c.road));
            IAppender::Batch first = Chain(1, 0.0, {10.0, 10.0, 10.0, 10.0});
            for (size_t i = 0; i < first.size(); ++i)
            {
                // The starts are overwritten and leave gaps between the 10 m roads. This is enough
                // here, since the starts decide about the request and the lengths do not.
                first[i]->distanceFromStart = starts[i];
            }
            // Taken before the batch is moved into StartWith; afterwards its records can't be
            // relied on.
            const auto roadId = first[c.road]->road->GetId();
            // A fresh sequence for every case: a request left in flight by one case would keep the
            // next from sending its own.
            Started s = StartWith(std::move(first));
            if (byId)
            {
                s.matched->IsPartOfRoute(roadId);
            }
            else
            {
                s.matched->GetMatchedInfo(c.road);
            }
            EXPECT_EQ(s.appender->Requests(), c.requests ? 2u : 1u);
        }
    }
}

TEST(MatchedTrajectory, FinishedAppenderIsNeverAskedAgain)
{
    Started s = StartWith(Chain(1, 0.0, {10.0, 10.0}));
    EXPECT_FALSE(s.matched->IsComplete());
    // From here on the reads of both roads, by index and by id, lie near the end, yet the count
    // must stay at the one first batch.
    s.appender->m_bFinished = true;
    s.matched->GetMatchedInfo(1);
    s.matched->IsPartOfRoute(s.matched->GetMatchedInfo(0).road->GetId());
    EXPECT_EQ(s.appender->Requests(), 1u);
    EXPECT_TRUE(s.matched->IsComplete());
}

TEST(MatchedTrajectory, CompleteOnlyWhenNoBatchIsInFlight)
{
    Started s = StartWith(Chain(1, 0.0, {10.0}));
    // This read sends request 1, which stays open until it is delivered below.
    s.matched->GetMatchedInfo(0);
    ASSERT_EQ(s.appender->Requests(), 2u);
    s.appender->m_bFinished = true;
    // The appender has no more to give, but the batch in flight may still add roads, so the
    // sequence is not complete yet.
    EXPECT_FALSE(s.matched->IsComplete());
    s.appender->Deliver(1, Chain(2, s.matched->GetMatchedInfo(0).length, {10.0}));
    EXPECT_TRUE(s.matched->IsComplete());
    EXPECT_EQ(s.matched->Size(), 2u);
}

//   A ------ B C ------------
//   0       100 100         300      C is left where it is entered
// Once the sequence can grow no more, the road at a distance is found at once: the last that begins at or before it,
// the first before the start and the last beyond the end; of two that begin at one place the later, as reading road
// by road finds it. A sequence that may grow is left to be read road by road.
TEST(MatchedTrajectory, ACompleteSequenceFindsTheRoadAtADistanceAtOnce)
{
    IAppender::Batch batch = Chain(1, 0.0, {100.0, 200.0});
    // This record begins exactly where the 200 m road begins and has no length. After the
    // insertion the indexes 1 and 2 share one start.
    auto entered = Whole(RoadOfLength(9, 1.0), batch[1]->distanceFromStart);
    entered->length = 0.0;
    batch.insert(batch.begin() + 1, entered);
    Started s = StartWith(std::move(batch));
    // The appender is not finished, so even a distance well inside the first road gets no answer.
    EXPECT_EQ(s.matched->CompleteIndexAt(50.0), std::nullopt);
    s.appender->m_bFinished = true;
    const double second = s.matched->GetMatchedInfo(1).distanceFromStart;
    // At the shared start, index 2 wins over index 1; a millimetre before it the answer is still
    // index 0. Distances of -5 and 1e6 are clamped to the first and the last record.
    const struct
    {
        double distance;
        size_t index;
    } cases[] = {{-5.0, 0}, {0.0, 0}, {second - 0.001, 0}, {second, 2}, {second + 150.0, 2}, {1e6, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(s.matched->CompleteIndexAt(c.distance), c.index) << c.distance;
    EXPECT_EQ(s.appender->Requests(), 1u) << "finding requests nothing";
}

//   A ---- B ------------------ A
//   0     100                 1200
// Every passage is listed in order; the distance to the end is measured from the first one.
TEST(MatchedTrajectory, RoadPassedTwiceIsListedInOrderAndMeasuredFromItsFirstPassage)
{
    const auto a = RoadOfLength(1, 100.0);
    const auto b = RoadOfLength(2, 1100.0);
    // The lengths are read back from the roads, because RoadOfLength hits the wanted metres only
    // approximately.
    const double aLength = a->GetRoadLength();
    const double bLength = b->GetRoadLength();
    Started s = StartWith({Whole(a, 0.0), Whole(b, aLength), Whole(a, aLength + bLength)});
    const auto passages = s.matched->GetMatchedInfo(a->GetId());
    ASSERT_EQ(passages.size(), 2u);
    EXPECT_DOUBLE_EQ(passages[0]->distanceFromStart, 0.0);
    EXPECT_DOUBLE_EQ(passages[1]->distanceFromStart, aLength + bLength);
    // Index 2 is the last record, but its road first begins at 0, about 1200 m before the last
    // start. That is beyond 1000 m, so no batch is asked for.
    s.matched->GetMatchedInfo(2);
    EXPECT_EQ(s.appender->Requests(), 1u);
}

TEST(MatchedTrajectory, ManyPassagesKeepTheirOrderAcrossBatches)
{
    const auto loop = RoadOfLength(1, 10.0);
    const double length = loop->GetRoadLength();
    Started s = StartWith({Whole(loop, 0.0), Whole(RoadOfLength(2, 10.0), length)});
    // Where the first batch ends. These reads near the end already send request 1, and the read in
    // the first round of the loop then finds it in flight.
    double from = s.matched->GetMatchedInfo(1).distanceFromStart + s.matched->GetMatchedInfo(1).length;
    for (size_t batch = 1; batch <= 4; ++batch)
    {
        s.matched->GetMatchedInfo(0);
        ASSERT_EQ(s.appender->Requests(), batch + 1);
        // Offsets 11 to 14, a new road for each batch, so that the loop road is the one that
        // repeats.
        const auto other = RoadOfLength(static_cast<uint32_t>(10 + batch), 10.0);
        const double otherFrom = from + length;
        s.appender->Deliver(batch, {Whole(loop, from), Whole(other, otherFrom)});
        from = otherFrom + other->GetRoadLength();
    }
    const auto passages = s.matched->GetMatchedInfo(loop->GetId());
    // One passage from the first batch and one from each of the four later ones.
    ASSERT_EQ(passages.size(), 5u);
    for (size_t i = 1; i < passages.size(); ++i)
    {
        EXPECT_LT(passages[i - 1]->distanceFromStart, passages[i]->distanceFromStart);
    }
}

// Without the one-step claim of the in-progress flag a second request would go to the appender with the same
// last record, and its batch would repeat the roads of the first.
TEST(MatchedTrajectory, NoSecondBatchWhileOneIsInFlight)
{
    Started s = StartWith(Chain(1, 0.0, {10.0}));
    auto inFlight = s.matched->GetNextMatch();
    // While the first request is open, the second call is answered at once with false and doesn't
    // reach the appender.
    auto second = s.matched->GetNextMatch();
    ASSERT_TRUE(second.IsReady());
    EXPECT_FALSE(second.GetValue());
    EXPECT_EQ(s.appender->Requests(), 2u);
    s.appender->Deliver(1, Chain(2, s.matched->GetMatchedInfo(0).length, {10.0}));
    EXPECT_TRUE(inFlight.GetValue());
    EXPECT_EQ(s.matched->Size(), 2u);
    ExpectSound(*s.matched);
}

// Eight threads keep reading the last record while this thread delivers the batches. For every
// batch one request may go out, and a reader must see the sequence before or after a whole batch,
// not in between.
TEST(MatchedTrajectory, ConcurrentReadersNearTheEndRequestOneBatchAndSeeItWhole)
{
    Started s = StartWith(Chain(1, 0.0, {10.0}));
    std::atomic<bool> stop{false};
    std::atomic<bool> torn{false};
    std::vector<std::thread> readers;
    for (int r = 0; r < 8; ++r)
    {
        readers.emplace_back(
            [&]
            {
                while (!stop)
                {
                    const size_t size = s.matched->Size();
                    // Batches come in threes after the first road.
                    torn = torn || (size - 1) % 3 != 0;
                    // The size was read a moment earlier, but the sequence doesn't shrink, so the
                    // index is still valid.
                    s.matched->GetMatchedInfo(size - 1);
                }
            });
    }
    double from = s.matched->GetMatchedInfo(0).length;
    for (size_t batch = 1; batch <= 20; ++batch)
    {
        // Request 0 was the first batch, so batch n is open once the count is n + 1.
        ASSERT_TRUE(WaitUntil([&] { return s.appender->Requests() == batch + 1; }));
        // The batch asked for continues after the last road: none is asked for twice.
        EXPECT_EQ(s.appender->LastOf(batch)->road, s.matched->GetMatchedInfo(s.matched->Size() - 1).road);
        IAppender::Batch next = Chain(static_cast<uint32_t>(100 * batch), from, {10.0, 10.0, 10.0});
        // Read before the batch is moved away below.
        from = next.back()->distanceFromStart + next.back()->length;
        // Leaves the readers time to send a surplus request while this one is open; the count
        // after the pause would show it.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(s.appender->Requests(), batch + 1);
        s.appender->Deliver(batch, std::move(next));
    }
    // The first batch, the 20 delivered ones and request 21, which stays open. Waiting for it
    // before stopping the readers makes sure that LastOf(21) exists.
    ASSERT_TRUE(WaitUntil([&] { return s.appender->Requests() == 22u; }));
    stop = true;
    for (auto& reader : readers)
    {
        reader.join();
    }
    EXPECT_FALSE(torn);
    // One road at first, then 20 batches of three: 1 + 20 * 3 = 61.
    EXPECT_EQ(s.matched->Size(), 61u);
    for (size_t batch = 1; batch <= 21; ++batch)
    {
        // Request n was given the record that was last at that time, index 3n - 3: index 0 for
        // request 1, index 60 for request 21.
        EXPECT_EQ(s.appender->LastOf(batch)->distanceFromStart,
                  s.matched->GetMatchedInfo(3 * batch - 3).distanceFromStart);
    }
    ExpectSound(*s.matched);
}

TEST(MatchedTrajectory, FailedBatchLeavesTheSequenceAndIsAskedAgain)
{
    CLogCapture log;
    Started s = StartWith(Chain(1, 0.0, {10.0}));
    auto failed = s.matched->GetNextMatch();
    s.appender->Fail(1);
    // A failed batch reaches the caller as false, not as an exception.
    EXPECT_FALSE(failed.GetValue());
    EXPECT_EQ(log.Count(kFailedBatch), 1u);
    EXPECT_EQ(s.matched->Size(), 1u);
    auto empty = s.matched->GetNextMatch();
    // An empty batch gives false as well but adds no log entry, so the count below stays at 1.
    s.appender->Deliver(2, {});
    EXPECT_FALSE(empty.GetValue());
    EXPECT_EQ(log.Count(kFailedBatch), 1u);
    s.matched->GetMatchedInfo(0);
    // The first batch, the failed one, the empty one and the one asked for by the read above. The
    // last shows that neither result blocks later requests.
    EXPECT_EQ(s.appender->Requests(), 4u);
}

TEST(MatchedTrajectory, ReleasedWhileABatchIsInFlightDropsTheBatchQuietly)
{
    CLogCapture log;
    Started s = StartWith(Chain(1, 0.0, {10.0}));
    auto pending = s.matched->GetNextMatch();
    std::weak_ptr<MatchedTrajectory> weak = s.matched;
    // Drops the only owner. The open request must not keep the sequence alive, which the expired
    // weak pointer proves.
    s.matched.reset();
    EXPECT_TRUE(weak.expired());
    // The answer arrives after the sequence is gone. The caller's future is still settled, with
    // false, and nothing is logged.
    s.appender->Fail(1);
    EXPECT_FALSE(pending.GetValue());
    EXPECT_EQ(log.Count(kFailedBatch), 0u);
}

TEST(MatchedTrajectory, GetNextMatchNeedsASharedOwner)
{
    // Lives on the stack without a shared_ptr, so the object can't obtain a shared owner of itself
    // for the request.
    MatchedTrajectory alone(std::make_shared<HeldAppender>());
    EXPECT_THROW(alone.GetNextMatch(), std::bad_weak_ptr);
    EXPECT_THROW(MatchedTrajectory(nullptr), std::invalid_argument);
}
