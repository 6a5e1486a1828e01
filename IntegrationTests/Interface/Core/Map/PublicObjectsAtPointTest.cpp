// Picking on a public map view over the built Monaco: the application's markers and smart labels found under the
// pixel they are drawn at, as copies with their identifiers, in the engine's order before the touched point of the
// map; what was removed is gone; each pick answers once on the main thread under its own operation id; the map's
// own POIs and city labels found at the pixel of their places in the extract, named as the extract names them, and
// its speed cameras at theirs with their kind.
#include "Interface/Core/Map/PublicMapViewFixture.h"

#include "Core/Map/Model/MapModel.h"
#include "Core/Places/PickedObjects/ProxyObjects.h"
#include "Core/Position/GeoCoordinatesFactory.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenter.h"
#include "MapReader/Source/MapReader/Poi/IPoi.h"
#include "Support/Environment/BuiltExtracts.h"
#include "Support/PlaceReference/OsmNamedPlaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Morva::Map::EMapObjectResult;
using Morva::Map::ViewObject;
using Morva::Position::GeoCoordinates;

using InterfaceTest::Square;
using InterfaceTest::StraightDown;
using MorvaTest::PlaceReference::MetresToNamed;
using MorvaTest::PlaceReference::OsmNamedPlaces;

// A place of the map lies this near a node or way of its name in the extract.
constexpr double kNearOsm = 60.0;

// What ObjectsAtPointResult said, by operation id, in the order heard.
struct CPicks : Morva::Sigslot::has_slots<>
{
    void Heard(unsigned int id, const std::vector<std::shared_ptr<ViewObject>>& objects)
    {
        order.push_back(id);
        answers[id].push_back(objects);
    }

    std::vector<unsigned int> order;
    std::map<unsigned int, std::vector<std::vector<std::shared_ptr<ViewObject>>>> answers;
};

class PublicObjectsAtPointTest : public InterfaceTest::PublicMapViewFixture
{
protected:
    PublicObjectsAtPointTest() : PublicMapViewFixture(StraightDown()) {}

    void SetUp() override
    {
        PublicMapViewFixture::SetUp();
        if (!HasFatalFailure())
            m_pView->ObjectsAtPointResult.connect(&m_picks, &CPicks::Heard);
    }

    Morva::Point2<int> PixelOf(const GeoCoordinates& at) const
    {
        return m_pView->ScreenPointsFromGeoCoordinates({at}).front();
    }

    // The one answer of a pick at the pixel.
    std::vector<std::shared_ptr<ViewObject>> Pick(const Morva::Point2<int>& pixel)
    {
        const unsigned int id = m_pView->ObjectsAtPoint(pixel.x, pixel.y);
        EXPECT_TRUE(
            Dispatch::RunMainQueueUntil([&] { return m_picks.answers.count(id) != 0; }, std::chrono::seconds(20)));
        EXPECT_EQ(m_picks.answers[id].size(), 1u);
        return m_picks.answers[id].empty() ? std::vector<std::shared_ptr<ViewObject>>{} : m_picks.answers[id].front();
    }

    // The identifiers of the markers among the objects, in order.
    static std::vector<std::int32_t> Markers(const std::vector<std::shared_ptr<ViewObject>>& objects)
    {
        std::vector<std::int32_t> identifiers;
        for (const std::shared_ptr<ViewObject>& object : objects)
            if (const auto* marker = dynamic_cast<const Morva::Map::MapMarker*>(object.get()))
                identifiers.push_back(marker->identifier);
        return identifiers;
    }

    Morva::Map::MapModel& Model() const { return *m_pView->GetMapModel(); }

    static MapReader::CObjectId MapId(const Morva::ObjectId& id)
    {
        return MapReader::CObjectId::Deserialize(MapReader::CObjectId::CStream(id.bytes));
    }
    static void ExpectAt(const Library::LONGPOSITION& mapPosition, const GeoCoordinates& picked)
    {
        const GeoCoordinates map = Morva::TypeLinkerTempl<Library::LONGPOSITION, GeoCoordinates>()(mapPosition);
        EXPECT_NEAR(map.latitude, picked.latitude, 1e-5);
        EXPECT_NEAR(map.longitude, picked.longitude, 1e-5);
    }

