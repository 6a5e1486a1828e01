#include "Search/Source/Search/Geocoder/Coordinate/CCoordinate.h"
#include "Search/Source/Search/Geocoder/Coordinate/GridNotations.h"

#include "Support/Environment/ScopedLocale.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Library::LONGPOSITION;
using Search::CCoordinate;

const LONGPOSITION kNone = LONGPOSITION::Invalid;

struct Case
{
    const char* text;
    LONGPOSITION expected;
};

template <size_t N> void ExpectPositions(const Case (&cases)[N])
{
    for (size_t i = 0; i < N; ++i)
    {
        SCOPED_TRACE(cases[i].text);
        const LONGPOSITION found = CCoordinate::Convert(cases[i].text);
        EXPECT_EQ(found.lX, cases[i].expected.lX);
        EXPECT_EQ(found.lY, cases[i].expected.lY);
    }
}

// Degrees read as engine units: the value × 100000 to the nearest unit, so that five decimals typed are those units.
const Case kLatitudeLongitude[] = {
    {"48.14, 17.10", {1710000, 4814000}},
    {"48.14 17.10", {1710000, 4814000}},
    {"17.1E 48.14N", {1710000, 4814000}},
    {"48,14 17,10", {1710000, 4814000}},
    {"48d8m30s n, 17d6m40s e", {1711111, 4814167}},
    {"N48DEG8MIN30SEC E17DEG6MIN40SEC", {1711111, 4814167}},
    {"48:08:30, 17:06:40", {1711111, 4814167}},
    {"48 8 30, 17 6 40", {1711111, 4814167}},
    {"48\u00B08'30\", 17\u00B06'40\"", {1711111, 4814167}},
    {"48\u00B0 30.5', 17\u00B0 6'", {1710000, 4850833}},
    {"48\u00B0, 17\u00B0", {1700000, 4800000}},
    {"-33.86, 151.2", {15120000, -3386000}},
    {"33.86S 151.2E", {15120000, -3386000}},
    {"1710000 4814000", {1710000, 4814000}},
    {"100 200", {100, 200}},
    {"N48 E17", {48, 17}},
    {"N1. E2.", {200000, 100000}},
    {"48, 17", kNone},
    {"48 8 30 17 6 40", kNone},
    {"-48.5S, 17.2", {1720000, 4850000}},
    {"48D8M30S, 17D6M40S", {1711111, -4814167}},
    // Off the earth, or a whole number beside degrees read as the other notation: no coordinate.
    {"95.0, 17.0", kNone},
    {"43.7, 181", kNone},
    {"181, 43.7", kNone},
    {"-90.5 0.5", kNone},
    {"18000001 0", kNone},
    {"43.7, 170", {17000000, 4370000}},
    {"90.0, -180.0", {-18000000, 9000000}},
    {"  43.7384, 7.4246  ", {742460, 4373840}},
    {"Boulevard des Moulins 12", kNone},
    {"", kNone},
};

const Case kGridNotations[] = {
    {"JN88NC41", {1712083, 4808958}},
    {"JN88NC41AB", {1711684, 4808776}},
    {"JN88NC41AB12", {1711672, 4808772}},
    {"jn88nc41", kNone},
    {"JN88", kNone},
    {"JN88NC", kNone},
    {"31NAA6602100000", {0, 0}},
    {"4QFJ12345678", kNone},
    {"33UXP05001", kNone},
    {"MKQG52723865", {-12133, 5164417}},
    {"mkqg52723865", {-12133, 5164417}},
    {"MKQG52728065", kNone},
    {"MKQG5272386", kNone},
    {"MKQG527238650000", kNone},
    // GEOREF and MGRS letters I and O name nothing; MGRS zones run from 1 to 60.
    {"MIQG52723865", kNone},
    {"33UIP0500", kNone},
    {"33UXO0500", kNone},
    {"00UXP0500", kNone},
    {"61UXP0500", kNone},
    {"33UXP000000000000", kNone},
    // An MGRS column of another zone's set, a row north of its band (past the pole in the series).
    {"01DLD22", kNone},
    {"33XSU43", kNone},
};

TEST(CCoordinateTest, LatitudeAndLongitudeInEveryForm)
{
    ExpectPositions(kLatitudeLongitude);
}

TEST(CCoordinateTest, GridReferencesAndLocators)
{
    ExpectPositions(kGridNotations);
    // The same MGRS square at two precisions, in zone 33 (12° to 18° east), 5300 km north (row P of band U).
    const LONGPOSITION coarse = CCoordinate::Convert("33UXP0500");
    EXPECT_EQ(CCoordinate::Convert("33U XP 05000 00000"), coarse);
    EXPECT_GT(coarse.lY, 4750000);
    EXPECT_LT(coarse.lY, 4800000);
    EXPECT_GT(coarse.lX, 1200000);
    EXPECT_LT(coarse.lX, 1800000);
    const LONGPOSITION metre = CCoordinate::Convert("18SUJ2337106519");
    EXPECT_GT(metre.lY, 3200000);
    EXPECT_LT(metre.lY, 4000000);
    EXPECT_GT(metre.lX, -7800000);
    EXPECT_LT(metre.lX, -7200000);
    // Zone 1's western squares lie across the antimeridian, at 176° east.
    const LONGPOSITION across = CCoordinate::Convert("01DAG89");
    EXPECT_GT(across.lX, 17500000);
    EXPECT_LT(across.lX, 17700000);
    // A row at the southern edge of band E, where the band's southern parallel dips at the zone's edge: 64.3° south,
    // not 2000 km north of it.
    const LONGPOSITION edge = CCoordinate::Convert("01EBJ55");
    EXPECT_GT(edge.lY, -6450000);
    EXPECT_LT(edge.lY, -6420000);
}

