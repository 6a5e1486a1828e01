// The roads layer in a map view over the built Monaco hands its tiles' street names and shields to the label
// collections: at street zoom the names placed are names of the extract's roads (read apart with libosmium), no two
// on top of each other, every shield stands on a road that carries its number, and the street navigation reports the
// vehicle on goes unnamed until navigation has no route.
#include "Map/Source/Map/Groups/World/Collections/CCollectionsGroup.h"
#include "Map/Source/Map/Groups/World/Roads/Layer/CRoadsGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/MapView/MapViewFixture.h"
#include "Support/MapView/MonacoRoadNames.h"
#include "Support/RoadLabels/PlacedStreetNames.h"
#include "Support/RoadReference/OsmRoads.h"

#include "Navigation/Source/Interface/INavigationSignals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{
using namespace MorvaTest::MonacoRoadLabelViews;

class MonacoRoadsLayerLabelsTest : public MorvaTest::MapViewFixture
{
protected:
    MonacoRoadsLayerLabelsTest() : MorvaTest::MapViewFixture(Library::CSize{480, 320}) {}

    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        m_osm = MorvaTest::RoadReference::ReadOsmRoadNames(
            (MorvaTest::SourceFolder() / "Data/osm/monaco.osm.pbf").string());
        OnEngine(
            [&]
            {
                View().ToggleGeometryGroup(Map::EGeometryGroup::CityCenter, false);
                m_pRoads = static_cast<Map::CRoadsGroup*>(View().GetGeometryGroupByClass(&Map::CRoadsGroup::m_ClassInfo));
                if (m_pRoads == nullptr)
                    m_pRoads = static_cast<Map::CRoadsGroup*>(
                        View().CreateGeometryGroupByClass(&Map::CRoadsGroup::m_ClassInfo));
                ASSERT_NE(m_pRoads, nullptr);
            });
    }

    MorvaTest::RoadReference::OsmRoadNames m_osm;
    Map::CRoadsGroup* m_pRoads = nullptr;
};

TEST_F(MonacoRoadsLayerLabelsTest, StreetNamesPlacedAreNamesOfTheExtractsRoadsAndNoneOverlap)
{
    LookDown(kMonteCarlo, kStreetDistance);
    Frames(40);
    OnEngine(
        [&]
        {
            const std::vector<MorvaTest::PlacedStreetName> placed = MorvaTest::PlacedStreetNames(View(), *m_pRoads);
            EXPECT_GE(placed.size(), 4u);
            for (const MorvaTest::PlacedStreetName& name : placed)
                EXPECT_EQ(m_osm.lines.count(name.name), 1u) << name.name << " is no road's name";
            for (const auto& [one, other] : MorvaTest::OverlappingStreetNames(placed))
                ADD_FAILURE() << one << " over " << other;
        });
}

// Every shield the layer hands to the collections shows a number of the extract's roads, at one of the points of its roads.
TEST_F(MonacoRoadsLayerLabelsTest, ShieldsShowNumbersOfTheExtractsRoads)
{
    LookDown(kAllOfMonaco, kShieldDistance);
    Frames(40);
    OnEngine(
        [&]
        {
            std::set<std::string> shown;
            for (const std::string& number : MorvaTest::ShownShieldNumbers(View(), *m_pRoads))
            {
                EXPECT_EQ(m_osm.numbers.count(number), 1u) << number << " is no road's number";
                shown.insert(number);
            }
            EXPECT_GE(shown.size(), 3u);
            // Handed to the collections in the last frame.
            const auto& collections = *static_cast<Map::CCollectionsGroup*>(
                View().GetGeometryGroupByClass(&Map::CCollectionsGroup::m_ClassInfo));
            const auto& stats = collections.GetStats().Collections();
            const auto group = static_cast<size_t>(Map::ECollectionGroup::RoadSign);
            ASSERT_LT(group, stats.size());
            EXPECT_GE(stats[group].m_nAll, 3u);
        });
}

class MonacoRoadsLayerCurrentStreetTest : public MonacoRoadsLayerLabelsTest
{
protected:
    MonacoRoadsLayerCurrentStreetTest() { m_pNavigation = &m_Navigation; }

    // Street-name line views handed to the collections in the last frame, major and minor.
    uint32_t StreetNamesHanded() const
    {
        uint32_t handed = 0;
        OnEngine(
            [&]
            {
                const auto& collections = *static_cast<Map::CCollectionsGroup*>(
                    View().GetGeometryGroupByClass(&Map::CCollectionsGroup::m_ClassInfo));
                const auto& stats = collections.GetStats().Collections();
                for (const Map::ECollectionGroup group :
                     {Map::ECollectionGroup::StreetName, Map::ECollectionGroup::MinorStreetName})
                    if (static_cast<size_t>(group) < stats.size())
                        handed += stats[static_cast<size_t>(group)].m_nAll;
            });
        return handed;
    }

    // A name with a label placed in the last frame.
    std::string PlacedName()
    {
        std::string placed;
        OnEngine(
            [&]
            {
                const std::vector<MorvaTest::PlacedStreetName> names = MorvaTest::PlacedStreetNames(View(), *m_pRoads);
                if (!names.empty())
                    placed = names.front().name;
            });
        return placed;
    }

    Navigation::INavigationSignals m_Navigation;
};

TEST_F(MonacoRoadsLayerCurrentStreetTest, TheVehiclesStreetGoesUnnamedUntilNavigationHasNoRoute)
{
    LookDown(kMonteCarlo, kStreetDistance);
    Frames(40);
    const std::string street = PlacedName();
    ASSERT_FALSE(street.empty());
    const uint32_t all = StreetNamesHanded();
    Frames(2);
    ASSERT_EQ(StreetNamesHanded(), all) << "the frames are not steady";

    OnEngine(
        [&]
        {
            Navigation::CStreetInfo info;
            info.m_strStreet = Root::CString(street.c_str());
            m_Navigation.m_currentStreetChanged(info);
            EXPECT_EQ(m_pRoads->GetCurrentStreet().GetText(), info.m_strStreet);
        });
    Frames(2);
    const uint32_t without = StreetNamesHanded();
    EXPECT_LT(without, all) << street << " was still handed to the collections";
    EXPECT_GT(without, 0u) << "other streets went unnamed too";

    OnEngine([&] { m_Navigation.m_currentRouteChanged(nullptr); });
    Frames(2);
    EXPECT_EQ(StreetNamesHanded(), all);
    OnEngine([&] { EXPECT_TRUE(m_pRoads->GetCurrentStreet().GetText().IsEmpty()); });
}
}  // namespace