    CPicks m_picks;
};

// Two markers drawn over each other are both found at their pixel, before the touched point; once one is cleared (at
// once, before its layer lets it go) it is no longer found; the copies carry what the application gave.
TEST_F(PublicObjectsAtPointTest, MarkersAreFoundWhereTheyAreDrawnUntilRemoved)
{
    const GeoCoordinates at{43.7390, 7.4236};
    Morva::Map::MapMarker first(at, Square(16, {255, 0, 255, 255}));
    first.anchor = {0.5f, 0.5f};
    first.text.text = "first";
    first.applicationTag = 41;
    Morva::Map::MapMarker second = first;
    second.text.text = "second";
    ASSERT_EQ(Model().AddObjectImpl(first), EMapObjectResult::Success);
    ASSERT_EQ(Model().AddObjectImpl(second), EMapObjectResult::Success);
    Advance(std::chrono::milliseconds(600));

    const Morva::Point2<int> pixel = PixelOf(at);
    std::vector<std::shared_ptr<ViewObject>> picked = Pick(pixel);
    ASSERT_GE(picked.size(), 3u);
    std::vector<std::int32_t> markers = Markers(picked);
    std::sort(markers.begin(), markers.end());
    EXPECT_EQ(markers, (std::vector<std::int32_t>{first.identifier, second.identifier}));
    for (size_t k = 0; k < 2; ++k)
    {
        const auto* marker = dynamic_cast<const Morva::Map::MapMarker*>(picked[k].get());
        ASSERT_NE(marker, nullptr) << k;
        EXPECT_EQ(marker->baseKind, ViewObject::kMapObject);
        EXPECT_EQ(marker->type, Morva::Map::EMapObjectType::Marker);
        EXPECT_EQ(marker->text.text, marker->identifier == first.identifier ? "first" : "second");
        EXPECT_EQ(marker->image, first.image);
        EXPECT_NEAR(marker->coordinates.latitude, at.latitude, 1e-6);
        // The application's own members stay with its object: the engine does not keep them.
        EXPECT_EQ(marker->applicationTag, 0);
    }
    const std::shared_ptr<ViewObject>& touched = picked.back();
    const GeoCoordinates under = m_pView->GeoCoordinatesFromScreenPoints({pixel}).front();
    EXPECT_EQ(touched->baseKind, ViewObject::kScreenPoint);
    EXPECT_NEAR(touched->coordinates.latitude, under.latitude, 2e-5);
    EXPECT_NEAR(touched->coordinates.longitude, under.longitude, 2e-5);

    ASSERT_EQ(Model().ClearObjectImpl(first.identifier, Morva::Map::MapMarker::Tag{}), EMapObjectResult::Success);
    EXPECT_EQ(Markers(Pick(pixel)), std::vector<std::int32_t>{second.identifier});
    ASSERT_EQ(Model().ClearObjectImpl(second.identifier, Morva::Map::MapMarker::Tag{}), EMapObjectResult::Success);
    Advance(std::chrono::milliseconds(200));
    picked = Pick(pixel);
    EXPECT_TRUE(Markers(picked).empty());
    ASSERT_FALSE(picked.empty());
    EXPECT_EQ(picked.back()->baseKind, ViewObject::kScreenPoint);
}

