// The host's route picture looked at as a picture: rendered by rsvg-convert, as an SVG reader outside a browser
// draws it, and held to the expected image. Drawn over a made-up quarter, so that the map's changes leave it alone.
#include "MorvaHost/MatchPicture.h"
#include "MorvaHost/RouteSvg.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Pictures/Picture.h"
#include "Support/Pictures/SvgPicture.h"

#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using MorvaHost::PictureRoad;

// A motorway along the top, a main road up the west side, a secondary road across, minor streets, a ferry and a
// railway; the route runs up the main road, east along a minor street and north to the motorway.
std::vector<PictureRoad> Quarter()
{
    return {
        {PictureRoad::Class0, {{741900, 4373900}, {743100, 4373900}}, {}},
        {PictureRoad::Class1, {{742100, 4372950}, {742100, 4373950}}, {}},
        {PictureRoad::Class2, {{741900, 4373200}, {742500, 4373300}, {743100, 4373250}}, {}},
        {PictureRoad::Class4, {{742100, 4373500}, {742800, 4373500}}, {}},
        {PictureRoad::Class4, {{742800, 4373000}, {742800, 4373900}}, {}},
        {PictureRoad::Class4, {{742450, 4373000}, {742450, 4373900}}, {}},
        {PictureRoad::Ferry, {{742900, 4373050}, {743100, 4373150}}, {}},
        {PictureRoad::Railway, {{741950, 4373700}, {743050, 4373650}}, {}},
    };
}

const std::vector<Library::LONGPOSITION> kRoute = {
    {742100, 4373000}, {742100, 4373500}, {742800, 4373500}, {742800, 4373900}};

// One street name to each stretch of the route (the second with characters that XML escapes).
TEST(RouteSvgPictureTest, TheRouteIsDrawnWithItsStreetsAScaleAndALegend)
{
    const std::vector<Library::LONGPOSITION>& route = kRoute;
    const std::vector<MorvaHost::RouteStreet> streets = {
        {"Avenue de l'Essai", {route[0], route[1]}},
        {"Rue des Tests & Mesures", {route[1], route[2]}},
        {"Chemin du Nord", {route[2], route[3]}},
    };
    const std::string svg = MorvaHost::DrawRouteSvg(Quarter(), route, streets);
    EXPECT_EQ(svg.find("vector-effect"), std::string::npos) << "readers outside a browser ignore it";

    const MorvaTest::TempFolder folder;
    EXPECT_TRUE(MorvaTest::MatchesPicture(MorvaTest::RenderedSvg(svg, 600, folder),
                                          MorvaTest::SourceFolder() / "Tests/Apps/MorvaHost/Pictures/route.png",
                                          "route"));
}
// The bend of a dangerous turn where the route leaves the main road, two speed cameras on the main road and a level
// crossing where the route crosses the railway: each kind marked its own way with one legend row, and each mark
// with its title for a reader to show.
TEST(RouteSvgPictureTest, TurnsCamerasAndCrossingsOnTheRouteAreMarked)
{
    using Warning = MorvaHost::PictureOverlay::Warning;
    MorvaHost::PictureOverlay overlay;
    overlay.bends = {{"turn-1", "dangerous right turn", {{742100, 4373420}, {742100, 4373500}, {742180, 4373500}}}};
    overlay.warnings = {
        {Warning::Camera, "camera-1", "speed camera, 50 km/h", {742100, 4373150}},
        {Warning::Camera, "camera-2", "speed camera & more", {742100, 4373300}},
        {Warning::Crossing, "crossing-1", "level crossing", {742800, 4373661}},
    };
    const std::string svg = MorvaHost::DrawRouteSvg(Quarter(), kRoute, {}, overlay);
    for (const char* element : {"<g id=\"camera-1\" class=\"camera\"><title>speed camera, 50 km/h</title>",
                                "<title>speed camera &amp; more</title>", "<g id=\"crossing-1\" class=\"crossing\">",
                                "<path id=\"turn-1\" class=\"turn\"", "<title>dangerous right turn</title>",
                                ">dangerous turn</text>", ">speed camera</text>", ">level crossing</text>"})
        EXPECT_NE(svg.find(element), std::string::npos) << element;
    EXPECT_EQ(svg.find("legend-camera", svg.find("legend-camera") + 1), std::string::npos) << "one row per kind";

    const MorvaTest::TempFolder folder;
    EXPECT_TRUE(MorvaTest::MatchesPicture(
        MorvaTest::RenderedSvg(svg, 600, folder),
        MorvaTest::SourceFolder() / "Tests/Apps/MorvaHost/Pictures/route-warnings.png", "route-warnings"));
}

