// The places near the vehicle along a drive across Monaco, checked at every list published against brute force
// over every POI of the map: the watched ones within the distance of the location the list was made for.
#include "Navigation/Drives/DriveFixtures.h"
#include "Navigation/Drives/DriveGolden.h"
#include "Navigation/Drives/ReplayIdentity.h"
#include "Routing/Support/MonacoPlaces.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "MapReader/Source/MapReader/Poi/IPoiTile.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"
#include "Navigation/Source/NavigationSettings/CWarningSettings.h"
#include "Position/Source/Position/Module/CSDKPosition.h"

#include "Support/Library/FutureTestHelpers.h"

#include "Library/Source/Geo/Geometry.h"
#include "Root/Source/Base/CSingleton.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using DriveReplay::CDriveRun;
using MapReader::EPoiType;

using RoutingTest::kCasino;
using RoutingTest::kStadium;

std::string IdText(const MapReader::CObjectId& id)
{
    std::ostringstream text;
    text << id;
    return text.str();
}

// Each list as published, with the time and the location navigation had then.
class PublishedLists : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    explicit PublishedLists(CDriveRun& run) : m_run(run)
    {
        run.Engine().Navigation().m_poisChanged.connect(this, &PublishedLists::Published);
    }
    void Published(const std::vector<Navigation::CPoiInfo>& pois)
    {
        lists.push_back({m_run.Now(), m_run.Engine().Position().GetLocation().SnappedOrRaw().m_position.l(), pois});
    }

    struct List
    {
        int64_t t;  // ms of the drive
        Library::LONGPOSITION at;
        std::vector<Navigation::CPoiInfo> pois;
    };
    std::vector<List> lists;

private:
    CDriveRun& m_run;
};

class PoisNearbyMonaco : public NavigationTest::MonacoDrives
{
protected:
    void SetUp() override
    {
        MonacoDrives::SetUp();
        m_watched = Settings().PoisGetPoiCategories();
        Settings().PoisSetPoiCategories(kWatched);
    }
    void TearDown() override
    {
        Settings().PoisSetPoiCategories(m_watched);
        MonacoDrives::TearDown();
    }
    static Navigation::CWarningSettings& Settings() { return Root::CSingleton<Navigation::CWarningSettings>::ref(); }

    // Every POI of the map, once each, by id.
    static std::map<std::string, MapReader::IPoi::Ptr> EveryPoi(MapReader::ISDKMapReader& reader)
    {
        std::map<std::string, MapReader::IPoi::Ptr> pois;
        Root::Enumerator<MapReader::IPoiTile::Ptr> tiles =
            TakeInTime(reader.GetPois(Library::LONGRECT(700000, 4400000, 780000, 4350000), MapReader::Lod::FromNew(0)));
        while (const MapReader::IPoiTile::Ptr tile = tiles ? tiles->GetNext() : nullptr)
        {
            Root::Enumerator<MapReader::IPoi::Ptr> read = TakeInTime(tile->GetData({EPoiType::Unknown}));
            while (const MapReader::IPoi::Ptr poi = read ? read->GetNext() : nullptr)
                pois.emplace(IdText(poi->GetId()), poi);
        }
        return pois;
    }

    inline static const std::set<EPoiType> kWatched = {EPoiType::Pharmacy, EPoiType::Restaurant, EPoiType::School};
    std::set<EPoiType> m_watched;
};

const CDriveRun::Options kNearby{.analyzers = {Navigation::ISDKNavigation::ENaviAnalyzer::Pois}};

// From the stadium to the casino, the last list asked for again and the analyzer switched off on the way.
std::string DriveAcross(CDriveRun& run)
{
    NavigationTest::RepublishThenRemove(run, Navigation::ISDKNavigation::ENaviAnalyzer::Pois);
    return NavigationTest::DriveThrough(run, {kStadium, kCasino});
}

TEST_F(PoisNearbyMonaco, EveryListHoldsTheWatchedPoisWithinTheDistanceOfItsLocation)
{
    CDriveRun run(kNearby);
    PublishedLists published(run);
    const std::string log = DriveAcross(run);
    EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, "MonacoPoisNearby", {"pois"}));
    NavigationTest::ExpectRepublishedThenCleared(log, "pois", "count=0");

    const std::map<std::string, MapReader::IPoi::Ptr> every = EveryPoi(run.Engine().Context().MapReader());
    ASSERT_GT(every.size(), 500u);
    const double limit = Settings().m_maxPoisDistance.load();
    ASSERT_GT(published.lists.size(), 3u) << log;
    size_t nonEmpty = 0;
    for (const PublishedLists::List& list : published.lists)
    {
        // The last list asked for again, and the empty one of the switch-off, were made elsewhere.
        if (list.t == NavigationTest::Republish().again || list.t >= NavigationTest::Republish().off)
            continue;
        SCOPED_TRACE(testing::Message() << "list at " << list.at.lX << "," << list.at.lY);
        std::set<std::string> expected;
        for (const auto& [id, poi] : every)
        {
            if (kWatched.contains(poi->GetCategory()) &&
                Library::Geometry::EuclideanDistance(poi->GetPosition(), list.at) <= limit)
                expected.insert(id);
        }
        std::set<std::string> got;
        for (const Navigation::CPoiInfo& poi : list.pois)
        {
            EXPECT_TRUE(got.insert(IdText(poi.m_poiId)).second) << "each POI once on Monaco's tiles";
            EXPECT_EQ(poi.m_dwDistance, 0u);
            const auto found = every.find(IdText(poi.m_poiId));
            ASSERT_NE(found, every.end());
            EXPECT_EQ(poi.m_strName, TakeInTime(found->second->GetName())->ToString());
            EXPECT_EQ(poi.m_position, found->second->GetPosition());
        }
        EXPECT_EQ(got, expected);
        nonEmpty += list.pois.empty() ? 0 : 1;
    }
    EXPECT_GT(nonEmpty, 1u);
}
// The drive of the golden the same every run (NavigationTest::ExpectReplayIdentity).
TEST_F(PoisNearbyMonaco, TheDriveIsTheSameEveryRun)
{
    std::string log;
    {
        CDriveRun run(kNearby);
        log = DriveAcross(run);
    }
    NavigationTest::ExpectReplayIdentity(log, kNearby, m_roots.Writable("res/voices"), DriveAcross);
}
}  // namespace
