// The host's map command on a copy of the built Monaco, run as its users run it: the map view of the roads at three
// zooms, turned and tilted, at both OpenGL ES levels, each compared with its expected picture; the gestures sent
// through the view's input queue and the camera they leave; the frames of an animation; markers, circles and
// polylines over the map; and the words, files and states it refuses, each with its reason.

#include "Apps/MorvaHost/HostRun.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Pictures/Picture.h"
#include "Support/Pictures/PixelMatch.h"

#include "MapWriter/Traffic/TrafficData.h"
#include "MapWriter/Traffic/TrafficReply.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{
constexpr const char* kHarbour = "43.7384, 7.4246";

std::filesystem::path Expected(const std::string& name)
{
    return MorvaTest::SourceFolder() / "Tests/Apps/MorvaHost/Pictures" / (name + ".png");
}

// The picture the host wrote against the expected one of the case.
void ExpectDrawnAs(const std::string& file, const std::string& expected, const std::string& name)
{
    MorvaTest::CPicture drawn;
    ASSERT_TRUE(MorvaTest::ReadPng(file, drawn)) << file;
    EXPECT_TRUE(MorvaTest::MatchesRender(drawn, Expected(expected), name));
}

AppsTest::HostRun RunMap(const MorvaTest::TempFolder& data, std::vector<std::string> words,
                         const std::string& shellFirst = {})
{
    words.insert(words.begin(), "map");
    return AppsTest::RunHost(data, words, shellFirst);
}

// A view of the roads with their street names and shields, as the host draws it with the words given.
struct RoadView
{
    const char* name;
    std::vector<std::string> words;
    const char* camera;
};

// Each view the same picture at OpenGL ES 3 and ES 2, within the renderer's tolerance.
void ExpectRoadViewsDrawn(const std::vector<RoadView>& views)
{
    for (const char* shellFirst : {"", "MESA_GLES_VERSION_OVERRIDE=2.0 "})
    {
        for (const RoadView& view : views)
        {
            SCOPED_TRACE(std::string(shellFirst) + view.name);
            MorvaTest::TempFolder data;
            ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty())
                << "no default map in " << MorvaTest::DefaultMapsFolder();
            std::vector<std::string> words{data.Path("view.png"), "--size", "256x192", "--layers", "Roads,Collections"};
            words.insert(words.end(), view.words.begin(), view.words.end());
            const AppsTest::HostRun run = RunMap(data, words, shellFirst);
            ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
            ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.output;
            EXPECT_NE(run.output.find(view.camera), std::string::npos) << run.output;
            EXPECT_NE(run.output.find("level of detail: 0 (the flat map)\nvisible area: 43."), std::string::npos)
                << run.output;
            EXPECT_TRUE(MorvaTest::ContainsMatch(run.output,
                                                 R"(layers drawn: Roads \([1-9][0-9]* road tiles\), Collections\n)"))
                << run.output;
            AppsTest::ExpectNoErrorLine(run);
            MorvaTest::CPicture drawn;
            ASSERT_TRUE(MorvaTest::ReadPng(data.Path("view.png"), drawn));
            EXPECT_TRUE(
                MorvaTest::MatchesRender(drawn, Expected(view.name), std::string("MapCommandTest.") + view.name));
        }
    }
}

// The Monaco view straight down at zoom 14, 16 and 18, and turned 30 degrees and tilted 45 at zoom 17.
TEST(MapCommandTest, TheMonacoViewAtThreeZoomsTurnedAndTilted)
{
    ExpectRoadViewsDrawn({
        {"map-zoom14", {"--zoom", "14"}, "zoom 14.00 (distance 6651), rotation 0.0, tilt 0.0"},
        {"map-zoom16", {"--zoom", "16"}, "zoom 16.00 (distance 1663), rotation 0.0, tilt 0.0"},
        {"map-zoom18", {"--zoom", "18", "--center", kHarbour}, "zoom 18.00 (distance 416), rotation 0.0, tilt 0.0"},
        {"map-turned-tilted",
         {"--zoom", "17", "--center", kHarbour, "--rotate", "30", "--tilt", "45"},
         "zoom 17.00 (distance 831), rotation 30.0, tilt 45.0"},
    });
}

// Where ribbons meet in ways that go wrong first, in the day and the night skin: three streets joining at Avenue de
// la Costa, the Rond-Point du Sporting with the roads it joins, the Tunnel de Monaco's link under the A8's bridge and
// the hairpins of the Lacets Saint-Léon.
TEST(MapCommandTest, AJunctionARoundaboutATunnelUnderABridgeAndHairpinsByDayAndNight)
{
    const struct
    {
        const char* name;
        const char* centre;
        const char* zoom;
        const char* camera;
    } places[] = {
        {"junction", "43.73885, 7.42461", "18", "zoom 18.00 (distance 416)"},
        {"roundabout", "43.74913, 7.43734", "20", "zoom 20.00 (distance 104)"},
        {"tunnel-under-bridge", "43.7455, 7.3818", "17", "zoom 17.00 (distance 831)"},
        {"hairpins", "43.7494, 7.4330", "18", "zoom 18.00 (distance 416)"},
    };
    std::vector<std::string> names;
    std::vector<RoadView> views;
    names.reserve(2 * std::size(places));
    for (const auto& place : places)
    {
        for (const char* skin : {"default", "night"})
        {
            names.push_back(std::string("map-") + place.name + (skin == std::string("night") ? "-night" : ""));
            views.push_back(
                {names.back().c_str(), {"--center", place.centre, "--zoom", place.zoom, "--skin", skin}, place.camera});
        }
    }
    ExpectRoadViewsDrawn(views);
}

