/*
 * Checks how TrajectoryImpl places a position on a matched sequence and moves it by distance, by
 * geometry point and by road. Build delivers the records as one batch and puts a trajectory on
 * top; with a finished appender, the default, the sequence stays as it was given. Most roads are
 * straight and run along one latitude with points 100 units apart, so an x coordinate tells the
 * place and multiples of Segment() tell the distance. Some tests enter or leave a road in its
 * middle, travel it against its stored geometry, or let the sequence grow. The last test walks
 * uneven roads in both directions and compares steps with distances.
 */
#include "Position/Source/PathBrowse/Trajectory/TrajectoryImpl.h"

#include "Position/Source/PathBrowse/Trajectory/MatchedTrajectory.h"
#include "Position/Source/PathBrowse/Trajectory/TrajectoryViewImpl.h"

#include "Position/PathBrowse/Trajectory/TestRoads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using TrajectoryTest::EastRoad;
using TrajectoryTest::HeldAppender;
using TrajectoryTest::RoadOfLength;
using TrajectoryTest::TestRoad;
using TrajectoryTest::Whole;
using Position::IAppender;
using Position::ITrajectory;
using Position::MatchedInfo;
using Position::MatchedTrajectory;
using Position::Orientation;
using Position::TrajectoryImpl;
using units::length::meter_t;

namespace
{
constexpr int32_t kRoadY = 4373000;

// One segment of the test roads: 100 units of longitude at Monaco's latitude.
double Segment()
{
    // Computed, not written down as a number, so that expected distances follow the same haversine
    // measure. It comes to about 80 m.
    return Library::Geometry::HaversineDistance(Library::LONGPOSITION(742000, kRoadY),
                                                Library::LONGPOSITION(742100, kRoadY));
}

// Keeps the appender and the sequence within reach of the test, beside the trajectory that reads
// them.
struct Built
{
    std::shared_ptr<HeldAppender> appender = std::make_shared<HeldAppender>();
    std::shared_ptr<MatchedTrajectory> matched;
    std::unique_ptr<TrajectoryImpl> trajectory;
};

// The records as one finished batch.
Built Build(IAppender::Batch batch, bool finished = true)
{
    Built built;
    // Set before Create, so that with a finished appender no read asks for a second batch, however
    // near the end it is.
    built.appender->m_bFinished = finished;
    auto created = MatchedTrajectory::Create(built.appender);
    built.appender->Deliver(0, std::move(batch));
    built.matched = created.GetValue();
    built.trajectory = std::make_unique<TrajectoryImpl>(built.matched);
    return built;
}

// A record for a part of a road. For a consistent record entry + length + exit must equal the
// road's length; this isn't checked, and one test passes values that break it on purpose.
std::shared_ptr<MatchedInfo> Part(std::shared_ptr<MapReader::IRoadSimple> road, double from, double entry,
                                  double length, double exit, Orientation orientation = Orientation::Forward)
{
    auto info = Whole(std::move(road), from, orientation);
    info->entryOffset = entry;
    info->length = length;
    info->exitOffset = exit;
    return info;
}

double X(const ITrajectory& trajectory)
{
    return trajectory.CurrentPosition().lX;
}

//   A (forward)                 B (stored westward, travelled backward)
//   742000  742100  742200  742300  742400  742500  742600
//   a0 ---- a1 ---- a2 ---- a3=b3 - b2 ---- b1 ---- b0
struct TwoRoads
{
    std::shared_ptr<TestRoad> a = EastRoad(1, 742000, kRoadY, 4);
    // Stored from 742600 down to 742300. Travelled backward, it continues eastward from the end of
    // A.
    std::shared_ptr<TestRoad> b = std::make_shared<TestRoad>(
        2, MapReader::RoadGeometry{{742600, kRoadY}, {742500, kRoadY}, {742400, kRoadY}, {742300, kRoadY}});
    // Uses a and b, so it must stay declared after them, and the reference below after it. Both
    // roads have three segments, so the trajectory is six segments long.
    Built built = Build({Whole(a, 0.0), Whole(b, a->GetRoadLength(), Orientation::Backward)});
    ITrajectory& trajectory = *built.trajectory;
};
}  // namespace

