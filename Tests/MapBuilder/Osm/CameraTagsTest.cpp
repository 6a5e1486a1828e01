/*
 * Checks how the tags of a camera node and of an enforcement relation become camera data. Each
 * test walks a table whose rows pair a tag list with the exact result, where std::nullopt means
 * the tags describe no camera. The two mappings take different tags, so they are tested apart and
 * share nothing but the camera kinds and the speed value.
 */
#include "MapBuilder/Osm/CameraTags.h"

#include <gtest/gtest.h>

namespace
{
using MapBuilder::CameraNodeTags;
using MapBuilder::ECamera;
using MapBuilder::EnforcementTags;
using MapBuilder::SpeedValue;

TEST(CameraTagsTest, SpeedAndRedLightNodesWithTheirLimitAndDirectionOtherNodesNone)
{
    // A speed keeps its tagged number beside a flag for mph, so "30 mph" stays 30 with true and is
    // not converted. A compass direction becomes degrees, "NE" giving 45, while "forward" has no
    // angle and gives none. An unreadable limit such as "FR:urban" drops the limit but keeps the
    // camera.
    const struct
    {
        MapBuilder::TagList tags;
        std::optional<CameraNodeTags> camera;
    } cases[] = {
        {{{"highway", "speed_camera"}}, CameraNodeTags{ECamera::Speed, std::nullopt, std::nullopt}},
        {{{"highway", "speed_camera"}, {"maxspeed", "70"}, {"direction", "NE"}},
         CameraNodeTags{ECamera::Speed, SpeedValue{70, false}, 45}},
        {{{"highway", "speed_camera"}, {"maxspeed", "30 mph"}, {"direction", "270"}},
         CameraNodeTags{ECamera::Speed, SpeedValue{30, true}, 270}},
        {{{"highway", "speed_camera"}, {"direction", "forward"}, {"maxspeed", "FR:urban"}},
         CameraNodeTags{ECamera::Speed, std::nullopt, std::nullopt}},
        {{{"highway", "traffic_signals"}, {"enforcement", "traffic_signals"}},
         CameraNodeTags{ECamera::RedLight, std::nullopt, std::nullopt}},
        {{{"highway", "traffic_signals"}}, std::nullopt},
        {{{"man_made", "surveillance"}}, std::nullopt},
    };
    for (const auto& c : cases)
    {
        // Reads the first tag, so a row needs at least one.
        SCOPED_TRACE(std::string(c.tags[0].first) + "=" + std::string(c.tags[0].second) + " +" +
                     std::to_string(c.tags.size() - 1));
        EXPECT_EQ(MapBuilder::MapCameraNodeTags(c.tags), c.camera);
    }
}

TEST(CameraTagsTest, EnforcementRelationsOfSpeedRedLightsAndSectionsOtherEnforcementsNone)
{
    const struct
    {
        MapBuilder::TagList tags;
        std::optional<EnforcementTags> enforcement;
    } cases[] = {
        {{{"type", "enforcement"},
          {"enforcement", "maxspeed"},
          {"maxspeed", "70"},
          {"addr:street", "Moyenne Corniche"}},
         EnforcementTags{ECamera::Speed, SpeedValue{70, false}, "Moyenne Corniche"}},
        {{{"type", "enforcement"}, {"enforcement", "traffic_signals"}},
         EnforcementTags{ECamera::RedLight, std::nullopt, ""}},
        {{{"type", "enforcement"}, {"enforcement", "average_speed"}, {"maxspeed", "110"}},
         EnforcementTags{ECamera::Section, SpeedValue{110, false}, ""}},
        {{{"type", "enforcement"}, {"enforcement", "toll"}}, std::nullopt},
        {{{"type", "restriction"}, {"enforcement", "maxspeed"}}, std::nullopt},
    };
    for (const auto& c : cases)
    {
        // The second tag is the enforcement in these rows; a new row should keep that order for
        // its trace to tell it apart.
        SCOPED_TRACE(std::string(c.tags[1].second));
        EXPECT_EQ(MapBuilder::MapEnforcementTags(c.tags), c.enforcement);
    }
}
}  // namespace
