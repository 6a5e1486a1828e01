// The host's route command on a copy of the built Monaco, run as its users run it: both ends by text, the route
// through the routing module, its report, and the picture whose route path holds the printed polyline's points.
#include "Apps/MorvaHost/HostRefusals.h"
#include "Apps/MorvaHost/HostRun.h"
#include "Apps/MorvaHost/SvgPath.h"

#include "Library/Source/Codecs/CGooglePolyline.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Patterns/Patterns.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
// The text after "key: " up to the end of its line; empty when the output has no such line.
std::string LineAfter(const std::string& output, const std::string& key)
{
    const size_t at = output.find("\n" + key + ": ");
    if (at == std::string::npos)
        return {};
    const size_t start = at + key.size() + 3;
    return output.substr(start, output.find('\n', start) - start);
}

TEST(RouteCommandTest, PrintsTheRouteAndDrawsThePolylinesPoints)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    const std::string svg = data.Path("route.svg");
    const AppsTest::HostRun run =
        AppsTest::RunHost(data, {"route", "Boulevard Albert 1er", "Avenue de la Costa", "shortest", "--svg", svg});
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.output;

    EXPECT_EQ(LineAfter(run.output, "from").rfind("Boulevard Albert 1er", 0), 0u) << run.output;
    EXPECT_EQ(LineAfter(run.output, "to").rfind("Avenue de la Costa", 0), 0u) << run.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(run.output, "\ncomputing: [0-9]+0%\n")) << run.output;
    const MorvaTest::MatchGroups route =
        MorvaTest::WholeMatch(LineAfter(run.output, "route"), R"(([0-9]+) m \(.*\), ([0-9]+\.[0-9]) s \(.*\), 1 part)");
    ASSERT_FALSE(route.empty()) << run.output;
    // The boulevard by the harbour and the avenue above the casino lie some hundreds of metres apart by road.
    EXPECT_GT(std::stoi(route[1]), 200);
    EXPECT_LT(std::stoi(route[1]), 3000);
    EXPECT_TRUE(MorvaTest::ContainsMatch(run.output, R"(\njunctions: [1-9][0-9]*\n)")) << run.output;
    // The end is named after the street the route arrives on, never "an unnamed road of class 1".
    EXPECT_TRUE(MorvaTest::ContainsMatch(run.output, R"(\n +[0-9]+ m  end +from "[^"]+"\n)")) << run.output;
    // A road without a name or a number is said for what it is; the end goes on to no road.
    EXPECT_EQ(run.output.find("(unnamed)"), std::string::npos) << run.output;
    EXPECT_FALSE(MorvaTest::ContainsMatch(run.output, R"(\n +[0-9]+ m  end +from [^\n]+ to )")) << run.output;
    EXPECT_EQ(LineAfter(run.output, "json").rfind("{", 0), 0u) << run.output;
    // A route builds no compact graph of the whole map: the builder's --verify prints its size.
    EXPECT_EQ(run.output.find("compact routing graph"), std::string::npos) << run.output;

    std::vector<Library::LONGPOSITION> polyline;
    Library::CGooglePolyline::Decode(Root::CString(LineAfter(run.output, "polyline").c_str()), polyline);
    ASSERT_GE(polyline.size(), 2u) << run.output;
    tinyxml2::XMLDocument picture;
    ASSERT_EQ(picture.LoadFile(svg.c_str()), tinyxml2::XML_SUCCESS) << picture.ErrorStr();
    const tinyxml2::XMLElement* drawing = picture.RootElement()->FirstChildElement("g");
    ASSERT_NE(drawing, nullptr);
    const tinyxml2::XMLElement* path = drawing->FirstChildElement("path");
    while (path && !path->Attribute("id", "route"))
        path = path->NextSiblingElement("path");
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(AppsTest::PathPoints(path->Attribute("d")), polyline);
}

// With --explain the route says of each leg how routing found it: over the routing overlay, or searched over the
// whole graph and why; without it, nothing of the kind.
TEST(RouteCommandTest, ExplainSaysHowEachLegWasFound)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty());
    const AppsTest::HostRun run =
        AppsTest::RunHost(data, {"route", "Boulevard Albert 1er", "Avenue de la Costa", "--explain"});
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(
        run.output, R"((^|\n)explain: Routing: leg (routed over the overlay|searched over the whole graph: [^\n]+)\n)"))
        << run.output;
    const AppsTest::HostRun plain = AppsTest::RunHost(data, {"route", "Boulevard Albert 1er", "Avenue de la Costa"});
    ASSERT_TRUE(WIFEXITED(plain.status)) << plain.output;
    EXPECT_EQ(plain.output.find("Routing: leg "), std::string::npos) << plain.output;
}

// From the Grande Corniche above Monaco down to Cap-d'Ail the car takes the second exit of a roundabout: one
// manoeuvre, listed once with its exit, though the junction list holds its entry and its exit.
TEST(RouteCommandTest, ARoundaboutIsOneManoeuvreNamingItsExit)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty());
    const AppsTest::HostRun run =
        AppsTest::RunHost(data, {"route", "43.7502500, 7.4101000", "43.7455000, 7.3793200", "fastest"});
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    size_t roundabouts = 0;
    for (size_t at = run.output.find("  roundabout"); at != std::string::npos;
         at = run.output.find("  roundabout", at + 1))
        ++roundabouts;
    EXPECT_EQ(roundabouts, 1u) << run.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(run.output, R"(\n +[0-9]+ m  roundabout, exit 2 +from )")) << run.output;
}

TEST(RouteCommandTest, RefusesBadWordsAndEndsThatAreNotFound)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty());
    AppsTest::ExpectRefusals(
        data, {
                  {{"route", "Avenue de la Costa", "Avenue de la Costa", "car", "car"},
                   2,
                   "\"car\" repeats an option given already"},
                  {{"route", "Avenue de la Costa", "Qwxzv Plmkj"}, 1, "nothing on the maps is called \"Qwxzv Plmkj\""},
                  // Far out at sea: no road within reach of the point.
                  {{"route", "43.50, 7.60", "Avenue de la Costa"}, 1, "no road near "},
                  // A motorway service area whose ways out end where the extract is cut: the reason in words, not
                  // the error's type or the result's number.
                  {{"route", "43.7540300, 7.3962400", "43.7449300, 7.4001400"},
                   1,
                   "route failed: no route: the destination cannot be reached by car from the start, which lies on "
                   "roads cut off from the rest\n"},
              });
}

// Without its name-hierarchy file (.nhn) the map cannot tell where a street lies: the route fails and says why,
// where it used to run between the streets' rough cell positions.
TEST(RouteCommandTest, AStreetWhosePositionCannotBeReadFailsTheRoute)
{
    const MorvaTest::TempFolder data;
    const std::filesystem::path maps = AppsTest::CopyDefaultMap(data);
    ASSERT_FALSE(maps.empty());
    std::filesystem::remove(maps / "mco.nhn");
    AppsTest::ExpectRefusals(data, {{{"route", "Boulevard Albert 1er", "Avenue de la Costa"},
                                     1,
                                     "route failed: the search for \"Boulevard Albert 1er\" failed: "
                                     "MapReader::map_error<MapReader::NoFileHandleCause>: mco: no name-hierarchy file "
                                     "(.nhn)"}});
}
}  // namespace
