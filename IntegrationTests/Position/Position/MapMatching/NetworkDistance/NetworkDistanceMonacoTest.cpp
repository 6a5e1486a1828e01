#include "Position/Position/MapMatching/MonacoFacadeFixture.h"
#include "Position/Position/MapMatching/NetworkDistance/CandidateDijkstra.h"
#include "Position/Position/MapMatching/TestCandidate.h"

#include "Position/Source/Position/MapMatching/Facade/UntilFinal.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Geo/Geometry.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/IGraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Support/Library/FutureTestHelpers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

// The network distance of the data facade on the built Monaco, against a plain Dijkstra over the same graph.
namespace
{
using Position::MapMatching::FacadeImpl;
using Position::MapMatching::FacadeMapAccess;
using Position::MapMatching::IsNoPath;
using units::length::meter_t;
using Candidate = FacadeImpl::Candidate;

// Metres: the reference sums the legs from the other end, and a snapped point rounded to 1e-5 degree lies a little
// off its segment.
constexpr double kTolerance = 0.5;

double H(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b)
{
    return Library::Geometry::HaversineDistance(a, b);
}

// The search never waits for a junction the map reader has not read yet; asked again, it finds more of them at hand.
// Throws when the answer is still not final after 20 seconds.
FacadeImpl::Searched Settled(FacadeImpl& facade, const Candidate& from, const Candidate& to, double limit)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;)
    {
        FacadeImpl::Searched searched = facade.GetNetworkDistanceCore(from, to, limit);
        if (searched.complete)
            return searched;
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the network distance is still incomplete after 20 s");
        // Each ask reads again every junction still unread: asked too often on a loaded machine, the repeats queue
        // ahead of every other map read.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

class NetworkDistanceMonacoTest : public PositionTest::MonacoFacadeFixture
{
protected:
    // The map reader's junctions, counted.
    FacadeMapAccess CountingAccess()
    {
        FacadeMapAccess access = MonacoAccess();
        access.adjacency = [this, read = access.adjacency](const MapReader::CAdjacentBufferStart& start)
        {
            ++m_nReads;
            return read(start);
        };
        return access;
    }

    std::atomic<int> m_nReads{0};
};

// Two candidates on one road where traffic lets them follow each other: measured along the geometry, no junction
// read, no roads between.
TEST_F(NetworkDistanceMonacoTest, SameRoadIsMeasuredAlongTheGeometry)
{
    const std::vector<Candidate> candidates = SampleCandidates(7);
    const Candidate twoWay = OnRoad(candidates, MapReader::BothWays);
    const Candidate oneWay = OnRoad(candidates, MapReader::AlongGeometry);
    ASSERT_TRUE(twoWay && oneWay);
    const auto along = [](const Candidate& lower, const Candidate& higher)
    {
        const MapReader::RoadGeometry& g = *lower->GetRoadData()->GetGeometry();
        double metres = H(g[lower->GetGeometrySnapIndex()], lower->GetPosition());
        for (int32_t k = lower->GetGeometrySnapIndex(); k + 1 <= higher->GetGeometrySnapIndex() - 1; ++k)
            metres += H(g[k], g[k + 1]);
        return metres + H(g[higher->GetGeometrySnapIndex() - 1], higher->GetPosition());
    };
    struct Case
    {
        const char* what;
        Candidate from;
        Candidate to;
        double expected;
    };
    const Candidate quarter = AtSegment(twoWay, 2, 0.25);
    const Candidate threeQuarters = AtSegment(twoWay, 2, 0.75);
    const Case cases[] = {
        {"two-way, one segment", quarter, threeQuarters, H(quarter->GetPosition(), threeQuarters->GetPosition())},
        {"two-way, one segment, back", threeQuarters, quarter, H(quarter->GetPosition(), threeQuarters->GetPosition())},
        {"two-way, segments 1 and 3", AtSegment(twoWay, 1), AtSegment(twoWay, 3),
         along(AtSegment(twoWay, 1), AtSegment(twoWay, 3))},
        {"two-way, segments 3 and 1", AtSegment(twoWay, 3), AtSegment(twoWay, 1),
         along(AtSegment(twoWay, 1), AtSegment(twoWay, 3))},
        {"one-way, ahead", AtSegment(oneWay, 1), AtSegment(oneWay, 3),
         along(AtSegment(oneWay, 1), AtSegment(oneWay, 3))},
        {"one-way, ahead on one segment", AtSegment(oneWay, 2, 0.25), AtSegment(oneWay, 2, 0.75),
         H(AtSegment(oneWay, 2, 0.25)->GetPosition(), AtSegment(oneWay, 2, 0.75)->GetPosition())},
    };
    FacadeImpl facade(CountingAccess());
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        const FacadeImpl::Distance answer = facade.GetNetworkDistance(row.from, row.to);
        EXPECT_NEAR(answer.distance, row.expected, 1e-9);
        EXPECT_TRUE(answer.path.empty());
    }
    EXPECT_EQ(m_nReads.load(), 0);
}