// The Casino de Monte-Carlo tilted at zoom 18 with the areas, roads and buildings: the landmark layer draws the
// landmarks near the camera, the casino among them in its own texture over its block, the same at ES 3 and ES 2.
TEST(MapCommandTest, TheTiltedCasinoStandsAsALandmark)
{
    for (const char* shellFirst : {"", "MESA_GLES_VERSION_OVERRIDE=2.0 "})
    {
        SCOPED_TRACE(shellFirst);
        MorvaTest::TempFolder data;
        ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
        const AppsTest::HostRun run =
            RunMap(data,
                   {data.Path("casino.png"), "--size", "480x360", "--center", "43.7394, 7.4286", "--zoom", "18",
                    "--rotate", "20", "--tilt", "50", "--layers", "Area,Roads,City2D,LandMark"},
                   shellFirst);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_TRUE(MorvaTest::ContainsMatch(
            run.output,
            R"(layers drawn: Area, Roads \([1-9][0-9]* road tiles\), LandMark \([1-9][0-9]* landmarks\), City2D\n)"))
            << run.output;
        AppsTest::ExpectNoErrorLine(run);
        ExpectDrawnAs(data.Path("casino.png"), "map-casino-tilted", "MapCommandTest.map-casino-tilted");
    }
}

// The labels of the point layers over Monaco at zoom 13, 16 and 18 (place names, POIs, house numbers), loaded and
// faded in before the picture is taken: the same pictures at OpenGL ES 3 and ES 2.
TEST(MapCommandTest, TheMonacoLabelsAtThreeZooms)
{
    const struct
    {
        const char* name;
        std::vector<std::string> words;
    } cases[] = {
        {"map-labels13", {"--zoom", "13"}},
        {"map-labels16", {}},
        {"map-labels18", {"--zoom", "18", "--center", kHarbour}},
    };
    for (const char* shellFirst : {"", "MESA_GLES_VERSION_OVERRIDE=2.0 "})
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(shellFirst) + c.name);
            MorvaTest::TempFolder data;
            ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty())
                << "no default map in " << MorvaTest::DefaultMapsFolder();
            std::vector<std::string> words{data.Path("labels.png"), "--size", "480x320", "--layers",
                                           "Pois,CityCenter,AddressPoint,SpeedCams,Collections"};
            words.insert(words.end(), c.words.begin(), c.words.end());
            const AppsTest::HostRun run = RunMap(data, words, shellFirst);
            ASSERT_EQ(run.status, 0) << run.output;
            EXPECT_NE(run.output.find("layers drawn: SpeedCams, Pois, CityCenter, AddressPoint, Collections\n"),
                      std::string::npos)
                << run.output;
            AppsTest::ExpectNoErrorLine(run);
            MorvaTest::CPicture drawn;
            ASSERT_TRUE(MorvaTest::ReadPng(data.Path("labels.png"), drawn));
            EXPECT_TRUE(MorvaTest::MatchesRender(drawn, Expected(c.name), std::string("MapCommandTest.") + c.name));
        }
    }
}

// A route from the Place du Casino down to the Stade Louis II with the alternative routing finds to it, at both
// OpenGL ES levels: the primary ribbon and the paler alternative over the roads and their names, as the expected
// picture shows.
TEST(MapCommandTest, ARouteAndItsAlternativeOverMonaco)
{
    for (const char* shellFirst : {"", "MESA_GLES_VERSION_OVERRIDE=2.0 "})
    {
        SCOPED_TRACE(shellFirst);
        MorvaTest::TempFolder data;
        ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
        const AppsTest::HostRun run =
            RunMap(data,
                   {data.Path("route.png"), "--size", "256x192", "--center", "43.7333, 7.4207", "--layers",
                    "Roads,Route,Collections", "--route", "Place du Casino", "Stade Louis II", "--alternatives"},
                   shellFirst);
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.output;
        EXPECT_NE(run.output.find("\nroute shown: 2520 m\nalternative shown: 2857 m\ncamera: "), std::string::npos)
            << run.output;
        EXPECT_TRUE(MorvaTest::ContainsMatch(
            run.output, R"(layers drawn: Roads \([0-9]+ road tiles\), Route \([1-9][0-9]* ribbons\), Collections\n)"))
            << run.output;
        AppsTest::ExpectNoErrorLine(run);
        ExpectDrawnAs(data.Path("route.png"), "map-route-alternative",
                      "MapCommandTest.ARouteAndItsAlternativeOverMonaco");
    }
}

const char* const kDriveFrom = "Boulevard Albert 1er";
const char* const kDriveTo = "Avenue de la Costa";

// The default map and the drive command's drive between those two in the data folder, as "drive.nmea".
void WriteDrive(const MorvaTest::TempFolder& data)
{
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    const AppsTest::HostRun drive = AppsTest::RunHost(data, {"drive", kDriveFrom, kDriveTo, "drive.nmea", "--virtual"});
    ASSERT_TRUE(WIFEXITED(drive.status)) << drive.output;
    ASSERT_EQ(WEXITSTATUS(drive.status), 0) << drive.output;
}