TEST(TrajectoryImpl, SetPositionPlacesTheDistanceAndClampsToTheMatchedPart)
{
    TwoRoads roads;
    const double s = Segment();
    // 100 units correspond to s metres, so 10 m lie 10 * 100 / s = 1000 / s units east of the
    // start. 3 * s + 1 is one metre into B. -40 is clamped to 0, and 6 * s + 500 to the end at 6 *
    // s.
    const struct
    {
        double distance;
        double expectedDistance;
        double x;
        uint32_t road;
    } cases[] = {
        {0.0, 0.0, 742000, 1},
        {10.0, 10.0, 742000 + 1000 / s, 1},
        {s, s, 742100, 1},
        {2.5 * s, 2.5 * s, 742250, 1},
        {3 * s + 1, 3 * s + 1, 742300 + 100 / s, 2},
        {5.5 * s, 5.5 * s, 742550, 2},
        {-40.0, 0.0, 742000, 1},
        {6 * s + 500, 6 * s, 742600, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.distance));
        // The cases share one trajectory, so each placement must be independent of the position
        // before it.
        roads.trajectory.SetPosition(meter_t(c.distance));
        EXPECT_NEAR(roads.trajectory.DistanceFromStart().value(), c.expectedDistance, 1e-6);
        EXPECT_NEAR(X(roads.trajectory), c.x, 0.01);
        EXPECT_NEAR(roads.trajectory.CurrentPosition().lY, kRoadY, 0.01);
        EXPECT_EQ(roads.trajectory.CurrentRoad(), c.road == 1 ? roads.a : roads.b);
    }
    EXPECT_NEAR(roads.trajectory.Length().value(), 6 * s, 1e-6);
}

TEST(TrajectoryImpl, NextPointVisitsEveryPointOnceAndStopsAtTheEnd)
{
    TwoRoads roads;
    // The junction a3 = b3 is visited once, already on B.
    const struct
    {
        double x;
        uint32_t road;
    } steps[] = {{742100, 1}, {742200, 1}, {742300, 2}, {742400, 2}, {742500, 2}, {742600, 2}};
    // The trajectory starts at 742000, which is why the first step lands on 742100.
    for (const auto& step : steps)
    {
        SCOPED_TRACE(std::to_string(step.x));
        ASSERT_TRUE(roads.trajectory.NextPoint());
        EXPECT_NEAR(X(roads.trajectory), step.x, 1e-9);
        EXPECT_EQ(roads.trajectory.CurrentRoad(), step.road == 1 ? roads.a : roads.b);
    }
    // A refused step leaves the position at the exit of the last road. With no point ahead there
    // is neither a heading nor a next road.
    EXPECT_FALSE(roads.trajectory.NextPoint());
    EXPECT_NEAR(X(roads.trajectory), 742600, 1e-9);
    EXPECT_FALSE(roads.trajectory.CurrentHeading().IsValid());
    EXPECT_EQ(roads.trajectory.NextRoad(), nullptr);
}

TEST(TrajectoryImpl, PrevPointWalksBackToTheEntryOfTheFirstRoad)
{
    TwoRoads roads;
    const double s = Segment();
    // Halfway between 742500 and 742600, so the first step back goes to 742500 and not a whole
    // segment.
    roads.trajectory.SetPosition(meter_t(5.5 * s));
    // The junction at 742300 is listed once: walking back doesn't stop on it a second time for A.
    for (const double x : {742500, 742400, 742300, 742200, 742100, 742000})
    {
        SCOPED_TRACE(std::to_string(x));
        ASSERT_TRUE(roads.trajectory.PrevPoint());
        EXPECT_NEAR(X(roads.trajectory), x, 1e-9);
    }
    EXPECT_EQ(roads.trajectory.CurrentRoad(), roads.a);
    EXPECT_FALSE(roads.trajectory.PrevPoint());
    // Compared exactly: the entry of the first road is distance 0 without any rounding left over.
    EXPECT_EQ(roads.trajectory.DistanceFromStart().value(), 0.0);
    EXPECT_EQ(roads.trajectory.PrevRoad(), nullptr);
}

