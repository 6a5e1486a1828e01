/*
 * Checks which tagged buildings become landmarks, of which kind and under which name, and that the
 * default height of these kinds lies above a fixed bound. A building needs both a name that isn't
 * empty and a notable tag; lacking either, it gives no landmark.
 */
#include "MapBuilder/Osm/LandmarkTags.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using MapBuilder::ELandmarkKind;
using Tags = std::vector<std::pair<std::string_view, std::string_view>>;

TEST(LandmarkTagsTest, NamedNotableBuildingsAreLandmarksOfTheirKindOthersAreNot)
{
    // Where several tags fit, one kind wins: a cathedral that is also a castle is Worship, and a
    // castle that is also an attraction is Castle. A key alone is not enough, as historic=no and
    // tourism=hotel give nothing.
    const struct
    {
        Tags tags;
        std::optional<ELandmarkKind> kind;  // none: no landmark
    } cases[] = {
        {{{"building", "church"}, {"name", "Pfarrkirche St. Veit"}}, ELandmarkKind::Worship},
        {{{"building", "yes"}, {"amenity", "place_of_worship"}, {"name", "St-Martin"}}, ELandmarkKind::Worship},
        {{{"building", "cathedral"}, {"historic", "castle"}, {"name", "Dom"}}, ELandmarkKind::Worship},
        {{{"building", "yes"}, {"historic", "castle"}, {"tourism", "attraction"}, {"name", "Palais Princier"}},
         ELandmarkKind::Castle},
        {{{"building", "yes"}, {"historic", "fort"}, {"name", "Fort de la Revère"}}, ELandmarkKind::Castle},
        {{{"building", "palace"}, {"name", "Palais"}}, ELandmarkKind::Castle},
        {{{"building", "yes"}, {"tourism", "museum"}, {"name", "Musée Océanographique"}}, ELandmarkKind::Museum},
        {{{"building", "yes"}, {"historic", "monument"}, {"name", "Trophée d'Auguste"}}, ELandmarkKind::Historic},
        {{{"building", "yes"}, {"tourism", "attraction"}, {"name", "Casino de Monte Carlo"}},
         ELandmarkKind::Attraction},
        // Unnamed, or nothing notable.
        {{{"building", "church"}}, std::nullopt},
        {{{"building", "church"}, {"name", ""}}, std::nullopt},
        {{{"building", "yes"}, {"name", "Hôtel de Paris"}}, std::nullopt},
        {{{"building", "yes"}, {"historic", "no"}, {"name", "Villa"}}, std::nullopt},
        {{{"building", "yes"}, {"tourism", "hotel"}, {"name", "Hermitage"}}, std::nullopt},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.tags.back().first) + "=" + std::string(c.tags.back().second));
        const std::optional<MapBuilder::LandmarkTags> landmark = MapBuilder::LandmarkOf(c.tags);
        // Guards the dereference of the expected kind below.
        ASSERT_EQ(landmark.has_value(), c.kind.has_value());
        if (landmark)
        {
            EXPECT_EQ(landmark->kind, *c.kind);
            // The expected name is taken from the last tag, so a row that expects a landmark must
            // list its name last.
            EXPECT_EQ(landmark->name, std::string(c.tags.back().second));
        }
    }
}

TEST(LandmarkTagsTest, TheDefaultHeightsStandAboveABlockWithoutHeights)
{
    // The kinds are listed by hand, so a new one has to be added here to be checked. The bound is
    // strict: a height of exactly 20.75 fails.
    for (const ELandmarkKind kind : {ELandmarkKind::Worship, ELandmarkKind::Castle, ELandmarkKind::Museum,
                                     ELandmarkKind::Historic, ELandmarkKind::Attraction})
        EXPECT_GT(MapBuilder::DefaultLandmarkHeight(kind), 20.75);
}
}  // namespace
