/*
 * Checks the table that tells at which bit each road attribute starts and how wide it is, first
 * for the built-in layouts and then for masks filled from a header. The expected places and widths
 * are written out by hand, so the mask is compared with independent numbers. A header in the older
 * numbering goes in through SetPositions and is renumbered by ConvertToNew, which has to reproduce
 * the built-in older layout.
 */
#include "MapReader/Source/MapReader/Map/AttributeMask.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using MapReader::CAttributeMask;

namespace
{
constexpr int kNone = CAttributeMask::kAbsent;

// The built-in layouts as the format's table gives them: lowest bit of each field, 32 and up in word 1.
struct SPlace
{
    int m_nAttribute;
    int m_nNewer;
    int m_nOlder;
};
// The places leave room for the widths in ValueMaskOf: in the newer layout attribute 17 takes the
// five bits 32 to 36, so 18 follows at 37. kNone marks a field the layout does not store.
const SPlace kPlaces[] = {
    {0, 0, 0},      {1, 3, 3},      {2, 6, 30},     {3, 8, kNone},  {4, 10, 6},     {5, 11, 7},     {6, 12, 8},
    {7, 13, 9},     {8, 14, 10},    {9, 15, 13},    {10, 16, 16},   {11, 17, 24},   {12, 18, 26},   {13, 19, 27},
    {14, 20, kNone}, {15, 21, kNone}, {16, 22, 29}, {17, 32, 19},   {18, 37, 15},   {19, 38, 17},   {20, 39, 25},
    {21, 40, 18},   {22, 41, 11},   {23, 42, 12},   {24, 43, kNone}, {25, 44, kNone}, {26, 45, kNone},
    {27, 46, kNone}, {28, 47, kNone}, {29, 48, kNone}, {30, 49, kNone}, {31, 50, 28}, {32, 51, 14},
    {33, 52, kNone}, {34, 23, kNone},
};

// An older header's 32 positions in its own order: indexes 0 and 1 three bits wide, 2..14 one bit from bit 6,
// 15 five bits from 19, 16..21 one bit from 24, 22 two bits at 30; 23 and up unplaced.
std::vector<uint8_t> OlderHeaderPositions()
{
    // Unplaced entries need kAbsent rather than 0, because 0 is a real position, the one index 0
    // has.
    std::vector<uint8_t> positions(CAttributeMask::kOldAttributeCount, CAttributeMask::kAbsent);
    positions[0] = 0;
    positions[1] = 3;
    for (int index = 2; index <= 14; ++index)
        positions[index] = static_cast<uint8_t>(index + 4);
    positions[15] = 19;
    for (int index = 16; index <= 21; ++index)
        positions[index] = static_cast<uint8_t>(index + 8);
    positions[22] = 30;
    return positions;
}

// A field of n bits has the mask 2^n - 1, so 31 means five bits and 15 means four. The width
// belongs to the attribute and is the same in either layout.
uint8_t ValueMaskOf(int attribute)
{
    switch (attribute)
    {
    case 0:
    case 1:
        return 7;
    case 2:
    case 3:
        return 3;
    case 17:
        return 31;
    case 33:
        return 15;
    default:
        return 1;
    }
}
}  // namespace

TEST(AttributeMaskTest, BuiltInLayoutsPlaceEveryField)
{
    const CAttributeMask& newer = CAttributeMask::defNewRoadAttributeMask;
    const CAttributeMask& older = CAttributeMask::defOldRoadAttributeMask;
    for (const SPlace& place : kPlaces)
    {
        SCOPED_TRACE(place.m_nAttribute);
        EXPECT_EQ(place.m_nNewer, newer.GetPosition(place.m_nAttribute));
        EXPECT_EQ(place.m_nOlder, older.GetPosition(place.m_nAttribute));
    }
    // Layout 2 places no attribute but still knows the widths.
    const CAttributeMask nothing(2);
    for (int attribute = 0; attribute < CAttributeMask::kAttributeCount; ++attribute)
    {
        SCOPED_TRACE(attribute);
        if (attribute > 34)
        {
            EXPECT_EQ(kNone, newer.GetPosition(attribute));
            EXPECT_EQ(kNone, older.GetPosition(attribute));
        }
        EXPECT_EQ(kNone, nothing.GetPosition(attribute));
        EXPECT_EQ(ValueMaskOf(attribute), newer.GetValueMask(attribute));
        EXPECT_EQ(ValueMaskOf(attribute), older.GetValueMask(attribute));
        EXPECT_EQ(ValueMaskOf(attribute), nothing.GetValueMask(attribute));
    }
    EXPECT_EQ(CAttributeMask(1), newer);
    EXPECT_EQ(CAttributeMask(0), older);
}

TEST(AttributeMaskTest, OlderHeaderConvertsToTheOlderDefaultInNewerNumbers)
{
    // Index 15 at bit 19 has to come out as attribute 17 and index 22 at bit 30 as attribute 2,
    // the older places in kPlaces.
    const std::vector<uint8_t> header = OlderHeaderPositions();
    CAttributeMask read;
    read.SetPositions(header.data(), header.size());
    CAttributeMask converted;
    CAttributeMask::ConvertToNew(read, converted);
    EXPECT_EQ(CAttributeMask::defOldRoadAttributeMask, converted);
}

TEST(AttributeMaskTest, ConversionTakesTheIndexesWithoutDefaultPlaceAndLeavesNewerOnlyFieldsAbsent)
{
    std::vector<uint8_t> header = OlderHeaderPositions();
    // Index 23 gets position 33 and comes out as attribute 14, while 24 to 29 keep their numbers
    // and get 34 to 39.
    for (int index = 23; index <= 29; ++index)
        header[index] = static_cast<uint8_t>(index + 10);
    // These two places must not turn up at the newer-only attributes checked below; attribute 30
    // itself stays absent.
    header[30] = 1;
    header[31] = 2;
    CAttributeMask read;
    read.SetPositions(header.data(), header.size());
    CAttributeMask converted;
    CAttributeMask::ConvertToNew(read, converted);

    EXPECT_EQ(33, converted.GetPosition(14));
    for (int attribute = 24; attribute <= 29; ++attribute)
        EXPECT_EQ(attribute + 10, converted.GetPosition(attribute));
    for (const int newerOnly : {3, 15, 30, 33, 34, 35, 63})
        EXPECT_EQ(kNone, converted.GetPosition(newerOnly)) << newerOnly;
}

TEST(AttributeMaskTest, HeaderPositionsReplaceOnlyTheirOwnEntries)
{
    CAttributeMask mask = CAttributeMask::defNewRoadAttributeMask;
    const std::vector<uint8_t> header(100, 9);
    // Two entries reach attributes 0 and 1 only, so 2 keeps position 6 from the newer default.
    mask.SetPositions(header.data(), 2);
    EXPECT_EQ(9, mask.GetPosition(1));
    EXPECT_EQ(6, mask.GetPosition(2));
    mask.SetPositions(header.data(), header.size());
    EXPECT_EQ(9, mask.GetPosition(63));
    // Positions do not change widths: attribute 0 has moved to 9 and is still three bits wide.
    EXPECT_EQ(7, mask.GetValueMask(0));
}
