/*
 * Checks the data facade on real map data, in two tests that share the fixture's facade and
 * decoded graph. The course test takes sampled candidates, places them on chosen segments and
 * compares the facade's course with bearings worked out from the same road geometry. The candidate
 * test sends junction positions as one asynchronous request, waits for it and checks each list
 * against the position of the same index.
 */
#include "Position/Position/MapMatching/MonacoFacadeFixture.h"
#include "Position/Position/MapMatching/TestCandidate.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <gtest/gtest.h>

// The data facade on the built Monaco: candidates near real points, and the course on a snapped road (the road's own
// direction where traffic decides it, else the way the vehicle came).
namespace
{
class FacadeMonacoTest : public PositionTest::MonacoFacadeFixture
{
protected:
    // The snap index k names the segment from point k - 1 to point k, so it must be at least 1
    // here: index 2 gives the bearing between points 1 and 2.
    static Library::Heading Bearing(const Candidate& on, bool alongGeometry)
    {
        const MapReader::RoadGeometry& geometry = *on->GetRoadData()->GetGeometry();
        const Library::DOUBLEPOSITION a = geometry[on->GetGeometrySnapIndex() - 1].d();
        const Library::DOUBLEPOSITION b = geometry[on->GetGeometrySnapIndex()].d();
        return alongGeometry ? a.GetHeading(b) : b.GetHeading(a);
    }
};

TEST_F(FacadeMonacoTest, RoadDirectionOrMovementDecides)
{
    const std::vector<Candidate> candidates = SampleCandidates(7);
    const Candidate oneWay = OnRoad(candidates, MapReader::AlongGeometry);
    const Candidate twoWay = OnRoad(candidates, MapReader::BothWays);
    // OnRoad returns null when no sample fits, and AtSegment dereferences its candidate.
    ASSERT_TRUE(oneWay && twoWay);
    // Segment 2 has a neighbour on either side: arriving from 1 is travel along the geometry, from
    // 3 against it. OnRoad's minimum of four points guarantees segment 3.
    const Candidate oneWayAt2 = AtSegment(oneWay, 2);
    const Candidate twoWayAt2 = AtSegment(twoWay, 2);
    const Library::Heading forward = Bearing(twoWayAt2, true);
    const Library::Heading backward = Bearing(twoWayAt2, false);
    struct Case
    {
        const char* what;
        Candidate from;
        Candidate to;
        Library::Heading measured;
        Library::Heading expected;
    };
    // The driven rows measure 0 and still expect a road bearing. In the standing rows both
    // candidates are the same, so the measured course picks the nearer direction: with forward at
    // 90, a measured 100 is 10 degrees from forward and 170 from backward, giving 90. Without a
    // segment the measured 123 comes back unchanged.
    const Case cases[] = {
        {"one-way, driven along", AtSegment(oneWay, 1), oneWayAt2, Library::Heading(0.0f), Bearing(oneWayAt2, true)},
        {"one-way, seemingly backwards", AtSegment(oneWay, 3), oneWayAt2, Library::Heading(0.0f),
         Bearing(oneWayAt2, true)},
        {"two-way, along the geometry", AtSegment(twoWay, 1), twoWayAt2, Library::Heading(0.0f), forward},
        {"two-way, against it", AtSegment(twoWay, 3), twoWayAt2, Library::Heading(0.0f), backward},
        {"standing, the course says along", twoWayAt2, twoWayAt2, Library::Heading(forward.Get() + 10.0f), forward},
        {"standing, the course says against", twoWayAt2, twoWayAt2, Library::Heading(backward.Get() - 10.0f), backward},
        {"no segment", twoWayAt2, PositionTest::TestCandidate::Make(twoWay->GetRoadData(), twoWayAt2->GetPosition(), 0),
         Library::Heading(123.0f), Library::Heading(123.0f)},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(m_facade.GetSnapCourse(row.from, row.to, row.measured), row.expected);
    }
}

// Up to 16 roads and ferries per point, nearest first, each snapped onto one of its segments.
TEST_F(FacadeMonacoTest, CandidatesNearRealPoints)
{
    std::vector<Library::DOUBLEPOSITION> positions;
    for (size_t j = 0; j < m_graph.junctions.size(); j += 13)
    {
        if (m_graph.junctions[j].position.IsValid())
            positions.push_back(m_graph.junctions[j].position.d());
    }
    // One radius per position, so both vectors must have equal length.
    Library::CFuture<Position::MapMatching::FacadeImpl::Candidates> asked = m_facade.GetCandidatesInRange(
        positions, std::vector<units::length::meter_t>(positions.size(), units::length::meter_t(32.0)));
    AwaitInTime(asked);
    const Position::MapMatching::FacadeImpl::Candidates lists = asked.GetValue();
    ASSERT_EQ(lists.size(), positions.size());
    size_t candidates = 0;
    for (size_t i = 0; i < lists.size(); ++i)
    {
        SCOPED_TRACE(testing::Message() << "point " << i);
        // A junction lies on the roads that meet there.
        ASSERT_FALSE(lists[i].empty());
        EXPECT_LT(lists[i].front().distance, 1.0);
        EXPECT_LE(lists[i].size(), 16u);
        for (size_t c = 0; c < lists[i].size(); ++c)
        {
            const Candidate& candidate = lists[i][c].node;
            EXPECT_EQ(lists[i][c].distance, candidate->GetDistance());
            EXPECT_LE(candidate->GetDistance(), 32.0);
            if (c > 0)
            {
                // Equal distances are allowed, as several roads can meet at the point.
                EXPECT_GE(lists[i][c].distance, lists[i][c - 1].distance);
            }
            EXPECT_LE(candidate->GetRoadData()->GetElementType(), MapReader::TElementType::Ferry);
            // A road of four points has segments 1 to 3; 0 would mean no segment.
            const int32_t k = candidate->GetGeometrySnapIndex();
            EXPECT_GE(k, 1);
            EXPECT_LT(static_cast<size_t>(k), candidate->GetRoadData()->GetGeometry()->size());
            ++candidates;
        }
    }
    // More than two candidates per point on average: 10 points need at least 21.
    EXPECT_GT(candidates, 2 * lists.size());
}
}  // namespace