// A drive from Boulevard Albert 1er to Avenue de la Costa, written by the drive command and shown at two times of it,
// straight down, the camera following the vehicle: 20 s in, the vehicle turned to its heading, the route behind it
// cut away and the arrow of the junction it is at drawn bright (the expected picture, at both OpenGL ES levels); 40 s
// in, the junction passed and its arrow faded out.
TEST(MapCommandTest, TheNavigatedStateAtATimeOfTheDrive)
{
    MorvaTest::TempFolder data;
    ASSERT_NO_FATAL_FAILURE(WriteDrive(data));
    const struct
    {
        const char* at;
        const char* shellFirst;
        const char* printed;
    } cases[] = {
        {"20", "", R"(\ndrive: 20 s of drive\.nmea, 4[0-9]{2} m along the route\n)"},
        {"20", "MESA_GLES_VERSION_OVERRIDE=2.0 ", R"(\ndrive: 20 s of drive\.nmea, 4[0-9]{2} m along the route\n)"},
        {"40", "", R"(\ndrive: 40 s of drive\.nmea, 9[0-9]{2} m along the route\n)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.shellFirst) + c.at);
        const AppsTest::HostRun run = RunMap(data,
                                             {data.Path("drive.png"), "--size", "256x192", "--zoom", "19", "--layers",
                                              "Roads,Route,Junctions,Vehicle", "--route", kDriveFrom, kDriveTo,
                                              "--trace", "drive.nmea", "--at", c.at},
                                             c.shellFirst);
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.output;
        EXPECT_TRUE(MorvaTest::ContainsMatch(run.output, c.printed)) << run.output;
        EXPECT_EQ(run.output.find("no layer of"), std::string::npos) << run.output;
        AppsTest::ExpectNoErrorLine(run);
        const bool bright = std::string(c.at) == "20";
        EXPECT_TRUE(MorvaTest::ContainsMatch(run.output, bright ? R"(Junctions \(1 arrows, 1 drawn\))"
                                                                : R"(Junctions \(1 arrows, 0 drawn\))"))
            << run.output;
        if (!bright)
            continue;
        MorvaTest::CPicture drawn;
        ASSERT_TRUE(MorvaTest::ReadPng(data.Path("drive.png"), drawn));
        EXPECT_TRUE(MorvaTest::MatchesRender(drawn, Expected("map-trace-arrow"),
                                             "MapCommandTest.TheNavigatedStateAtATimeOfTheDrive"));
    }
}

// The same drive 15 s in on a larger view with the smart labels: the street label of the junction ahead drawn beside
// the vehicle, clear of it and of the arrow (the expected picture, at both OpenGL ES levels).
TEST(MapCommandTest, TheStreetLabelOfTheJunctionAheadOnTheDrive)
{
    MorvaTest::TempFolder data;
    ASSERT_NO_FATAL_FAILURE(WriteDrive(data));
    for (const char* shellFirst : {"", "MESA_GLES_VERSION_OVERRIDE=2.0 "})
    {
        SCOPED_TRACE(shellFirst);
        const AppsTest::HostRun run = RunMap(data,
                                             {data.Path("labels.png"), "--size", "512x384", "--zoom", "18", "--layers",
                                              "Roads,Route,Junctions,Vehicle,SmartLabel", "--route", kDriveFrom,
                                              kDriveTo, "--trace", "drive.nmea", "--at", "15"},
                                             shellFirst);
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.output;
        EXPECT_TRUE(MorvaTest::ContainsMatch(run.output, R"(SmartLabel \(1 street labels, 1 drawn\))")) << run.output;
        EXPECT_EQ(run.output.find("no layer of"), std::string::npos) << run.output;
        AppsTest::ExpectNoErrorLine(run);
        MorvaTest::CPicture drawn;
        ASSERT_TRUE(MorvaTest::ReadPng(data.Path("labels.png"), drawn));
        EXPECT_TRUE(MorvaTest::MatchesRender(drawn, Expected("map-trace-labels"),
                                             "MapCommandTest.TheStreetLabelOfTheJunctionAheadOnTheDrive"));
    }
}

// The comparison sees a picture whose colours are swapped (red for blue) or whose rows come upside down.
TEST(MapCommandTest, ThePictureCheckSeesWrongColoursAndRows)
{
    MorvaTest::CPicture expected;
    ASSERT_TRUE(MorvaTest::ReadPng(Expected("map-zoom16"), expected));
    MorvaTest::CPicture swapped = expected;
    for (size_t pixel = 0; pixel < swapped.m_vecPixels.size(); pixel += 4)
        std::swap(swapped.m_vecPixels[pixel], swapped.m_vecPixels[pixel + 2]);
    MorvaTest::CPicture flipped = expected;
    const size_t row = static_cast<size_t>(expected.m_nWidth) * 4;
    for (size_t top = 0, bottom = flipped.m_vecPixels.size() - row; top < bottom; top += row, bottom -= row)
        std::swap_ranges(flipped.m_vecPixels.begin() + long(top), flipped.m_vecPixels.begin() + long(top + row),
                         flipped.m_vecPixels.begin() + long(bottom));
    const double allowed = MorvaTest::kRenderAllowedShare * expected.m_nWidth * expected.m_nHeight;
    for (const MorvaTest::CPicture* wrong : {&swapped, &flipped})
        EXPECT_GT(MorvaTest::PixelMatch(*wrong, expected, MorvaTest::kRenderThreshold, nullptr).nDiffering,
                  100 * allowed);
}

// Each gesture goes through the view's input queue and leaves the camera the gesture means: a pinch to twice the
// fingers' distance one zoom level nearer, a turn and a tilt by their degrees, a drag of 128 pixels to the right
// the centre 128 pixels of ground to the west (at zoom 16, where 192 pixels show 1920 units of ground, 1280 units:
// 0.01771 degree of longitude at the harbour's latitude); and a tap picks the map position under it.
TEST(MapCommandTest, GesturesMoveTheCameraThroughTheInputQueue)
{
    const struct
    {
        const char* gesture;
        const char* printed;
    } cases[] = {
        {"pinch:2", "zoom 17.00 (distance 831), rotation 0.0, tilt 0.0"},
        {"rotate:90", "zoom 16.00 (distance 1663), rotation 90.0, tilt 0.0"},
        {"tilt:30", "zoom 16.00 (distance 1663), rotation 0.0, tilt 30.0"},
        {"drag:128,0", "camera: centre 43.73840, 7.40688, zoom 16.00"},
        {"tap:128,96", "map position at 43.73840, 7.42460"},
    };
    MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.gesture);
        const AppsTest::HostRun run =
            RunMap(data, {data.Path("gesture.png"), "--size", "256x192", "--center", kHarbour, "--gesture", c.gesture});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(c.printed), std::string::npos) << run.output;
    }
}

