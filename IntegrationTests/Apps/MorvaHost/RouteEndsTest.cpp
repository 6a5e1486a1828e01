// The ends of the host's route found by text on the built Monaco: a street at the position its detail gives, a
// coordinate where it says, and a text that names nothing refused with that text.
#include "MorvaHost/RouteEnds.h"

#include "Support/Engine/MonacoEngineFixture.h"

#include "Library/Source/Geo/Geometry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{
class RouteEndsTest : public MorvaTest::MonacoEngineFixture
{
protected:
    RouteEndsTest() : MonacoEngineFixture({.modules = {Context::EModule::Search}}) {}

    MorvaHost::RouteEnd Find(const std::string& text) const
    {
        return MorvaHost::FindRouteEnd(Search(), m_centre, text);
    }

    const Library::LONGPOSITION m_centre{742000, 4373500};
};

TEST_F(RouteEndsTest, StreetsLieApartWhereTheirDetailsPlaceThem)
{
    const MorvaHost::RouteEnd albert = Find("Boulevard Albert 1er");
    const MorvaHost::RouteEnd costa = Find("Avenue de la Costa");
    EXPECT_EQ(albert.label.rfind("Boulevard Albert 1er", 0), 0u) << albert.label;
    EXPECT_EQ(costa.label.rfind("Avenue de la Costa", 0), 0u) << costa.label;
    // The harbour's boulevard and the avenue above the casino are some 700 m apart.
    EXPECT_GT(Library::Geometry::HaversineDistance(albert.position, costa.position), 300.0);
}

TEST_F(RouteEndsTest, ACoordinateIsTakenAsItStands)
{
    const MorvaHost::RouteEnd end = Find("43.7384, 7.4246");
    EXPECT_EQ(end.position, Library::LONGPOSITION(742460, 4373840));
}

TEST_F(RouteEndsTest, ATextThatNamesNothingIsRefusedWithTheText)
{
    try
    {
        Find("Qwxzv Plmkj");
        FAIL() << "found something";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "nothing on the maps is called \"Qwxzv Plmkj\"");
    }
}
}  // namespace
