/*
 * Checks how a road's attributes are decoded from, and encoded into, two 32-bit words whose fields
 * are placed by a CAttributeMask. Stored builds a set from raw field values, so the reading tests
 * state the stored bits and compare them with the decoded attributes. Several attributes are
 * derived from more than one field, such as TollRoad, SpecialArea and PavedRoad. The later tests
 * write through SetAttributeValue, and check fields that a layout lacks and the independence of a
 * set from the mask it was given.
 */
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"

#include <gtest/gtest.h>

#include <cstdint>

using MapReader::CAttributeMask;
using MapReader::CRoadFerryAttribute;

namespace
{
// A set over the newer default layout with the given stored fields: word 0 bits 0-2 class, 3-5 category, 6-7
// direction, 10 toll, 11 unpaved, 12 ramp, 13 charge, 14 controlled access; word 1 bits 0-4 speed code.
struct SStored
{
    uint32_t m_nClass = 0;
    uint32_t m_nDirection = 0;
    bool m_bToll = false;
    bool m_bUnpaved = false;
    bool m_bRamp = false;
    bool m_bCharge = false;
    bool m_bControlledAccess = false;
    uint32_t m_nSpeedCode = 0;
};

// Packs the fields without trimming them, so a class above 7 would spill into the category bits.
// For class 2, direction 3 and toll, word 0 is 2 + 192 + 1024 = 1218. The speed code is passed as
// the whole of word 1, which lets a test fill the bits around that field.
CRoadFerryAttribute Stored(const SStored& s, const CAttributeMask& mask = CAttributeMask::defNewRoadAttributeMask)
{
    CRoadFerryAttribute attributes;
    attributes.SetMask(&mask);
    const uint32_t word0 = s.m_nClass | s.m_nDirection << 6 | uint32_t(s.m_bToll) << 10 | uint32_t(s.m_bUnpaved) << 11 |
                           uint32_t(s.m_bRamp) << 12 | uint32_t(s.m_bCharge) << 13 |
                           uint32_t(s.m_bControlledAccess) << 14;
    attributes.SetAttribute2(word0, s.m_nSpeedCode);
    return attributes;
}
}  // namespace

TEST(RoadFerryAttributeTest, UnsetSetReadsTheDefaultsWhateverTheMask)
{
    CRoadFerryAttribute unset;
    // Non-zero fields are stored first, so that a read after Invalidate would show leftovers of
    // them instead of the defaults.
    CRoadFerryAttribute invalidated = Stored({.m_nClass = 2, .m_nDirection = 3, .m_bToll = true});
    invalidated.Invalidate();
    for (const CRoadFerryAttribute& attributes : {unset, invalidated})
    {
        EXPECT_FALSE(attributes.IsValid());
        // The range runs past both ends of the known attributes: -1 and the high numbers must read
        // 0 rather than touch the words.
        for (int attribute = -1; attribute < 80; ++attribute)
        {
            SCOPED_TRACE(attribute);
            const bool isOne = attribute == 64 || attribute == 66 || attribute == 67;
            // Defaults are not simply zero: 0 reads 4, 1 reads 7, and 64, 66 and 67 read 1.
            const uint32_t expected = attribute == 0 ? 4 : attribute == 1 ? 7 : isOne ? 1 : 0;
            EXPECT_EQ(expected, attributes.GetAttribute(attribute));
        }
    }
}

TEST(RoadFerryAttributeTest, DecodesClassesSpeedsAndDirections)
{
    struct Case
    {
        uint32_t stored;
        // Classes 0, 1 and 4 are stored in reverse, as 4 minus the stored value: 1 reads 3.
        // Classes 5 and 7 read as stored.
        uint32_t roadClass;
    } const classes[] = {{0, 4}, {1, 3}, {4, 0}, {5, 5}, {7, 7}};
    for (const Case& c : classes)
        EXPECT_EQ(c.roadClass, Stored({.m_nClass = c.stored}).GetAttribute(MapReader::RoadClass)) << c.stored;

    // Here roadClass holds the expected speed. Codes count in steps of 5 up to 26, which is 130,
    // and in steps of 10 above: 27 gives 140 and 31 gives 130 + 5 * 10 = 180.
    const Case speeds[] = {{0, 0}, {1, 5}, {26, 130}, {27, 140}, {31, 180}};
    for (const Case& c : speeds)
        EXPECT_EQ(c.roadClass, Stored({.m_nSpeedCode = c.stored}).GetAttribute(MapReader::SpeedRestriction)) << c.stored;

    // Stored code 0 opens both directions, 1 the positive one, 2 the negative one and 3 neither.
    // DirectionTraffic returns the code itself.
    struct Direction
    {
        uint32_t stored, positive, negative;
    } const directions[] = {{0, 1, 1}, {1, 1, 0}, {2, 0, 1}, {3, 0, 0}};
    for (const Direction& d : directions)
    {
        SCOPED_TRACE(d.stored);
        const CRoadFerryAttribute attributes = Stored({.m_nDirection = d.stored});
        EXPECT_EQ(d.positive, attributes.GetAttribute(MapReader::PosDirection));
        EXPECT_EQ(d.negative, attributes.GetAttribute(MapReader::NegDirection));
        EXPECT_EQ(d.stored, attributes.GetAttribute(MapReader::DirectionTraffic));
    }
}

