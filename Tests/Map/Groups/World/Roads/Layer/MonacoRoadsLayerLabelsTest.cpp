// The roads layer in a map view over the built Monaco hands its tiles' street names and shields to the label
// collections: at street zoom the names placed are names of the extract's roads (read apart with libosmium), no two
// on top of each other, every shield stands on a road that carries its number, and the street navigation reports the
// vehicle on goes unnamed until navigation has no route.
#include "Map/Source/Map/Groups/World/Collections/CCollectionsGroup.h"
#include "Map/Source/Map/Groups/World/Roads/Layer/CRoadsGroup.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadGroupManager.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadsObject.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/MapView/MapViewFixture.h"
#include "Support/MapView/MonacoRoadNames.h"
#include "Support/MapView/PlacedStreetNames.h"

#include "Navigation/Source/Interface/INavigationSignals.h"

#include <osmium/handler.hpp>
#include <osmium/io/pbf_input.hpp>
#include <osmium/visitor.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{
// The "name" and "ref" numbers of the extract's roads.
class RoadNameScan : public osmium::handler::Handler
{
public:
    // Called by osmium::apply in SetUp for each way of the extract. Both tags are optional, as
    // get_value_by_key returns null for a missing key. The sets keep their own strings, so they
    // stay valid after the reader and its buffers are gone.
    void way(const osmium::Way& way)
    {
        // Only ways tagged as highways count, so the name of a building or a waterway cannot make
        // a wrong street label pass.
        if (way.tags().get_value_by_key("highway") == nullptr)
            return;
        if (const char* name = way.tags().get_value_by_key("name"))
            names.insert(name);
        if (const char* ref = way.tags().get_value_by_key("ref"))
        {
            std::string numbers = ref;
            // One tag may hold several numbers: "M1; M2" gives "M1" from 0 to 2, then begins at 3,
            // cuts " M2" and drops its leading blank. The min turns "not found" into the length,
            // so the last part ends at 6, begin becomes 7 and the loop stops.
            for (size_t begin = 0; begin <= numbers.size();)
            {
                const size_t end = std::min(numbers.find(';', begin), numbers.size());
                std::string number = numbers.substr(begin, end - begin);
                number.erase(0, number.find_first_not_of(' '));
                refs.insert(number);
                begin = end + 1;
            }
        }
    }

    std::set<std::string> names;
    std::set<std::string> refs;
};

using namespace MorvaTest::MonacoRoadLabelViews;

class MonacoRoadsLayerLabelsTest : public MorvaTest::MapViewFixture
{
protected:
    MonacoRoadsLayerLabelsTest() : MorvaTest::MapViewFixture(Library::CSize{480, 320}) {}

