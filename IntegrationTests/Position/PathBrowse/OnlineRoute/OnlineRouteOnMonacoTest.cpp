#include "Position/PathBrowse/MonacoOfflineRoutes.h"
#include "Position/Source/PathBrowse/OnlineRoute/OnlineAppender.h"
#include "Position/Source/PathBrowse/Trajectory/MatchedTrajectory.h"
#include "Position/Source/PathBrowse/TrajectoryCache/PathUtils.h"
#include "Routing/Support/LineRoute.h"

#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/OnlineRouteJson/OnlineRouteFormat.h"
#include "Support/Library/PoolHold.h"

#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Codecs/CGooglePolyline.h"
#include "Library/Source/Geo/Geometry.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "Root/Source/Json/JSONObject.h"
#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Points = std::vector<Library::LONGPOSITION>;
using RoadIds = std::vector<MapReader::CObjectId>;

// An offline car route on the built Monaco turned into the route an online service would send for it: its points,
// step by step, in the online route form, with no road of the map named. The appender must find the roads again.
class OnlineRouteOnMonacoTest : public PositionTest::MonacoOfflineRoutes
{
protected:
    // The points of every element in travel order, one list per part.
    static std::vector<std::vector<Points>> StepsOf(const Routing::IRoute& route)
    {
        std::vector<std::vector<Points>> legs;
        for (size_t p = 0; p < route.PartCount(); ++p)
        {
            std::vector<Points> steps;
            for (size_t e = 0; e < route.At(p)->GetPartsCount(); ++e)
            {
                const auto* element = route.At(p)->GetPart(e);
                const Routing::IGeometryView& view = element->Geometry().GetMatchingView(element->GetFromXYPosition());
                Points points;
                for (size_t i = 0; i < view.Size(); ++i)
                    points.push_back(view[i]);
                if (points.size() >= 2)
                    steps.push_back(std::move(points));
            }
            legs.push_back(std::move(steps));
        }
        return legs;
    }

    // The polyline text as a JSON string: its characters include the backslash.
    static std::string Escaped(const Points& points)
    {
        std::string text;
        for (const char c : std::string(Library::CGooglePolyline::Encode(points).GetBuffer()))
        {
            if (c == '\\')
                text += '\\';
            text += c;
        }
        return text;
    }

    std::shared_ptr<Routing::IRoute> Online(const std::vector<std::vector<Points>>& legs)
    {
        std::string text = R"({"route":{"activeAvoids":[],"availableAvoids":[],"wpparts":[)";
        for (size_t l = 0; l < legs.size(); ++l)
        {
            text += std::string(l ? "," : "") + R"({"parts":[)";
            for (size_t s = 0; s < legs[l].size(); ++s)
                text += std::string(s ? "," : "") + R"({"duration":5,"geometry":")" + Escaped(legs[l][s]) + R"("})";
            text += "]}";
        }
        text += "]}}";
        Root::JSONObject json;
        EXPECT_TRUE(json.Load(text.c_str()));
        Routing::CRoutingSettings settings(false);
        settings.m_eService = Routing::Google;
        settings.m_eVehicle = Routing::CarBasic;
        const auto routes = Routing::RouteSerialize::OnlineRouteFormat::FromJson(settings, json, RoutingMaps());
        return routes.empty() ? nullptr : routes.front();
    }

    // Every batch the appender gives until it is finished.
    static Position::IAppender::Batch MatchAll(Position::OnlineAppender& appender)
    {
        Position::IAppender::Batch all;
        for (size_t request = 0; !appender.Finished(); ++request)
        {
            if (request > 1000)
            {
                ADD_FAILURE() << "the appender does not finish";
                break;
            }
            const auto batch = TakeInTime(appender.GetNextMatch(all.empty() ? nullptr : all.back()), kInTime);
            all.insert(all.end(), batch.begin(), batch.end());
        }
        return all;
    }

