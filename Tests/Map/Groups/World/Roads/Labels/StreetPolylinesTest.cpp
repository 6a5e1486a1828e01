#include "Map/Source/Map/Groups/World/Roads/Labels/CStreetNameData.h"
#include "Map/Source/Map/Groups/World/Roads/Labels/StreetPolyline.h"
#include "Map/Source/Map/Utils/Math/PathFilter.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Library::LONGPOSITION;
using Points = std::vector<LONGPOSITION>;

// Near the equator one unit of 1e-5 degree is 1.11 m either way; the streets lie along y = 0 unless drawn
// otherwise. Points are named by letter below the picture of each case.
std::vector<Points> Lines(const Map::CStreetNameData& street)
{
    std::vector<Points> lines;
    for (const auto& line : street.GetStreetLines())
    {
        Points points;
        for (const CSurfacePosition& point : line->GetGeometry())
            points.push_back(point.GetPosition());
        lines.push_back(points);
    }
    return lines;
}

Map::CStreetNameData StreetOf(const std::vector<Points>& pieces)
{
    Map::CStreetNameData street(std::make_shared<Root::CStringHashKey>("Rue Grimaldi"), Map::CRoadType::RtLocal);
    for (const Points& piece : pieces)
        street.AddGeometry(piece);
    street.ComputePolylines();
    return street;
}

TEST(StreetPolylinesTest, PiecesJoinAtTheEndsTheyShareAndShortLinesAreDropped)
{
    const LONGPOSITION a{0, 0}, b{100, 0}, c{200, 0}, d{300, 0}, e{100, 100}, f{100, -100}, g{200, 100};
    const struct Case
    {
        const char* what;
        std::vector<Points> pieces;
        std::vector<Points> lines;
    } cases[] = {
        // A---B, 111 m
        {"one road", {{a, b}}, {{a, b}}},
        // A-X, 26 units (28.9 m), and 27 units (30.0 m)
        {"a road of 30 m or less", {{a, {26, 0}}}, {}},
        {"a road just over 30 m", {{a, {27, 0}}}, {{a, {27, 0}}}},
        //     E
        //    / \   bent at E
        //   A   C     the last point of AE is the first of EC
        {"end to start", {{a, e}, {e, c}}, {{a, e, c}}},
        // EA and EC start at E: from C's end through E to A
        {"two starts", {{e, a}, {e, c}}, {{c, e, a}}},
        //     E
        //     |
        // A---B---C   AB, EB and CB end at B: AB starts and takes EB, its first neighbour; CB touches the line
        //             inside only and stands alone
        {"three ends in one point", {{a, b}, {e, b}, {c, b}}, {{a, b, e}, {c, b}}},
        //  E------G
        //  |      |
        //  B------C   a ring: every piece has two neighbours, the lowest starts
        {"a ring", {{b, c}, {c, g}, {g, e}, {e, b}}, {{b, c, g, e, b}}},
        // D---C apart from the chain A---B---F
        {"a lone road after the chains", {{d, c}, {a, b}, {b, f}}, {{a, b, f}, {d, c}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Map::CStreetNameData street = StreetOf(c.pieces);
        EXPECT_EQ(Lines(street), c.lines);
        EXPECT_EQ(street.GetGeometries(), c.pieces);
    }
}

TEST(StreetPolylinesTest, ThinningKeepsTheEndsAndThePointsOffTheChord)
{
    //         D
    //         |
    // A---B---C   B lies on the chord AC
    const Map::CStreetNameData street = StreetOf({{{0, 0}, {100, 0}, {200, 0}, {200, 100}}});
    EXPECT_EQ(Lines(street), (std::vector<Points>{{{0, 0}, {200, 0}, {200, 100}}}));

    Points thinned{{1, 1}};
    PathFilter::SimplifyPolyline(Points{}, thinned, 0.5f);
    EXPECT_TRUE(thinned.empty());
    PathFilter::SimplifyPolyline(Points{{0, 0}, {50, 0}, {100, 0}}, thinned, 0.5f);
    EXPECT_EQ(thinned, (Points{{0, 0}, {100, 0}}));
    PathFilter::SimplifyPolyline(Points{{0, 0}, {50, 1}, {100, 0}}, thinned, 0.5f);
    EXPECT_EQ(thinned, (Points{{0, 0}, {50, 1}, {100, 0}}));
}

TEST(StreetPolylinesTest, ANameInstanceLiesOnTheSegmentHoldingItsFraction)
{
    // A--B------C: AB a quarter of the length, BC three quarters
    const Points line{{0, 0}, {100, 0}, {400, 0}};
    const struct
    {
        std::vector<float> fractions;
        std::vector<uint64_t> segments;
    } cases[] = {
        {{0.5f}, {1}},
        {{0.1f}, {0}},
        {{0.0f}, {0}},
        // The end has no segment after it.
        {{1.0f}, {}},
        {{2.0f, -1.0f}, {0}},
        // One instance per segment.
        {{0.1f, 0.2f, 0.6f, 0.7f}, {0, 1}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.fractions));
        const Map::StreetPolyline street(line, c.fractions);
        EXPECT_EQ(street.GetNameInstanceIndices(), c.segments);
    }
    // The middle on the end of the first segment takes the next.
    const Map::StreetPolyline even({{0, 0}, {100, 0}, {200, 0}}, {0.5f});
    EXPECT_EQ(even.GetNameInstanceIndices(), (std::vector<uint64_t>{1}));
    EXPECT_EQ(even.GetRect(), Library::LONGRECT(0, 0, 200, 0));
    EXPECT_EQ(even.GetCumulativeLengths().size(), 2u);
}
}  // namespace