// A pick of bare map gives the touched point alone, where the view places the pixel; picks answer in order, each
// once under the next operation id.
TEST_F(PublicObjectsAtPointTest, BareMapGivesTheTouchedPointUnderEachPicksOwnId)
{
    Advance(std::chrono::milliseconds(200));
    const Morva::Point2<int> pixel{40, 200};
    const GeoCoordinates under = m_pView->GeoCoordinatesFromScreenPoints({pixel}).front();
    const unsigned int first = m_pView->ObjectsAtPoint(pixel.x, pixel.y);
    const unsigned int second = m_pView->ObjectsAtPoint(pixel.x, pixel.y);
    EXPECT_EQ(second, first + 1);
    ASSERT_TRUE(Dispatch::RunMainQueueUntil([&] { return m_picks.order.size() == 2; }, std::chrono::seconds(20)));
    EXPECT_EQ(m_picks.order, (std::vector<unsigned int>{first, second}));
    for (unsigned int id : {first, second})
    {
        ASSERT_EQ(m_picks.answers[id].size(), 1u);
        const std::vector<std::shared_ptr<ViewObject>>& objects = m_picks.answers[id].front();
        ASSERT_EQ(objects.size(), 1u);
        EXPECT_EQ(objects[0]->baseKind, ViewObject::kScreenPoint);
        EXPECT_NEAR(objects[0]->coordinates.latitude, under.latitude, 2e-5);
        EXPECT_NEAR(objects[0]->coordinates.longitude, under.longitude, 2e-5);
    }
}

// A view destroyed before its answer reaches the main thread says nothing more.
TEST_F(PublicObjectsAtPointTest, AViewDestroyedBeforeItsAnswerSaysNothing)
{
    Advance(std::chrono::milliseconds(200));
    ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
    m_pView->ObjectsAtPoint(160, 120);
    // Its engine work has run when the view is gone: what it queued for the main thread is there to deliver.
    Morva::Map::MapView::DestroyViewInstance(std::exchange(m_pView, nullptr));
    Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
    EXPECT_TRUE(m_picks.order.empty());
}

// A smart label is found where its bubble is drawn (beside its point, where it finds room) as a copy with its
// identifier and text.
TEST_F(PublicObjectsAtPointTest, ASmartLabelIsFoundOnItsBubble)
{
    const GeoCoordinates at{43.7380, 7.4250};
    Morva::Map::MapSmartLabel label(nullptr, at);
    label.text.text = "Casino";
    ASSERT_EQ(Model().AddObjectImpl(label), EMapObjectResult::Success);
    Advance(std::chrono::milliseconds(600));

    const Morva::Point2<int> pixel = PixelOf(at);
    const Morva::Map::MapSmartLabel* found = nullptr;
    std::vector<std::shared_ptr<ViewObject>> picked;
    for (int dy = -60; dy <= 60 && !found; dy += 6)
        for (int dx = -90; dx <= 90 && !found; dx += 6)
        {
            picked = Pick({pixel.x + dx, pixel.y + dy});
            for (const std::shared_ptr<ViewObject>& object : picked)
                if (const auto* smart = dynamic_cast<const Morva::Map::MapSmartLabel*>(object.get()))
                    found = smart;
        }
    ASSERT_NE(found, nullptr) << "no bubble within 90 pixels of " << pixel.x << ", " << pixel.y;
    EXPECT_EQ(found->identifier, label.identifier);
    EXPECT_EQ(found->type, Morva::Map::EMapObjectType::SmartLabel);
    EXPECT_EQ(found->text.text, "Casino");
    EXPECT_EQ(found->route, nullptr);
}
// The map's own content is found where it is drawn: picked at the pixels of the extract's named places in view,
// POIs and city labels (an icon and its text) come back as picked POIs and cities at their label's position, whose
// map ids are those of the map's POI and city centre there; among them a POI and a city of the very name picked at,
// and every named one is a place of its name in the extract.
TEST_F(PublicObjectsAtPointTest, TheMapsPoisAndCitiesAreFoundAtTheirPixels)
{
    Advance(std::chrono::milliseconds(1200));
    const OsmNamedPlaces osm =
        MorvaTest::PlaceReference::ReadOsmNamedPlaces(MorvaTest::ExtractFile(MorvaTest::kEveryBuiltExtract[0]));
    const Morva::Position::GeoBoundingBox shown = Camera().GetMapRectangle();
    int pois = 0;
    int cities = 0;
    int poisOfTheirName = 0;
    int citiesOfTheirName = 0;
    for (const auto& [name, place] : osm)
    {
        const GeoCoordinates at{place.latitude, place.longitude};
        if (!shown.ContainsCoordinate(at))
            continue;
        const Morva::Point2<int> pixel = PixelOf(at);
        if (pixel.x < 0 || pixel.y < 0 || pixel.x >= 320 || pixel.y >= 240)
            continue;
        SCOPED_TRACE(name);
        for (const std::shared_ptr<ViewObject>& object : Pick(pixel))
        {
            if (object->baseKind != ViewObject::kProxyObject)
                continue;
            std::string found;
            if (const auto* poi = dynamic_cast<const Morva::Places::PoiObject*>(object.get()))
            {
                ASSERT_EQ(poi->proxyType, Morva::Places::EProxyObjectType::Poi);
                const MapReader::IPoi::Ptr read = Facade().GetPoi(MapId(poi->poiId)).GetValue();
                ASSERT_NE(read, nullptr);
                ExpectAt(read->GetPosition(), poi->coordinates);
                const MapReader::IName::Ptr named = read->GetName().GetValue();
                found = named ? named->ToString().GetBuffer() : "";
                ++pois;
                poisOfTheirName += found == name;
            }
            else if (const auto* city = dynamic_cast<const Morva::Places::CityObject*>(object.get()))
            {
                ASSERT_EQ(city->proxyType, Morva::Places::EProxyObjectType::City);
                EXPECT_TRUE(city->name.empty());
                const MapReader::ICityCenter::Ptr read = Facade().GetCityCenter(MapId(city->cityId)).GetValue();
                ASSERT_NE(read, nullptr);
                ExpectAt(read->GetPosition(), city->coordinates);
                found = read->GetName().GetBuffer();
                ++cities;
                citiesOfTheirName += found == name;
            }
            if (!found.empty())
                EXPECT_LE(MetresToNamed(osm, found, {object->coordinates.latitude, object->coordinates.longitude}),
                          kNearOsm)
                    << found;
        }
    }
    EXPECT_GT(poisOfTheirName, 0) << pois << " POIs picked";
    EXPECT_GT(citiesOfTheirName, 0) << cities << " cities picked";
}