TEST(RoadFerryAttributeTest, ChargedRoadIsATollRoadOrASpecialAreaNeverBoth)
{
    const CAttributeMask noClass = []
    {
        CAttributeMask mask = CAttributeMask::defNewRoadAttributeMask;
        const uint8_t absent = CAttributeMask::kAbsent;
        // One position is given, so the first field, the class, becomes absent; the charge bit is
        // still found through the rest of the layout.
        mask.SetPositions(&absent, 1);
        return mask;
    }();
    struct Case
    {
        const char* name;
        CRoadFerryAttribute attributes;
        // With the charge bit set, the class decides. Stored 0 and 1 make a toll road; 2, 5 and 7
        // a special area; 3 and 4 neither, unless controlled access makes it a toll road. Without
        // a class field the stored 2 is not seen and the result is that of stored 0. The toll bit
        // makes a toll road without a charge.
        uint32_t tollRoad, specialArea;
    } const cases[] = {
        {"stored class 0", Stored({.m_nClass = 0, .m_bCharge = true}), 1, 0},
        {"stored class 1", Stored({.m_nClass = 1, .m_bCharge = true}), 1, 0},
        {"no class field", Stored({.m_nClass = 2, .m_bCharge = true}, noClass), 1, 0},
        {"stored class 2", Stored({.m_nClass = 2, .m_bCharge = true}), 0, 1},
        {"stored class 5", Stored({.m_nClass = 5, .m_bCharge = true}), 0, 1},
        {"stored class 7", Stored({.m_nClass = 7, .m_bCharge = true}), 0, 1},
        {"stored class 3", Stored({.m_nClass = 3, .m_bCharge = true}), 0, 0},
        {"stored class 4", Stored({.m_nClass = 4, .m_bCharge = true}), 0, 0},
        {"controlled access", Stored({.m_nClass = 3, .m_bCharge = true, .m_bControlledAccess = true}), 1, 0},
        {"ramp", Stored({.m_nClass = 3, .m_bRamp = true, .m_bCharge = true}), 0, 0},
        {"toll bit", Stored({.m_nClass = 3, .m_bToll = true}), 1, 0},
        {"no charge", Stored({.m_nClass = 2}), 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.tollRoad, c.attributes.GetAttribute(MapReader::TollRoad));
        EXPECT_EQ(c.specialArea, c.attributes.GetAttribute(MapReader::SpecialArea));
    }
    EXPECT_EQ(1u, Stored({.m_bCharge = true}).GetAttribute(MapReader::CongestionCharge));
}

TEST(RoadFerryAttributeTest, PavedAndParallelFollowControlledAccess)
{
    // Controlled access outweighs the unpaved bit: with both set the road still reads as paved.
    EXPECT_EQ(1u, Stored({.m_bUnpaved = true, .m_bControlledAccess = true}).GetAttribute(MapReader::PavedRoad));
    EXPECT_EQ(1u, Stored({.m_bUnpaved = true, .m_bControlledAccess = true}).GetAttribute(MapReader::ParalelRoad));
    EXPECT_EQ(0u, Stored({.m_bUnpaved = true}).GetAttribute(MapReader::PavedRoad));
    EXPECT_EQ(0u, Stored({.m_bUnpaved = true}).GetAttribute(MapReader::ParalelRoad));
    EXPECT_EQ(1u, Stored({}).GetAttribute(MapReader::PavedRoad));
}

TEST(RoadFerryAttributeTest, AbsentFieldsReadTheirDefaultsAndIgnoreWrites)
{
    CAttributeMask converted;
    CAttributeMask::ConvertToNew(CAttributeMask::defOldRoadAttributeMask, converted);
    CRoadFerryAttribute attributes = Stored({}, converted);
    // These attributes have no place in the converted old layout. Both words start at zero, so a
    // write that landed anywhere would show in the checks after the loop.
    for (const int absent : {3, 15, 30, 33, 34, 50})
    {
        EXPECT_EQ(0u, attributes.GetAttribute(absent)) << absent;
        attributes.SetAttributeValue(absent, 1);
    }
    EXPECT_EQ(0u, attributes.GetAttributeCore());
    EXPECT_EQ(0u, attributes.GetAttributeCore2());
}

