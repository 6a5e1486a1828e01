/*
 * Runs KeepStorableNames over roads and city centres with too many or too long names, then once
 * more over what it left. The first run edits both lists in place and counts what it drops; the
 * second must find nothing to count.
 */
#include "MapBuilder/Output/RoadNames.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
using MapBuilder::Name;

TEST(RoadNamesTest, NamesARecordCannotHoldAreLeftOutAndCountedAndTheOthersAreNotCounted)
{
    MapBuilder::RoadNetwork network;
    network.roads.resize(2);
    for (const char* language : {"und", "eng", "fre", "ger", "ita", "spa", "rus"})
        network.roads[0].names.push_back({language, "Rue"});
    network.roads[1].names = {{"und", std::string(256, 'a')}, {"eng", std::string(127, 'x')}};
    // The second centre is under 255 bytes, but its é is judged by the limit of UTF-16 text, and
    // 129 units are over 127.
    std::vector<MapBuilder::CityCentre> centres = {{1, {}, MapBuilder::EPlace::Town, "Monaco"},
                                                   {2, {}, MapBuilder::EPlace::Town, std::string(128, 'y') + "é"}};
    MapBuilder::Skipped skipped;
    MapBuilder::KeepStorableNames(network, centres, skipped);

    // A road holds six names; 8-bit text holds 255 bytes and UTF-16 text 127 units.
    EXPECT_EQ(network.roads[0].names.size(), 6u);
    EXPECT_EQ(network.roads[1].names, (std::vector<Name>{{"eng", std::string(127, 'x')}}));
    ASSERT_EQ(centres.size(), 1u);
    EXPECT_EQ(centres[0].name, "Monaco");
    // One is the seventh name of road 0, one the 256-byte name of road 1, one the centre, which
    // goes as a whole.
    EXPECT_EQ(skipped.tags, (std::map<std::string, uint64_t>{{"name (no room)", 3}}));

    // Nothing refused, nothing counted.
    MapBuilder::Skipped none;
    MapBuilder::KeepStorableNames(network, centres, none);
    EXPECT_TRUE(none.tags.empty());
}
}  // namespace
