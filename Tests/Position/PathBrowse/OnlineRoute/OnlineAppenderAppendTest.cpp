/*
 * Checks the batch of records that OnlineAppender::Append makes from a list of roads, a start and
 * an end position and the record before them. The positions are projected onto the roads; the
 * result says which roads are travelled, in which direction, and how much of the first and last is
 * left out. The test roads lie on one east-west line, so an expected offset is the distance
 * between two points on it. ExpectWellFormed adds the rules that hold for a whole batch, whatever
 * the case.
 */
#include "Position/Source/PathBrowse/OnlineRoute/OnlineAppender.h"

#include "Position/Support/LineRoads.h"

#include "Library/Source/Geo/Geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Library::DOUBLEPOSITION;
using Library::LONGPOSITION;
using Position::OnlineAppender;
using Position::Orientation;

// The origin the small x and y of the tests are added to. 1000 units of x, a hundredth of a
// degree, are about 800 m at this latitude.
constexpr int32_t kX = 742000;  // Monaco
constexpr int32_t kY = 4374000;

LONGPOSITION PointAt(int32_t x, int32_t y = 0)
{
    return {kX + x, kY + y};
}
DOUBLEPOSITION AtD(int32_t x, int32_t y = 0)
{
    return PointAt(x, y).d();
}
double Metres(const LONGPOSITION& a, const LONGPOSITION& b)
{
    return Library::Geometry::HaversineDistance(a, b);
}

// Roads along one line (x in position units from kX, y 0 unless given):
//
//   A    0 ------------ 1000                A2   0 ------ 1000 ------ 2000   (two segments)
//   B          1000 ------------ 2000       R    1000 ----------- 0        (A drawn backwards)
//   A'   0 ------------ 1000 (a copy of A)  B'   1000 ------------ 2000 (a copy of B)
class OnlineAppenderAppendTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A' and B' have the geometry of A and B under another name, so a tie between equally near
        // roads shows in the names of the records.
        m_roads.Add("A", {PointAt(0), PointAt(1000)});
        m_roads.Add("A'", {PointAt(0), PointAt(1000)});
        m_roads.Add("A2", {PointAt(0), PointAt(1000), PointAt(2000)});
        m_roads.Add("R", {PointAt(1000), PointAt(0)});
        m_roads.Add("B", {PointAt(1000), PointAt(2000)});
        m_roads.Add("B'", {PointAt(1000), PointAt(2000)});
    }
    OnlineAppender::Roads Roads(const std::vector<std::string>& names) const
    {
        OnlineAppender::Roads roads;
        for (const std::string& name : names)
            roads.push_back(m_roads[name]);
        return roads;
    }
    std::vector<std::string> Names(const OnlineAppender::Batch& batch) const
    {
        std::vector<std::string> names;
        for (const auto& info : batch)
            names.push_back(m_roads.NameOf(info->road->GetId()));
        return names;
    }
    // What every batch must hold: contiguous distances from base, no negative length, the three parts of each
    // road adding up to it.
    static void ExpectWellFormed(const OnlineAppender::Batch& batch, double base)
    {
        // Runs along with the records: a record must start where the lengths before it end, the
        // first one at base. A gap or an overlap between two roads fails at the record after it.
        double distance = base;
        for (const auto& info : batch)
        {
            EXPECT_NEAR(info->distanceFromStart, distance, 1e-9);
            EXPECT_GE(info->length, 0.0);
            EXPECT_GE(info->entryOffset, 0.0);
            EXPECT_GE(info->exitOffset, 0.0);
            // The entry offset is the part of the road before the travelled piece, the exit offset
            // the part after it, both seen in the direction of travel.
            EXPECT_NEAR(info->entryOffset + info->length + info->exitOffset, info->road->GetRoadLength(), 1e-9);
            distance += info->length;
        }
    }

    PositionTest::LineRoads m_roads;
};

