/*
 * Checks how Lod validates levels, converts them from and to two legacy numberings, and compares
 * and prints them. The legacy numberings count the low levels backwards, so legacy 0 is level 2
 * and legacy 2 is level 0. GetValue and the text output can report less than the stored level,
 * which comparisons use.
 */
#include "MapReader/Source/MapReader/Lod.h"

#include "Root/Source/String/CString.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{
using MapReader::Lod;

// Returns the message of the out_of_range that make throws; an exception of another type passes
// through and fails the test.
template <class Make> std::string ErrorOf(Make make)
{
    try
    {
        make();
    }
    catch (const std::out_of_range& error)
    {
        return error.what();
    }
    return "no error";
}

TEST(LodTest, RefusedLevelsNameTheirReason)
{
    EXPECT_EQ(ErrorOf([] { Lod(-1); }), "LOD level cannot be negative");
    EXPECT_EQ(ErrorOf([] { Lod::FromNew(-1); }), "LOD level cannot be negative");
    EXPECT_EQ(ErrorOf([] { Lod::FromNew(4); }), "LOD level cannot be greater than 3");
    EXPECT_EQ(ErrorOf([] { Lod::FromLegacyCountry(3); }), "Invalid legacy LOD level");
    EXPECT_EQ(ErrorOf([] { Lod::FromLegacyWcl(5); }), "Invalid legacy LOD level");
    EXPECT_EQ(Lod::FromNew(3).GetValue(), 3);
}

TEST(LodTest, LegacyNumberingsConvertBothWays)
{
    const struct
    {
        int legacy;
        int level;
    } country[] = {{0, 2}, {1, 1}, {2, 0}, {9, 3}},
      world[] = {{0, 2}, {1, 1}, {2, 0}, {6, 5}, {7, 4}, {8, 3}, {9, 6}};
    // Checking both directions for a row shows that the two conversions undo each other for these
    // values.
    for (const auto& entry : country)
    {
        SCOPED_TRACE(entry.legacy);
        EXPECT_EQ(Lod::FromLegacyCountry(entry.legacy), Lod(entry.level));
        EXPECT_EQ(Lod(entry.level).GetLegacyCountryValue(), entry.legacy);
    }
    for (const auto& entry : world)
    {
        SCOPED_TRACE(entry.legacy);
        EXPECT_EQ(Lod::FromLegacyWcl(entry.legacy), Lod(entry.level));
        EXPECT_EQ(Lod(entry.level).GetLegacyWclValue(), entry.legacy);
    }
    // Levels without a value in a numbering answer 9.
    EXPECT_EQ(Lod(6).GetLegacyCountryValue(), 9);
    // Level 7 can be constructed although the world numbering has no value for it.
    EXPECT_EQ(Lod(7).GetLegacyWclValue(), 9);
}

TEST(LodTest, WorldLevelsReportThreeButCompareByTheirOwnLevel)
{
    // Level 6 reports 3, the highest level that FromNew accepts.
    EXPECT_EQ(Lod(6).GetValue(), 3);
    EXPECT_FALSE(Lod(4) == Lod(5));
    EXPECT_TRUE(Lod(4) < Lod(5));
    EXPECT_TRUE(Lod(5) > Lod(4));
    EXPECT_TRUE(Lod(0) != Lod(1));

    Root::CString text;
    text << Lod(6) << " " << Lod::FromNew(2);
    EXPECT_STREQ(text.GetBuffer(), "[lod=3] [lod=2]");
}
}  // namespace