// A tap on a label picks its object and prints it by name: a POI and a place over Monaco, and a speed camera of
// Avenue Paul Doumer by its radar type and limit, each before the map position under it; a tap on a drawn road names
// the road first (it named none).
TEST(MapCommandTest, ATapPicksThePoiPlaceOrCameraUnderIt)
{
    const struct
    {
        std::vector<std::string> words;
        const char* printed;
    } cases[] = {
        {{"--center", "43.74251,7.41983", "--zoom", "16", "--gesture", "tap:662,414"},
         "tap 662,414: road \"Avenue Camille Blanc\"; POI \"Pharmacie Azurea\" at 43.74171, 7.42507; map position at"},
        {{"--center", "43.74251,7.41983", "--zoom", "16", "--gesture", "tap:590,170"},
         "tap 590,170: city centre \"Beausoleil\" at 43.74828, 7.42197; map position at"},
        {{"--center", "43.75815,7.47175", "--zoom", "17", "--size", "480x320", "--gesture", "tap:222,144"},
         "speed camera (radar type 1, limit 50) at 43.75815, 7.47099; map position at"},
        {{"--center", "43.73920,7.42143", "--zoom", "17", "--size", "256x192", "--gesture", "tap:128,96"},
         "tap 128,96: road \"Boulevard Princesse Charlotte\"; "},
    };
    MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    // With the camera database the builder wrote beside the map.
    std::filesystem::copy(MorvaTest::DefaultMapsFolder() / "speedcams",
                          std::filesystem::path(data.Path()) / "maps/speedcams",
                          std::filesystem::copy_options::recursive);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.printed);
        std::vector<std::string> words{data.Path("tap.png")};
        words.insert(words.end(), c.words.begin(), c.words.end());
        const AppsTest::HostRun run = RunMap(data, words);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(c.printed), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("layers drawn: Globe, Area, Terrain, Sky, Borders, Roads"), std::string::npos)
            << run.output;
    }
}

// The camera a frame line prints: frame N: FILE, centre LAT, LON, zoom Z (distance D), rotation R, tilt T.
struct FrameCamera
{
    std::string file;
    double zoom = 0;
    double rotation = 0;
};

std::vector<FrameCamera> FrameCameras(const std::string& output)
{
    std::vector<FrameCamera> cameras;
    for (size_t at = output.find("\nframe "); at != std::string::npos; at = output.find("\nframe ", at + 1))
    {
        const std::string line = output.substr(at + 1, output.find('\n', at + 1) - at - 1);
        const size_t colon = line.find(": ");
        const size_t comma = line.find(", centre ");
        FrameCamera camera;
        double distance = 0;
        if (colon == std::string::npos || comma == std::string::npos ||
            std::sscanf(line.c_str() + line.find(", zoom "), ", zoom %lf (distance %lf), rotation %lf", &camera.zoom,
                        &distance, &camera.rotation) != 3)
            continue;
        camera.file = line.substr(colon + 2, comma - colon - 2);
        cameras.push_back(camera);
    }
    return cameras;
}

// With --frames the gestures spread over the frames, one after the other, each frame written: the pinch's frames
// come a zoom level nearer each, the turn's follow 30 degrees each (within what the fingers' whole pixels allow),
// and no single picture is written.
TEST(MapCommandTest, FramesOfAnAnimation)
{
    MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    const AppsTest::HostRun run = RunMap(data, {data.Path("move.png"), "--size", "256x192", "--gesture", "pinch:4",
                                                "--gesture", "rotate:-60", "--frames", "4"});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<FrameCamera> cameras = FrameCameras(run.output);
    ASSERT_EQ(cameras.size(), 4u) << run.output;
    const struct
    {
        double zoom;
        double rotation;
    } expected[] = {{17, 0}, {18, 0}, {18, -30}, {18, -60}};
    std::vector<MorvaTest::CPicture> frames(4);
    for (size_t k = 0; k < 4; ++k)
    {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(cameras[k].file, data.Path("move-000" + std::to_string(k + 1) + ".png"));
        EXPECT_NEAR(cameras[k].zoom, expected[k].zoom, 0.02);
        EXPECT_NEAR(cameras[k].rotation, expected[k].rotation, 1.0);
        ASSERT_TRUE(MorvaTest::ReadPng(cameras[k].file, frames[k]));
        if (k > 0)
            EXPECT_GT(MorvaTest::PixelMatch(frames[k], frames[k - 1], MorvaTest::kRenderThreshold, nullptr).nDiffering,
                      100);
    }
    EXPECT_FALSE(std::filesystem::exists(data.Path("move.png")));
}

