#include "Apps/MorvaHost/HostRun.h"

#include "Support/Engine/MonacoEngineFixture.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Library/FutureTestHelpers.h"

#include "Search/Source/Search/Geocoder/CMapSearchResult.h"
#include "Search/Source/Search/Geocoder/CSearchRequest.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

// The host's search prints where each result is: a street on the street, as the OpenStreetMap extract the map was
// built from draws it (read by osmium-tool, a peer that scripts/install-deps.sh installs).
namespace
{
struct Point
{
    double lon = 0;
    double lat = 0;
};
using Polyline = std::vector<Point>;

std::string Output(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    std::array<char, 4096> buffer{};
    for (size_t read; (read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        output.append(buffer.data(), read);
    pclose(pipe);
    return output;
}

// The ways of the extract that carry the name, as osmium-tool writes them in its OPL text: nodes "n<id> ...
// x<lon> y<lat>", then ways "w<id> ... N<node>,<node>,...".
std::vector<Polyline> WaysNamed(const std::string& name)
{
    const std::string extract = (MorvaTest::SourceFolder() / "Data" / "osm" / "monaco.osm.pbf").string();
    std::istringstream lines(Output("osmium tags-filter '" + extract + "' 'w/name=" + name + "' -f opl -o - 2>&1"));
    std::map<std::string, Point> nodes;
    std::vector<Polyline> ways;
    for (std::string line; std::getline(lines, line);)
    {
        std::istringstream fields(line);
        std::string id;
        fields >> id;
        Point point;
        std::string refs;
        for (std::string field; fields >> field;)
        {
            if (field[0] == 'x')
                point.lon = std::stod(field.substr(1));
            else if (field[0] == 'y')
                point.lat = std::stod(field.substr(1));
            else if (field[0] == 'N')
                refs = field.substr(1);
        }
        if (id[0] == 'n')
            nodes["n" + id.substr(1)] = point;
        if (id[0] != 'w')
            continue;
        Polyline way;
        std::istringstream ids(refs);
        for (std::string ref; std::getline(ids, ref, ',');)
            way.push_back(nodes.at(ref));
        ways.push_back(way);
    }
    return ways;
}

// Metres from the point to the nearest of the polylines, in a plane around the point.
double MetresTo(const Point& point, const std::vector<Polyline>& ways)
{
    const double north = 6371008.8 * std::numbers::pi / 180;
    const double east = north * std::cos(point.lat * std::numbers::pi / 180);
    double nearest = INFINITY;
    for (const Polyline& way : ways)
    {
        for (size_t i = 0; i + 1 < way.size(); ++i)
        {
            const double ax = (way[i].lon - point.lon) * east, ay = (way[i].lat - point.lat) * north;
            const double bx = (way[i + 1].lon - point.lon) * east, by = (way[i + 1].lat - point.lat) * north;
            const double dx = bx - ax, dy = by - ay, squared = dx * dx + dy * dy;
            const double t = squared > 0 ? std::clamp(-(ax * dx + ay * dy) / squared, 0.0, 1.0) : 0;
            nearest = std::min(nearest, std::hypot(ax + t * dx, ay + t * dy));
        }
    }
    return nearest;
}

TEST(SearchCommandTest, AStreetResultIsPrintedOnTheStreet)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    for (const std::string name : {"Avenue de Fontvieille", "Boulevard Albert 1er", "Avenue Princesse Grace",
                                   "Rue Grimaldi", "Avenue de la Costa"})
    {
        SCOPED_TRACE(name);
        const std::vector<Polyline> ways = WaysNamed(name);
        ASSERT_FALSE(ways.empty()) << "osmium-tool finds no way of that name";
        const AppsTest::HostRun run = AppsTest::RunHost(data, {"search", name});
        ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.output;
        std::istringstream lines(run.output);
        std::string position;
        size_t streets = 0;
        for (std::string line; std::getline(lines, line);)
        {
            if (line.rfind("  " + name + ", ", 0) == 0 && line.find(" [street]") != std::string::npos)
            {
                ++streets;
                Point at;
                ASSERT_EQ(std::sscanf(position.c_str(), "%lf %lf,", &at.lat, &at.lon), 2) << position;
                EXPECT_LT(MetresTo(at, ways), 100.0) << position;
            }
            position = line;
        }
        EXPECT_GT(streets, 0u) << run.output;
    }
}

class StreetResultTest : public MorvaTest::MonacoEngineFixture
{
protected:
    StreetResultTest() : MonacoEngineFixture({.modules = {Context::EModule::Search}}) {}
};

// The street result itself carries a position on the street, which the public interface hands to applications:
// not the cell of the street's index entry.
TEST_F(StreetResultTest, AStreetResultIsOnTheStreet)
{
    for (const std::string name : {"Avenue de Fontvieille", "Boulevard Albert 1er", "Avenue Princesse Grace",
                                   "Rue Grimaldi", "Avenue de la Costa"})
    {
        SCOPED_TRACE(name);
        const std::vector<Polyline> ways = WaysNamed(name);
        ASSERT_FALSE(ways.empty()) << "osmium-tool finds no way of that name";
        const Search::CGeocoderSearchResult found =
            TakeInTime(Search().GetGeocoder()->Search(Search::CSearchRequest(Root::CString(name))));
        size_t streets = 0;
        for (const auto& result : found.m_results)
        {
            const auto& map = dynamic_cast<const Search::CMapSearchResult&>(*result);
            const auto* id = dynamic_cast<const Search::COfflineSearchResultId*>(map.m_id.get());
            if (!id || id->m_type != Search::SearchData::Street || map.m_names[Search::SearchData::Street] != name)
                continue;
            ++streets;
            EXPECT_LT(MetresTo({map.m_position.lX / 1e5, map.m_position.lY / 1e5}, ways), 100.0);
        }
        EXPECT_GT(streets, 0u);
    }
}

// A POI category and an address are placed where their details place them; nothing prints a position that is
// none ("-21474.83648").
TEST(SearchCommandTest, EveryResultPrintsARealPositionOrSaysItHasNone)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    for (const char* text : {"Pharmacy", "Restaurant", "Avenue Albert II 9"})
    {
        SCOPED_TRACE(text);
        const AppsTest::HostRun run = AppsTest::RunHost(data, {"search", text});
        EXPECT_EQ(run.output.find("-21474.83648"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(" results\n"), std::string::npos) << run.output;
    }
}
// reverse names the place of the road, and says what a road without a name is.
TEST(SearchCommandTest, AReverseAnswerNamesItsPlaceAndWhatAnUnnamedRoadIs)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    const struct
    {
        const char* latitude;
        const char* longitude;
        std::vector<std::string> said;
    } cases[] = {
        {"43.7384", "7.4246", {"  main text: Avenue de l'Hermitage, Monte-Carlo\n"}},
        // A footway of Larvotto's beach: its house numbers name no address without a street.
        {"43.74528",
         "7.43424",
         {"  main text: Larvotto\n", "  an unnamed footway; the nearest named street is Avenue Princesse Grace, "}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.latitude) + " " + c.longitude);
        const AppsTest::HostRun run = AppsTest::RunHost(data, {"reverse", c.latitude, c.longitude});
        for (const std::string& said : c.said)
            EXPECT_NE(run.output.find(said), std::string::npos) << said << "\n" << run.output;
    }
}

}  // namespace