// The two cameras of Avenue Paul Doumer in Roquebrune-Cap-Martin, fixed speed cameras of the extract, 120 m apart:
// with the camera data the builder wrote, each is found at its pixel as a picked camera of the static speed kind with
// an id of its own in the camera data, at its position.
TEST_F(PublicObjectsAtPointTest, SpeedCamerasAreFoundAtTheirPixelsWithTheirKindAndId)
{
    const std::filesystem::path copy = m_roots.Writable("download/cameras.dat");
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(MorvaTest::DefaultMapsFolder() / "speedcams/offlinespeedcams.dat", copy);
    ASSERT_TRUE(m_manager->UpdateSpeedCamerasDB(Root::CFilePath("download/cameras.dat")));
    Camera().SetPosition({43.75815, 7.47175}, {});
    Camera().SetZoomLevel(17.0f, {});
    Advance(std::chrono::milliseconds(1200));

    std::vector<std::int32_t> ids;
    for (const GeoCoordinates& at : {GeoCoordinates{43.7581447, 7.4725134}, GeoCoordinates{43.7581466, 7.4709899}})
    {
        SCOPED_TRACE(at.longitude);
        std::vector<const Morva::Places::SpeedCamObject*> cameras;
        const std::vector<std::shared_ptr<ViewObject>> picked = Pick(PixelOf(at));
        for (const std::shared_ptr<ViewObject>& object : picked)
            if (const auto* camera = dynamic_cast<const Morva::Places::SpeedCamObject*>(object.get()))
                cameras.push_back(camera);
        ASSERT_EQ(cameras.size(), 1u);
        const Morva::Places::SpeedCamObject& camera = *cameras.front();
        EXPECT_EQ(camera.baseKind, ViewObject::kProxyObject);
        EXPECT_EQ(camera.proxyType, Morva::Places::EProxyObjectType::Radar);
        EXPECT_EQ(camera.radarType, Morva::Navigation::ERadarType::RadarStaticSpeed);
        EXPECT_NEAR(camera.coordinates.latitude, at.latitude, 2e-5);
        EXPECT_NEAR(camera.coordinates.longitude, at.longitude, 2e-5);
        ids.push_back(camera.radarId);
    }
    EXPECT_NE(ids.front(), ids.back());
}
}  // namespace