TEST(TrajectoryImpl, RoadStepsLandOnTheEntryAndTheExit)
{
    TwoRoads roads;
    const double s = Segment();
    roads.trajectory.SetPosition(meter_t(1.5 * s));
    // From the middle of A straight to the entry of B at three segments; the rest of A is skipped.
    EXPECT_EQ(roads.trajectory.NextRoad(), roads.b);
    EXPECT_NEAR(roads.trajectory.DistanceFromStart().value(), 3 * s, 1e-6);
    // Lands on the exit of A, not on its entry. The place on the map is the same as the entry of
    // B, but the current road is A again.
    EXPECT_EQ(roads.trajectory.PrevRoad(), roads.a);
    EXPECT_NEAR(X(roads.trajectory), 742300, 1e-9);
    // From a road's exit, on to the next road and to the point after its entry.
    ASSERT_TRUE(roads.trajectory.NextPoint());
    EXPECT_EQ(roads.trajectory.CurrentRoad(), roads.b);
    EXPECT_NEAR(X(roads.trajectory), 742400, 1e-9);
}

TEST(TrajectoryImpl, HeadingPointsToTheNextGeometryPoint)
{
    TwoRoads roads;
    // East is 90 degrees.
    EXPECT_NEAR(roads.trajectory.CurrentHeading().Get(), 90.0f, 1e-3f);
    // On B, whose stored points run west. The heading must follow the travel, 90 degrees, not the
    // geometry, which would give 270.
    roads.trajectory.SetPosition(meter_t(4.2 * Segment()));
    EXPECT_NEAR(roads.trajectory.CurrentHeading().Get(), 90.0f, 1e-3f);
    // Asking for the heading must not move the position.
    EXPECT_NEAR(roads.trajectory.DistanceFromStart().value(), 4.2 * Segment(), 1e-6);
}

// A position a hair before a segment's end is placed by a step along the segment that rounds past its end, so the
// step from there to the end points back. The heading is the segment's at every hair (the road of Monaco's Avenue de
// Fontvieille where the third part of a route through two waypoints turned "off route").
TEST(TrajectoryImpl, AHairBeforeASegmentsEndHeadsAlongTheSegment)
{
    auto a = std::make_shared<TestRoad>(
        1, MapReader::RoadGeometry{{741377, 4372947}, {741434, 4372903}, {741439, 4372899}});
    auto b = std::make_shared<TestRoad>(2, MapReader::RoadGeometry{{741439, 4372899}, {741486, 4372865}});
    Built built = Build({Whole(a, 0.0), Whole(b, a->GetRoadLength())});
    // The last segment of A is the expected one. The first segment of B turns away by about 3
    // degrees, so the tolerance of 0.5 tells them apart.
    const float segment = Library::Heading::FromPoints(741434, 4372903, 741439, 4372899);
    // From a micrometre to half a metre; the segment is about 6 m long, so each of these positions
    // still lies on it.
    for (const double before : {1e-6, 1e-5, 1e-4, 1e-3, 0.5})
    {
        SCOPED_TRACE(std::to_string(before));
        built.trajectory->SetPosition(meter_t(a->GetRoadLength() - before));
        EXPECT_NEAR(built.trajectory->CurrentHeading().Get(), segment, 0.5f);
    }
}