// A recorded trip's preview, as the trips command draws it: the same path and ends, its title and legend naming it a
// trip.
TEST(RouteSvgPictureTest, ATripIsDrawnAsItsPreview)
{
    const std::vector<Library::LONGPOSITION> preview = {{742100, 4373050}, {742110, 4373300}, {742130, 4373480},
                                                        {742400, 4373510}, {742790, 4373520}, {742810, 4373850}};
    const std::string svg = MorvaHost::DrawRouteSvg(Quarter(), preview, {}, {}, "trip");
    EXPECT_NE(svg.find("<title>MorvaMaps trip, "), std::string::npos);
    EXPECT_NE(svg.find(">trip</text>"), std::string::npos);

    const MorvaTest::TempFolder folder;
    EXPECT_TRUE(MorvaTest::MatchesPicture(MorvaTest::RenderedSvg(svg, 600, folder),
                                          MorvaTest::SourceFolder() / "Tests/Apps/MorvaHost/Pictures/trip.png",
                                          "trip"));
}

// A matched trace as the match command draws it: a noisy trace up the main road, east along the minor street and north,
// whose fixes 4 to 6 a receiver's fault threw west of the main road where no road explains them; the roads of the two
// stretches over the trace, each stretch in its colour, and the first fix astray marked.
TEST(RouteSvgPictureTest, AMatchedTraceShowsTheRoadsOverItAndTheFixesNoRoadExplains)
{
    const std::vector<Library::LONGPOSITION> trace = {
        {742095, 4373010}, {742108, 4373120}, {742092, 4373230}, {742104, 4373330}, {741960, 4373600},
        {741950, 4373640}, {741965, 4373680}, {742260, 4373495}, {742420, 4373508}, {742600, 4373494},
        {742795, 4373505}, {742806, 4373700}, {742797, 4373880}};
    const auto road = [](uint32_t offset) { return MapReader::CRoadIdImpl::Create(Library::CIso("tst"), offset, MapReader::Lod(0)); };
    const MorvaHost::RoadLines lines = {
        {road(1), {{742100, 4372950}, {742100, 4373500}}},
        {road(2), {{742100, 4373500}, {742450, 4373500}}},
        {road(3), {{742800, 4373500}, {742450, 4373500}}},
        {road(4), {{742800, 4373500}, {742800, 4373900}}},
    };
    MorvaHost::MatchReport report;
    report.fixes = trace.size();
    report.stretches = {{0, 3, 4, 0.97, {{{road(1), 0u, 3u}}}},
                        {7, 12, 6, 0.95, {{{road(2), 7u, 8u}, {road(3), 9u, 10u}, {road(4), 11u, 12u}}}}};
    report.unexplained = {{4, 6}};
    const std::string svg =
        MorvaHost::DrawRouteSvg(Quarter(), trace, {}, MorvaHost::MatchOverlay(report, trace, lines), "trace");
    for (const char* element : {"<path id=\"matched-1\"", "<path id=\"matched-2\"", "<circle id=\"unexplained-4\"",
                                ">no road explains fixes 4 to 6</text>", ">roads matched, stretch 2</text>"})
        EXPECT_NE(svg.find(element), std::string::npos) << element;

    const MorvaTest::TempFolder folder;
    EXPECT_TRUE(MorvaTest::MatchesPicture(MorvaTest::RenderedSvg(svg, 600, folder),
                                          MorvaTest::SourceFolder() / "Tests/Apps/MorvaHost/Pictures/match.png",
                                          "match"));
}
}  // namespace
