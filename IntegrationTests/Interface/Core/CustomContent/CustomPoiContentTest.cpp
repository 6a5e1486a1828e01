// An application's custom POI file over the built Monaco: its POIs found by text with their ids, served by id and in
// the map's POI tiles exactly once, loaded as places; loaded again or unloaded without a duplicate or a stale POI;
// broken files refused with their reason; icons asked of the application on the main thread.
#include "Interface/Core/Places/MapPois.h"
#include "Interface/Core/Places/PlacesRecorder.h"
#include "Interface/Core/Search/GeocoderRecorder.h"

#include "Core/CustomContent/JSONCustomPoiContainer.h"
#include "Core/CustomContent/JSONPoiProvider.h"
#include "Core/Places/Manager/Internal/PlacesManagerImpl.h"
#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Search/Geocoder.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapContent/MapContentManager.h"
#include "Root/Source/Base/CSingleton.h"
#include "Support/Engine/MonacoEngineFixture.h"
#include "Support/Interface/MainQueueFixture.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Samples/CustomPoiJson.h"

#include "Dispatch/MainQueueLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

namespace
{
namespace Json = MorvaTest::CustomPoiJson;
using Morva::CustomContent::JSONCustomPoiContainer;
using Morva::CustomContent::JSONPoiProvider;
using Morva::Position::GeoCoordinates;
using namespace Morva::Search;

constexpr int kPoiCount = 1000;
constexpr const char* kFile = "poi/kiosks.json";
const GeoCoordinates kCasino(43.73945, 7.42783);

// "Qzv Kiosk 0042"
std::string KioskName(int number)
{
    char name[32];
    std::snprintf(name, sizeof name, "Qzv Kiosk %04d", number);
    return name;
}

// A grid of 40 × 25 POIs over Monaco, every tenth with the icon "tea", the others "cup".
GeoCoordinates KioskPosition(int number)
{
    return {43.7260 + 0.0007 * (number / 40), 7.4100 + 0.0007 * (number % 40)};
}

std::string KiosksJson(int count = kPoiCount)
{
    std::vector<Json::CObject> pois;
    for (int number = 0; number < count; ++number)
    {
        const GeoCoordinates at = KioskPosition(number);
        pois.push_back(Json::Poi(number, KioskName(number), at.longitude, at.latitude, number % 10 ? "cup" : "tea"));
    }
    return Json::Document({Json::Country("mco", pois)}).ToJson();
}

MapReader::CMapContentManager& Content()
{
    return Root::CSingleton<MapReader::CMapContentManager>::ref();
}

class CustomPoiContentTest : public MorvaTest::MonacoEngineFixture
{
protected:
    CustomPoiContentTest() : MonacoEngineFixture({.modules = {Context::EModule::Search}}) {}

    static bool WaitUntil(const std::function<bool()>& done)
    {
        return Dispatch::RunMainQueueUntil(done, std::chrono::seconds(60));
    }
    // The engine idle, what it handed the main thread run, and what that handed the engine done.
    void Settle() const
    {
        ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
        Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
        ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
    }
    // The custom POI results of a search around the casino.
    std::vector<std::shared_ptr<CustomPoiSearchResult>> Find(const std::string& query)
    {
        const size_t before = m_searches.searches.size();
        Geocoder::SharedGeocoder()->Search(
            std::make_shared<const SearchRequest>(SearchRequest{.query = query, .location = kCasino}));
        EXPECT_TRUE(WaitUntil([&] { return m_searches.searches.size() > before; }));
        std::vector<std::shared_ptr<CustomPoiSearchResult>> found;
        if (m_searches.searches.size() > before)
            for (const auto& result : m_searches.searches.back().results)
                if (result->GetType() == SearchResultType::CustomPoi)
                    found.push_back(std::static_pointer_cast<CustomPoiSearchResult>(result));
        return found;
    }
    // The id in the payload of the one custom POI result titled so; empty when the search finds none or several.
    Morva::ObjectId FoundId(const std::string& title)
    {
        std::vector<Morva::ObjectId> ids;
        for (const auto& result : Find(title))
            if (result->names[size_t(CustomNames::Title)] == title)
                if (const auto payload = std::dynamic_pointer_cast<ObjectIdPayload>(result->payload))
                    ids.push_back(payload->objectId);
        EXPECT_LE(ids.size(), 1u) << title;
        return ids.size() == 1 ? ids.front() : Morva::ObjectId();
    }
    // How many times each kiosk is in Monaco's POI tiles.
    std::map<std::string, int> KiosksDrawn() const
    {
        std::map<std::string, int> drawn;
        for (const MapReader::IPoi::Ptr& poi :
             InterfaceTest::MapPoisIn(Facade(), m_manager->GetMap(Library::CIso("mco"))->GetMapRectangle()))
        {
            const MapReader::IName::Ptr name = poi->GetName().GetValue();
            if (name && std::string(name->ToString().GetBuffer()).starts_with("Qzv Kiosk "))
                ++drawn[name->ToString().GetBuffer()];
        }
        return drawn;
    }
    MapReader::IPoi::Ptr Served(const Morva::ObjectId& id) const
    {
        return Facade().GetPoi(MapReader::CObjectId::Deserialize(MapReader::CObjectId::CStream(id.bytes))).GetValue();
    }

