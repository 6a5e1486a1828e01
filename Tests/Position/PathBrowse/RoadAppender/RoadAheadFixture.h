#pragma once

#include "Position/Source/PathBrowse/RoadAppender/RoadAppender.h"
#include "Position/Source/PathBrowse/RoadAppender/RoadNetworkAccess.h"
#include "Position/Source/PathBrowse/Trajectory/MatchedInfo.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Position/Support/PictureMapFixture.h"
#include "Support/Library/FutureTestHelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace PositionTest
{
// The road appender over built maps: a picture map whose roads are told by their letters, or the Monaco map.
class RoadAheadFixture : public PictureMapFixture
{
protected:
    using Batch = std::vector<std::shared_ptr<Position::MatchedInfo>>;

    // An appender a quarter of the way along the road from a to b, heading towards b.
    std::shared_ptr<Position::RoadAppender>
    Towards(char a, char b, Position::Trajectory::Policy policy = Position::Trajectory::Policy::Incremental,
            double fraction = 0.25)
    {
        return Towards(a, b, Network(), policy, fraction);
    }
    std::shared_ptr<Position::RoadAppender> Towards(char a, char b, Position::NextRoadReader::NetworkAccess network,
                                                    Position::Trajectory::Policy policy, double fraction = 0.25)
    {
        return std::make_shared<Position::RoadAppender>(Between(a, b, fraction), Junction(a).GetHeading(Junction(b)),
                                                        RoadId(std::string{a, b}), policy, std::move(network));
    }
    // An appender at fix `from` heading towards fix `to`, on the road between the letters.
    std::shared_ptr<Position::RoadAppender>
    AtFix(size_t from, size_t to, const std::string& road,
          Position::Trajectory::Policy policy = Position::Trajectory::Policy::Whole)
    {
        return std::make_shared<Position::RoadAppender>(Fix(from), Fix(from).GetHeading(Fix(to)), RoadId(road), policy,
                                                        Network());
    }

    static Batch Next(Position::RoadAppender& appender, const std::shared_ptr<Position::MatchedInfo>& last)
    {
        return TakeInTime(appender.GetNextMatch(last));
    }

    // Each record begins where the one before it ends, and covers a part of its road that is not negative.
    static void ExpectContiguous(const Batch& batch, double start)
    {
        double distance = start;
        for (const auto& info : batch)
        {
            EXPECT_DOUBLE_EQ(info->distanceFromStart, distance);
            EXPECT_GE(info->length, 0.0);
            EXPECT_GE(info->entryOffset, 0.0);
            EXPECT_GE(info->exitOffset, 0.0);
            EXPECT_NEAR(info->entryOffset + info->length + info->exitOffset, info->road->GetRoadLength(), 1e-9);
            distance += info->length;
        }
    }

    // "AB>" along the road's geometry (west to east, north to south in the picture), "AB<" against it, "AB?" for
    // no direction; the road's name instead of its letters when the legend names it.
    std::vector<std::string> Roads(const Batch& batch) const
    {
        std::vector<std::string> roads;
        for (const auto& info : batch)
        {
            const char* mark = info->orientation == Position::Orientation::Forward    ? ">"
                               : info->orientation == Position::Orientation::Backward ? "<"
                                                                                      : "?";
            roads.push_back(RoadName(*info->road) + mark);
        }
        return roads;
    }
};
}  // namespace PositionTest
