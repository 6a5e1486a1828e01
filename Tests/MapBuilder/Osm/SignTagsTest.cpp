/*
 * Checks that MapWaySignTags sorts a way's signpost tags into one Destinations per direction of
 * travel, and that the lookups of sign keys, colours and pictograms answer for known and unknown
 * input. Tags that name no direction go to the side chosen by the EDirection argument.
 */
#include "MapBuilder/Osm/SignTags.h"

#include <gtest/gtest.h>

namespace
{
using MapBuilder::Destinations;
using MapBuilder::EDirection;
using MapBuilder::WaySigns;

TEST(SignTagsTest, DestinationsSplitAtSemicolonsForTheDirectionTheyAreTaggedOrTheWaysTravel)
{
    const MapBuilder::TagList tags = {{"destination", "Nice; Monaco"},
                                      {"destination:ref", "A8"},
                                      {"destination:colour", "blue;green"},
                                      {"destination:symbol:backward", "airport"},
                                      {"destination:backward", "Menton"},
                                      {"junction:ref", "57"},
                                      {"lanes", "2"}};
    const WaySigns forward = MapBuilder::MapWaySignTags(tags, EDirection::Forward);
    EXPECT_EQ(forward.forward, (Destinations{{"Nice", "Monaco"}, {"A8"}, {}, {}, {"blue", "green"}}));
    // The keys ending in ":backward" land here although the way runs forward, and they add nothing
    // to the forward side.
    EXPECT_EQ(forward.backward, (Destinations{{"Menton"}, {}, {}, {"airport"}, {}}));
    EXPECT_EQ(forward.junctionRef, "57");

    // On a way driven against its points the untagged direction is backward; a named direction still wins.
    const WaySigns backward = MapBuilder::MapWaySignTags(tags, EDirection::Backward);
    // Menton replaces Nice and Monaco because destination has a backward key of its own; the ref
    // and the colours have none, so the untagged ones fill in.
    EXPECT_EQ(backward.backward, (Destinations{{"Menton"}, {"A8"}, {}, {"airport"}, {"blue", "green"}}));
    EXPECT_TRUE(backward.forward.Empty());

    EXPECT_TRUE(MapBuilder::MapWaySignTags({{"highway", "primary"}}, EDirection::Both).Empty());
}

TEST(SignTagsTest, TheTableNamesItsKeysColoursAndPictograms)
{
    for (const char* key : {"destination", "destination:forward", "destination:street:backward", "junction:ref"})
        EXPECT_TRUE(MapBuilder::IsSignKey(key)) << key;
    for (const char* key : {"lanes", "destination:lanes", "ref", "junction"})
        EXPECT_FALSE(MapBuilder::IsSignKey(key)) << key;

    EXPECT_EQ(MapBuilder::SignColourOf("blue"), 0x0050A0u);
    EXPECT_EQ(MapBuilder::SignColourOf("#00ff7f"), 0x00FF7Fu);
    // A hash needs six hexadecimal digits; five give no colour rather than a padded one.
    EXPECT_EQ(MapBuilder::SignColourOf("#00ff7"), std::nullopt);
    EXPECT_EQ(MapBuilder::SignColourOf("sky"), std::nullopt);
    EXPECT_EQ(MapBuilder::PictogramOf("airport"), 1);
    EXPECT_EQ(MapBuilder::PictogramOf("castle"), std::nullopt);
}
}  // namespace
