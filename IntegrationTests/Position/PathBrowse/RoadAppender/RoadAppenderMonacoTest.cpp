#include "Position/PathBrowse/RoadAppender/RoadAheadFixture.h"


#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"
#include "Support/Traffic/MonacoReferences.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The road ahead on the map built from the Monaco extract, read through the map reader facade and the reverse
// geocoder from starts along its streets in both directions.
namespace
{
using Position::Orientation;
using Position::Trajectory::Policy;

class RoadAppenderMonacoTest : public PositionTest::RoadAheadFixture
{
protected:
    void SetUp() override
    {
        RoadAheadFixture::SetUp();
        Write(MorvaTest::Monaco().build.folder);
        LoadMaps({Library::CIso("mco")});
    }

    struct Start
    {
        Library::LONGPOSITION position;
        Library::Heading heading;
    };
    // The middle of the first segment of every stepth road of the extract, heading along it and against it.
    static std::vector<Start> StartsAlongStreets(size_t step)
    {
        std::vector<Start> starts;
        const auto& roads = MorvaTest::Monaco().network.roads;
        for (size_t i = 0; i < roads.size(); i += step)
        {
            const Library::LONGPOSITION a(roads[i].points[0].x, roads[i].points[0].y);
            const Library::LONGPOSITION b(roads[i].points[1].x, roads[i].points[1].y);
            const Library::LONGPOSITION middle((a.lX + b.lX) / 2, (a.lY + b.lY) / 2);
            starts.push_back({middle, a.GetHeading(b)});
            starts.push_back({middle, b.GetHeading(a)});
        }
        return starts;
    }

    // The batches of the appender until it is finished, at most maxBatches of them, as one sequence.
    static Batch Drive(Position::RoadAppender& appender, size_t maxBatches)
    {
        Batch roads;
        for (size_t i = 0; i < maxBatches && !appender.Finished(); ++i)
        {
            const Batch batch = Next(appender, roads.empty() ? nullptr : roads.back());
            roads.insert(roads.end(), batch.begin(), batch.end());
            if (batch.empty())
                break;
        }
        return roads;
    }

    static Library::LONGPOSITION EntryPoint(const Position::MatchedInfo& info)
    {
        const auto points = info.road->GetGeometry();
        return info.orientation == Orientation::Forward ? points->front() : points->back();
    }
    static Library::LONGPOSITION ExitPoint(const Position::MatchedInfo& info)
    {
        const auto points = info.road->GetGeometry();
        return info.orientation == Orientation::Forward ? points->back() : points->front();
    }
    static bool TrafficAllows(const Position::MatchedInfo& info)
    {
        const MapReader::ERoadDirection traffic = info.road->GetDirectionOfTraffic();
        if (info.orientation == Orientation::Forward)
            return traffic == MapReader::AlongGeometry || traffic == MapReader::BothWays;
        return info.orientation == Orientation::Backward &&
               (traffic == MapReader::AgainstGeometry || traffic == MapReader::BothWays);
    }
};

TEST_F(RoadAppenderMonacoTest, TheRoadAheadFollowsTheNetworkTheWayTrafficMayGo)
{
    const MapReader::CObjectId anyRoad = MapReader::CreateEmptyId(MapReader::EIdType::Road);
    size_t started = 0;
    size_t longest = 0;
    size_t ended = 0;
    const std::vector<Start> starts = StartsAlongStreets(40);
    for (const Start& start : starts)
    {
        SCOPED_TRACE(std::to_string(start.position.lX) + ", " + std::to_string(start.position.lY) + " heading " +
                     std::to_string(start.heading.Get()));
        const auto appender = std::make_shared<Position::RoadAppender>(start.position, start.heading, anyRoad,
                                                                       Policy::Incremental, Network());
        const Batch roads = Drive(*appender, 30);
        if (roads.empty())
            continue;
        ++started;
        longest = std::max(longest, roads.size());
        ended += appender->Finished() ? 1 : 0;
        ExpectContiguous(roads, 0.0);
        for (size_t i = 1; i < roads.size(); ++i)
        {
            SCOPED_TRACE("record " + std::to_string(i));
            EXPECT_EQ(EntryPoint(*roads[i]), ExitPoint(*roads[i - 1]));
            EXPECT_TRUE(TrafficAllows(*roads[i]));
            EXPECT_NE(roads[i]->road->GetId(), roads[i - 1]->road->GetId());
        }
    }
    // Almost every start lies on a road; some reach far, some end at a junction without a plain continuation.
    EXPECT_GE(started * 10, starts.size() * 9);
    EXPECT_GE(longest, 10u);
    EXPECT_GT(ended, 0u);
}

}  // namespace
