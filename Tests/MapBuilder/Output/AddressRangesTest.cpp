/*
 * Checks how house numbers become address ranges: RangeOf for one side of a road, and
 * EncodeAddressFile for a whole network, whose bytes are compared with records encoded directly by
 * MapWriter.
 */
#include "MapBuilder/Output/AddressRanges.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
struct RangeCase
{
    const char* what;
    std::vector<std::pair<double, std::string>> houses;  // along the road, number
    // Empty where the side has no number that a range can hold.
    std::optional<MapWriter::AddressRange> expected;
};

// Builds an expected range for the left side, with both optional fields empty.
MapWriter::AddressRange Range(uint8_t scheme, uint8_t position, uint16_t first, uint16_t last)
{
    return {true, scheme, position, first, last, std::nullopt, std::nullopt};
}

TEST(AddressRangesTest, ASideOfARoadGetsTheRangeOfItsPlainNumbersAlongTheRoad)
{
    // Scheme 0 is one parity running one way, 1 mixes parities, and 2 is neither rising nor
    // falling. The position is the first plain number's place in whole tenths of the road: 0.34
    // gives 3, and with "12a" left out the range starts at 0.6, hence 6. First and last follow the
    // road, not the size of the numbers: 2, 8, 4 gives 2 to 4.
    const RangeCase cases[] = {
        {"even numbers rising", {{0.05, "2"}, {0.5, "10"}, {0.9, "20"}}, Range(0, 0, 2, 20)},
        {"odd numbers falling from a third along", {{0.34, "21"}, {0.8, "3"}}, Range(0, 3, 21, 3)},
        {"both parities", {{0.1, "1"}, {0.2, "2"}, {0.3, "3"}}, Range(1, 1, 1, 3)},
        {"up and down", {{0.1, "2"}, {0.2, "8"}, {0.3, "4"}}, Range(2, 1, 2, 4)},
        {"texts are left out of the range", {{0.1, "12a"}, {0.6, "14"}, {0.7, "4-6"}, {0.8, "16"}}, Range(0, 6, 14, 16)},
        {"a number a range cannot hold", {{0.1, "0"}, {0.2, "65535"}, {0.3, "123456"}}, std::nullopt},
        {"no houses", {}, std::nullopt},
    };
    for (const RangeCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        std::vector<MapBuilder::House> houses;
        for (const auto& [along, number] : test.houses)
            houses.push_back({0, true, along, number, {}, {}});
        // The pointers are taken only once houses is complete, because a later push_back could
        // move its elements and leave them dangling.
        std::vector<const MapBuilder::House*> side;
        for (const MapBuilder::House& house : houses)
            side.push_back(&house);
        const std::optional<MapWriter::AddressRange> range = MapBuilder::RangeOf(side, true);
        // Must stop the test on a mismatch, since the checks below dereference both optionals.
        ASSERT_EQ(range.has_value(), test.expected.has_value());
        if (!range)
            continue;
        EXPECT_EQ(range->scheme, test.expected->scheme);
        EXPECT_EQ(range->position, test.expected->position);
        EXPECT_EQ(range->first, test.expected->first);
        EXPECT_EQ(range->last, test.expected->last);
        EXPECT_TRUE(range->left);
    }
}

TEST(AddressRangesTest, OnlyRoadsWithPlainNumbersGetARecordOfOneRangePerSide)
{
    MapBuilder::RoadNetwork network;
    network.roads.resize(3);
    // Road 0 has houses on both sides, road 1 only the text "7b", and road 2 a single number on
    // the right.
    network.houses = {{0, true, 0.1, "1", {}, {}},
                      {0, false, 0.2, "2", {}, {}},
                      {0, false, 0.9, "8", {}, {}},
                      {1, true, 0.5, "7b", {}, {}},
                      {2, false, 0.0, "5", {}, {}}};
    const MapBuilder::AddressFile file = MapBuilder::EncodeAddressFile(network);

    const MapWriter::Bytes first = MapWriter::EncodeAddressRecord(
        {{{true, 0, 1, 1, 1, std::nullopt, std::nullopt}, {false, 0, 2, 2, 8, std::nullopt, std::nullopt}}, {}});
    const MapWriter::Bytes third =
        MapWriter::EncodeAddressRecord({{{false, 0, 0, 5, 5, std::nullopt, std::nullopt}}, {}});
    // One entry per road, giving the byte where its record starts. Road 1 has no record and takes
    // up no bytes, so road 2 starts right where the first record ends.
    EXPECT_EQ(file.recordOffsets,
              (std::vector<uint32_t>{0, MapBuilder::kNoAddressRecord, static_cast<uint32_t>(first.size())}));
    MapWriter::Bytes expected = first;
    MapWriter::AppendBytes(expected, third);
    EXPECT_EQ(file.content, expected);
}
}  // namespace