// Words it cannot read exit 2 with the reason and the usage; a skin set or maps it cannot have exit 1 with the
// reason, no picture written.
TEST(MapCommandTest, WhatItRefusesAndWhy)
{
    const struct
    {
        std::vector<std::string> words;
        const char* reason;
    } refused[] = {
        {{"--zoom", "16"}, "the map command needs the picture to write: map OUT.png"},
        {{"view.png", "--zoom", "30"}, "cannot read --zoom 30: map OUT.png"},
        {{"view.png", "--center", "43.7"}, "cannot read --center 43.7: map OUT.png"},
        {{"view.png", "--center", "95, 7"}, "cannot read --center 95, 7: map OUT.png"},
        {{"view.png", "--tilt", "-5"}, "cannot read --tilt -5: map OUT.png"},
        {{"view.png", "--size", "10x10"}, "cannot read --size 10x10: map OUT.png"},
        {{"view.png", "--gesture", "spin:3"}, "cannot read --gesture spin:3: map OUT.png"},
        {{"view.png", "--gesture", "pinch:0"}, "cannot read --gesture pinch:0: map OUT.png"},
        {{"view.png", "--gesture", "tap:-1,5"}, "cannot read --gesture tap:-1,5: map OUT.png"},
        {{"view.png", "--layers", "Roads,Rivers"}, "\"Rivers\" is no layer; the layers are AddressPoint, Area, "},
        {{"view.png", "--frames", "3"}, "--frames spreads the gestures over the frames: it needs a --gesture"},
        {{"view.png", "--spin", "3"}, "--spin is no option of map: map OUT.png"},
        {{"view.png", "--views", "3"}, "cannot read --views 3: map OUT.png"},
        {{"view.png", "--views", "2", "--frames", "3", "--gesture", "pinch:2"},
         "--views 2 draws one picture of each view: it takes no --frames"},
        {{"view.png", "--route", "", "Place du Casino"}, "--route needs the texts of both ends: map OUT.png"},
        {{"view.png", "--alternatives"}, "--alternatives are a route's: they need a --route: map OUT.png"},
        {{"view.png", "--trace", "drive.nmea", "--at", "20"}, "--trace is driven along a route: it needs a --route"},
        {{"view.png", "--route", "A", "B", "--trace", "drive.nmea"}, "--trace and --at go together"},
        {{"view.png", "--route", "A", "B", "--at", "20"}, "--trace and --at go together"},
        {{"view.png", "--route", "A", "B", "--trace", "drive.nmea", "--at", "-1"}, "cannot read --at -1: map OUT.png"},
    };
    MorvaTest::TempFolder data;
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.reason);
        const AppsTest::HostRun run = RunMap(data, c.words);
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        EXPECT_EQ(WEXITSTATUS(run.status), 2) << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
    }
    const AppsTest::HostRun noMap = RunMap(data, {data.Path("none.png")});
    ASSERT_TRUE(WIFEXITED(noMap.status)) << noMap.output;
    EXPECT_EQ(WEXITSTATUS(noMap.status), 1) << noMap.output;
    EXPECT_NE(noMap.output.find("map failed: no country map is loaded from "), std::string::npos) << noMap.output;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    const AppsTest::HostRun noSkin = RunMap(data, {data.Path("none.png"), "--skin", "spring"});
    ASSERT_TRUE(WIFEXITED(noSkin.status)) << noSkin.output;
    EXPECT_EQ(WEXITSTATUS(noSkin.status), 1) << noSkin.output;
    EXPECT_NE(noSkin.output.find("map failed: the skin set \"spring\" cannot be read"), std::string::npos)
        << noSkin.output;
    const AppsTest::HostRun noRoute =
        RunMap(data, {data.Path("none.png"), "--route", "Place du Casino", "Nowhere Street 99999"});
    ASSERT_TRUE(WIFEXITED(noRoute.status)) << noRoute.output;
    EXPECT_EQ(WEXITSTATUS(noRoute.status), 1) << noRoute.output;
    EXPECT_NE(noRoute.output.find("map failed: nothing on the maps is called \"Nowhere Street 99999\""),
              std::string::npos)
        << noRoute.output;
    const AppsTest::HostRun noTrace = RunMap(data, {data.Path("none.png"), "--route", "Place du Casino",
                                                    "Stade Louis II", "--trace", "gone.nmea", "--at", "5"});
    ASSERT_TRUE(WIFEXITED(noTrace.status)) << noTrace.output;
    EXPECT_EQ(WEXITSTATUS(noTrace.status), 1) << noTrace.output;
    EXPECT_NE(noTrace.output.find("map failed: no NMEA log gone.nmea in the data or resources folder"),
              std::string::npos)
        << noTrace.output;
    EXPECT_FALSE(std::filesystem::exists(data.Path("none.png")));
}

