/*
 * Checks the path arithmetic of the line decoder without a map, on fake lines laid end to end. The
 * main test passes lengths and two offsets to the pruning step, which drops lines fully covered by
 * an offset and returns a location with what remains of both offsets. The other tests cover path
 * lengths, the connection check and the rating of form-of-way pairs.
 */
#include "Traffic/Source/OpenLR/Decoder/LineDecoder.h"
#include "Traffic/Source/OpenLR/Decoder/PathUtils.h"
#include "Traffic/Source/OpenLR/Decoder/Rating.h"

#include "Library/Source/Async/CFuture.h"
#include "Traffic/Support/FakeLines.h"

#include <gtest/gtest.h>

namespace
{
using MorvaTest::FakeLine;
using OpenLR::CAbstractOpenLRLine;

// Line i runs from (i, 0) to (i + 1, 0), so neighbours share an end point and the path is
// connected. The lengths are independent of these coordinates, and ids start at 1.
std::vector<CAbstractOpenLRLine::Ptr> Path(const std::vector<double>& lengths)
{
    std::vector<CAbstractOpenLRLine::Ptr> path;
    for (size_t i = 0; i < lengths.size(); ++i)
        path.push_back(std::make_shared<FakeLine>(uint32_t(i + 1), lengths[i], Library::LONGPOSITION(int(i), 0),
                                                  Library::LONGPOSITION(int(i) + 1, 0)));
    return path;
}

// Offsets of -1 mark a result that is not a line location, as 0 is a valid remaining offset.
struct Pruned
{
    size_t lines;
    double positive;
    double negative;
    const OpenLR::CStatusCode* code;
};

Pruned Prune(const std::vector<double>& lengths, double positive, double negative)
{
    const auto location = std::dynamic_pointer_cast<const OpenLR::CAbstractLocation>(
        OpenLR::LineDecoder::PruneAndCreateLocation(1, Path(lengths), positive, negative));
    const auto* line = dynamic_cast<const OpenLR::CLineLocation*>(location.get());
    return {location->GetLocationLines().size(), line ? line->GetPositiveOffset() : -1,
            line ? line->GetNegativeOffset() : -1, location->GetReturnCode()};
}

TEST(PruneTest, OffsetsCutWholeLinesAndScaleDownWhenTooLong)
{
    // Scaling, second case: 80 + 60 = 140 m on a 100 m path, so both shrink by 100/140 to 57.1 and
    // 42.9, and the larger drops to 56.1, leaving 1 m of road. Cutting, last case: 35 m removes
    // the 30 m line and leaves 5, 70 m removes the 60 m line and leaves 10, and the lines of 40
    // and 50 m remain.
    const struct
    {
        const char* name;
        std::vector<double> lengths;
        double positive, negative;
        Pruned expected;
    } cases[] = {
        {"one line keeps both offsets", {500}, 100, 100, {1, 100, 100, nullptr}},
        {"too long: scaled, the larger loses 1 m", {100}, 80, 60, {1, 80 * 100 / 140.0 - 1, 60 * 100 / 140.0, nullptr}},
        {"twice the path", {100}, 150, 50, {0, -1, -1, &OpenLR::CDecoderReturnCode::InvalidOffsets}},
        {"a first line as long as the offset goes", {50, 50, 50}, 50, 0, {2, 0, 0, nullptr}},
        {"the last line stays", {50, 50, 50}, 0, 140, {1, 0, 40, nullptr}},
        {"front and back", {30, 40, 50, 60}, 35, 70, {2, 5, 10, nullptr}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Pruned pruned = Prune(c.lengths, c.positive, c.negative);
        // Compared by address: a refusal must point at the shared InvalidOffsets object, and
        // success is null. The other fields of a refused case are not looked at.
        EXPECT_EQ(pruned.code, c.expected.code);
        if (c.expected.code)
            continue;
        EXPECT_EQ(pruned.lines, c.expected.lines);
        EXPECT_NEAR(pruned.positive, c.expected.positive, 1e-9);
        EXPECT_NEAR(pruned.negative, c.expected.negative, 1e-9);
    }
}

TEST(PathUtilsTest, LengthsAndConnection)
{
    const auto path = Path({10, 20, 30, 40});
    EXPECT_EQ(OpenLR::CPathUtils::GetLength(path), 100.0);
    // Both named lines count: 20 + 30. Named in the wrong order, they give -1 instead of a length.
    EXPECT_EQ(OpenLR::CPathUtils::GetLength(path, *path[1], *path[2]), 50.0);
    EXPECT_EQ(OpenLR::CPathUtils::GetLength(path, *path[2], *path[1]), -1.0);
    EXPECT_EQ(OpenLR::CPathUtils::GetLength({}), 0.0);
    const auto ring = std::vector<CAbstractOpenLRLine::Ptr>{path[0], path[1], path[2], path[3], path[0]};
    // 10 + 20 + 30 + 40 + 10: the repeated line counts twice, so the sum must not stop when the
    // first line turns up again.
    EXPECT_EQ(OpenLR::CPathUtils::GetLength(ring), 110.0);  // comes back onto its first line
    EXPECT_TRUE(OpenLR::CPathUtils::CheckPathConnection(path));
    auto gap = path;
    // The new third line starts at (9, 9) while the second ends at (2, 0). Only the copied list
    // changes, so path stays connected.
    gap[2] = std::make_shared<FakeLine>(3, 30, Library::LONGPOSITION(9, 9), Library::LONGPOSITION(4, 0));
    EXPECT_FALSE(OpenLR::CPathUtils::CheckPathConnection(gap));
    EXPECT_TRUE(OpenLR::CPathUtils::CheckPathConnection({path[0]}));
}

TEST(RatingTest, FormOfWayTableIsSymmetricWithUndefinedAverage)
{
    using OpenLR::CFormOfWay;
    using OpenLR::CRatingCategory;
    // Goes through every pair in both orders, so a rating changed for one order has to be changed
    // for the other as well. An undefined form of way must neither help nor harm a candidate,
    // whatever it is compared with.
    for (const CFormOfWay& a : CFormOfWay::GetFOWs())
    {
        EXPECT_EQ(OpenLR::CFormOfWayRatingTable::GetRating(a, CFormOfWay::Undefined), CRatingCategory::Average);
        for (const CFormOfWay& b : CFormOfWay::GetFOWs())
            EXPECT_EQ(OpenLR::CFormOfWayRatingTable::GetRating(a, b), OpenLR::CFormOfWayRatingTable::GetRating(b, a));
    }
    EXPECT_EQ(OpenLR::CFormOfWayRatingTable::GetRating(CFormOfWay::Motorway, CFormOfWay::MultipleCarriageway),
              CRatingCategory::Good);
    EXPECT_EQ(OpenLR::CFormOfWayRatingTable::GetRating(CFormOfWay::Roundabout, CFormOfWay::Roundabout),
              CRatingCategory::Excellent);
    EXPECT_EQ(OpenLR::CFormOfWayRatingTable::GetRating(CFormOfWay::SlipRoad, CFormOfWay::Motorway),
              CRatingCategory::Poor);
}
}  // namespace