// Behind on a one-way road: the way round the block, as the plain Dijkstra finds it, or none within the limit. A
// fix's error along the road is some metres either way, though: a candidate a little behind the one before is the
// vehicle standing (distance 0, no junction read).
TEST_F(NetworkDistanceMonacoTest, BehindOnAOneWayRoadGoesRoundOrStands)
{
    // A segment of a one-way road at least 50 m long.
    Candidate road;
    int32_t segment = 0;
    double length = 0.0;
    for (const Candidate& candidate : SampleCandidates(3))
    {
        if (candidate->GetRoadData()->GetDirectionOfTraffic() != MapReader::AlongGeometry)
            continue;
        const MapReader::RoadGeometry& geometry = *candidate->GetRoadData()->GetGeometry();
        for (size_t k = 1; k < geometry.size() && !road; ++k)
        {
            if (H(geometry[k - 1], geometry[k]) >= 50.0)
            {
                road = candidate;
                segment = static_cast<int32_t>(k);
                length = H(geometry[k - 1], geometry[k]);
            }
        }
        if (road)
            break;
    }
    ASSERT_TRUE(road);
    const Candidate behind = AtSegment(road, segment, 0.2);
    PositionTest::CandidateDijkstra reference(Facade());
    struct Case
    {
        double metresBack;
        bool standsStill;
    };
    for (const Case& row : {Case{3.0, true}, Case{12.0, true}, Case{17.0, false}, Case{35.0, false}})
    {
        SCOPED_TRACE(row.metresBack);
        FacadeImpl facade(CountingAccess());
        m_nReads = 0;
        const Candidate from = AtSegment(road, segment, 0.2 + row.metresBack / length);
        if (row.standsStill)
        {
            const FacadeImpl::Distance answer = facade.GetNetworkDistance(from, behind);
            EXPECT_EQ(answer.distance, 0.0);
            EXPECT_TRUE(answer.path.empty());
            EXPECT_EQ(m_nReads.load(), 0);
            continue;
        }
        const double expected = reference.Distance(*from, *behind, 5000.0);
        const FacadeImpl::Searched engine = Settled(facade, from, behind, 5000.0);
        if (expected > 5000.0)
            EXPECT_TRUE(IsNoPath(engine.distance.distance));
        else
            EXPECT_NEAR(engine.distance.distance, expected, kTolerance);
        EXPECT_GT(m_nReads.load(), 0);
    }
    // A walker walks back along the one-way road, as the walker's route does.
    FacadeImpl walker(CountingAccess(), FacadeImpl::Mover::Walker);
    m_nReads = 0;
    const Candidate from = AtSegment(road, segment, 0.2 + 35.0 / length);
    const FacadeImpl::Distance walked = walker.GetNetworkDistance(from, behind);
    EXPECT_NEAR(walked.distance, H(from->GetPosition(), behind->GetPosition()), 1e-9);
    EXPECT_TRUE(walked.path.empty());
    EXPECT_EQ(m_nReads.load(), 0);
}

