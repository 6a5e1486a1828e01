// The places manager over the built maps of Data/osm: picked POIs completed into places and picked cities named,
// checked against each extract's own named nodes and ways; places of a category or group around a position; one
// answer per search, a newer search answering the older Cancelled; and what it refuses.
#include "Interface/Core/Places/MapPois.h"
#include "Interface/Core/Places/PlacesRecorder.h"
#include "Interface/Core/Search/GeocoderRecorder.h"

#include "Core/Places/Manager/Internal/PlacesManagerImpl.h"
#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Search/Geocoder.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "Support/Engine/MonacoEngineFixture.h"
#include "Support/Environment/BuiltExtracts.h"
#include "Support/Interface/MainQueueFixture.h"
#include "Support/PlaceReference/OsmNamedPlaces.h"

#include "Dispatch/MainQueueLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
using namespace Morva::Places;
using Morva::ObjectId;
using Morva::Position::GeoCoordinates;
using Morva::Search::SearchResultState;
using MorvaTest::PlaceReference::MetresToNamed;
using MorvaTest::PlaceReference::OsmNamedPlaces;

const GeoCoordinates kCasino(43.73945, 7.42783);
// A place of the maps lies this near a node or way of its name in the extract.
constexpr double kNearOsm = 60.0;

std::shared_ptr<PlaceRequest> RequestAround(const GeoCoordinates& centre, EPoiGroup group, EPoiCategory category,
                                            uint32_t count = 5)
{
    auto request = std::make_shared<PlaceRequest>();
    request->coordinates = centre;
    request->groupFilter = group;
    request->categoryFilter = category;
    request->maxResultsCount = count;
    return request;
}

std::string NameOf(const MapReader::IPoi& poi)
{
    const MapReader::IName::Ptr name = poi.GetName().GetValue();
    return name ? name->ToString().GetBuffer() : "";
}

double MetresToOsm(const OsmNamedPlaces& osm, const std::string& name, const GeoCoordinates& at)
{
    return MetresToNamed(osm, name, {at.latitude, at.longitude});
}

class PlacesManagerTest : public MorvaTest::MonacoEngineFixture
{
protected:
    PlacesManagerTest() : MonacoEngineFixture({.modules = {Context::EModule::Search}}) {}

    static bool WaitUntil(const std::function<bool()>& done)
    {
        return Dispatch::RunMainQueueUntil(done, std::chrono::seconds(60));
    }
    // Once the engine has nothing left to do, what it handed the main thread has run.
    void Settle() const
    {
        ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
        Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
    }
    InterfaceTest::PlacesRecorder::Found Search(const std::shared_ptr<const PlaceRequest>& request)
    {
        const size_t before = m_answers.found.size();
        EXPECT_TRUE(m_places.SearchPlaces(request));
        EXPECT_TRUE(WaitUntil([&] { return m_answers.found.size() > before; }));
        return m_answers.found.size() > before ? m_answers.found.back() : InterfaceTest::PlacesRecorder::Found{};
    }
    // Each place is named as a node or way of the extract near it, and of the map's country.
    static void ExpectOsmPlaces(const std::vector<std::shared_ptr<Place>>& places, const OsmNamedPlaces& osm)
    {
        for (const auto& place : places)
        {
            SCOPED_TRACE(place->name);
            EXPECT_TRUE(place->id.empty());
            EXPECT_EQ(place->countryIso, "mc");
            if (!place->name.empty())
                EXPECT_LE(MetresToOsm(osm, place->name, place->coordinates), kNearOsm);
        }
    }

    InterfaceTest::ProvidedUIThreadDispatcher m_dispatcher;
    PlacesManagerImpl m_places;
    InterfaceTest::PlacesRecorder m_answers{m_places};
};