    InterfaceTest::ProvidedUIThreadDispatcher m_dispatcher;
    InterfaceTest::GeocoderRecorder m_searches{*Geocoder::SharedGeocoder()};
};

TEST_F(CustomPoiContentTest, AThousandPoisAreFoundServedDrawnAndLoaded)
{
    WriteWritable(kFile, KiosksJson());
    const std::shared_ptr<JSONPoiProvider> kiosks = JSONPoiProvider::Create(kFile);
    ASSERT_TRUE(kiosks);

    const std::map<std::string, int> drawn = KiosksDrawn();
    EXPECT_EQ(drawn.size(), size_t(kPoiCount));
    EXPECT_TRUE(std::all_of(drawn.begin(), drawn.end(), [](const auto& kiosk) { return kiosk.second == 1; }));

    Morva::Places::PlacesManagerImpl places;
    InterfaceTest::PlacesRecorder loaded(places);
    for (const int number : {0, 427, 999})
    {
        SCOPED_TRACE(number);
        const Morva::ObjectId id = FoundId(KioskName(number));
        ASSERT_FALSE(id.bytes.empty());
        const MapReader::IPoi::Ptr poi = Served(id);
        ASSERT_TRUE(poi);
        EXPECT_EQ(poi->GetName().GetValue()->ToString(), KioskName(number).c_str());

        EXPECT_TRUE(places.LoadPoiObject(id));
        ASSERT_TRUE(WaitUntil([&] { return !loaded.pois.empty(); }));
        const InterfaceTest::PlacesRecorder::Poi answer = loaded.pois.back();
        loaded.pois.clear();
        EXPECT_EQ(answer.id, id);
        EXPECT_EQ(answer.place.name, KioskName(number));
        EXPECT_NEAR(answer.place.coordinates.latitude, KioskPosition(number).latitude, 1e-5);
        EXPECT_NEAR(answer.place.coordinates.longitude, KioskPosition(number).longitude, 1e-5);
        EXPECT_EQ(answer.place.countryIso, "mc");
    }
    kiosks->Unload();
}

// Loading the file again replaces what it loaded before: one POI of each, served under the new ids only. Unloading
// takes them off the map and out of the search; the application's own records stay.
TEST_F(CustomPoiContentTest, LoadingAgainReplacesAndUnloadingRemoves)
{
    WriteWritable(kFile, KiosksJson());
    const int own = Geocoder::SharedGeocoder()->GetDataProviders()->Add(
        CustomPoiData{.title = "Qzv Kiosk Own", .position = kCasino});
    const std::shared_ptr<JSONPoiProvider> first = JSONPoiProvider::Create(kFile);
    ASSERT_TRUE(first);
    const Morva::ObjectId before = FoundId(KioskName(7));
    ASSERT_FALSE(before.bytes.empty());
    const size_t registered = Content().GetContainers().size();

    const std::shared_ptr<JSONPoiProvider> again = JSONPoiProvider::Create(kFile);
    ASSERT_TRUE(again);
    EXPECT_EQ(Content().GetContainers().size(), registered);
    const std::map<std::string, int> drawn = KiosksDrawn();
    EXPECT_EQ(drawn.size(), size_t(kPoiCount));
    EXPECT_TRUE(std::all_of(drawn.begin(), drawn.end(), [](const auto& kiosk) { return kiosk.second == 1; }));
    const Morva::ObjectId after = FoundId(KioskName(7));
    ASSERT_FALSE(after.bytes.empty());
    EXPECT_NE(after, before);
    EXPECT_FALSE(Served(before));
    EXPECT_TRUE(Served(after));
    first->Unload();
    EXPECT_TRUE(Served(after)) << "the replaced content's unload leaves its successor";

    again->Unload();
    again->Unload();
    EXPECT_TRUE(KiosksDrawn().empty());
    EXPECT_FALSE(Served(after));
    const auto left = Find("Qzv Kiosk");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->names[size_t(CustomNames::Title)], "Qzv Kiosk Own");
    EXPECT_EQ(Content().GetContainers().size(), registered - 1);
    Geocoder::SharedGeocoder()->GetDataProviders()->RemoveCustomPoi(own);
}