void WriteText(const std::string& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

// Markers (one labelled), circles and polylines from the options, a polyline file and an objects file, over the
// roads: the same picture at OpenGL ES 3 and ES 2.
TEST(MapCommandTest, MarkersCirclesAndPolylinesOverMonaco)
{
    for (const char* shellFirst : {"", "MESA_GLES_VERSION_OVERRIDE=2.0 "})
    {
        SCOPED_TRACE(shellFirst);
        MorvaTest::TempFolder data;
        ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
        WriteText(data.Path("quay.txt"), "# the harbour's quay\n43.7340, 7.4190\n\n43.7352, 7.4215\n"
                                         "43.7368, 7.4228\r\n43.7390, 7.4240\n");
        WriteText(data.Path("objects.json"),
                  R"([{"type": "marker", "lat": 43.7396, "lon": 7.4275, "text": "Casino"},
                      {"type": "circle", "lat": 43.7330, "lon": 7.4230, "metres": 120},
                      {"type": "polyline", "points": [[43.7311, 7.4197], [43.7325, 7.4160], [43.7300, 7.4140]]}])");
        const AppsTest::HostRun run = RunMap(
            data,
            {data.Path("objects.png"), "--size", "480x360", "--center", "43.7350, 7.4210", "--zoom", "16", "--layers",
             "Roads,MapObjects", "--marker", "43.7384, 7.4246, Harbour", "--marker", "43.7362, 7.4200", "--circle",
             "43.7375, 7.4180, 90", "--polyline", data.Path("quay.txt"), "--objects", data.Path("objects.json")},
            shellFirst);
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.output;
        EXPECT_NE(run.output.find("\nobjects shown: 3 markers, 2 circles, 2 polylines\n"), std::string::npos)
            << run.output;
        EXPECT_TRUE(MorvaTest::ContainsMatch(run.output, R"(layers drawn: Roads \([0-9]+ road tiles\), MapObjects\n)"))
            << run.output;
        AppsTest::ExpectNoErrorLine(run);
        ExpectDrawnAs(data.Path("objects.png"), "map-objects", "MapCommandTest.MarkersCirclesAndPolylinesOverMonaco");
    }
}

// The README's example of the objects as it stands there: its lines, which write the polyline and objects files and
// draw them, run in a folder of their own (the host named by its path, the folders given), and the picture is the
// one the README shows.
TEST(MapCommandTest, TheReadmesObjectsExampleDrawsItsPicture)
{
    std::ifstream readme(MorvaTest::SourceFolder() / "README.md");
    std::string example;
    for (std::string line; std::getline(readme, line);)
    {
        if (example.empty() && line.find("printf '# the harbour quay") == std::string::npos)
            continue;
        example += line + "\n";
        if (line.find("--objects objects.json") != std::string::npos)
            break;
    }
    constexpr std::string_view kHost = "build/test/Apps/MorvaHost";
    const size_t hostAt = example.find(std::string(kHost) + " map objects.png");
    ASSERT_NE(hostAt, std::string::npos) << example;
    MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    example.replace(hostAt, kHost.size(), "timeout 300 '" + MorvaTest::HostProgram().string() + "'");
    // The folders go on the host's line, the last.
    example.back() = ' ';
    const AppsTest::HostRun run =
        AppsTest::RunShell("cd '" + data.Path() + "' && " + example + "'" + MorvaTest::HostResources().string() +
                           "' '" + data.Path() + "' 2>&1");
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    EXPECT_NE(run.output.find("\nobjects shown: 3 markers, 2 circles, 2 polylines\n"), std::string::npos) << run.output;
    AppsTest::ExpectNoErrorLine(run);
    ExpectDrawnAs(data.Path("objects.png"), "map-objects", "MapCommandTest.TheReadmesObjectsExampleDrawsItsPicture");
}

// Objects it cannot read, each refused with its reason before anything is drawn.
TEST(MapCommandTest, ObjectsItRefusesAndWhy)
{
    MorvaTest::TempFolder data;
    const struct
    {
        const char* file;
        const char* text;
    } files[] = {
        {"one.txt", "43.73, 7.42\n"},
        {"bad.txt", "43.73, 7.42\nquay\n"},
        {"text.json", "[{\"type\": \"marker\""},
        {"object.json", "{\"type\": \"marker\"}"},
        {"kind.json", "[{\"type\": \"square\", \"lat\": 43.7, \"lon\": 7.4}]"},
        {"latitude.json", "[{\"type\": \"marker\", \"lat\": 91, \"lon\": 7.4}]"},
        {"radius.json", "[{\"type\": \"circle\", \"lat\": 43.7, \"lon\": 7.4, \"metres\": -3}]"},
        {"label.json", "[{\"type\": \"marker\", \"lat\": 43.7, \"lon\": 7.4, \"text\": 5}]"},
        {"points.json", "[{\"type\": \"polyline\", \"points\": [[43.7, 7.4], [43.7]]}]"},
    };
    for (const auto& file : files)
        WriteText(data.Path(file.file), file.text);
    std::filesystem::create_directory(data.Path("folder"));
    const struct
    {
        std::vector<std::string> words;
        std::string reason;
    } refused[] = {
        {{"--marker", "43.7"}, "cannot read --marker 43.7: map OUT.png"},
        {{"--marker", "95, 7.4, Pole"}, "cannot read --marker 95, 7.4, Pole: map OUT.png"},
        {{"--circle", "43.7, 7.4"}, "cannot read --circle 43.7, 7.4: map OUT.png"},
        {{"--circle", "43.7, 7.4, 0"}, "cannot read --circle 43.7, 7.4, 0: map OUT.png"},
        {{"--polyline", data.Path("none.txt")}, "cannot read the polyline file " + data.Path("none.txt")},
        {{"--polyline", data.Path("folder")}, "cannot read the polyline file " + data.Path("folder")},
        {{"--polyline", data.Path("one.txt")}, "one.txt: a polyline needs at least two points, the file holds 1"},
        {{"--polyline", data.Path("bad.txt")}, "bad.txt line 2: \"quay\" is no \"LAT, LON\""},
        {{"--objects", data.Path("none.json")}, "cannot read the objects file " + data.Path("none.json")},
        {{"--objects", data.Path("folder")}, "cannot read the objects file " + data.Path("folder")},
        {{"--objects", data.Path("text.json")}, "text.json is no JSON: map OUT.png"},
        {{"--objects", data.Path("object.json")}, "object.json is no list of objects"},
        {{"--objects", data.Path("kind.json")},
         "kind.json object 1: \"type\" is none of \"marker\", \"circle\" and \"polyline\""},
        {{"--objects", data.Path("latitude.json")}, "object 1: \"lat\" is no latitude within ±85 degrees"},
        {{"--objects", data.Path("radius.json")}, "object 1: \"metres\" is no radius above 0 and at most 1000000"},
        {{"--objects", data.Path("label.json")}, "object 1: \"text\" is no string"},
        {{"--objects", data.Path("points.json")}, "object 1: point 2 is no [LAT, LON] within ±85 and ±180 degrees"},
    };
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.reason);
        std::vector<std::string> words{data.Path("none.png")};
        words.insert(words.end(), c.words.begin(), c.words.end());
        const AppsTest::HostRun run = RunMap(data, words);
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        EXPECT_EQ(WEXITSTATUS(run.status), 2) << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
    }
    EXPECT_FALSE(std::filesystem::exists(data.Path("none.png")));
}

