/*
 * Builds small guidance extracts from hand-placed nodes, turns them into cameras with
 * AddSpeedCameras and compares the whole list, so a change in number, order, position, limit,
 * heading or name fails a test. ExtractOf fills in the positions of the enforcement nodes from
 * their ids, and Cameras runs the step and checks the count of those left out. Headings are
 * degrees clockwise from north, in the direction the watched traffic moves.
 */
#include "MapBuilder/Network/SpeedCameras.h"

#include <gtest/gtest.h>

namespace
{
using MapBuilder::ECamera;
using MapBuilder::Enforcement;
using MapBuilder::GeoPoint;
using MapBuilder::SpeedCamera;
using MapBuilder::SpeedValue;

// Node n lies n * 100 units east of the origin; n * 100 + 50 lies 100 units north of node n.
GeoPoint NodePosition(int64_t node)
{
    // Node 550 gives (500, 100), straight above node 5 at (500, 0), so traffic from 550 to 5 heads
    // south, 180.
    return node % 100 == 50 ? GeoPoint{static_cast<int32_t>(node - 50), 100}
                            : GeoPoint{static_cast<int32_t>(node * 100), 0};
}

MapBuilder::GuidanceExtract ExtractOf(std::vector<Enforcement> enforcements,
                                      std::vector<MapBuilder::CameraNode> nodes = {})
{
    MapBuilder::GuidanceExtract extract;
    extract.cameraNodes = std::move(nodes);
    extract.enforcements = std::move(enforcements);
    // Reads the extract's own list, since the parameter was moved from just above.
    for (const Enforcement& enforcement : extract.enforcements)
    {
        for (const auto* role : {&enforcement.devices, &enforcement.from, &enforcement.to})
        {
            for (const int64_t node : *role)
            {
                // Ids from 1000 up get no position, which is how a test names a node that the
                // extract lacks.
                if (node < 1000)
                    extract.enforcementNodes[node] = NodePosition(node);
            }
        }
    }
    return extract;
}

// With the default of 0, a test that expects no loss also fails when a camera is dropped.
std::vector<SpeedCamera> Cameras(const MapBuilder::GuidanceExtract& extract, uint64_t leftOut = 0)
{
    MapBuilder::RoadGuidance guidance;
    MapBuilder::AddSpeedCameras(extract, guidance);
    EXPECT_EQ(guidance.camerasLeftOut, leftOut);
    return guidance.cameras;
}

TEST(SpeedCamerasTest, ADeviceWatchesTheTrafficFromItsFromNodeWithTheEnforcementsLimit)
{
    // Node 3's traffic comes from node 2, west of it; node 5's from node 550, north of it; node 4 has no "from" and
    // keeps its own tags.
    const std::vector<SpeedCamera> cameras =
        Cameras(ExtractOf({{7, {ECamera::Speed, SpeedValue{70, false}, "Moyenne Corniche"}, {3}, {2}, {}},
                           {8, {ECamera::RedLight, std::nullopt, ""}, {5}, {550}, {}},
                           {9, {ECamera::Speed, std::nullopt, ""}, {4}, {}, {}}},
                          {{4, NodePosition(4), {ECamera::Speed, SpeedValue{30, true}, 180}}}));
    // Cameras are numbered from 1 in order of node, not of enforcement: node 4 of enforcement 9
    // comes before node 5 of enforcement 8.
    EXPECT_EQ(cameras, (std::vector<SpeedCamera>{
                           {1, 3, NodePosition(3), MapBuilder::kFixedSpeedCamera, 70, false, 90, "Moyenne Corniche"},
                           {2, 4, NodePosition(4), MapBuilder::kFixedSpeedCamera, 30, true, 180, ""},
                           {3, 5, NodePosition(5), MapBuilder::kRedLightCamera, 0, false, 180, ""}}));
}

TEST(SpeedCamerasTest, ASectionHasAStartMiddleAndEndCameraEachFacingTheNextPointOfTheSection)
{
    const std::vector<SpeedCamera> cameras =
        Cameras(ExtractOf({{7, {ECamera::Section, SpeedValue{110, false}, ""}, {1, 250}, {1}, {2}}}));
    // Node 1 is both device and start, yet gives one camera. From (100, 0) to 250 at (200, 100) is
    // 45, and from there down to node 2 is 180. The end has no next point and keeps the heading of
    // arrival.
    EXPECT_EQ(cameras, (std::vector<SpeedCamera>{
                           {1, 1, NodePosition(1), MapBuilder::kSectionStartCamera, 110, false, 45, ""},
                           {2, 2, NodePosition(2), MapBuilder::kSectionEndCamera, 110, false, 180, ""},
                           {3, 250, NodePosition(250), MapBuilder::kSectionMiddleCamera, 110, false, 180, ""}}));
}

TEST(SpeedCamerasTest, CameraNodesOfNoEnforcementWatchBothWaysAndDevicesTheExtractLacksAreLeftOut)
{
    const std::vector<SpeedCamera> cameras =
        Cameras(ExtractOf({{7, {ECamera::Speed, std::nullopt, ""}, {4000}, {}, {}},
                           {8, {ECamera::Section, std::nullopt, ""}, {}, {1}, {5000}}},
                          {{6, NodePosition(6), {ECamera::RedLight, std::nullopt, std::nullopt}}}),
                2);
    // The section gives nothing even at node 1, whose position is known, because its end 5000 has
    // none.
    EXPECT_EQ(cameras, (std::vector<SpeedCamera>{
                           {1, 6, NodePosition(6), MapBuilder::kRedLightCamera, 0, false, std::nullopt, ""}}));
}
}  // namespace
