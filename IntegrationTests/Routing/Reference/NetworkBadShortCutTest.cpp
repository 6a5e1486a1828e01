// The reference prices bad short cuts as the search does, on small builder networks (100 units are 1e-3 degree)
// whose named roads are of class 2 and whose unnamed ones local roads of class 4.
//
// Round the block: Rue Haute runs one way W-T-S-L, one element from W to L; from S the only drive to T, behind it,
// goes on to L and round the local roads L-X-Y-W to drive W-L again. It skips none of the road.
//
//   Y----------X
//   |          |
//   W-->T-->S->L
//
// Over another main road: from Main A-B-C-D-E-F a drive leaves at B by local roads onto Other G-H-C and rejoins Main
// at C, which ends that stretch; it leaves again at D round the local roads D-I-J-E and rejoins at E, a short cut of
// its own, priced by that stretch alone.
//
//      G-----H  I-----J
//      |     |  |     |
//   A--B-----C--D-----E--F
//
// From a start: Bend runs P-K-Q-M-U-V, one element from P to Q; local roads Q-R-U cut off its bend Q-M-U, and
// U-V heads on eastwards as P-Q does, but against the start's piece K-Q. A return that heads against the road left
// is a loop to turn round, measured from where the drive entered the element left, as the search measures it.
//
//       M-----U
//       |     |'-V
//       Q-----R
//      /
//   P-K
#include "Support/RoutingGraph/NetworkCarRules.h"
#include "Support/RoutingGraph/OsmPricedRoutes.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapBuilder/Network/NetworkBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{
using MorvaTest::RoutingGraph::OsmCarRules;
using MorvaTest::RoutingGraph::OsmPricedRoutes;

const std::map<char, MapBuilder::GeoPoint> kPlaces = {
    {'W', {1010000, 4500000}}, {'T', {1010100, 4500000}}, {'S', {1010200, 4500000}}, {'L', {1010300, 4500000}},
    {'X', {1010300, 4500150}}, {'Y', {1010000, 4500150}}, {'A', {1020000, 4500000}}, {'B', {1020300, 4500000}},
    {'C', {1020600, 4500000}}, {'D', {1020900, 4500000}}, {'E', {1021200, 4500000}}, {'F', {1021500, 4500000}},
    {'G', {1020300, 4500150}}, {'H', {1020600, 4500150}}, {'I', {1020900, 4500150}}, {'J', {1021200, 4500150}},
    {'P', {1030000, 4500000}}, {'K', {1030400, 4499900}}, {'Q', {1030450, 4500100}}, {'M', {1030450, 4500400}},
    {'U', {1030700, 4500400}}, {'V', {1030800, 4500300}}, {'R', {1030700, 4500100}},
};

Library::LONGPOSITION At(char place)
{
    return {kPlaces.at(place).x, kPlaces.at(place).y};
}

std::vector<Library::LONGPOSITION> Along(const std::string& places)
{
    std::vector<Library::LONGPOSITION> points;
    for (const char place : places)
        points.push_back(At(place));
    return points;
}

double Metres(const std::string& places)
{
    double metres = 0.0;
    for (size_t i = 0; i + 1 < places.size(); ++i)
        metres += Library::Geometry::HaversineDistance(At(places[i]), At(places[i + 1]));
    return metres;
}

struct Road
{
    const char* places;
    const char* name;  // none for a local road
    MapBuilder::EDirection direction = MapBuilder::EDirection::Both;
};

OsmPricedRoutes::Drive FastestAlong(const std::vector<Road>& roads, const std::string& places,
                                    std::optional<OsmPricedRoutes::Drive>* best = nullptr)
{
    MapBuilder::Extract extract;
    for (const Road& r : roads)
    {
        MapBuilder::Way way;
        way.id = static_cast<int64_t>(extract.ways.size()) + 1;
        way.attributes.speedCategory = 5;
        way.attributes.direction = r.direction;
        if (r.name != nullptr)
        {
            way.attributes.roadClass = 2;
            way.names.push_back({std::string(MapBuilder::kPlainNameLanguage), r.name});
        }
        for (const char* place = r.places; *place != '\0'; ++place)
        {
            way.nodes.push_back(*place);
            way.points.push_back(kPlaces.at(*place));
        }
        extract.ways.push_back(way);
    }
    const MapBuilder::RoadNetwork network = MapBuilder::BuildNetwork(extract);
    const OsmCarRules rules = MorvaTest::RoutingGraph::NetworkCarRules({&network}, {});
    const OsmPricedRoutes priced(rules);
    if (best != nullptr)
        *best = priced.Best(At(places.front()), At(places.back()), OsmPricedRoutes::Fastest);
    return priced.Price(Along(places), OsmPricedRoutes::Fastest);
}

TEST(NetworkBadShortCutTest, ALoopRoundTheBlockOntoTheRoadLeftIsNoShortCut)
{
    std::optional<OsmPricedRoutes::Drive> best;
    const OsmPricedRoutes::Drive loop = FastestAlong(
        {{"WTSL", "Rue Haute", MapBuilder::EDirection::Forward}, {"LX", nullptr}, {"XY", nullptr}, {"YW", nullptr}},
        "SLXYWT", &best);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->points, Along("SLXYWT"));
    EXPECT_EQ(best->shortCuts, 0u);
    EXPECT_EQ(loop.shortCuts, 0u);
    EXPECT_NEAR(loop.cost, best->cost, 1e-12);
}

TEST(NetworkBadShortCutTest, AReturnOverAnotherMainRoadEndsTheStretch)
{
    const OsmPricedRoutes::Drive drive = FastestAlong(
        {{"ABCDEF", "Main"}, {"BG", nullptr}, {"GHC", "Other"}, {"DI", nullptr}, {"IJ", nullptr}, {"JE", nullptr}},
        "ABGHCDIJEF");
    EXPECT_EQ(drive.shortCuts, 1u);
    // 15 times the stretch from D at 20 km/h, in seconds; carried on from B it was twice that.
    EXPECT_NEAR(drive.shortCutSeconds, 15.0 * std::trunc(Metres("DIJEF")) / 20'000.0 * 3600.0, 3.0);
}

TEST(NetworkBadShortCutTest, AReturnAgainstTheStartsPieceOfTheRoadLeftIsNoShortCut)
{
    const std::vector<Road> roads = {{"PKQMUV", "Bend"}, {"QR", nullptr}, {"RU", nullptr}};
    EXPECT_EQ(FastestAlong(roads, "KQRUV").shortCuts, 0u);
    EXPECT_EQ(FastestAlong(roads, "PKQRUV").shortCuts, 1u);
}
}  // namespace