// The application's clear of its search records takes its own custom POIs out of the search, not the content's,
// which are still on the map.
TEST_F(CustomPoiContentTest, ClearingTheApplicationsRecordsLeavesTheContentsPois)
{
    WriteWritable(kFile, KiosksJson());
    Geocoder::SharedGeocoder()->GetDataProviders()->Add(CustomPoiData{.title = "Qzv Kiosk Own", .position = kCasino});
    const std::shared_ptr<JSONPoiProvider> kiosks = JSONPoiProvider::Create(kFile);
    ASSERT_TRUE(kiosks);
    EXPECT_FALSE(FoundId(KioskName(7)).bytes.empty());
    Geocoder::SharedGeocoder()->GetDataProviders()->Clear();
    EXPECT_EQ(KiosksDrawn().size(), size_t(kPoiCount));
    EXPECT_FALSE(FoundId(KioskName(7)).bytes.empty());
    const auto found = Find("Qzv Kiosk Own");
    EXPECT_TRUE(std::none_of(found.begin(), found.end(),
                             [](const auto& result)
                             { return result->names[size_t(CustomNames::Title)] == "Qzv Kiosk Own"; }));
    kiosks->Unload();
    EXPECT_TRUE(FoundId(KioskName(7)).bytes.empty());
}

// A file that does not load registers nothing and adds no record; the log says why. A file without POIs loads.
TEST_F(CustomPoiContentTest, BrokenFilesAreRefusedWithTheReason)
{
    const struct
    {
        const char* name;
        const char* text;  // null: no file
        std::string reason;
    } cases[] = {
        {"no file", nullptr, "Cannot load custom poi content from file poi/broken.json"},
        {"empty file", "", "Cannot load custom poi content from file poi/broken.json"},
        {"not JSON", "{\"data\": [", "corrupted json data"},
        {"no data", R"({"name": "cafes", "vendor": "Morva", "version": "1.0"})", "missing \"data\" array"},
        {"bad country", R"({"data": [{"iso": "xx", "pois": []}]})", "incorrect iso"},
        {"no pois", R"({"data": [{"iso": "mco"}]})", "missing \"pois\" array"},
        {"poi without a name",
         R"({"data": [{"iso": "mco", "pois": [{"id": 1, "lon": 7.42, "lat": 43.73, "icon": "cup"}]}]})",
         "corrupted poi nr.0"},
    };
    const size_t registered = Content().GetContainers().size();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(std::filesystem::path(m_roots.Writable("poi/broken.json")));
        if (c.text)
            WriteWritable("poi/broken.json", c.text);
        CLogCapture log;
        EXPECT_FALSE(JSONPoiProvider::Create("poi/broken.json"));
        const std::vector<std::string> lines = log.Lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& line) { return line.find(c.reason) != std::string::npos; }))
            << testing::PrintToString(lines);
        EXPECT_EQ(Content().GetContainers().size(), registered);
    }

    WriteWritable("poi/empty.json", Json::Document({}).ToJson());
    const std::shared_ptr<JSONPoiProvider> empty = JSONPoiProvider::Create("poi/empty.json");
    ASSERT_TRUE(empty);
    EXPECT_EQ(Content().GetContainers().size(), registered + 1);
    EXPECT_TRUE(KiosksDrawn().empty());
    empty->Unload();
}