// Seeded POIs of each extract's map, picked by their ids as the map view hands them out, load as places with the
// POI's own name and classification, at a node or way of that name in the extract; every answer carries its id.
TEST_F(PlacesManagerTest, PoisLoadAsPlacesAtTheirOsmNodeOnEveryExtract)
{
    std::mt19937 random(118);
    for (const MorvaTest::BuiltExtract& extract : MorvaTest::kEveryBuiltExtract)
    {
        SCOPED_TRACE(extract.name);
        const Library::CIso code(extract.code);
        if (code != Library::CIso("mco"))
        {
            LoadExtractMap(extract);
            ASSERT_TRUE(m_manager->UnloadMaps({Library::CIso("mco")}));
        }
        const OsmNamedPlaces osm = MorvaTest::PlaceReference::ReadOsmNamedPlaces(MorvaTest::ExtractFile(extract));
        std::vector<MapReader::IPoi::Ptr> named;
        for (const MapReader::IPoi::Ptr& poi :
             InterfaceTest::MapPoisIn(Facade(), m_manager->GetMap(code)->GetMapRectangle()))
            if (!NameOf(*poi).empty())
                named.push_back(poi);
        ASSERT_FALSE(named.empty());

        std::vector<MapReader::IPoi::Ptr> picked;
        for (int pick = 0; pick < 4; ++pick)
            picked.push_back(named[random() % named.size()]);
        m_answers.pois.clear();
        for (const MapReader::IPoi::Ptr& poi : picked)
            EXPECT_TRUE(m_places.LoadPoiObject(ObjectId(poi->GetId().Serialize().GetBytes())));
        ASSERT_TRUE(WaitUntil([&] { return m_answers.pois.size() >= picked.size(); }));

        for (const MapReader::IPoi::Ptr& poi : picked)
        {
            const ObjectId id(poi->GetId().Serialize().GetBytes());
            const auto answer = std::find_if(m_answers.pois.begin(), m_answers.pois.end(),
                                             [&](const auto& loaded) { return loaded.id == id; });
            ASSERT_NE(answer, m_answers.pois.end());
            const Place& place = answer->place;
            SCOPED_TRACE(place.name);
            EXPECT_EQ(place.name, NameOf(*poi));
            EXPECT_TRUE(place.id.empty());
            const EPoiCategory category =
                Morva::TypeLinkerTempl<MapReader::EPoiType, EPoiCategory>()(poi->GetCategory());
            EXPECT_EQ(place.category, category);
            EXPECT_FALSE(place.countryIso.empty());
            EXPECT_LE(MetresToOsm(osm, place.name, place.coordinates), kNearOsm);
        }
        if (code != Library::CIso("mco"))
        {
            ASSERT_TRUE(m_manager->UnloadMaps({code}));
            ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("mco")}));
        }
    }
}