// A heading from two equal points would be a made-up 0 (north).
TEST(TrajectoryImpl, EqualPointsGiveNoHeading)
{
    auto road =
        std::make_shared<TestRoad>(1, MapReader::RoadGeometry{{742000, kRoadY}, {742100, kRoadY}, {742100, kRoadY}});
    Built built = Build({Whole(road, 0.0)});
    // Lands on the second point. The third lies at the same place, so there is no direction left
    // to take.
    ASSERT_TRUE(built.trajectory->NextPoint());
    EXPECT_NEAR(X(*built.trajectory), 742100, 1e-9);
    EXPECT_FALSE(built.trajectory->CurrentHeading().IsValid());
}

TEST(TrajectoryImpl, ViewsFollowTheDirectionOfTravel)
{
    TwoRoads roads;
    const auto views = roads.trajectory.GetGeometryView(roads.b->GetId());
    ASSERT_EQ(views.size(), 1u);
    std::vector<int32_t> xs;
    for (const auto& point : *views[0])
    {
        xs.push_back(point.lX);
    }
    // B is stored from 742600 down, so its view must turn the points round.
    EXPECT_EQ(xs, (std::vector<int32_t>{742300, 742400, 742500, 742600}));
    // A road that isn't in the trajectory gives an empty list, not an exception.
    EXPECT_TRUE(roads.trajectory.GetGeometryView(RoadOfLength(50, 1.0)->GetId()).empty());
    const auto backward = roads.trajectory.IsBackward(roads.b->GetId());
    // One pair for each passage of the road: the distance at which the passage begins, and whether
    // it runs backward.
    ASSERT_EQ(backward.size(), 1u);
    EXPECT_TRUE(backward[0].second);
    EXPECT_NEAR(backward[0].first.value(), 3 * Segment(), 1e-6);
    EXPECT_FALSE(roads.trajectory.IsBackward(roads.a->GetId())[0].second);
}

// Undefined is walked against the geometry, while its whole-road view keeps the stored order.
TEST(TrajectoryImpl, UndefinedOrientationIsWalkedAgainstTheGeometry)
{
    auto road = EastRoad(1, 742000, kRoadY, 3);
    Built built = Build({Whole(road, 0.0, Orientation::Undefined)});
    // The walk begins at the last stored point, 742200, and the next step goes west to 742100.
    EXPECT_NEAR(X(*built.trajectory), 742200, 1e-9);
    ASSERT_TRUE(built.trajectory->NextPoint());
    EXPECT_NEAR(X(*built.trajectory), 742100, 1e-9);
    const auto views = built.trajectory->GetGeometryView(road->GetId());
    ASSERT_EQ(views.size(), 1u);
    // The view starts at the first stored point instead, and IsBackward below reports false.
    EXPECT_EQ((*views[0])[0].lX, 742000);
    EXPECT_FALSE(built.trajectory->IsBackward(road->GetId())[0].second);
}

//   first road entered one segment in:   a0 -- [a1 -- a2 -- a3]
TEST(TrajectoryImpl, FirstRoadEnteredInItsMiddle)
{
    auto road = EastRoad(1, 742000, kRoadY, 4);
    const double s = Segment();
    // Entry s, length 2 * s and exit 0 make up the three segments of the road.
    Built built = Build({Part(road, 0.0, s, 2 * s, 0.0)});
    EXPECT_NEAR(X(*built.trajectory), 742100, 1e-6);
    // Distance 0 is the entry of the trajectory, not the beginning of the road, which lies one
    // segment before it.
    EXPECT_EQ(built.trajectory->DistanceFromStart().value(), 0.0);
    built.trajectory->SetPosition(meter_t(s));
    EXPECT_NEAR(X(*built.trajectory), 742200, 1e-6);
    std::vector<int32_t> xs;
    for (const auto& point : built.trajectory->GetCurrentRoadGeometry())
    {
        xs.push_back(point.lX);
    }
    // The geometry of the current road is cut to the travelled part: a0 at 742000 is missing.
    EXPECT_EQ(xs, (std::vector<int32_t>{742100, 742200, 742300}));
}