// A traffic file as the online traffic service receives it: a flow record (10 km/h, a hard jam) on the northbound
// carriageway of Boulevard Albert 1er and road works on Rue Princesse Antoinette, read and handed to the traffic
// module, which names their kinds from the shipped event table. The traffic layer draws the jam as a red ribbon over
// its one-way road and the road works, a stretch shorter than five ribbon widths, as their icon alone. A file missing
// or holding no traffic records is refused with the reason, nothing drawn.
TEST(MapCommandTest, TheEventsOfATrafficFile)
{
    MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    MapWriter::Bytes traffic = MapWriter::TrafficChunk(1, MapWriter::TrafficHeader("HERE", "mco", 1));
    MapWriter::TrafficGeoRecord jam;
    jam.speed = 10;
    jam.delay = 120;
    jam.jam = 2;
    jam.points = {{742137, 4373448}, {742129, 4373520}, {742118, 4373600}};
    MapWriter::TrafficGeoRecord works;
    works.event = 701;
    works.points = {{742040, 4373540}, {742105, 4373542}, {742122, 4373544}};
    MapWriter::AppendBytes(traffic, MapWriter::TrafficChunk(11, MapWriter::GeoChunkPayload(11, {jam})));
    MapWriter::AppendBytes(traffic, MapWriter::TrafficChunk(9, MapWriter::GeoChunkPayload(9, {works})));
    const MapWriter::Bytes reply = MapWriter::EncodeTrafficReply(traffic);
    std::ofstream(data.Path("jam.bin"), std::ios::binary)
        .write(reinterpret_cast<const char*>(reply.data()), static_cast<std::streamsize>(reply.size()));
    WriteText(data.Path("text.bin"), "no traffic here");

    const AppsTest::HostRun run =
        RunMap(data, {data.Path("jam.png"), "--size", "320x240", "--center", "43.7350, 7.4212", "--zoom", "19",
                      "--layers", "Roads,Traffic,Collections", "--traffic", data.Path("jam.bin")});
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(run.output, R"(\ntraffic: 2 events of the 2 records of .*jam\.bin\n)"))
        << run.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(
        run.output, R"(\nlayers drawn: Roads \([0-9]+ road tiles\), Traffic \(2 events, 1 ribbons\), Collections\n)"))
        << run.output;
    ExpectDrawnAs(data.Path("jam.png"), "map-traffic-albert", "MapCommandTest.map-traffic-albert");

    for (const auto& [file, reason] : {std::pair{std::string("none.bin"), std::string("cannot read the traffic file ")},
                                       std::pair{std::string("text.bin"), std::string("holds no traffic records")}})
    {
        SCOPED_TRACE(file);
        const AppsTest::HostRun refused = RunMap(data, {data.Path("refused.png"), "--traffic", data.Path(file)});
        ASSERT_TRUE(WIFEXITED(refused.status)) << refused.output;
        EXPECT_NE(WEXITSTATUS(refused.status), 0) << refused.output;
        EXPECT_NE(refused.output.find(reason), std::string::npos) << refused.output;
        EXPECT_FALSE(std::filesystem::exists(data.Path("refused.png")));
    }
}