// The provider's icon requests reach the application's loader on the main thread, once each, and its images come
// back by icon; before there is a loader, a request ends without images.
TEST_F(CustomPoiContentTest, IconsAreAskedOfTheApplicationOnTheMainThread)
{
    WriteWritable(kFile, KiosksJson(20));
    const std::shared_ptr<JSONPoiProvider> kiosks = JSONPoiProvider::Create(kFile);
    ASSERT_TRUE(kiosks);
    std::set<MapReader::CObjectId> icons;
    for (const MapReader::IPoi::Ptr& poi :
         InterfaceTest::MapPoisIn(Facade(), m_manager->GetMap(Library::CIso("mco"))->GetMapRectangle()))
        if (std::string(poi->GetName().GetValue()->ToString().GetBuffer()).starts_with("Qzv Kiosk "))
            icons.insert(poi->IconId());
    ASSERT_EQ(icons.size(), 2u);

    auto unanswered = Facade().GetIcons(std::set<MapReader::CObjectId>(icons));
    Settle();
    ASSERT_TRUE(unanswered.IsReady());
    EXPECT_TRUE(unanswered.HasException());

    std::vector<std::unordered_set<std::string>> asked;
    const std::thread::id main = std::this_thread::get_id();
    kiosks->SetIconsLoader(
        [&](const std::unordered_set<std::string>& ids, auto&& done)
        {
            EXPECT_EQ(std::this_thread::get_id(), main);
            asked.push_back(ids);
            auto cup = std::make_shared<Morva::Map::Image>();
            cup->format = Morva::Map::Image::FormatRGBA8Premultiplied;
            cup->width = 3;
            cup->height = 2;
            cup->data = std::make_unique<uint8_t[]>(cup->ByteCount());
            cup->data[0] = 0xAB;
            done({{"cup", cup}, {"tea", nullptr}});
        });
    auto answered = Facade().GetIcons(std::set<MapReader::CObjectId>(icons));
    Settle();
    ASSERT_TRUE(answered.IsReady());
    const MapReader::ISDKMapReader::PoiIcons images = answered.GetValue();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (std::unordered_set<std::string>{"cup", "tea"}));
    ASSERT_EQ(images.size(), 1u);
    const MapReader::IconImage& cup = *images.begin()->second;
    EXPECT_EQ(cup.m_nWidth, 3u);
    EXPECT_EQ(cup.m_nHeight, 2u);
    ASSERT_EQ(cup.m_rgba.size(), 24u);
    EXPECT_EQ(cup.m_rgba[0], 0xAB);
    kiosks->Unload();
}

// A container of its own is the user's to register; unregistered, exactly its records go, and its POIs are fixed
// once it was registered.
TEST_F(CustomPoiContentTest, AContainerIsRegisteredByItsUser)
{
    WriteWritable(kFile, KiosksJson(30));
    std::shared_ptr<JSONCustomPoiContainer> container = JSONCustomPoiContainer::Create(Root::CFilePath(kFile));
    ASSERT_TRUE(container);
    EXPECT_TRUE(Find("Qzv Kiosk 0012").empty());
    const short id = Content().Register(container);
    ASSERT_NE(id, -1);
    EXPECT_FALSE(FoundId(KioskName(12)).bytes.empty());
    EXPECT_EQ(KiosksDrawn().size(), 30u);
    EXPECT_FALSE(container->Load(Root::CFilePath(kFile)));

    Content().Unregister(id);
    EXPECT_TRUE(Find("Qzv Kiosk 0012").empty());
    EXPECT_TRUE(KiosksDrawn().empty());
    EXPECT_FALSE(JSONCustomPoiContainer::Create(Root::CFilePath("poi/none.json")));
}
}  // namespace
