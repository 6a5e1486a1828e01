// The rules check on drives of its own through the Sainte-Devote tunnel of Monaco (way 120062666, both ways), which
// meets the bridge (way 120113156) end to end at node 1347117303; at node 1690189828 a private road leaves the
// bridge, and the tunnel is entered at node 1347117271 from the one-way way 177429339.
#include "Support/RoutingGraph/OsmCarRules.h"
#include "Support/Samples/OsmBlobs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
using MorvaTest::RoutingGraph::OsmCarRules;

// The nodes, 1e-5 degree.
const Library::LONGPOSITION kOneWayStart(741982, 4373653);  // 1878844639
const Library::LONGPOSITION kTunnelStart(741989, 4373666);  // 1347117271
const Library::LONGPOSITION kTunnel1(742009, 4373695);
const Library::LONGPOSITION kTunnel2(742018, 4373707);
const Library::LONGPOSITION kTunnel3(742022, 4373717);
const Library::LONGPOSITION kTunnel4(742025, 4373730);     // 1347117284
const Library::LONGPOSITION kTunnelEnd(742031, 4373766);   // 1347117303
const Library::LONGPOSITION kPrivateRoad(742037, 4373792);  // 1690189828

// What the check finds, each breach by its words up to the first number.
std::string Found(const std::vector<Library::LONGPOSITION>& points)
{
    static const OsmCarRules rules(MorvaTest::OsmExtractPath());
    std::string found;
    for (const OsmCarRules::Breach& breach : rules.Breaches(points))
        found += (found.empty() ? "" : "; ") + breach.what.substr(0, breach.what.find_first_of("0123456789"));
    return found;
}

TEST(OsmCarRulesTest, TurningBackWhereTheRoadGoesOnAndPassingTheEndAreBreaches)
{
    const struct
    {
        const char* name;
        std::vector<Library::LONGPOSITION> points;
        const char* found;
    } cases[] = {
        {"through the tunnel", {kOneWayStart, kTunnelStart, kTunnel1, kTunnel2, kTunnel3, kTunnel4, kTunnelEnd}, ""},
        {"against the one-way", {kTunnel1, kTunnelStart, kOneWayStart}, "against the one-way of way "},
        {"back where the bridge goes on",
         {kTunnelStart, kTunnel1, kTunnel2, kTunnel3, kTunnel4, kTunnelEnd, kTunnel4, kTunnel3},
         "turns back at node ; passes its end and comes back over "},
        {"back where the private road leaves",
         {kTunnelStart, kTunnel1, kTunnel2, kTunnel3, kTunnel4, kTunnelEnd, kPrivateRoad, kTunnelEnd, kTunnel4,
          kTunnel3},
         "passes its end and comes back over "},
        {"past the end and back", {kTunnel2, kTunnel3, kTunnel4, kTunnelEnd, kPrivateRoad, kTunnelEnd, kTunnel4},
         "passes its end and comes back over "},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Found(c.points), c.found);
    }
}

// North of Bayreuth, the track way 160446027 (vehicle=agricultural;forestry) leaves the unclassified way 30413289 at
// node 335645761: a list of values none of which lets a car pass closes it to cars, not a value the rules do not
// know, which left it open.
TEST(OsmCarRulesTest, AListOfAccessValuesClosesAWayWhenNoneOfThemLetsACarPass)
{
    const OsmCarRules rules(MorvaTest::OsmExtractPath("north-bayreuth"));
    const Library::LONGPOSITION onTheRoad(1152294, 4997339);   // node 335645751
    const Library::LONGPOSITION onTheTrack(1151904, 4996939);  // node 2735179074
    EXPECT_TRUE(rules.Reachable(onTheRoad, {1151864, 4997326}));  // node 335645761, where the track leaves
    EXPECT_FALSE(rules.Reachable(onTheRoad, onTheTrack));
}

// North of Bayreuth the track way 36811332 runs into nodes 3162852410 and 343074808, 0.2 m apart and one point of the
// map, and the tracks 31669915 and 25444643 leave through both the other way round: the ways meet there, though each
// keeps a different node of the two as the point's. From one track onto the other is 34 m and 29 m, not a drive round.
//
//   347326452 *---------------* 343074808 + 3162852410
//               31669915      |
//                             | 36811332
//                             * 354537308
TEST(OsmCarRulesTest, WaysMeetAtAPointTheyPassThroughDifferentNodesOf)
{
    const OsmCarRules rules(MorvaTest::OsmExtractPath("north-bayreuth"));
    const Library::LONGPOSITION onTheTrackIn(1150677, 4997997);   // node 354537308
    const Library::LONGPOSITION onTheTrackOut(1150666, 4998029);  // node 347326452
    const std::optional<double> metres = rules.ShortestMetres(onTheTrackIn, onTheTrackOut);
    ASSERT_TRUE(metres);
    EXPECT_NEAR(*metres, 63.0, 2.0);
}
// In Krems the track way 28912778 (access=destination) ends at node 1164167603, where an open track meets it on the
// through network. A drive from a start there along it to the Sportplatzgasse, 192 m, is the way out of the start (the
// seeded pair 119), no through road; the same way from the Sportplatzgasse and on along the open track is one.
TEST(OsmCarRulesTest, ARoadForAccessOnlyIsTheWayOutOfAStartAtItsEnd)
{
    const OsmCarRules rules(MorvaTest::OsmExtractPath("krems"));
    const std::vector<Library::LONGPOSITION> out{
        {1561399, 4839158},  // node 1164167603
        {1561397, 4839149},
        {1561393, 4839121},
        {1561375, 4838986},  // node 317788146, on the Sportplatzgasse
        {1561192, 4838988},
    };
    EXPECT_TRUE(rules.Breaches(out).empty());
    std::vector<Library::LONGPOSITION> through{out.rbegin(), out.rend()};
    through.emplace_back(1561441, 4839153);  // node 327685700 of the open track
    through.emplace_back(1561553, 4839135);
    const std::vector<OsmCarRules::Breach> breaches = rules.Breaches(through);
    ASSERT_EQ(breaches.size(), 1u);
    EXPECT_TRUE(breaches[0].what.starts_with("through way 28912778")) << breaches[0].what;
}

// In Ostankino the service loop way 100302246 (area=yes) passes node 1993598474 0.7 m beside node 588155028 of the
// street way 188739691, and no junction joins them there. A drive from 1993598474 round the loop and out onto the
// street comes by its start at 588155028 without passing through it: no breach.
TEST(OsmCarRulesTest, ARoadBesideAnEndThatNoJunctionJoinsToItComesByItWithoutPassingThroughIt)
{
    const OsmCarRules rules(MorvaTest::OsmExtractPath("moscow"));
    const std::vector<Library::LONGPOSITION> roundTheLoop{
        {3759159, 5582046}, {3759153, 5582050}, {3759147, 5582046}, {3759144, 5582045}, {3759140, 5582046},
        {3759136, 5582047}, {3759134, 5582047}, {3759043, 5582105}, {3759042, 5582106}, {3759043, 5582108},
        {3759052, 5582112}, {3759045, 5582116}, {3759044, 5582117}, {3759052, 5582112}, {3759150, 5582052},
        {3759154, 5582049}, {3759160, 5582046}, {3759212, 5582012}, {3759291, 5581960}};
    EXPECT_TRUE(rules.Breaches(roundTheLoop).empty());
}
}  // namespace
