/*
 * Checks how ManeuverFactory turns a junction of a computed route into a public Maneuver. The
 * junction's type and info together select the maneuver type, an icon number without an entry
 * gives None, and the remaining fields are copied or converted. A null junction is refused through
 * both the return value and the valid flag.
 */
#include "Core/Routing/ManeuverFactory.h"

#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"

#include <gtest/gtest.h>

namespace
{
using Morva::Router::EManeuverType;
using Morva::Router::Maneuver;
using Morva::Router::ManeuverFactory;
using Junction = Routing::CJunctionBaseData;

TEST(ManeuverTest, JunctionsBecomeManeuversByTheirIcons)
{
    struct Case
    {
        Junction::EJunctionType type;
        Junction::EJunctionInfo info;
        EManeuverType expected;
    };
    // The first two rows differ only in info: a keep-left there takes precedence over the right
    // turn given by the type.
    const Case cases[] = {
        {Junction::JTRight, Junction::JINone, EManeuverType::Right},
        {Junction::JTRight, Junction::JIKeepleft, EManeuverType::KeepLeft},
        // South-west is the seventh exit direction: 14 + 6 right-hand, 22 + 6 left-hand.
        {Junction::EJunctionType(20), Junction::JINone, EManeuverType::RoundaboutSW},
        {Junction::EJunctionType(28), Junction::JINone, EManeuverType::RoundaboutLeftSW},
        {Junction::JTEnd, Junction::JINone, EManeuverType::End},
        {Junction::JTNone, Junction::JINone, EManeuverType::None},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        Routing::CJunctionEntry junction;
        junction.type = c.type;
        junction.info = c.info;
        // Made anew for each case, so that type and valid cannot be left over from the one before.
        Maneuver maneuver;
        ASSERT_TRUE(ManeuverFactory::CreateManeuver(maneuver, &junction));
        EXPECT_EQ(maneuver.type, c.expected);
        EXPECT_TRUE(maneuver.valid);
    }
}

TEST(ManeuverTest, IconsOutsideTheTableAreNone)
{
    using Icon = Junction::EDirectionIcon;
    EXPECT_EQ(ManeuverFactory::ConvertStatusToIcon(Icon(50)), EManeuverType::Tunnel);
    EXPECT_EQ(ManeuverFactory::ConvertStatusToIcon(Icon(23)), EManeuverType::RoundaboutSE);
    EXPECT_EQ(ManeuverFactory::ConvertStatusToIcon(Icon(38)), EManeuverType::RoundaboutLeftS);
    // Several of these lie right beside icons that do map: 22 is one below 23, 39 one above 38,
    // and 49 and 51 enclose 50. The -1 covers a number below the table.
    for (const int icon : {1, 3, 22, 39, 46, 49, 51, -1})
        EXPECT_EQ(ManeuverFactory::ConvertStatusToIcon(Icon(icon)), EManeuverType::None) << icon;
}

TEST(ManeuverTest, FieldsComeFromTheJunction)
{
    Routing::CJunctionEntry junction;
    junction.type = Junction::JTLeft;
    // Longitude first, in hundred-thousandths of a degree, while GeoCoordinates below takes
    // latitude first: 4373945 becomes 43.73945.
    junction.position = Library::LONGPOSITION(742783, 4373945);
    junction.fromStartDistance = 1999.7;
    junction.fromRoad = "Boulevard Albert 1er";
    junction.nextRoad = "Quai Antoine 1er";
    junction.fromRoadNumber = "D6007";
    junction.nextRoadNumber = "D6098";
    junction.exitNumber = "12";
    junction.roundaboutExitIndex = 3;
    junction.partIndex = 1;
    Maneuver maneuver;
    ASSERT_TRUE(ManeuverFactory::CreateManeuver(maneuver, &junction));
    EXPECT_EQ(maneuver.position, Morva::Position::GeoCoordinates(43.73945, 7.42783));
    // The fraction is cut off, not rounded: 1999.7 gives 1999, not 2000.
    EXPECT_EQ(maneuver.distanceFromStart, 1999);
    EXPECT_EQ(maneuver.roadName, "Boulevard Albert 1er");
    EXPECT_EQ(maneuver.nextRoadName, "Quai Antoine 1er");
    EXPECT_EQ(maneuver.roadNumber, "D6007");
    EXPECT_EQ(maneuver.nextRoadNumber, "D6098");
    EXPECT_EQ(maneuver.exitNumber, "12");
    EXPECT_EQ(maneuver.roundaboutExitIndex, 3u);
    EXPECT_EQ(maneuver.waypointPart, 1u);
    // The bounding box stays at its default, as nothing set on the junction fills it.
    EXPECT_EQ(maneuver.boundingBox, Morva::Position::GeoBoundingBox());

    // A null junction clears valid but leaves the earlier road name in place, so a reused maneuver
    // must be judged by the result or by valid, not by its fields.
    EXPECT_FALSE(ManeuverFactory::CreateManeuver(maneuver, nullptr));
    EXPECT_FALSE(maneuver.valid);
    EXPECT_EQ(maneuver.roadName, "Boulevard Albert 1er");
}
}  // namespace