    static RoadIds Collapsed(RoadIds ids)
    {
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        return ids;
    }
    static RoadIds RoadsOf(const Position::IAppender::Batch& batch)
    {
        RoadIds ids;
        for (const auto& info : batch)
            ids.push_back(info->road->GetId());
        return Collapsed(std::move(ids));
    }
    // The roads of the offline route, each stretch once. An artificial element joins a stop to the road network:
    // where the stop lies on a junction it has no length and touches a road it does not travel.
    static RoadIds RoadsOf(const std::shared_ptr<Routing::IRoute>& route)
    {
        RoadIds ids;
        for (const auto* element : Elements(*route))
        {
            if (!element->IsArtificial() || element->GetLength() > 1.0)
                ids.push_back(element->GetElementInfo().GetRoadId());
        }
        return Collapsed(std::move(ids));
    }
    // Contiguous from 0, no negative part, the three parts of each road adding up to it.
    static void ExpectWellFormed(const Position::IAppender::Batch& batch)
    {
        double distance = 0.0;
        for (size_t i = 0; i < batch.size(); ++i)
        {
            SCOPED_TRACE(i);
            const auto& info = *batch[i];
            EXPECT_NEAR(info.distanceFromStart, distance, 1e-6);
            EXPECT_GE(info.length, 0.0);
            EXPECT_GE(info.entryOffset, 0.0);
            EXPECT_GE(info.exitOffset, 0.0);
            EXPECT_NEAR(info.entryOffset + info.length + info.exitOffset, info.road->GetRoadLength(), 1e-6);
            distance += info.length;
        }
    }

    // Each matched road is travelled the way the route's element on it runs.
    static void ExpectDirectionsOf(const Position::IAppender::Batch& batch, const Routing::IRoute& route)
    {
        for (const auto* element : Elements(route))
        {
            if (element->IsArtificial())
                continue;
            const auto id = element->GetElementInfo().GetRoadId();
            const auto record =
                std::find_if(batch.begin(), batch.end(), [&id](const auto& info) { return info->road->GetId() == id; });
            ASSERT_NE(record, batch.end());
            const auto& geometry = *(*record)->road->GetGeometry();
            const auto along = element->GetFromXYPosition() == geometry.front() ? Position::Orientation::Forward
                                                                                : Position::Orientation::Backward;
            EXPECT_EQ((*record)->orientation, along) << (*record)->road->GetId();
        }
    }

    static constexpr std::chrono::milliseconds kInTime{60000};
};

