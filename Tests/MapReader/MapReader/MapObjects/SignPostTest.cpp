/*
 * Checks how sign lines and junction views unpack packed integers, and what a new sign post starts
 * with. A CSignLine splits a flags byte and an info byte, a CJunctionView a single word. Some
 * getters shift their bits down and others return them masked in place, so callers have to compare
 * with the matching form.
 */
#include "MapReader/Source/MapReader/MapObjects/SignPost.h"

#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"

#include <gtest/gtest.h>

namespace
{
using MapReader::CJunctionView;
using MapReader::CSignLine;

CSignLine Line(uint8_t flags, uint8_t info = 0)
{
    return CSignLine(flags, info, "deu", Library::CIso("deu"));
}

TEST(SignLineTest, FlagsByteNamesTheLineKindAndElement)
{
    // 0x35 is 0011 0101: bit 0 is the line change, bits 1 and 2 hold the kind (2 here), bit 3 is
    // the ambiguous mark and the upper four bits are element type 3. The kind is 3 for the exit in
    // 0x06 and 1 for the branch in 0x0A.
    const CSignLine street = Line(0x35);
    EXPECT_TRUE(street.LineChanging());
    EXPECT_TRUE(street.IsDestinationTowardsInfo());
    EXPECT_FALSE(street.IsConnectionBranchInfo() || street.IsExitInfo() || street.IsAmbigous());
    EXPECT_EQ(street.GetElementType(), 3);
    EXPECT_TRUE(street.IsStreetName());

    const CSignLine exit = Line(0x06);
    EXPECT_FALSE(exit.LineChanging());
    EXPECT_TRUE(exit.IsExitInfo());
    EXPECT_FALSE(exit.IsRouteNumber() || exit.IsExitNumber() || exit.IsStreetName() || exit.IsExitName() ||
                 exit.IsPictogram() || exit.IsPlaceName() || exit.IsOtherDestination());

    EXPECT_TRUE(Line(0x0A).IsConnectionBranchInfo() && Line(0x0A).IsAmbigous());
    EXPECT_TRUE(Line(0x70).IsOtherDestination());
    EXPECT_EQ(Line(0xF0).GetElementType(), 15);
}

TEST(SignLineTest, InfoByteGivesRouteNumberPartsMaskedAndThePictogramWhole)
{
    // 0xF7 is 1111 0111. The number type is 7 from the low bits, while directional (0x30) and
    // priority (0xC0) stay in place, giving 48 and 192 rather than 3 and 3.
    const CSignLine line = Line(0x10, 0xF7);
    EXPECT_EQ(line.GetRouteNumberType(), 7);
    EXPECT_EQ(line.GetRouteDirectional(), 48);
    EXPECT_EQ(line.GetRouteNumberPriority(), 192);
    EXPECT_EQ(line.GetPictogramType(), 247);
}

TEST(JunctionViewTest, GettersReadTheirBitsOfTheWord)
{
    const CJunctionView lod3(0xC0000040);
    EXPECT_TRUE(lod3.IsValid());
    EXPECT_TRUE(lod3.GetLOD3());
    EXPECT_EQ(lod3.GetProvider(), 0);
    EXPECT_EQ(lod3.GetBackGround(), 0);
    EXPECT_EQ(lod3.GetType(), 0);
    EXPECT_EQ(lod3.GetRoadEnd(), 1001);
    EXPECT_EQ(lod3.GetArrowDirection(), 2001);

    const CJunctionView mirrored(0x00880000);
    EXPECT_FALSE(mirrored.GetLOD3());
    EXPECT_EQ(mirrored.GetType(), 136);
    EXPECT_TRUE(mirrored.GetMirroring());
    EXPECT_EQ(mirrored.GetArrowDirection(), 2002);
    EXPECT_EQ(mirrored.GetFromLanes(), 0);
    EXPECT_EQ(mirrored.GetRoadEnd(), 1002);

    // Provider 0x3F over background 3; lanes 15 in, 9 right, 5 left.
    const CJunctionView lanes(0x3F07CA80);
    // The provider is the six bits below the top two: 0x3F gives 63, while 0xC0 above gave 0.
    EXPECT_EQ(lanes.GetProvider(), 63);
    EXPECT_EQ(lanes.GetBackGround(), 3);
    // The lanes lie in bits 15 to 18, 11 to 14 and 7 to 10: 0x07CA80 has 1111, 1001 and 0101
    // there.
    EXPECT_EQ(lanes.GetFromLanes(), 15);
    EXPECT_EQ(lanes.GetToLanesRight(), 9);
    EXPECT_EQ(lanes.GetToLanesLeft(), 5);
    EXPECT_FALSE(CJunctionView(0).IsValid());
}

TEST(SignPostTest, StartsFromTheEmptyRoadWithoutColoursOrJunctionView)
{
    MapReader::CSignPost sign(Library::CIso("deu"));
    EXPECT_EQ(sign.GetFromRoadId(), MapReader::CreateEmptyId(MapReader::EIdType::Road));
    EXPECT_FALSE(sign.GetJunctionView());
    EXPECT_FALSE(sign.GetHit());
    // The colours are ored, so one nonzero colour is enough to fail.
    EXPECT_EQ(sign.GetBackgroundColor() | sign.GetBorderColor() | sign.GetTextColor(), 0u);
}
}  // namespace