TEST(RoadFerryAttributeTest, WritesEncodeAsReadsDecode)
{
    // This sets bits 5 to 31 of word 1 and leaves the speed field at 0, so a speed write that
    // reaches beyond its five bits is noticed at the end.
    CRoadFerryAttribute attributes = Stored({.m_nSpeedCode = 0xFFFFFFE0});
    attributes.SetAttributeValue(MapReader::RoadClass, 4);
    EXPECT_EQ(4u, attributes.GetAttribute(MapReader::RoadClass));
    attributes.SetAttributeValue(MapReader::SpeedCategory, 2);
    EXPECT_EQ(2u, attributes.GetAttribute(MapReader::SpeedCategory));
    attributes.SetAttributeValue(MapReader::DirectionTraffic, 1);
    EXPECT_EQ(1u, attributes.GetAttribute(MapReader::PosDirection));
    EXPECT_EQ(0u, attributes.GetAttribute(MapReader::NegDirection));
    // A written 0 closes both directions, unlike the stored code 0, which opens both. The value
    // written here is therefore not the raw code.
    attributes.SetAttributeValue(MapReader::DirectionTraffic, 0);
    EXPECT_EQ(0u, attributes.GetAttribute(MapReader::PosDirection) | attributes.GetAttribute(MapReader::NegDirection));
    attributes.SetAttributeValue(MapReader::Toll, 1);
    EXPECT_EQ(1u, attributes.GetAttribute(MapReader::TollRoad));

    // Speeds between two codes go down to the lower one: 52 reads 50 and 135 reads 130, as steps
    // are 10 wide there. Values out of range are held at the ends, 250 at 180 and -5 at 0.
    struct Case
    {
        int speed;
        uint32_t read;
    } const speeds[] = {{0, 0}, {50, 50}, {52, 50}, {130, 130}, {135, 130}, {140, 140}, {180, 180}, {250, 180}, {-5, 0}};
    for (const Case& c : speeds)
    {
        attributes.SetAttributeValue(MapReader::SpeedRestriction, c.speed);
        EXPECT_EQ(c.read, attributes.GetAttribute(MapReader::SpeedRestriction)) << c.speed;
    }
    // Fields around the written ones keep their bits.
    EXPECT_EQ(0xFFFFFFE0u, attributes.GetAttributeCore2() & 0xFFFFFFE0u);
}

TEST(RoadFerryAttributeTest, HeaderPositionsBeyondTheWordsReadAsAbsent)
{
    CAttributeMask mask = CAttributeMask::defNewRoadAttributeMask;
    // The two words hold bits 0 to 63, so 64 is the first position outside them. Both fields read
    // their defaults, and the write to the class below leaves word 0 at 1.
    const uint8_t positions[] = {64, 200};
    mask.SetPositions(positions, 2);
    CRoadFerryAttribute attributes = Stored({.m_nClass = 1}, mask);
    EXPECT_EQ(4u, attributes.GetAttribute(MapReader::RoadClass));
    EXPECT_EQ(7u, attributes.GetAttribute(MapReader::SpeedCategory));
    attributes.SetAttributeValue(MapReader::RoadClass, 0);
    EXPECT_EQ(1u, attributes.GetAttributeCore());
}

// A set keeps the layout it was given, not the caller's mask: a mask changed or gone afterwards does not change how
// the set reads. Equal layouts share one copy.
TEST(RoadFerryAttributeTest, TheLayoutIsKeptWhateverBecomesOfTheMaskGiven)
{
    CAttributeMask mask = CAttributeMask::defNewRoadAttributeMask;
    const CRoadFerryAttribute attributes = Stored({.m_nClass = 1}, mask);
    const uint8_t positions[] = {64};
    // This moves the class out of the words in the caller's mask. A set that followed the mask
    // would now read the default 4 instead of the 3 decoded from stored 1.
    mask.SetPositions(positions, 1);
    EXPECT_EQ(3u, attributes.GetAttribute(MapReader::RoadClass));

    const CAttributeMask copy = CAttributeMask::defNewRoadAttributeMask;
    // Shared is compared by the handle it returns, so equal layouts must yield the same shared
    // object, not merely equal contents.
    EXPECT_EQ(CAttributeMask::Shared(copy), CAttributeMask::Shared(CAttributeMask::defNewRoadAttributeMask));
    EXPECT_NE(CAttributeMask::Shared(mask), CAttributeMask::Shared(copy));
    EXPECT_EQ(*CAttributeMask::Shared(mask), mask);
}
