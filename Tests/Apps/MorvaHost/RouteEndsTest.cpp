// The ends of the host's route found by text on the built Monaco: a street at the position its detail gives, a
// coordinate where it says, and a text that names nothing refused with that text.
#include "MorvaHost/RouteEnds.h"

#include "Library/Source/Geo/Geometry.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Search/Source/Search/Module/CSDKSearch.h"
#include "Support/MapFixtures/MapManagerFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{
class RouteEndsTest : public MorvaTest::MapManagerFixture
{
protected:
    void SetUp() override
    {
        MorvaTest::MapManagerFixture::SetUp();
        std::filesystem::copy(MORVA_DEFAULT_MAPS, m_roots.Writable("maps"), std::filesystem::copy_options::recursive);
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("mco")}));
        Library::CThreadPoolManager::Initialize();
        m_search = std::make_unique<Search::CSDKSearch>(*m_manager);
        m_search->Initialize();
    }
    void TearDown() override
    {
        m_search->Deinitialize();
        m_search.reset();
        MorvaTest::MapManagerFixture::TearDown();
    }

    MorvaHost::RouteEnd Find(const std::string& text) const
    {
        return MorvaHost::FindRouteEnd(*m_search, m_centre, text);
    }

    const Library::LONGPOSITION m_centre{742000, 4373500};
    std::unique_ptr<Search::CSDKSearch> m_search;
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