TEST_F(OnlineAppenderAppendTest, OnOneRoadTheOrderAlongTheRoadGivesTheDirection)
{
    struct Case
    {
        const char* name;
        const char* road;
        int32_t start;
        int32_t end;
        Orientation orientation;
        double entryOffset;
        double exitOffset;
    };
    // Travelling backwards swaps the ends: from 700 to 200 on A the entry offset is the stretch
    // from 700 to 1000 and the exit offset the one from 0 to 200. On A2, 1200 is 0.2 of the second
    // segment, so comparing fractions without segments would turn the direction round.
    const std::vector<Case> cases = {
        {"along, one segment (t 0.2 to 0.7)", "A", 200, 700, Orientation::Forward, Metres(PointAt(0), PointAt(200)),
         Metres(PointAt(700), PointAt(1000))},
        {"against, one segment (t 0.7 to 0.2)", "A", 700, 200, Orientation::Backward,
         Metres(PointAt(700), PointAt(1000)), Metres(PointAt(0), PointAt(200))},
        // t 0.7 on the first segment, 0.2 on the second: along the road, whatever the fractions say.
        {"along, over two segments", "A2", 700, 1200, Orientation::Forward, Metres(PointAt(0), PointAt(700)),
         Metres(PointAt(1200), PointAt(2000))},
        {"against, over two segments", "A2", 1200, 700, Orientation::Backward, Metres(PointAt(1200), PointAt(2000)),
         Metres(PointAt(0), PointAt(700))},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The positions lie 3 units beside the road, so they have to be projected first. The
        // offsets are then compared to within 2 cm.
        const auto batch = OnlineAppender::Append(nullptr, Roads({test.road}), AtD(test.start, 3), AtD(test.end, 3));
        ASSERT_EQ(batch.size(), 1u);
        EXPECT_EQ(batch[0]->orientation, test.orientation);
        EXPECT_NEAR(batch[0]->entryOffset, test.entryOffset, 0.02);
        EXPECT_NEAR(batch[0]->exitOffset, test.exitOffset, 0.02);
        ExpectWellFormed(batch, 0.0);
    }
}

TEST_F(OnlineAppenderAppendTest, APieceOfNoLengthTouchesItsRoadAndTravelsNone)
{
    // The element of a stop on a junction: start and end are one point.
    EXPECT_TRUE(OnlineAppender::Append(nullptr, Roads({"A2"}), AtD(1500, 3), AtD(1500, 3)).empty());
    // The point is the end of A and the start of B, so neither road has a length to travel. The
    // batch is empty instead of holding records of length zero.
    EXPECT_TRUE(OnlineAppender::Append(nullptr, Roads({"A", "B"}), AtD(1000), AtD(1000)).empty());
}

TEST_F(OnlineAppenderAppendTest, SeveralRoadsRunFromTheStartProjectionToTheEndProjection)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> roads;
        std::vector<std::string> records;
        std::vector<Orientation> orientations;
        double entryOffset;
        double exitOffset;
    };
    // In the ties case 300 is as near to A as to A', and the later A' is taken; 1500 is as near to
    // B as to B', and B follows A' directly. The roads before the entry and after the exit, A and
    // B', get no record.
    const std::vector<Case> cases = {
        {"along both",
         {"A", "B"},
         {"A", "B"},
         {Orientation::Forward, Orientation::Forward},
         Metres(PointAt(0), PointAt(300)),
         Metres(PointAt(1500), PointAt(2000))},
        // R starts where B starts: travelled from its last point, so the entry is measured from there.
        {"the first against its geometry",
         {"R", "B"},
         {"R", "B"},
         {Orientation::Backward, Orientation::Forward},
         Metres(PointAt(0), PointAt(300)),
         Metres(PointAt(1500), PointAt(2000))},
        // Equally near: the later road takes the start, the road nearer the entry road takes the end.
        {"ties",
         {"A", "A'", "B", "B'"},
         {"A'", "B"},
         {Orientation::Forward, Orientation::Forward},
         Metres(PointAt(0), PointAt(300)),
         Metres(PointAt(1500), PointAt(2000))},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        const auto batch = OnlineAppender::Append(nullptr, Roads(test.roads), AtD(300, 2), AtD(1500, 2));
        EXPECT_EQ(Names(batch), test.records);
        // Stops the test on a wrong count, because the loop indexes both lists and front and back
        // need a record.
        ASSERT_EQ(batch.size(), test.orientations.size());
        for (size_t i = 0; i < batch.size(); ++i)
            EXPECT_EQ(batch[i]->orientation, test.orientations[i]) << i;
        EXPECT_NEAR(batch.front()->entryOffset, test.entryOffset, 0.02);
        // Where two roads meet nothing is left out: the first road is travelled to its end and the
        // last from its beginning, so these two are exactly zero. Only the outer offsets come from
        // a projection and need a tolerance.
        EXPECT_EQ(batch.front()->exitOffset, 0.0);
        EXPECT_EQ(batch.back()->entryOffset, 0.0);
        EXPECT_NEAR(batch.back()->exitOffset, test.exitOffset, 0.02);
        ExpectWellFormed(batch, 0.0);
    }
}

TEST_F(OnlineAppenderAppendTest, ABatchContinuesTheLastRecord)
{
    // Just the distance and the length of the earlier record are set; the new batch starts at
    // their sum, 120 + 30.5 = 150.5.
    auto last = std::make_shared<Position::MatchedInfo>();
    last->distanceFromStart = 120.0;
    last->length = 30.5;
    const auto batch = OnlineAppender::Append(last, Roads({"A", "B"}), AtD(300), AtD(1500));
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_DOUBLE_EQ(batch[0]->distanceFromStart, 150.5);
    ExpectWellFormed(batch, 150.5);
    // Without roads there is nothing to append, even after an earlier record.
    EXPECT_TRUE(OnlineAppender::Append(last, {}, AtD(300), AtD(1500)).empty());
}
}  // namespace