// Two views of different sizes at once through the engine's map view manager: each writes its picture, of its own
// size, with the map on it.
TEST(MapCommandTest, TwoViewsOfDifferentSizes)
{
    MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    const AppsTest::HostRun run = RunMap(data, {data.Path("two.png"), "--size", "256x192", "--views", "2"});
    ASSERT_EQ(run.status, 0) << run.output;
    const struct
    {
        const char* file;
        int width;
        int height;
    } views[] = {{"two.png", 256, 192}, {"two-view2.png", 128, 96}};
    for (const auto& view : views)
    {
        SCOPED_TRACE(view.file);
        EXPECT_NE(run.output.find("picture: " + data.Path(view.file) + ", " + std::to_string(view.width) + "x" +
                                  std::to_string(view.height) + "\n"),
                  std::string::npos)
            << run.output;
        MorvaTest::CPicture drawn;
        ASSERT_TRUE(MorvaTest::ReadPng(data.Path(view.file), drawn));
        EXPECT_EQ(view.width, drawn.m_nWidth);
        EXPECT_EQ(view.height, drawn.m_nHeight);
        // Roads over the background: pixels of more than one colour.
        const std::vector<uint8_t>& pixels = drawn.m_vecPixels;
        bool coloured = false;
        for (size_t k = 4; k + 4 <= pixels.size() && !coloured; k += 4)
            coloured = !std::equal(pixels.begin(), pixels.begin() + 4, pixels.begin() + static_cast<std::ptrdiff_t>(k));
        EXPECT_TRUE(coloured);
    }
}

// Zoomed out, the globe: the earth in the middle of the picture, the space around it in the corner.
TEST(MapCommandTest, ZoomedOutTheGlobeIsDrawn)
{
    MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    const AppsTest::HostRun run =
        RunMap(data, {data.Path("world.png"), "--size", "160x120", "--zoom", "2", "--layers", "Globe"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("level of detail: 3 (the globe)\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("layers drawn: Globe\n"), std::string::npos) << run.output;
    MorvaTest::CPicture drawn;
    ASSERT_TRUE(MorvaTest::ReadPng(data.Path("world.png"), drawn));
    // The space's dark blue (0x060a1c) about the globe; in the middle half the earth, its lit or its night side
    // (whichever the clock's time gives), land brighter than the space either way.
    EXPECT_GT(MorvaTest::PixelsNear(drawn, 0x060a1c), static_cast<size_t>(drawn.m_nWidth * drawn.m_nHeight / 4));
    int brightest = 0;
    for (int y = drawn.m_nHeight / 4; y < 3 * drawn.m_nHeight / 4; ++y)
        for (int x = drawn.m_nWidth / 4; x < 3 * drawn.m_nWidth / 4; ++x)
        {
            const size_t k =
                (static_cast<size_t>(y) * static_cast<size_t>(drawn.m_nWidth) + static_cast<size_t>(x)) * 4;
            brightest = std::max(brightest, drawn.m_vecPixels[k] + drawn.m_vecPixels[k + 1] + drawn.m_vecPixels[k + 2]);
        }
    EXPECT_GT(brightest, 0x06 + 0x0a + 0x1c + 60);
}

// Only the named kinds are drawn, in the kinds' order.
TEST(MapCommandTest, OnlyTheNamedLayersAreDrawn)
{
    MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    const AppsTest::HostRun run = RunMap(data, {data.Path("pois.png"), "--size", "128x96", "--layers", "Pois,Sky"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("layers drawn: Sky, Pois\n"), std::string::npos) << run.output;
}
}  // namespace

namespace
{
// With --gui the developer panels and the "Map view" and "Road element" windows lie over the view: their figures
// change from run to run, so the picture is only seen to differ from the view without them over a large share of its
// pixels, and the GUI keeps the places of the windows it drew.
TEST(MapCommandTest, TheMapViewWindowLiesOverTheView)
{
    MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    const AppsTest::HostRun run = RunMap(data, {data.Path("gui.png"), "--size", "256x192", "--gui"});
    ASSERT_EQ(run.status, 0) << run.output;
    MorvaTest::CPicture drawn;
    MorvaTest::CPicture bare;
    ASSERT_TRUE(MorvaTest::ReadPng(data.Path("gui.png"), drawn));
    ASSERT_TRUE(MorvaTest::ReadPng(Expected("map-zoom16"), bare));
    EXPECT_GT(MorvaTest::PixelMatch(drawn, bare, MorvaTest::kRenderThreshold, nullptr).nDiffering, 256 * 192 / 10);
    const std::string places = data.ReadFile("imgui.ini");
    for (const char* window : {"Map view", "Basic Renderer Stats", "Log", "Road element"})
        EXPECT_NE(places.find(std::string("[Window][") + window + "]"), std::string::npos) << window << "\n" << places;
}

// With --gui a tap right of the "Road element" window, on the Avenue de l'Hermitage at the view's centre, fills the
// window with that road's lines, which the host prints as the window shows them; the window's text is the engine's,
// so only its lines are compared, not a picture.
TEST(MapCommandTest, ATapWithTheGuiShowsTheRoadInTheRoadElementWindow)
{
    MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    const AppsTest::HostRun run =
        RunMap(data, {data.Path("road.png"), "--center", "43.7384, 7.4246", "--gui", "--gesture", "tap:512,384"});
    ASSERT_EQ(run.status, 0) << run.output;
    const char* const expected[] = {"road element: Clicked: [512, 384]\n"
                                    "road element: Geo: [742460, 4373840]\n"
                                    "road element: Name: Avenue de l'Hermitage, Monte-Carlo\n"
                                    "road element: Dist: ",
                                    "road element: SpeedProfileIndex-1\n", "road element: FreeFlow: -1\n"};
    for (const char* lines : expected)
        EXPECT_NE(run.output.find(lines), std::string::npos) << lines << "\n" << run.output;
    EXPECT_NE(data.ReadFile("imgui.ini").find("[Window][Road element]\nPos=200,40\nSize=300,800\n"), std::string::npos);
}
}  // namespace