    // The base fixture goes first, since the view used below is reached through it. A failed
    // assertion here keeps gtest from running the test body, so the tests use m_pRoads without
    // checking it again.
    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        // Only ways are read from the extract, as the handler has no use for nodes or relations.
        osmium::io::Reader file((MorvaTest::SourceFolder() / "Data/osm/monaco.osm.pbf").string(),
                                osmium::osm_entity_bits::way);
        osmium::apply(file, m_osm);
        OnEngine(
            [&]
            {
                View().ToggleGeometryGroup(Map::EGeometryGroup::CityCenter, false);
                // A roads group already in the view is reused, and one is created only when the
                // lookup finds none. The static_cast relies on the class info asked for being that
                // of CRoadsGroup.
                m_pRoads = static_cast<Map::CRoadsGroup*>(View().GetGeometryGroupByClass(&Map::CRoadsGroup::m_ClassInfo));
                if (m_pRoads == nullptr)
                    m_pRoads = static_cast<Map::CRoadsGroup*>(
                        View().CreateGeometryGroupByClass(&Map::CRoadsGroup::m_ClassInfo));
                ASSERT_NE(m_pRoads, nullptr);
            });
    }

    // Every drawn cell's tile object of the current level.
    std::vector<Map::CRoadsObject*> Objects()
    {
        // The pointers are borrowed from the view's tiles. This method does not enter OnEngine
        // itself, so call it from inside an OnEngine block and use the result there.
        std::vector<Map::CRoadsObject*> objects;
        const MapReader::Lod lod = MapReader::Lod::FromNew(View().GetLod());
        // The dynamic_cast yields null for a null result as well as for a tile object of another
        // type, so such cells are left out.
        for (const Library::LONGRECT& cell : m_pRoads->GetLodGrid(lod))
            if (auto* object = dynamic_cast<Map::CRoadsObject*>(View().GetRoadTiles().FindAndTouch(Map::CTile(cell, lod))))
                objects.push_back(object);
        return objects;
    }

    RoadNameScan m_osm;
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
            // Without a minimum, an empty list would pass both loops below.
            EXPECT_GE(placed.size(), 4u);
            for (const MorvaTest::PlacedStreetName& name : placed)
                EXPECT_EQ(m_osm.names.count(name.name), 1u) << name.name << " is no road's name";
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
            // A set, so a number repeated on many shields counts once towards the minimum of three
            // below.
            std::set<std::string> shown;
            for (Map::CRoadsObject* object : Objects())
                for (const auto& [type, record] : *m_pRoads->GetRoadsSettings())
                    for (const Map::CRoadSignView& shield : object->GetRoadSignViews(*m_pRoads, type))
                    {
                        const Map::CRoadSignData& sign = shield.GetRecord();
                        // Checks that the shield's index picks one of its sign's own positions;
                        // equal to the size is already out of range.
                        ASSERT_LT(shield.GetPositionIndex(), sign.GetPositions().size());
                        const std::string text = sign.GetText().GetText().GetBuffer();
                        EXPECT_EQ(m_osm.refs.count(text), 1u) << text << " is no road's number";
                        shown.insert(text);
                    }
            EXPECT_GE(shown.size(), 3u);
            // Handed to the collections in the last frame.
            const auto& collections = *static_cast<Map::CCollectionsGroup*>(
                View().GetGeometryGroupByClass(&Map::CCollectionsGroup::m_ClassInfo));
            const auto& stats = collections.GetStats().Collections();
            const auto group = static_cast<size_t>(Map::ECollectionGroup::RoadSign);
            // The enum value serves as an index into the stats, so it is checked before the access
            // below.
            ASSERT_LT(group, stats.size());
            EXPECT_GE(stats[group].m_nAll, 3u);
        });
}

class MonacoRoadsLayerCurrentStreetTest : public MonacoRoadsLayerLabelsTest
{
protected:
    // The constructor body runs after m_Navigation is built and before gtest calls SetUp, so the
    // pointer is already set when the fixture sets itself up.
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
                // A group beyond the end of the stats adds nothing to the sum.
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
        // Stays empty when no name is placed, which the test rules out before using it as a
        // street.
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
    // The count with no current street set is the baseline. It must repeat after two more frames,
    // or a later drop could come from a view still changing rather than from the signal.
    const uint32_t all = StreetNamesHanded();
    Frames(2);
    ASSERT_EQ(StreetNamesHanded(), all) << "the frames are not steady";

    OnEngine(
        [&]
        {
            Navigation::CStreetInfo info;
            info.m_strStreet = Root::CString(street.c_str());
            m_Navigation.m_currentStreetChanged(info);
            // Read right after the signal in the same block, so the group must have taken the
            // street over by the time the emission returns.
            EXPECT_EQ(m_pRoads->GetCurrentStreet().GetText(), info.m_strStreet);
        });
    // The stats describe the last frame, so new frames must be drawn before the change can show in
    // the count.
    Frames(2);
    const uint32_t without = StreetNamesHanded();
    // The count must fall but not to nothing: with a baseline of 10, anything from 1 to 9 passes.
    EXPECT_LT(without, all) << street << " was still handed to the collections";
    EXPECT_GT(without, 0u) << "other streets went unnamed too";

    // A null route stands for navigation having none. The count must then return exactly to the
    // baseline and the stored street must be empty again.
    OnEngine([&] { m_Navigation.m_currentRouteChanged(nullptr); });
    Frames(2);
    EXPECT_EQ(StreetNamesHanded(), all);
    OnEngine([&] { EXPECT_TRUE(m_pRoads->GetCurrentStreet().GetText().IsEmpty()); });
}
}  // namespace