// A city label picked on the map, without its name, comes back named and typed as the map holds it, the name one of
// a node or way of the extract at the label.
TEST_F(PlacesManagerTest, APickedCityIsNamed)
{
    const OsmNamedPlaces osm =
        MorvaTest::PlaceReference::ReadOsmNamedPlaces(MorvaTest::ExtractFile(MorvaTest::kEveryBuiltExtract[0]));
    const Library::LONGRECT monaco = m_manager->GetMap(Library::CIso("mco"))->GetMapRectangle();
    std::vector<MapReader::ICityCenter::Ptr> centres;
    const auto tiles = Facade().GetCityCenters(monaco, MapReader::Lod(0)).GetValue();
    for (auto tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
    {
        const auto data = tile->GetData().GetValue();
        for (auto centre = data ? data->GetNext() : nullptr; centre && centres.size() < 3; centre = data->GetNext())
            if (!centre->GetName().IsEmpty())
                centres.push_back(centre);
    }
    ASSERT_FALSE(centres.empty());

    for (const MapReader::ICityCenter::Ptr& centre : centres)
    {
        const GeoCoordinates at =
            Morva::TypeLinkerTempl<Library::LONGPOSITION, GeoCoordinates>()(centre->GetPosition());
        EXPECT_TRUE(m_places.LoadCityObject(CityObject(at, ObjectId(centre->GetId().Serialize().GetBytes()))));
    }
    ASSERT_TRUE(WaitUntil([&] { return m_answers.cities.size() >= centres.size(); }));
    for (const MapReader::ICityCenter::Ptr& centre : centres)
    {
        SCOPED_TRACE(centre->GetName().GetBuffer());
        const ObjectId id(centre->GetId().Serialize().GetBytes());
        const auto answer = std::find_if(m_answers.cities.begin(), m_answers.cities.end(),
                                         [&](const CityObject& city) { return city.cityId == id; });
        ASSERT_NE(answer, m_answers.cities.end());
        EXPECT_EQ(answer->name, centre->GetName().GetBuffer());
        EXPECT_EQ(answer->cityType, static_cast<uint8_t>(centre->GetCityType()));
        EXPECT_LE(MetresToOsm(osm, answer->name, answer->coordinates), kNearOsm);
    }
}

// The map data's places of a category near the casino: each of the category, at a node or way of its name in the
// extract, no more than asked for.
TEST_F(PlacesManagerTest, CategorySearchesFindTheMapsPlaces)
{
    const OsmNamedPlaces osm =
        MorvaTest::PlaceReference::ReadOsmNamedPlaces(MorvaTest::ExtractFile(MorvaTest::kEveryBuiltExtract[0]));
    struct Case
    {
        const char* name;
        EPoiCategory category;
    };
    const Case cases[] = {
        {"restaurants", EPoiCategory::Restaurant},
        {"pharmacies", EPoiCategory::Pharmacy},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto request = RequestAround(kCasino, EPoiGroup::Unknown, c.category);
        const auto answer = Search(request);
        EXPECT_EQ(answer.request, request);
        ASSERT_EQ(answer.state, SearchResultState::Success);
        ASSERT_FALSE(answer.places.empty());
        EXPECT_LE(answer.places.size(), 5u);
        for (const auto& place : answer.places)
            EXPECT_EQ(place->category, c.category);
        ExpectOsmPlaces(answer.places, osm);
    }
}

// A search started while another waits answers the earlier Cancelled without places, then itself; nothing else
// arrives. An application's own detail search of the same category neither answers nor ends the places search.
TEST_F(PlacesManagerTest, ANewerSearchAnswersTheOlderCancelled)
{
    const auto older = RequestAround(kCasino, EPoiGroup::Unknown, EPoiCategory::Restaurant);
    const auto newer = RequestAround(kCasino, EPoiGroup::Unknown, EPoiCategory::Pharmacy);
    Morva::Search::Geocoder& geocoder = *Morva::Search::Geocoder::SharedGeocoder();
    InterfaceTest::GeocoderRecorder details(geocoder);
    auto own = std::make_shared<Morva::Search::DetailRequest>(Morva::Search::DetailPoiCategory::PHARMACY);
    own->location = kCasino;

    EXPECT_TRUE(m_places.SearchPlaces(older));
    EXPECT_TRUE(m_places.SearchPlaces(newer));
    EXPECT_TRUE(geocoder.GetDetail(own));
    EXPECT_TRUE(m_answers.found.empty());
    ASSERT_TRUE(WaitUntil([&] { return m_answers.found.size() >= 2 && details.details.size() >= 3; }));
    Settle();

    ASSERT_EQ(m_answers.found.size(), 2u);
    EXPECT_EQ(m_answers.found[0].request, older);
    EXPECT_EQ(m_answers.found[0].state, SearchResultState::Cancelled);
    EXPECT_TRUE(m_answers.found[0].places.empty());
    EXPECT_EQ(m_answers.found[1].request, newer);
    EXPECT_EQ(m_answers.found[1].state, SearchResultState::Success);
    ASSERT_FALSE(m_answers.found[1].places.empty());
    for (const auto& place : m_answers.found[1].places)
        EXPECT_EQ(place->category, EPoiCategory::Pharmacy);
    EXPECT_EQ(std::count_if(details.details.begin(), details.details.end(),
                            [&](const auto& detail) { return detail.request == own; }),
              1);
}

// Refused at once, and never answered: no request, no valid position, a group or category outside the enumerations, ids
// without an engine id. A POI id of a content provider that is not there is taken, but no place comes for it. Requests
// that cannot be read are refused (false) and never answered; a POI or a city that the maps do not hold is answered as
// not loaded, with the id it was asked with.
TEST_F(PlacesManagerTest, RefusedRequestsAndObjectsTheMapsDoNotHold)
{
    EXPECT_FALSE(m_places.SearchPlaces(nullptr));
    EXPECT_FALSE(m_places.SearchPlaces(RequestAround(GeoCoordinates(), EPoiGroup::Unknown, EPoiCategory::Museum)));
    EXPECT_FALSE(m_places.SearchPlaces(RequestAround({91.0, 7.42}, EPoiGroup::Parking, EPoiCategory::Unknown)));
    EXPECT_FALSE(m_places.SearchPlaces(RequestAround(kCasino, static_cast<EPoiGroup>(15), EPoiCategory::Unknown)));
    EXPECT_FALSE(m_places.SearchPlaces(RequestAround(kCasino, EPoiGroup::Unknown, static_cast<EPoiCategory>(181))));
    EXPECT_FALSE(m_places.LoadPoiObject(ObjectId()));
    EXPECT_FALSE(m_places.LoadPoiObject(ObjectId({0xEE, 1, 2, 3})));
    EXPECT_FALSE(m_places.LoadCityObject(CityObject(kCasino, ObjectId())));

    std::vector<MapReader::IPoi::Ptr> pois =
        InterfaceTest::MapPoisIn(Facade(), m_manager->GetMap(Library::CIso("mco"))->GetMapRectangle());
    ASSERT_FALSE(pois.empty());
    std::vector<uint8_t> bytes = pois.front()->GetId().Serialize().GetBytes();
    // The provider's 16-bit number ends the bytes: one no container is registered under.
    bytes[bytes.size() - 2] = 0x7F;
    EXPECT_TRUE(m_places.LoadPoiObject(ObjectId(bytes)));
    const ObjectId poi(pois.front()->GetId().Serialize().GetBytes());
    EXPECT_TRUE(m_places.LoadCityObject(CityObject(kCasino, poi)));
    ASSERT_TRUE(WaitUntil([&] { return !m_answers.missingPois.empty() && !m_answers.missingCities.empty(); }));
    Settle();
    EXPECT_EQ(m_answers.missingPois, std::vector<ObjectId>{ObjectId(bytes)});
    ASSERT_EQ(m_answers.missingCities.size(), 1u);
    EXPECT_EQ(m_answers.missingCities[0].cityId, poi);
    EXPECT_TRUE(m_answers.pois.empty());
    EXPECT_TRUE(m_answers.cities.empty());
    EXPECT_TRUE(m_answers.found.empty());
}
}  // namespace