// A part inside one road, both offsets set: measuring its entry back from the far end (length before the leaving
// end) would put it after its exit.
//   a0 --[-- a1 --]-- a2 -- a3
TEST(TrajectoryImpl, PartInsideOneRoadRunsFromItsEntryOffset)
{
    auto road = EastRoad(1, 742000, kRoadY, 4);
    const double s = Segment();
    // 0.5 + 1 + 1.5 = 3 segments. The part runs from 742050 to 742150 and contains one stored
    // point, a1.
    Built built = Build({Part(road, 0.0, 0.5 * s, s, 1.5 * s)});
    EXPECT_NEAR(X(*built.trajectory), 742050, 0.01);
    std::vector<int32_t> xs;
    for (const auto& point : built.trajectory->GetCurrentRoadGeometry())
    {
        xs.push_back(point.lX);
    }
    // The entry and the exit lie inside segments, so their points are computed and put around a1.
    EXPECT_EQ(xs, (std::vector<int32_t>{742050, 742100, 742150}));
    // Far beyond the part: the position is clamped to its exit, one segment from the start, and
    // not to the end of the road.
    built.trajectory->SetPosition(meter_t(10 * s));
    EXPECT_NEAR(X(*built.trajectory), 742150, 0.01);
    EXPECT_NEAR(built.trajectory->DistanceFromStart().value(), s, 1e-6);
}