// Each character of the code halves longitude and latitude in turn, five bits at a time, lowest bit first.
TEST(CCoordinateTest, ThePositionCodeNarrowsARectangle)
{
    // "B" is 1: longitude up, latitude down, longitude down, latitude down, longitude down.
    const std::optional<Library::LONGRECT> rect = Search::GridNotations::FormatPositionCode("@BAA");
    ASSERT_TRUE(rect.has_value());
    EXPECT_LE(rect->lLeft, rect->lRight);
    EXPECT_LE(rect->lBottom, rect->lTop);
    EXPECT_EQ(rect->lLeft, -1);
    EXPECT_LT(rect->lTop, -1);
    const LONGPOSITION centre = CCoordinate::Convert("@BAA");
    EXPECT_EQ(centre.lX, (rect->lLeft + rect->lRight) / 2);
    EXPECT_EQ(centre.lY, (rect->lTop + rect->lBottom) / 2);
    // A code longer than a unit's precision names that unit: a place on the earth, which its title reads back to
    // (halved on, the bounds crossed and drifted: 90.00018 degrees south, 180 west taken as a wrap to the meridian).
    for (const char* longer : {"@B2AJN88B2A9KZ", "@AAAAAAAAAAOOOOOOOOOOOOOOOOOAAAAAAAAAAAAAAAAA"})
    {
        SCOPED_TRACE(longer);
        const std::optional<Library::LONGRECT> unit = Search::GridNotations::FormatPositionCode(longer);
        ASSERT_TRUE(unit.has_value());
        EXPECT_LE(unit->lLeft, unit->lRight);
        EXPECT_LE(unit->lBottom, unit->lTop);
        const LONGPOSITION place = CCoordinate::Convert(longer);
        ASSERT_TRUE(place.IsValid());
        EXPECT_GE(place.lX, -18000000);
        EXPECT_LT(place.lX, 18000000);
        EXPECT_GE(place.lY, -9000000);
        EXPECT_LT(place.lY, 9000000);
        const LONGPOSITION back = CCoordinate::Convert(CCoordinate::Convert(place));
        ASSERT_TRUE(back.IsValid());
        EXPECT_NEAR(back.lX, place.lX, 15);
        EXPECT_NEAR(back.lY, place.lY, 15);
    }
    for (const char* refused : {"@AB", "@AB6D", "@ABGD", "@abcd", "ABCDE", "@AB\xC3\x84"})
    {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(Search::GridNotations::FormatPositionCode(refused).has_value());
        EXPECT_EQ(CCoordinate::Convert(refused), kNone);
    }
}

TEST(CCoordinateTest, PositionsAsDegreesMinutesAndSeconds)
{
    EXPECT_EQ(CCoordinate::Convert(LONGPOSITION(1710000, 4814000)), "N 48\u00B008'24\" E 17\u00B006'00\"");
    EXPECT_EQ(CCoordinate::Convert(LONGPOSITION(-7400600, -3386000)), "S 33\u00B051'36\" W 74\u00B000'22\"");
    EXPECT_EQ(CCoordinate::Convert(LONGPOSITION(0, 0)), "N 0\u00B000'00\" E 0\u00B000'00\"");
}

// Texts the search box may hold: no throw, no crash, and no pattern over more than a bounded text.
TEST(CCoordinateTest, LongAndOddTextsAreNoCoordinate)
{
    EXPECT_EQ(CCoordinate::Convert(Root::CString(std::string(100000, '1'))), kNone);
    EXPECT_EQ(CCoordinate::Convert(Root::CString("48.14, " + std::string(95, '1'))), kNone);
    EXPECT_EQ(CCoordinate::Convert("99999999999999999999 1"), kNone);
    EXPECT_EQ(CCoordinate::Convert("1e300, 17"), kNone);
    EXPECT_EQ(CCoordinate::Convert("nan, inf"), kNone);
    EXPECT_EQ(CCoordinate::Convert("-2147483648 0"), kNone);
}

// Numbers read the same under a locale whose decimal mark is a comma.
TEST(CCoordinateTest, NumbersReadInTheCLocale)
{
    const MorvaTest::ScopedLocale german("de_DE.UTF-8");
    ExpectPositions(kLatitudeLongitude);
    EXPECT_EQ(CCoordinate::Convert(LONGPOSITION(1710000, 4814000)), "N 48\u00B008'24\" E 17\u00B006'00\"");
}
}  // namespace
