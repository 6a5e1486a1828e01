// The map model of a public map view over the engine view's model on the built Monaco: identifiers given, kept and
// refused as the engine answers, each kind reaching its own records, nothing before the view is ready, and a marker
// drawn at its projected pixel until it is cleared.
#include "Interface/Core/Map/PublicMapViewFixture.h"

#include "Core/Map/Model/MapModel.h"
#include "Core/Routing/Manager/EngineRoutes.h"
#include "Core/Routing/RouteImpl.h"

#include "Support/Engine/ComputedRoute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace
{
using Morva::Map::EMapObjectResult;
using Morva::Position::GeoCoordinates;

using InterfaceTest::kMonaco;
using InterfaceTest::Square;
using InterfaceTest::StraightDown;

class PublicMapModelTest : public InterfaceTest::PublicMapViewFixture
{
protected:
    PublicMapModelTest() : PublicMapViewFixture(StraightDown(), {Context::EModule::Routing}) {}

    Morva::Map::MapModel& Model() const { return *m_pView->GetMapModel(); }

    // The engine's record of that kind and identifier, as the engine holds it.
    template <class Record> std::pair<Map::EMapObjectResult, Record> Held(std::int32_t identifier) const
    {
        Map::ISDKMapModel& model = *EngineModel();
        const std::lock_guard lock(model.m_lock);
        return model.FindObjectImpl(identifier, typename Record::Tag{});
    }

    // A public route of the engine's fastest car route between the two.
    std::shared_ptr<Morva::Router::Route> Route(const GeoCoordinates& from, const GeoCoordinates& to) const
    {
        const auto units = [](const GeoCoordinates& at)
        {
            return Library::LONGPOSITION(static_cast<int32_t>(std::lround(at.longitude * 1e5)),
                                         static_cast<int32_t>(std::lround(at.latitude * 1e5)));
        };
        std::shared_ptr<Routing::IRoute> engine = MorvaTest::ComputeFastestCarRoute(*m_engine, units(from), units(to));
        if (!engine)
            return nullptr;
        std::shared_ptr<Morva::Router::Route> route;
        m_engine->OnEngine([&] { route = Morva::Router::PublicRoute(engine); });
        return route;
    }
};

// Until a view is set up its model answers NoEngineModel and leaves identifiers alone; a view the engine could not
// make stays so.
TEST_F(PublicMapModelTest, NothingReachesTheEngineBeforeTheViewIsReady)
{
    MorvaTest::CMemoryHostView second(160, 120);
    Morva::Map::MapView* early = Morva::Map::MapView::CreateViewInstance(&second, StraightDown(), {});
    ASSERT_NE(early->GetMapModel(), nullptr);
    Morva::Map::MapMarker marker(kMonaco);
    EXPECT_EQ(early->GetMapModel()->AddObjectImpl(marker), EMapObjectResult::NoEngineModel);
    EXPECT_EQ(marker.identifier, 0);
    marker.identifier = 7;
    EXPECT_EQ(early->GetMapModel()->AddObjectImpl(marker), EMapObjectResult::NoEngineModel);
    EXPECT_EQ(marker.identifier, 7);
    EXPECT_EQ(early->GetMapModel()->ClearObjectImpl(7, Morva::Map::MapMarker::Tag{}), EMapObjectResult::NoEngineModel);
    Morva::Map::ClusterLayer layer;
    EXPECT_EQ(early->GetMapModel()->AddObjectImpl(layer), EMapObjectResult::NoEngineModel);

    InterfaceTest::CViewCreated heard;
    early->ViewCreated.connect(&heard, &InterfaceTest::CViewCreated::Created);
    ASSERT_TRUE(Dispatch::RunMainQueueUntil([&] { return heard.bCreated.has_value(); }, std::chrono::seconds(20)));
    ASSERT_TRUE(*heard.bCreated);
    marker.identifier = 0;
    EXPECT_EQ(early->GetMapModel()->AddObjectImpl(marker), EMapObjectResult::Success);
    EXPECT_GT(marker.identifier, 0);
    Morva::Map::MapView::DestroyViewInstance(early);

    // A second view on a host view that has one is one the engine cannot make.
    InterfaceTest::CViewCreated refused;
    Morva::Map::MapView* failed = Morva::Map::MapView::CreateViewInstance(&m_HostView, {}, {});
    failed->ViewCreated.connect(&refused, &InterfaceTest::CViewCreated::Created);
    ASSERT_TRUE(Dispatch::RunMainQueueUntil([&] { return refused.bCreated.has_value(); }, std::chrono::seconds(20)));
    EXPECT_FALSE(*refused.bCreated);
    marker.identifier = 0;
    EXPECT_EQ(failed->GetMapModel()->AddObjectImpl(marker), EMapObjectResult::NoEngineModel);
    EXPECT_EQ(marker.identifier, 0);
    Morva::Map::MapView::DestroyViewInstance(failed);
}

// A new object gets the engine's identifier and keeps it when sent again; an identifier the engine does not hold is
// not found and stays; what the engine cannot show is refused; clearing needs an identifier the engine holds.
TEST_F(PublicMapModelTest, IdentifiersAreGivenKeptAndRefusedAsTheEngineAnswers)
{
    Morva::Map::MapMarker marker(kMonaco);
    ASSERT_EQ(Model().AddObjectImpl(marker), EMapObjectResult::Success);
    const std::int32_t given = marker.identifier;
    EXPECT_GT(given, 0);
    marker.text.text = "moved";
    EXPECT_EQ(Model().AddObjectImpl(marker), EMapObjectResult::Success);
    EXPECT_EQ(marker.identifier, given);
    EXPECT_EQ(Held<Map::CMapMarker>(given).second.m_styledText.m_text.GetText(), Root::CString("moved"));

    Morva::Map::MapMarker stranger(kMonaco);
    stranger.identifier = given + 1000;
    EXPECT_EQ(Model().AddObjectImpl(stranger), EMapObjectResult::NotFound);
    EXPECT_EQ(stranger.identifier, given + 1000);

    Morva::Map::MapMarker nowhere{GeoCoordinates{}};
    EXPECT_EQ(Model().AddObjectImpl(nowhere), EMapObjectResult::Refused);
    EXPECT_EQ(nowhere.identifier, 0);
    Morva::Map::MapCircle broken(Morva::Map::EMapObjectType::Circle, {std::nan(""), 7.42});
    EXPECT_EQ(Model().AddObjectImpl(broken), EMapObjectResult::Refused);
    Morva::Map::MapRoute routeless;
    EXPECT_EQ(Model().AddObjectImpl(routeless), EMapObjectResult::Refused);
    Morva::Map::MapPolyline point({kMonaco});
    EXPECT_EQ(Model().AddObjectImpl(point), EMapObjectResult::Refused);
    Morva::Map::MapPolyline brokenLine({kMonaco, {43.74, 7.43}, {91.0, 7.43}});
    EXPECT_EQ(Model().AddObjectImpl(brokenLine), EMapObjectResult::Refused);
    Morva::Map::MapSmartLabel silent(nullptr, kMonaco);
    EXPECT_EQ(Model().AddObjectImpl(silent), EMapObjectResult::Refused);

    EXPECT_EQ(Model().ClearObjectImpl(0, Morva::Map::MapMarker::Tag{}), EMapObjectResult::NotFound);
    EXPECT_EQ(Model().ClearObjectImpl(given + 1000, Morva::Map::MapMarker::Tag{}), EMapObjectResult::NotFound);
    EXPECT_EQ(Model().ClearObjectImpl(given, Morva::Map::MapMarker::Tag{}), EMapObjectResult::Success);
    // Removed: sending it again finds nothing to update, and once its layer has let it go, nothing to clear.
    EXPECT_EQ(Model().AddObjectImpl(marker), EMapObjectResult::NotFound);
    Advance(kFrameStep * 3);
    EXPECT_EQ(Model().ClearObjectImpl(given, Morva::Map::MapMarker::Tag{}), EMapObjectResult::NotFound);
}

// Each kind reaches the engine records of its kind, with its members, and is cleared there.
TEST_F(PublicMapModelTest, EachKindReachesItsOwnRecords)
{
    Morva::Map::MapMarker marker(kMonaco, Square(8, {0, 0, 255, 255}));
    marker.text.text = "Casino";
    Morva::Map::MapRoute route;
    route.route = Route({43.73286, 7.42217}, {43.73972, 7.42515});
    ASSERT_NE(route.route, nullptr);
    route.display = Morva::Map::ERouteDisplay::Alternative;
    Morva::Map::MapCircle circle(Morva::Map::EMapObjectType::Circle, kMonaco);
    circle.radius = 120.0;
    Morva::Map::MapPolyline line({kMonaco, {43.7396, 7.4270}, {43.7400, 7.4290}});
    Morva::Map::MapSmartLabel label(route.route, kMonaco);
    label.text.text = "2 min";
    ASSERT_EQ(Model().AddObjectImpl(marker), EMapObjectResult::Success);
    ASSERT_EQ(Model().AddObjectImpl(route), EMapObjectResult::Success);
    ASSERT_EQ(Model().AddObjectImpl(circle), EMapObjectResult::Success);
    ASSERT_EQ(Model().AddObjectImpl(line), EMapObjectResult::Success);
    ASSERT_EQ(Model().AddObjectImpl(label), EMapObjectResult::Success);
    // The highest priority draws the layer's markers above every other.
    Morva::Map::ClusterLayer layer;
    layer.priority = std::numeric_limits<std::uint32_t>::max();
    layer.markerIdentifiers = {marker.identifier};
    ASSERT_EQ(Model().AddObjectImpl(layer), EMapObjectResult::Success);
    EXPECT_GT(layer.identifier, 0);

    const auto heldMarker = Held<Map::CMapMarker>(marker.identifier);
    ASSERT_EQ(heldMarker.first, Map::EMapObjectResult::Success);
    EXPECT_EQ(heldMarker.second.m_styledText.m_text.GetText(), Root::CString("Casino"));
    EXPECT_NE(heldMarker.second.m_image, nullptr);
    const auto heldRoute = Held<Map::CMapRoute>(route.identifier);
    ASSERT_EQ(heldRoute.first, Map::EMapObjectResult::Success);
    EXPECT_EQ(heldRoute.second.GetRoute(), Morva::Router::RouteImpl::EngineRouteOf(route.route.get()));
    EXPECT_EQ(heldRoute.second.GetRouteType(), Map::ERouteDisplay::Alternative);
    const auto heldCircle = Held<Map::CMapCircle>(circle.identifier);
    ASSERT_EQ(heldCircle.first, Map::EMapObjectResult::Success);
    EXPECT_EQ(heldCircle.second.m_radius, 120.0);
    const auto heldLine = Held<Map::CMapPolyline>(line.identifier);
    ASSERT_EQ(heldLine.first, Map::EMapObjectResult::Success);
    EXPECT_EQ(heldLine.second.m_points.size(), 3u);
    const auto heldLabel = Held<Map::MapSmartLabel>(label.identifier);
    ASSERT_EQ(heldLabel.first, Map::EMapObjectResult::Success);
    EXPECT_EQ(heldLabel.second.m_route, heldRoute.second.GetRoute());
    EXPECT_EQ(heldLabel.second.m_styledText.m_text.GetText(), Root::CString("2 min"));
    const auto heldLayer = Held<Map::CClusterLayer>(layer.identifier);
    ASSERT_EQ(heldLayer.first, Map::EMapObjectResult::Success);
    EXPECT_EQ(heldLayer.second.m_markerIds, std::vector<int32_t>{marker.identifier});
    Advance(kFrameStep * 2);

    EXPECT_EQ(Model().ClearObjectImpl(marker.identifier, Morva::Map::MapMarker::Tag{}), EMapObjectResult::Success);
    EXPECT_EQ(Model().ClearObjectImpl(route.identifier, Morva::Map::MapRoute::Tag{}), EMapObjectResult::Success);
    EXPECT_EQ(Model().ClearObjectImpl(circle.identifier, Morva::Map::MapCircle::Tag{}), EMapObjectResult::Success);
    EXPECT_EQ(Model().ClearObjectImpl(line.identifier, Morva::Map::MapPolyline::Tag{}), EMapObjectResult::Success);
    EXPECT_EQ(Model().ClearObjectImpl(label.identifier, Morva::Map::MapSmartLabel::Tag{}), EMapObjectResult::Success);
    EXPECT_EQ(Model().ClearObjectImpl(layer.identifier, Morva::Map::ClusterLayer::Tag{}), EMapObjectResult::Success);
    EXPECT_TRUE(Held<Map::CMapCircle>(circle.identifier).second.m_removed);
    EXPECT_TRUE(Held<Map::CClusterLayer>(layer.identifier).second.m_removed);
}

// A marker added through the model is drawn with its image centred on the pixel its position projects to, and is gone
// from the frames once it is cleared.
TEST_F(PublicMapModelTest, AMarkerIsDrawnAtItsProjectedPixelUntilCleared)
{
    const Morva::Color magenta{255, 0, 255, 255};
    const GeoCoordinates at{43.7390, 7.4236};
    Morva::Map::MapMarker marker(at, Square(9, magenta));
    marker.anchor = {0.5f, 0.5f};
    Advance(std::chrono::milliseconds(1000));
    const Morva::Point2<int> pixel = m_pView->ScreenPointsFromGeoCoordinates({at}).front();
    ASSERT_GE(pixel.x, 10);
    ASSERT_LT(pixel.x, m_HostView.m_nWidth - 10);
    ASSERT_GE(pixel.y, 10);
    ASSERT_LT(pixel.y, m_HostView.m_nHeight - 10);
    const auto colourAt = [this](int x, int y)
    {
        const MorvaTest::CPicture frame = LastFrame();
        const std::size_t offset = (static_cast<std::size_t>(y) * frame.m_nWidth + x) * 4;
        return Morva::Color{frame.m_vecPixels[offset], frame.m_vecPixels[offset + 1], frame.m_vecPixels[offset + 2],
                            frame.m_vecPixels[offset + 3]};
    };
    EXPECT_NE(colourAt(pixel.x, pixel.y), magenta);

    ASSERT_EQ(Model().AddObjectImpl(marker), EMapObjectResult::Success);
    Advance(std::chrono::milliseconds(500));
    for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{-3, -3}, std::pair{3, 3}, std::pair{-3, 3}})
        EXPECT_EQ(colourAt(pixel.x + dx, pixel.y + dy), magenta) << dx << ", " << dy;
    EXPECT_NE(colourAt(pixel.x + 7, pixel.y), magenta);
    EXPECT_NE(colourAt(pixel.x, pixel.y - 7), magenta);

    ASSERT_EQ(Model().ClearObjectImpl(marker.identifier, Morva::Map::MapMarker::Tag{}), EMapObjectResult::Success);
    marker.identifier = 0;
    Advance(std::chrono::milliseconds(500));
    EXPECT_NE(colourAt(pixel.x, pixel.y), magenta);
}
}  // namespace