// A route element measured apart from its road may be a little longer than the road's own geometry.
TEST(TrajectoryImpl, MeasureDifferencesAreToleratedAndLiesRefused)
{
    auto road = EastRoad(1, 742000, kRoadY, 4);
    const double length = road->GetRoadLength();
    const struct
    {
        const char* name;
        double entry, length, exit;
        const char* error;
    } cases[] = {
        {"entry 5 cm before the road", -0.05, length + 0.05, 0.0, nullptr},
        {"exit 5 cm beyond the road", 0.0, length + 0.05, -0.05, nullptr},
        {"entry far beyond the road", 2 * length, 10.0, 0.0, "FirstRoadIndex invalid MatchedInfo"},
        {"exit far beyond the road", 0.0, 2 * length, 10.0, "LastRoadIndex invalid MatchedInfo"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // In the two tolerated cases entry + length + exit still gives the road's length; one end
        // merely lies 5 cm outside the geometry.
        auto info = Part(road, 0.0, c.entry, c.length, c.exit);
        if (!c.error)
        {
            // The 5 cm disappear: the entry becomes point 0 and the exit point 3, the last of the
            // four, both with no offset.
            EXPECT_EQ(TrajectoryImpl::FirstRoadPosition(*info), TrajectoryImpl::RoadPosition(0, 0.0));
            EXPECT_EQ(TrajectoryImpl::LastRoadPosition(*info), TrajectoryImpl::RoadPosition(3, 0.0));
            continue;
        }
        try
        {
            // In the third case this call throws. In the fourth the entry is valid, so the next
            // call is the one that throws; the message tells which of the two it was.
            TrajectoryImpl::FirstRoadPosition(*info);
            TrajectoryImpl::LastRoadPosition(*info);
            FAIL() << "no exception";
        }
        catch (const std::logic_error& e)
        {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

//   A ---- B ---- A (back, against the geometry)
TEST(TrajectoryImpl, RoadPassedTwiceGivesTwoViewsInOrder)
{
    auto a = EastRoad(1, 742000, kRoadY, 2);
    auto b = EastRoad(2, 742100, kRoadY, 2);
    auto back = std::make_shared<TestRoad>(3, MapReader::RoadGeometry{{742200, kRoadY}, {742100, kRoadY}});
    const double s = Segment();
    // B is passed forward at s and backward at 3 * s. The road between has its points at the same
    // places but its own id, so it doesn't count as a passage of B.
    Built built = Build({Whole(a, 0.0), Whole(b, s), Whole(back, 2 * s), Whole(b, 3 * s, Orientation::Backward)});
    const auto distances = built.trajectory->DistanceFromStart(b->GetId());
    ASSERT_EQ(distances.size(), 2u);
    EXPECT_NEAR(distances[0].value(), s, 1e-9);
    EXPECT_NEAR(distances[1].value(), 3 * s, 1e-9);
    const auto views = built.trajectory->GetGeometryView(b->GetId());
    ASSERT_EQ(views.size(), 2u);
    // The first view begins at the stored start of B; the second, travelled backward, at its other
    // end.
    EXPECT_EQ((*views[0])[0].lX, 742100);
    EXPECT_EQ((*views[1])[0].lX, 742200);
    EXPECT_TRUE(built.trajectory->IsPartOfTrajectory(back->GetId()));
}

// Reaching the exit of the last road is a move, reported as one; only a step with nothing ahead is refused.
TEST(TrajectoryImpl, StepOntoTheExitOfTheLastRoadIsAMove)
{
    auto a = EastRoad(1, 742000, kRoadY, 2);
    auto b = EastRoad(2, 742100, kRoadY, 3);
    const double s = Segment();
    // The last road is left after half a segment, before its second stored point: 0.5 + 1.5 = 2
    // segments.
    Built built = Build({Whole(a, 0.0), Part(b, s, 0.0, 0.5 * s, 1.5 * s)});
    built.trajectory->SetPosition(meter_t(s));
    // Stepping back from B puts the position on the exit of A, where the step under test begins.
    ASSERT_EQ(built.trajectory->PrevRoad(), a);
    // There is no geometry point of B between its entry and its exit at 742150, so the step ends
    // on the exit itself and still returns true.
    EXPECT_TRUE(built.trajectory->NextPoint());
    EXPECT_NEAR(X(*built.trajectory), 742150, 0.01);
    EXPECT_FALSE(built.trajectory->NextPoint());
}

TEST(TrajectoryImpl, CloneKeepsTheIdAndMovesApart)
{
    TwoRoads roads;
    // Three segments are about 241 m, so the clone is taken on the second road, not at the start.
    roads.trajectory.SetPosition(meter_t(250.0));
    const auto clone = roads.trajectory.Clone();
    EXPECT_EQ(clone->GetId(), roads.trajectory.GetId());
    // 77 comes from HeldAppender; a clone keeps the id of the sequence it reads.
    EXPECT_EQ(clone->GetId(), ITrajectory::Id(77));
    EXPECT_NEAR(clone->DistanceFromStart().value(), 250.0, 1e-6);
    // The clone has its own position: moving it must leave the first trajectory at 250 m.
    clone->SetPosition(meter_t(10.0));
    EXPECT_NEAR(roads.trajectory.DistanceFromStart().value(), 250.0, 1e-6);
    EXPECT_TRUE(clone->IsComplete());
}

TEST(TrajectoryImpl, ReadingNearTheEndGrowsTheTrajectory)
{
    auto a = EastRoad(1, 742000, kRoadY, 2);
    Built built = Build({Whole(a, 0.0)}, /*finished=*/false);
    EXPECT_FALSE(built.trajectory->IsComplete());
    ASSERT_TRUE(built.trajectory->NextPoint());
    // The first batch plus the one asked for by reading the only road. It continues after A, as
    // the next check shows.
    ASSERT_EQ(built.appender->Requests(), 2u);
    EXPECT_EQ(built.appender->LastOf(1)->road, a);
    auto b = EastRoad(2, 742100, kRoadY, 2);
    // Set before the delivery, so that reading the new last road doesn't ask for a third batch.
    built.appender->m_bFinished = true;
    built.appender->Deliver(1, {Whole(b, Segment())});
    // The trajectory reads the shared sequence, so a batch delivered after its construction is
    // found without building it again.
    EXPECT_EQ(built.trajectory->NextRoad(), b);
    EXPECT_NEAR(built.trajectory->Length().value(), 2 * Segment(), 1e-9);
    EXPECT_TRUE(built.trajectory->IsComplete());
}

TEST(TrajectoryImpl, EmptySequenceHasNoPositionAndNoRoad)
{
    // Made with the constructor, not with Create: no batch is requested and the sequence stays
    // empty, while Create would give null for a first batch without records.
    auto matched = std::make_shared<MatchedTrajectory>(std::make_shared<HeldAppender>());
    TrajectoryImpl trajectory(matched);
    // Placing on an empty sequence is accepted without an exception and leaves the distance at 0.
    trajectory.SetPosition(meter_t(100.0));
    EXPECT_EQ(trajectory.DistanceFromStart().value(), 0.0);
    EXPECT_EQ(trajectory.CurrentRoad(), nullptr);
    EXPECT_EQ(trajectory.NextRoad(), nullptr);
    EXPECT_EQ(trajectory.PrevRoad(), nullptr);
    EXPECT_FALSE(trajectory.NextPoint());
    EXPECT_FALSE(trajectory.CurrentHeading().IsValid());
    EXPECT_TRUE(trajectory.GetCurrentRoadGeometry().empty());
    // The exception among these calls: without a last record there is no length, so it throws
    // where the others return 0, null, false or empty.
    EXPECT_THROW(trajectory.Length(), std::out_of_range);
    try
    {
        TrajectoryImpl none(nullptr);
        FAIL() << "no exception";
    }
    catch (const std::logic_error& e)
    {
        EXPECT_STREQ(e.what(), "Matched trajectory is null. Trajectory cant be created");
    }
}

TEST(TrajectoryImpl, RoadPositionsWithOffsetsEqualUpToRoundingAreEqual)
{
    const double offset = 12.345;
    // The offsets differ by about one unit in the last place and count as equal. A difference of
    // 1e-9 in the next check is far more than rounding and must be seen.
    EXPECT_EQ(TrajectoryImpl::RoadPosition(3, offset), TrajectoryImpl::RoadPosition(3, offset * (1 + DBL_EPSILON)));
    EXPECT_FALSE(TrajectoryImpl::RoadPosition(3, offset) == TrajectoryImpl::RoadPosition(3, offset + 1e-9));
    // Equal offsets aren't enough; the indexes of the geometry points must agree as well.
    EXPECT_FALSE(TrajectoryImpl::RoadPosition(3, 0.0) == TrajectoryImpl::RoadPosition(4, 0.0));
}

TEST(TrajectoryInterface, ViewIteratorsCompareIndexesOnly)
{
    const Position::TrajectoryViewImpl one({{1, 1}, {2, 2}});
    const Position::TrajectoryViewImpl other({{5, 5}, {6, 6}, {7, 7}});
    // The iterators belong to different views but stand at the same index. Compare iterators of
    // one view, then, since a match says nothing about the view.
    EXPECT_TRUE(one.begin() + 1 == other.begin() + 1);
    // Swapped indexes, each on its own view.
    auto a = one.begin();
    auto b = other.begin() + 1;
    // Exchanges the indexes and leaves each iterator on its view: a goes from index 0 to 1 of one,
    // which is 2, and b from 1 to 0 of other, which is 5.
    swap(a, b);
    EXPECT_EQ(a->lX, 2);
    EXPECT_EQ(b->lX, 5);
    // Postfix increment yields the old place, 5, and moves b on to 6.
    EXPECT_EQ((*b++).lX, 5);
    EXPECT_EQ(b->lX, 6);
    EXPECT_EQ(std::distance(other.begin(), other.end()), 3);
}

TEST(TrajectoryInterface, IdsOrderAsUnsignedNumbers)
{
    // Read as a signed number 0xFFFFFFFF would be -1 and sort before 1.
    EXPECT_GT(ITrajectory::Id(0xFFFFFFFFu), ITrajectory::Id(1));
    EXPECT_LT(ITrajectory::Id(1), ITrajectory::Id(2));
    EXPECT_NE(ITrajectory::Id(1), ITrajectory::Id(2));
    // The hash of an id is that of its plain number.
    EXPECT_EQ(std::hash<ITrajectory::Id>()(ITrajectory::Id(9)), std::hash<uint32_t>()(9));
}

// Six connected roads of uneven segments, alternately stored along and against travel, the first entered and the
// last left inside a segment: placing, walking on and walking back must agree with the distances everywhere.
TEST(TrajectoryImpl, PlacingAndWalkingAgreeOnUnevenRoads)
{
    // A fixed seed, so that a failure can be repeated.
    std::mt19937 random(33);
    std::uniform_int_distribution<int32_t> step(20, 160);
    IAppender::Batch batch;
    Library::LONGPOSITION at(742000, kRoadY);
    double from = 0.0;
    for (uint32_t r = 0; r < 6; ++r)
    {
        MapReader::RoadGeometry travelled{at};
        // Two to four segments per road: 2, 3, 4, 2, 3, 4, together 18.
        for (int i = 0; i < 2 + static_cast<int>(r % 3); ++i)
        {
            // x grows by 20 to 160 units and y changes by -70 to 70, so neighbouring points are
            // never equal and every segment has a length.
            at = Library::LONGPOSITION(at.lX + step(random), at.lY + step(random) - 90);
            travelled.push_back(at);
        }
        // Roads 1, 3 and 5 are stored against the travel. The first road is thus stored forward
        // and the last backward, so the cut entry and the cut exit are tested on different
        // directions.
        const bool backward = r % 2 == 1;
        MapReader::RoadGeometry stored = travelled;
        if (backward)
        {
            std::reverse(stored.begin(), stored.end());
        }
        auto road = std::make_shared<TestRoad>(r + 1, stored);
        const double entry = r == 0 ? 0.3 * road->GetRoadLength() : 0.0;
        const double exit = r == 5 ? 0.2 * road->GetRoadLength() : 0.0;
        const double length = road->GetRoadLength() - entry - exit;
        batch.push_back(Part(road, from, entry, length, exit, backward ? Orientation::Backward : Orientation::Forward));
        // Only the travelled part counts, so the next road begins where this one is left.
        from += length;
    }
    Built built = Build(std::move(batch));
    ITrajectory& trajectory = *built.trajectory;
    const double length = trajectory.Length().value();
    ASSERT_NEAR(length, from, 1e-9);

    for (int i = 0; i <= 200; ++i)
    {
        // 201 places, both ends included.
        const double d = length * i / 200.0;
        trajectory.SetPosition(meter_t(d));
        ASSERT_NEAR(trajectory.DistanceFromStart().value(), d, 1e-6) << d;
    }

    // The loop above ended at the far end, so the walk must be put back to the start.
    trajectory.SetPosition(meter_t(0.0));
    size_t forwardSteps = 0;
    Library::DOUBLEPOSITION previous = trajectory.CurrentPosition();
    double walked = 0.0;
    while (trajectory.NextPoint())
    {
        ++forwardSteps;
        const Library::DOUBLEPOSITION here = trajectory.CurrentPosition();
        const double advanced = trajectory.DistanceFromStart().value() - walked;
        // Strictly greater: a junction visited once for each of its two roads would give a step of
        // 0.
        EXPECT_GT(advanced, 0.0);
        // A step stays within one segment, so the straight distance between the two positions must
        // match the distance gained, up to a centimetre for computed points.
        EXPECT_NEAR(Library::Geometry::HaversineDistance(previous, here), advanced, 0.01);
        walked += advanced;
        previous = here;
    }
    EXPECT_NEAR(walked, length, 1e-6);

    size_t backSteps = 0;
    while (trajectory.PrevPoint())
    {
        ++backSteps;
        const double back = trajectory.DistanceFromStart().value();
        // walked still holds the total from the way forward and from here on the distance of the
        // previous position, so each step must come closer to the start.
        EXPECT_LT(back, walked);
        walked = back;
    }
    // Both walks must stop at the same points, the cut entry and the cut exit included.
    EXPECT_EQ(backSteps, forwardSteps);
    EXPECT_NEAR(walked, 0.0, 1e-9);
}
