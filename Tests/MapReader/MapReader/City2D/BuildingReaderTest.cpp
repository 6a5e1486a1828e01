/*
 * Decodes building records (kind byte, optional heights, coordinate pairs and a roof index list)
 * and checks the types, rings and roofs that ReadBuildings makes of them. Most records come from
 * the MapWriter encoder; edge cases of the integer coding are written as bytes. Records that end
 * early or hold an overlong integer throw out_of_range, while a roof that names no real point
 * throws corrupt_mesh.
 */
#include "MapReader/Source/MapReader/City2D/BuildingReader.h"

#include "Library/Source/File/IStream.h"
#include "MapWriter/City2D/BuildingBlock.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using MapReader::BuildingReader::ReadBuildings;
using MapWriter::Building;
using OutOfRange = Library::IStream<unsigned char>::out_of_range;
using Ring = std::vector<Library::LONGPOSITION>;
using Indices = std::vector<uint16_t>;

std::vector<std::shared_ptr<MapReader::I2DCity>> ReadBuildings(const std::vector<Building>& buildings)
{
    // Calls the overload that takes bytes, not itself: the encoder's result selects it.
    return ReadBuildings(MapWriter::EncodeBuildingRecords(buildings));
}

TEST(BuildingReaderTest, KindBytesGiveTypesAndHeights)
{
    // Kinds from 201 carry heights and count like the kind 200 lower: 205 and 5 both give type 4.
    // The type is the kind less one, except that 23 gives 0 like 1 does. All cases are given the
    // heights 300 and 1200, yet kinds below 200 report -1 for both.
    const struct
    {
        uint8_t kindByte;
        E2DCityType type;
        int bottom;
        int top;
    } cases[] = {{5, 4, -1, -1}, {205, 4, 300, 1200}, {1, 0, -1, -1}, {23, 0, -1, -1},
                 {201, 0, 300, 1200}, {223, 0, 300, 1200}, {2, 1, -1, -1}, {222, 21, 300, 1200}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.kindByte);
        const auto buildings =
            ReadBuildings({{test.kindByte, std::pair<uint32_t, uint32_t>{300, 1200}, {{{0, 0}, {1, 0}, {1, 1}}}, {}}});
        ASSERT_EQ(buildings.size(), 1u);
        EXPECT_EQ(buildings[0]->GetType(), test.type);
        EXPECT_EQ(buildings[0]->GetBottom(), test.bottom);
        EXPECT_EQ(buildings[0]->GetTop(), test.top);
    }
}

// Signed varints at the edges of one and two bytes: 0x7F is -1, 0x3F 63, 0xC0 0x00 64 and 0x80 0x7F -128 (one pair
// each of a building of three pairs, kind 0).
TEST(BuildingReaderTest, SignedIntegersAtTheEdgesOfOneAndTwoBytes)
{
    // Kind 0 and three pairs, then seven bits per byte, lowest first, with 0x40 of the last byte
    // as the sign. 64 therefore needs a second byte, as 0x40 alone would be negative.
    const std::vector<uint8_t> record{0x00, 0x03, 0x3F, 0x7F, 0xC0, 0x00, 0x80, 0x7F, 0x7F, 0x3F};
    const auto buildings = ReadBuildings(record);
    ASSERT_EQ(buildings.size(), 1u);
    // Pairs are differences from the one before: (63, -1), then +64 and -128 give (127, -129),
    // then -1 and +63 give (126, -66). No roof list follows three pairs, so the roof is the
    // implied one.
    EXPECT_EQ(buildings[0]->GetPolygons(), (std::vector<Ring>{{{63, -1}, {127, -129}, {126, -66}}}));
    EXPECT_EQ(buildings[0]->GetRoofInds(), (Indices{0, 1, 2}));
}

TEST(BuildingReaderTest, RingsSeparatorsAndRoofs)
{
    // 4 pairs: two points, the separator, one point; the roof list is read.
    const Building split{0, std::nullopt, {{{3, 4}, {5, 6}}, {{7, 8}}}, {0, 1, 3}};
    // Two squares; the roof names pairs 5 to 8 (pair 4 is the separator).
    const Building twoSquares{7, std::nullopt,
                              {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{20, 0}, {30, 0}, {30, 10}, {20, 10}}},
                              {0, 1, 2, 0, 2, 3, 5, 6, 7, 5, 7, 8}};
    const auto buildings = ReadBuildings({split, twoSquares});
    ASSERT_EQ(buildings.size(), 2u);
    // The separator takes a pair number but is not a point. The single point of the second ring is
    // thus pair 3, and roof indices keep that numbering.
    EXPECT_EQ(buildings[0]->GetPolygons(), (std::vector<Ring>{{{3, 4}, {5, 6}}, {{7, 8}}}));
    EXPECT_EQ(buildings[0]->GetRoofInds(), (Indices{0, 1, 3}));
    EXPECT_EQ(buildings[1]->GetPolygons().at(1), (Ring{{20, 0}, {30, 0}, {30, 10}, {20, 10}}));
    EXPECT_EQ(buildings[1]->GetRoofInds(), twoSquares.roof);
}

// The implied roof 0, 1, 2 only where three points are there to name.
TEST(BuildingReaderTest, ImpliedRoofNeedsThreePoints)
{
    const auto buildings = ReadBuildings({{0, std::nullopt, {}, {}}, {0, std::nullopt, {{{1, 1}, {2, 2}}}, {}}});
    ASSERT_EQ(buildings.size(), 2u);
    // A building without pairs still has one ring, which is empty.
    EXPECT_EQ(buildings[0]->GetPolygons(), (std::vector<Ring>{{}}));
    EXPECT_TRUE(buildings[0]->GetRoofInds().empty());
    EXPECT_TRUE(buildings[1]->GetRoofInds().empty());
}

TEST(BuildingReaderTest, CutAndCorruptRecordsFail)
{
    const Building square{0, std::nullopt, {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, {0, 1, 2, 0, 2, 3}};
    const MapWriter::Bytes whole = MapWriter::EncodeBuildingRecords({square});
    MapWriter::Bytes lyingRoofCount = whole;
    // Offset 10 follows the kind byte, the pair count and four pairs of two one-byte differences:
    // 1 + 1 + 8.
    lyingRoofCount[10] = 0x7F;  // the roof count byte: 127 deltas in 6 bytes

    // In the last record the pair count is still unfinished after five bytes, more than a 32-bit
    // value needs.
    for (const auto& [name, bytes] : {std::pair{"cut in a roof", MapWriter::Bytes(whole.begin(), whole.end() - 1)},
                                      std::pair{"lying roof count", lyingRoofCount},
                                      std::pair{"six-byte integer", MapWriter::Bytes{0, 0x80, 0x80, 0x80, 0x80, 0x80, 0}}})
    {
        SCOPED_TRACE(name);
        EXPECT_THROW(ReadBuildings(bytes), OutOfRange);
    }

    Building separatorInRoof = square;
    // Four points in two rings make five pairs, enough for the roof list to be read. Pairs 0, 1, 3
    // and 4 are points.
    separatorInRoof.rings = {{{0, 0}, {10, 0}}, {{10, 10}, {0, 10}}};
    separatorInRoof.roof = {0, 1, 2};  // pair 2 is the separator
    Building pastThePairs = square;
    // The square has the pairs 0 to 3, so 4 is the first number past them.
    pastThePairs.roof = {0, 1, 4};
    for (const Building& building : {separatorInRoof, pastThePairs})
        EXPECT_THROW(ReadBuildings({building}), MapReader::corrupt_mesh);
}
}  // namespace