// The limit is the caller's: a path just longer is none, just shorter is found; a narrower "none" kept in the cache
// does not answer a wider question, and a found distance answers every limit.
TEST_F(NetworkDistanceMonacoTest, LimitBoundsTheSearch)
{
    const std::vector<Candidate> candidates = SampleCandidates(23);
    PositionTest::CandidateDijkstra reference(Facade());
    size_t checked = 0;
    for (size_t i = 0; i + 1 < candidates.size() && checked < 6; ++i)
    {
        const Candidate& from = candidates[i];
        const Candidate& to = candidates[i + 1];
        const double expected = reference.Distance(*from, *to);
        if (from->GetRoadData()->GetId() == to->GetRoadData()->GetId() || expected < 300.0 || expected > 3000.0)
            continue;
        ++checked;
        SCOPED_TRACE(testing::Message() << "pair " << i << ", " << expected << " m");
        FacadeImpl facade(MonacoAccess());
        const auto ask = [&](double limit)
        {
            Settled(facade, from, to, limit);  // so that no junction is missing below
            return facade.GetNetworkDistance(from, to, meter_t(limit)).distance;
        };
        EXPECT_TRUE(IsNoPath(ask(expected - 1.0)));
        EXPECT_NEAR(ask(expected + 1.0), expected, kTolerance);
        EXPECT_TRUE(IsNoPath(ask(expected - 1.0)));
        EXPECT_NEAR(ask(5000.0), expected, kTolerance);
    }
    EXPECT_EQ(checked, 6u);
}

TEST_F(NetworkDistanceMonacoTest, RepeatedPairIsAnsweredFromTheCache)
{
    const std::vector<Candidate> candidates = SampleCandidates(23);
    ASSERT_GE(candidates.size(), 2u);
    const Candidate& from = candidates[0];
    const Candidate& to = candidates[1];
    FacadeImpl facade(CountingAccess());
    Settled(facade, from, to, 2000.0);
    const FacadeImpl::Distance first = facade.GetNetworkDistance(from, to);
    const int reads = m_nReads.load();
    ASSERT_GT(reads, 0);
    const FacadeImpl::Distance again = facade.GetNetworkDistance(from, to);
    EXPECT_EQ(m_nReads.load(), reads);
    EXPECT_EQ(again.distance, first.distance);
    EXPECT_EQ(again.path, first.path);
    facade.GetNetworkDistance(to, from);  // another key
    EXPECT_GT(m_nReads.load(), reads);
}

TEST_F(NetworkDistanceMonacoTest, ShortestDistanceAgreesWithPlainDijkstra)
{
    const std::vector<Candidate> candidates = SampleCandidates(23);
    ASSERT_GE(candidates.size(), 40u);
    PositionTest::CandidateDijkstra reference(Facade());
    size_t compared = 0;
    size_t reached = 0;
    for (size_t i = 0; i + 1 < candidates.size(); ++i)
    {
        for (const size_t step : {size_t{1}, size_t{5}})
        {
            if (i + step >= candidates.size())
                continue;
            const Candidate& from = candidates[i];
            const Candidate& to = candidates[i + step];
            // A ferry has no direction of traffic of its own (the direction at time 0 is that of road elements
            // only), so no path leaves it; the plain search would sail it.
            if (from->GetRoadData()->GetId() == to->GetRoadData()->GetId() ||
                !MapReader::TElementType::IsRoadElement(from->GetRoadData()->GetElementType()))
                continue;
            SCOPED_TRACE(testing::Message() << "pair " << i << " + " << step);
            const FacadeImpl::Searched engine = Settled(m_facade, from, to, 5000.0);
            const double expected = reference.Distance(*from, *to, 5000.0);
            ++compared;
            if (expected > 5000.0)
            {
                EXPECT_TRUE(IsNoPath(engine.distance.distance));
                continue;
            }
            ++reached;
            EXPECT_NEAR(engine.distance.distance, expected, kTolerance);
            // The distance is the legs on the two roads and the whole roads between.
            double between = 0.0;
            for (const MapReader::CObjectId& road : engine.distance.path)
                between += Facade().GetSimpleRoad(road).GetValue()->GetRoadLength();
            const double legs = engine.distance.distance - between;
            EXPECT_GE(legs, -1.0);
            EXPECT_LE(legs, PositionTest::CandidateDijkstra::RoadMetres(*from) +
                                PositionTest::CandidateDijkstra::RoadMetres(*to) + 1.0);
        }
    }
    EXPECT_GE(compared, 60u);
    EXPECT_GE(reached, 40u);
}