TEST_F(OnlineRouteOnMonacoTest, TheStepsOfARouteBecomeItsRoadsAgain)
{
    struct Case
    {
        const char* name;
        std::vector<Library::LONGPOSITION> stops;  // on junctions: the route has no stretch off the roads
    };
    const std::vector<Case> cases = {
        {"across the principality, with a stop on the way", {{742659, 4374008}, {742203, 4373701}, {741563, 4372857}}},
        // A road runs beside the route's between the same two junctions: at either junction the matching may pick
        // it for a point, and it must not replace the road the route takes.
        {"past a road beside it", {{742308, 4373688}, {742232, 4373470}}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        const auto offline = CarRoute(test.stops);
        ASSERT_NE(offline, nullptr);
        const auto online = Online(StepsOf(*offline));
        ASSERT_NE(online, nullptr);
        ASSERT_NE(online->GetService(), Routing::Offline);

        const auto appender = std::make_shared<Position::OnlineAppender>(
            online, Position::Trajectory::Policy::Incremental, Facade(), ReverseGeocoder(), m_engine->CommonPool());
        const auto batch = MatchAll(*appender);
        ASSERT_FALSE(batch.empty());
        EXPECT_EQ(RoadsOf(batch), RoadsOf(offline));
        ExpectWellFormed(batch);
        ExpectDirectionsOf(batch, *offline);
        const double matched = batch.back()->distanceFromStart + batch.back()->length;
        EXPECT_NEAR(matched, offline->Length(), offline->Length() * 0.01);
    }
}

TEST_F(OnlineRouteOnMonacoTest, RoadsBetweenFarApartPointsAreFilledIn)
{
    const auto offline = CarRoute({PositionTest::kCasino, PositionTest::kStadium});
    ASSERT_NE(offline, nullptr);
    // One step of the route's points, only one about every 150 m kept: most roads have no point of their own.
    const Points all = Position::Utils::GetGeometry(offline);
    ASSERT_FALSE(all.empty());
    Points sparse{all.front()};
    for (const Library::LONGPOSITION& point : all)
    {
        if (Library::Geometry::HaversineDistance(sparse.back(), point) >= 150.0)
            sparse.push_back(point);
    }
    sparse.push_back(all.back());
    const auto online = Online({{sparse}});
    ASSERT_NE(online, nullptr);

    const auto appender = std::make_shared<Position::OnlineAppender>(
        online, Position::Trajectory::Policy::Whole, Facade(), ReverseGeocoder(), m_engine->CommonPool());
    const auto batch = MatchAll(*appender);
    ASSERT_FALSE(batch.empty());
    EXPECT_EQ(RoadsOf(batch), RoadsOf(offline));
    ExpectWellFormed(batch);
}
TEST_F(OnlineRouteOnMonacoTest, AMatchedTrajectoryGrowsPieceByPiece)
{
    const auto offline = CarRoute({{742308, 4373688}, {742232, 4373470}});
    ASSERT_NE(offline, nullptr);
    const auto online = Online(StepsOf(*offline));
    ASSERT_NE(online, nullptr);
    const auto appender = std::make_shared<Position::OnlineAppender>(
        online, Position::Trajectory::Policy::Incremental, Facade(), ReverseGeocoder(), m_engine->CommonPool());
    const auto trajectory = TakeInTime(Position::MatchedTrajectory::Create(appender), kInTime);
    ASSERT_NE(trajectory, nullptr);
    EXPECT_EQ(trajectory->GetId(), online->GetId());
    // Reading the last road asks for the next piece until none is left.
    for (size_t reads = 0; !trajectory->IsComplete() && reads < 1000; ++reads)
    {
        trajectory->GetMatchedInfo(trajectory->Size() - 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(trajectory->IsComplete());
    RoadIds roads;
    for (size_t i = 0; i < trajectory->Size(); ++i)
        roads.push_back(trajectory->GetMatchedInfo(i).road->GetId());
    EXPECT_EQ(Collapsed(roads), RoadsOf(offline));
}

// A piece that adds no road does not end the batch: the next is matched, so that an empty batch means that none
// is left. Otherwise a route that begins with such a piece (the route of the test above begins with the element of
// no length at its first stop) would make no trajectory at all.
TEST_F(OnlineRouteOnMonacoTest, PiecesFarFromEveryRoadAreUsedUpWithNoRoads)
{
    using Element = RoutingTest::ElementPoints;
    struct Case
    {
        const char* name;
        std::vector<Element> elements;
    };
    const std::vector<Case> cases = {
        // South of the port: no road within the widest candidate search.
        {"at sea", {{{742500, 4370000}, {742600, 4370000}}, {{742600, 4370000}, {742700, 4370000}}}},
        // What a broken reply could decode to: beyond every longitude and latitude.
        {"off the globe",
         {{{2000000000, 2000000000}, {2000000100, -2000000000}}, {{2000000100, -2000000000}, {-5, 7}}}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        const auto appender = std::make_shared<Position::OnlineAppender>(
            RoutingTest::LineRoute({test.elements}), Position::Trajectory::Policy::Incremental, Facade(),
            ReverseGeocoder(), m_engine->CommonPool());
        EXPECT_TRUE(TakeInTime(appender->GetNextMatch(nullptr), kInTime).empty());
        EXPECT_TRUE(appender->Finished());
    }
}

TEST_F(OnlineRouteOnMonacoTest, AnAppenderGoneWhileItsPieceIsMatchedFailsTheRequest)
{
    const auto offline = CarRoute({{742308, 4373688}, {742232, 4373470}});
    ASSERT_NE(offline, nullptr);
    auto appender =
        std::make_shared<Position::OnlineAppender>(Online(StepsOf(*offline)), Position::Trajectory::Policy::Whole,
                                                   Facade(), ReverseGeocoder(), m_engine->CommonPool());
    // The matching's step waits behind the held workers of the common pool until the appender is gone.
    MorvaTest::PoolHold hold(Library::CThreadPoolManager::CommonThreadPool());
    ASSERT_TRUE(hold.Held());
    auto request = appender->GetNextMatch(nullptr);
    ASSERT_FALSE(request.IsReady());
    // The matching runs on with the facade it holds, then finds no appender to take its roads.
    appender.reset();
    hold.Release();
    ASSERT_TRUE(ResolvesInTime(request, kInTime));
    try
    {
        request.GetValue();
        ADD_FAILURE() << "the request did not fail";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "Online appender does not exist");
    }
}
// The reverse geocoder's roads searches held until Open: searched at once, with the map still loaded, and only
// their answers held; or not searched before Open. What the gate keeps back no pool worker waits for.
class HeldRoadsSearch final : public Search::ISDKReverseGeocoder
{
public:
    HeldRoadsSearch(Search::ISDKReverseGeocoder& searched, bool searchFirst)
        : m_searched(searched), m_searchFirst(searchFirst)
    {
    }

    Library::CFuture<Search::IReverseSearchResult::Handle>
    GetSelectionAsync(const Library::LONGPOSITION& position) override
    {
        return m_searched.GetSelectionAsync(position);
    }
    Library::CFuture<Search::IReverseSearchResult::Handle>
    GetSelectionAsync(const Library::LONGPOSITION& position, const MapReader::CObjectId& objectId) override
    {
        return m_searched.GetSelectionAsync(position, objectId);
    }
    Library::CFuture<std::vector<Search::IReverseSearchResult::Handle>>
    GetSelectionsAsync(const Library::LONGPOSITION& position, const SelectionsQuery& query) override
    {
        const std::lock_guard lock(m_mutex);
        if (m_open)
            return m_searched.GetSelectionsAsync(position, query);
        const Library::CFuture<Library::CVoid> gate = m_gates.emplace_back().GetFuture();
        if (!m_searchFirst)
            return gate.Then([&searched = m_searched, position, query](Library::CFuture<Library::CVoid>)
                             { return searched.GetSelectionsAsync(position, query); },
                             Library::InlineExecutor());
        auto found = m_searched.GetSelectionsAsync(position, query);
        AwaitInTime(found);
        return gate.Then([found](Library::CFuture<Library::CVoid>) { return found; }, Library::InlineExecutor());
    }

    void Open()
    {
        std::vector<Library::CPromise<Library::CVoid>> gates;
        {
            const std::lock_guard lock(m_mutex);
            m_open = true;
            gates.swap(m_gates);
        }
        for (auto& gate : gates)
            gate.SetValue(Library::CVoid{});
    }

private:
    Search::ISDKReverseGeocoder& m_searched;
    const bool m_searchFirst;
    std::mutex m_mutex;
    bool m_open = false;
    std::vector<Library::CPromise<Library::CVoid>> m_gates;
};

// Bad input: the map goes while a piece is matched, before its roads are searched or after they were found. The
// request ends with no roads or with the map's failure, which leaves the piece; a request after it searches again,
// finds nothing without the map, and finishes the appender.
TEST_F(OnlineRouteOnMonacoTest, TheMapUnloadedWhileAPieceIsMatchedEndsTheRequest)
{
    const auto offline = CarRoute({{742659, 4374008}, {742203, 4373701}});
    ASSERT_NE(offline, nullptr);
    const auto online = Online(StepsOf(*offline));
    ASSERT_NE(online, nullptr);
    struct Case
    {
        const char* name;
        bool searchFirst;
        bool fails;
    };
    const std::vector<Case> cases = {
        {"before the roads are searched", false, false},
        {"after the roads were found", true, true},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        if (!m_manager->IsLoaded(Library::CIso("mco")))
        {
            ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("mco")}));
        }
        HeldRoadsSearch search(ReverseGeocoder(), test.searchFirst);
        const auto appender = std::make_shared<Position::OnlineAppender>(online, Position::Trajectory::Policy::Whole,
                                                                         Facade(), search, m_engine->CommonPool());
        auto request = appender->GetNextMatch(nullptr);
        ASSERT_TRUE(m_manager->UnloadMaps({Library::CIso("mco")}));
        search.Open();
        ASSERT_TRUE(ResolvesInTime(request, kInTime));
        if (test.fails)
        {
            EXPECT_THROW(request.GetValue(), MapReader::no_map);
            EXPECT_FALSE(appender->Finished());
            EXPECT_TRUE(TakeInTime(appender->GetNextMatch(nullptr), kInTime).empty());
        }
        else
            EXPECT_TRUE(request.GetValue().empty());
        EXPECT_TRUE(appender->Finished());
    }
}
}  // namespace
