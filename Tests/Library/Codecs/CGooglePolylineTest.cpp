/*
 * Checks the polyline codec in both directions: whole texts, single differences, cut texts and
 * extreme coordinates. Each point is stored as its difference from the point before, latitude
 * first, although LONGPOSITION holds longitude first.
 */
#include "Library/Source/Codecs/CGooglePolyline.h"

#include "Library/Source/Geo/LongPosition.h"

#include <gtest/gtest.h>

#include <climits>

using Library::CGooglePolyline;
using Library::LONGPOSITION;

namespace Library
{
// GoogleTest finds this printer by the namespace of its argument, so it has to live in Library.
void PrintTo(const LONGPOSITION& position, std::ostream* out)
{
    *out << "(" << position.lX << ", " << position.lY << ")";
}
}  // namespace Library

namespace
{
// Decode appends to its target, so starting from a fresh vector makes the result depend on the
// text alone.
std::vector<LONGPOSITION> Decoded(const Root::CString& text)
{
    std::vector<LONGPOSITION> positions;
    CGooglePolyline::Decode(text, positions);
    return positions;
}
}  // namespace

TEST(CGooglePolyline, PublishedExamplesRoundTrip)
{
    struct Case
    {
        std::vector<LONGPOSITION> positions;  // longitude, latitude in 1e-5 degree
        const char* text;
    };
    // In the first case "_seK" is latitude 200000 and "_ibE" longitude 100000; "fE" and "gE" then
    // are the steps -100 and +100 to the second point.
    const Case cases[] = {
        {{{100000, 200000}, {100100, 199900}, {99900, 200050}}, "_seK_ibEfEgEkHnK"},
        // The format's own example: (38.5, -120.2), (40.7, -120.95), (43.252, -126.453).
        {{{-12020000, 3850000}, {-12095000, 4070000}, {-12645300, 4325200}}, "_p~iF~ps|U_ulLnnqC_mqNvxq`@"},
        {{}, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CGooglePolyline::Encode(c.positions), c.text);
        EXPECT_EQ(Decoded(c.text), c.positions);
    }
}

TEST(CGooglePolyline, EncodeDiff)
{
    // The sign moves into the lowest bit, then five bits go into each character, offset by 63. So
    // 16 becomes 32, which needs two groups: 0 with the continuation bit gives '_' and 1 gives
    // '@'.
    const std::pair<int, const char*> cases[] = {
        {0, "?"}, {-1, "@"}, {1, "A"}, {-2, "B"}, {16, "_@"}, {-17998321, "`~oia@"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(CGooglePolyline::EncodeDiff(value), text) << value;
}

TEST(CGooglePolyline, DecodeAppendsAndKeepsWhatACutTextHolds)
{
    std::vector<LONGPOSITION> positions{{1, 2}};
    CGooglePolyline::Decode("??", positions);
    EXPECT_EQ(positions, (std::vector<LONGPOSITION>{{1, 2}, {0, 0}}));

    EXPECT_TRUE(Decoded("").empty());
    EXPECT_TRUE(Decoded("_seK").empty());                                      // latitude only
    EXPECT_TRUE(Decoded("_se").empty());                                       // latitude cut short
    // Without the closing 'E' the groups 0, 10 and 3 add up to 3392, which halves to 1696. A cut
    // longitude still yields a point, a cut latitude none.
    EXPECT_EQ(Decoded("_seK_ib"), (std::vector<LONGPOSITION>{{1696, 200000}}));  // longitude cut short
    EXPECT_EQ(Decoded("_seK_ibEfE"), (std::vector<LONGPOSITION>{{100000, 200000}}));
}

// Differences beyond the format's range wrap in 32 bits; endless continuation groups are read without
// overflowing the shift.
TEST(CGooglePolyline, ExtremeValuesStayDefined)
{
    // The longitude step from INT_MIN to INT_MAX wraps to -1, and adding -1 to INT_MIN wraps back
    // to INT_MAX.
    const std::vector<LONGPOSITION> extremes{{INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, {0, 0}};
    EXPECT_EQ(Decoded(CGooglePolyline::Encode(extremes)), extremes);
    // Each '~' asks for another group and '?' ends the latitude; the 0xFF bytes after it complete
    // just one point.
    EXPECT_EQ(Decoded(Root::CString(std::string(200, '~') + "?" + std::string(200, '\xFF'))).size(), 1u);
}