// Another candidate on the same road towards the same second candidate starts from the same junctions: the junction
// cache answers for both ends without a read.
TEST_F(NetworkDistanceMonacoTest, SameRoadEndsAreAnsweredFromTheJunctionCache)
{
    const std::vector<Candidate> candidates = SampleCandidates(7);
    const Candidate twoWay = OnRoad(candidates, MapReader::BothWays);
    ASSERT_TRUE(twoWay);
    const Candidate* target = nullptr;
    for (const Candidate& candidate : candidates)
    {
        if (candidate->GetRoadData()->GetId() != twoWay->GetRoadData()->GetId() &&
            MapReader::TElementType::IsRoadElement(candidate->GetRoadData()->GetElementType()) &&
            !IsNoPath(Settled(m_facade, twoWay, candidate, 2000.0).distance.distance))
        {
            target = &candidate;
            break;
        }
    }
    ASSERT_TRUE(target);
    FacadeImpl facade(CountingAccess());
    const double first = Settled(facade, AtSegment(twoWay, 1), *target, 2000.0).distance.distance;
    const int reads = m_nReads.load();
    const Candidate further = AtSegment(twoWay, 3);
    const double second = facade.GetNetworkDistance(further, *target).distance;
    EXPECT_EQ(m_nReads.load(), reads);
    PositionTest::CandidateDijkstra reference(Facade());
    EXPECT_NEAR(first, reference.Distance(*AtSegment(twoWay, 1), **target), kTolerance);
    EXPECT_NEAR(second, reference.Distance(*further, **target), kTolerance);
}

// A junction read that fails fails the question and leaves nothing behind: asked again with a working reader, the
// same facade answers.
TEST_F(NetworkDistanceMonacoTest, FailedJunctionReadIsThrownAndNotKept)
{
    const std::vector<Candidate> candidates = SampleCandidates(23);
    ASSERT_GE(candidates.size(), 2u);
    const Candidate& from = candidates[0];
    const Candidate& to = candidates[1];
    const FacadeImpl::Distance expected = Settled(m_facade, from, to, 2000.0).distance;
    std::atomic<bool> failing{true};
    FacadeMapAccess access = MonacoAccess();
    access.adjacency = [&failing, read = access.adjacency](const MapReader::CAdjacentBufferStart& start) {
        return failing ? Library::MakeExceptionalFuture<FacadeMapAccess::Junction>(ReadError("graph file"))
                       : read(start);
    };
    FacadeImpl facade(std::move(access));
    EXPECT_THROW(facade.GetNetworkDistance(from, to), read_error);
    failing = false;
    Settled(facade, from, to, 2000.0);
    EXPECT_EQ(facade.GetNetworkDistance(from, to).distance, expected.distance);
}

// Candidates the search cannot place on a segment of a road have no path, whatever the other one is.
TEST_F(NetworkDistanceMonacoTest, UnplacedCandidatesHaveNoPath)
{
    const std::vector<Candidate> candidates = SampleCandidates(23);
    ASSERT_FALSE(candidates.empty());
    const Candidate& real = candidates[0];
    const auto road = real->GetRoadData();
    const Candidate unplaced[] = {
        nullptr,
        PositionTest::TestCandidate::Make(nullptr, real->GetPosition(), 1),
        PositionTest::TestCandidate::Make(road, real->GetPosition(), 0),
        PositionTest::TestCandidate::Make(road, real->GetPosition(), static_cast<int32_t>(road->GetGeometry()->size())),
    };
    for (const Candidate& odd : unplaced)
    {
        EXPECT_TRUE(IsNoPath(m_facade.GetNetworkDistance(odd, real).distance));
        EXPECT_TRUE(IsNoPath(m_facade.GetNetworkDistance(real, odd).distance));
    }
}

// The map reader's junctions held back until the test lets them through: a reader as slow as it likes.
class HeldJunctions
{
public:
    explicit HeldJunctions(FacadeMapAccess::Adjacency read) : m_read(std::move(read)) {}

    FacadeMapAccess::Adjacency Adjacency()
    {
        return [this](const MapReader::CAdjacentBufferStart& start)
        {
            std::lock_guard lock(m_mutex);
            if (m_bOpen)
                return m_read(start);
            auto promise = std::make_shared<Library::CPromise<FacadeMapAccess::Junction>>();
            m_held.emplace_back(promise, start);
            return promise->GetFuture();
        };
    }

    size_t Held()
    {
        std::lock_guard lock(m_mutex);
        return m_held.size();
    }

