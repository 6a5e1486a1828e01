// The host's route picture on the built Monaco: a document an SVG reader takes, the roads around the route drawn
// by class, and the route's path holding exactly the route's points.
#include "MorvaHost/RouteSvg.h"

#include "Apps/MorvaHost/SvgPath.h"
#include "Support/Engine/MonacoEngineFixture.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace
{
// Names no modules, unlike the fixtures of the route and search tests: the roads of the picture
// are read through Facade() alone.
class RouteSvgTest : public MorvaTest::MonacoEngineFixture
{
};

TEST_F(RouteSvgTest, TheRoutePathHoldsTheRoutesPointsOverTheRoadsByClass)
{
    // A made-up route across the Port Hercule: from the Place d'Armes over the harbour to the Monte-Carlo casino.
    const std::vector<Library::LONGPOSITION> route{
        {741960, 4373120}, {742300, 4373450}, {742510, 4373590}, {742730, 4373880}, {742850, 4373970}};
    // The box is taken from the route itself, which spans 890 by 850 units of 1e-5 degree
    // (longitude 741960 to 742850, latitude 4373120 to 4373970).
    const std::vector<MorvaHost::PictureRoad> roads = MorvaHost::RoadsIn(Facade(), MorvaHost::PictureBox(route));
    ASSERT_GT(roads.size(), 100u);
    const std::string svg = MorvaHost::DrawRouteSvg(roads, route);
    EXPECT_LT(svg.size(), 1000000u) << "a picture of one city quarter stays small";

    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(svg.c_str(), svg.size()), tinyxml2::XML_SUCCESS) << document.ErrorStr();
    const tinyxml2::XMLElement* root = document.RootElement();
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->Name(), "svg");
    EXPECT_STREQ(root->Attribute("xmlns"), "http://www.w3.org/2000/svg");
    // Only the longer side is fixed at 1000; the other may be shorter.
    EXPECT_EQ(std::max(root->IntAttribute("width"), root->IntAttribute("height")), 1000);

    const tinyxml2::XMLElement* drawing = root->FirstChildElement("g");
    ASSERT_NE(drawing, nullptr);
    std::set<std::string> classes;
    const tinyxml2::XMLElement* routePath = nullptr;
    size_t roadPoints = 0;
    for (const tinyxml2::XMLElement* path = drawing->FirstChildElement("path"); path;
         path = path->NextSiblingElement("path"))
    {
        // With a value given, Attribute returns null unless the id is exactly "route", so a path
        // without an id counts as a road.
        if (path->Attribute("id", "route"))
        {
            routePath = path;
            continue;
        }
        // SVG paints later elements over earlier ones, so no road path may follow the route's.
        EXPECT_EQ(routePath, nullptr) << "the route lies on top of every road";
        classes.insert(path->Attribute("class"));
        // Points are totalled instead of paths counted, so the comparison below does not depend on
        // how the roads are shared out among paths.
        roadPoints += AppsTest::PathPoints(path->Attribute("d")).size();
    }
    ASSERT_NE(routePath, nullptr);
    // Equality is exact, in map units: a rounded, dropped or reordered point fails.
    EXPECT_EQ(AppsTest::PathPoints(routePath->Attribute("d")), route);
    EXPECT_GE(classes.size(), 3u) << "Monaco's harbour has local, secondary and main roads";
    size_t expectedRoadPoints = 0;
    for (const MorvaHost::PictureRoad& road : roads)
        expectedRoadPoints += road.points.size();
    EXPECT_EQ(roadPoints, expectedRoadPoints) << "every road is drawn once";

    std::set<std::string> markers;
    for (const tinyxml2::XMLElement* circle = root->FirstChildElement("circle"); circle;
         circle = circle->NextSiblingElement("circle"))
    {
        // The circles are children of the root, not of the drawing group, and their centres are
        // held to the picture's width and height, while the paths keep map units.
        markers.insert(circle->Attribute("id"));
        EXPECT_GE(circle->DoubleAttribute("cx"), 0.0);
        EXPECT_LE(circle->DoubleAttribute("cx"), root->DoubleAttribute("width"));
        EXPECT_GE(circle->DoubleAttribute("cy"), 0.0);
        EXPECT_LE(circle->DoubleAttribute("cy"), root->DoubleAttribute("height"));
    }
    EXPECT_EQ(markers, (std::set<std::string>{"start", "end"}));
}

TEST_F(RouteSvgTest, ARouteOfOnePointIsDrawnInABoxAroundIt)
{
    const Library::LONGPOSITION casino{742730, 4373880};
    const Library::LONGRECT box = MorvaHost::PictureBox({casino});
    EXPECT_TRUE(box.IsPointInside(casino.lX, casino.lY));
    // One point has no extent, so the box needs a minimum size: 300 units are 0.003 degrees, about
    // 330 m north to south and 240 m east to west here.
    EXPECT_GE(box.lTop - box.lBottom, 300);
    EXPECT_GE(box.lRight - box.lLeft, 300);
    // An empty route has no point to frame or mark, so it must throw.
    EXPECT_THROW(MorvaHost::DrawRouteSvg({}, {}), std::invalid_argument);
}
}  // namespace