    // Answers the held requests from the map reader, and every later one at once.
    void Open()
    {
        std::vector<
            std::pair<std::shared_ptr<Library::CPromise<FacadeMapAccess::Junction>>, MapReader::CAdjacentBufferStart>>
            held;
        {
            std::lock_guard lock(m_mutex);
            m_bOpen = true;
            held.swap(m_held);
        }
        for (auto& [promise, start] : held)
        {
            Library::CFuture<FacadeMapAccess::Junction> read = m_read(start);
            AwaitInTime(read);
            promise->SetValue(read.GetValue());
        }
    }

private:
    FacadeMapAccess::Adjacency m_read;
    std::mutex m_mutex;
    bool m_bOpen = false;
    std::vector<
        std::pair<std::shared_ptr<Library::CPromise<FacadeMapAccess::Junction>>, MapReader::CAdjacentBufferStart>>
        m_held;
};

// Asked on a worker of the common pool while the map reader has answered nothing, the facade neither waits nor keeps
// the answer it could give: once the junctions arrive, the same facade finds the path.
// Two candidates on different roads with a path between them, and its length.
struct ConnectedPair
{
    Candidate from;
    Candidate to;
    double metres = 0.0;
};

class HeldNetworkDistance : public NetworkDistanceMonacoTest
{
protected:
    ConnectedPair Connected()
    {
        const std::vector<Candidate> candidates = SampleCandidates(23);
        for (size_t i = 0; i + 1 < candidates.size(); ++i)
        {
            if (candidates[i]->GetRoadData()->GetId() != candidates[i + 1]->GetRoadData()->GetId() &&
                MapReader::TElementType::IsRoadElement(candidates[i]->GetRoadData()->GetElementType()))
            {
                const double metres = Settled(m_facade, candidates[i], candidates[i + 1], 2000.0).distance.distance;
                if (!IsNoPath(metres))
                    return {candidates[i], candidates[i + 1], metres};
            }
        }
        ADD_FAILURE() << "no connected pair among the samples";
        return {};
    }
};

TEST_F(HeldNetworkDistance, SlowMapReaderBlocksNoPoolThreadAndIsNotCached)
{
    const ConnectedPair pair = Connected();
    const Candidate& from = pair.from;
    const Candidate& to = pair.to;
    const double expected = pair.metres;
    ASSERT_TRUE(from);

    HeldJunctions junctions(MonacoAccess().adjacency);
    FacadeMapAccess access = MonacoAccess();
    access.adjacency = junctions.Adjacency();
    FacadeImpl facade(std::move(access));
    Library::CFuture<FacadeImpl::Distance> onPool = Library::MakeReadyFuture().Then(
        "NetworkDistanceProbe", [&](Library::CFuture<Library::CVoid>) { return facade.GetNetworkDistance(from, to); },
        Library::CThreadPoolManager::CommonThreadPool());
    AwaitInTime(onPool);
    EXPECT_GT(junctions.Held(), 0u);
    EXPECT_TRUE(IsNoPath(onPool.GetValue().distance));

    junctions.Open();
    Settled(facade, from, to, 2000.0);
    EXPECT_NEAR(facade.GetNetworkDistance(from, to).distance, expected, kTolerance);
}
// A matching pass over a facade whose reads are held back does not take the answer the missing junctions would
// decide: it runs again once they are in, and its outcome is the settled distance.
TEST_F(HeldNetworkDistance, AMatchIsRunAgainUntilNoReadIsLacking)
{
    const ConnectedPair pair = Connected();
    ASSERT_TRUE(pair.from);
    HeldJunctions junctions(MonacoAccess().adjacency);
    FacadeMapAccess access = MonacoAccess();
    access.adjacency = junctions.Adjacency();
    using Facade = Position::MapMatching::IDataFacade<Candidate, MapReader::CObjectId>;
    const std::shared_ptr<Facade> facade = std::make_shared<FacadeImpl>(std::move(access));
    std::atomic<int> passes{0};
    Library::CFuture<double> final =
        Position::MapMatching::UntilFinal(facade, Library::CThreadPoolManager::CommonThreadPool(),
                                          [&passes, pair](Facade& roads)
                                          {
                                              ++passes;
                                              return roads.GetNetworkDistance(pair.from, pair.to).distance;
                                          });
    EXPECT_FALSE(final.IsReady()) << "the held junctions decide the answer";
    EXPECT_EQ(passes, 1);
    junctions.Open();
    EXPECT_NEAR(TakeInTime(final), pair.metres, kTolerance);
    EXPECT_GE(passes, 2);
}
}  // namespace
