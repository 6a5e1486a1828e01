// The places manager's parking places and petrol stations from the online services, which a loopback server stands
// for, while map streaming is on and the online session connected; the maps' places otherwise.
#include "Interface/Core/Places/PlacesRecorder.h"

#include "Core/Online/OnlineManager.h"
#include "Core/Online/OnlineManagerServiceLocator.h"
#include "Core/Places/Manager/Internal/PlacesManagerImpl.h"

#include "Library/Source/File/Online/COnlineMapManager.h"
#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/CSDKOnlineFuelPrices.h"
#include "OnlineServices/OnlineParking/Source/ParkingImpl/CSDKOnlineParking.h"
#include "PAL/Network/CLowNet.h"
#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"
#include "Support/Engine/MonacoEngineFixture.h"
#include "Support/Interface/MainQueueFixture.h"
#include "Support/Servers/LoopbackHttpServer.h"

#include "Dispatch/MainQueueLoop.h"

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>

namespace
{
using namespace Morva::Places;
using Morva::Search::SearchResultState;
using MorvaTest::HttpReply;

// The server's routes and the clients' URLs are both built from these paths. The parking test also
// spells its path out in the expected request target, which has to follow a change here.
constexpr const char* kParkingPath = "/api/search";
constexpr const char* kFuelPath = "/fuel/nearby";

// Two parking places around Monaco's harbour, as the parking service answers.
const char* const kParkings = R"({"result": {"spaces": [
  {"id": "mc-1", "name": "Parking du Port", "lat": 43.73560, "lng": 7.42170, "addresses": ["Quai Albert 1er"],
   "images": [], "rt": {"state": 1, "avail": "40", "total": "120"}, "icon": {"tag": "carpark"}},
  {"id": "mc-2", "name": "Parking des Pêcheurs", "lat": 43.73180, "lng": 7.42510, "addresses": [],
   "images": [], "icon": {"tag": "street"}}]}})";
// One petrol station with two prices, as the fuel-price service answers.
const char* const kStations = R"([
  {"Id": "mc-st-1", "Name": "Station du Port", "Brand": "Azur", "Latitude": "4373500", "Longitude": "742200",
   "FuelPrices": [{"FuelSupertype": "Petrol", "FuelType": "SP95", "Price": 1.899, "Currency": "EUR"},
                  {"FuelSupertype": "Diesel", "FuelType": "Gazole", "Price": 1.759, "Currency": "EUR"}]}])";

// A session that reports itself connected, and nothing more.
class ConnectedSession final : public Morva::Online::OnlineManager
{
public:
    // The setters do nothing, so the answers below stay the same however the session is used
    // during a test.
    void EnableNetworkAccess(bool) override {}
    void AuthenticateWithMorvaAccount(const std::string&, const std::string&) override {}
    void AuthenticateWithFacebookToken(const std::string&) override {}
    void AuthenticateWithGoogleToken(const std::string&) override {}
    void AuthenticateWithoutAccount() override {}
    void ResetAuthentication() override {}
    void OverrideServerUrls(const std::string&, const std::string&) override {}
    Morva::Online::EStatus Status() const override { return Morva::Online::EStatus::Connected; }
    std::string AccessToken() const override { return "T0K3N"; }
    bool IsNetworkAccessEnabled() const override { return true; }
    bool IsAuthenticatedWithAccount() const override { return false; }
    void EnableOnlineMapStreaming(bool) const override {}
    // Constant even in the test that turns streaming off: that test switches the engine's
    // COnlineMapManager, not this session.
    bool IsEnabledOnlineMapStreaming() const override { return true; }
    void SetOnlineServicesTimeout(int, int) override {}
};

// Wires the places manager to a local server: SetUp hands the server's URLs to the two service
// clients, the manager owns the clients, and the recorder collects the manager's answers in
// `found`. Tests set a reply with Serve, search, then look at both the answer and the requests the
// server saw. GoogleTest builds a new fixture for each test, so the server's request list starts
// empty.
class OnlinePlaceSearchTest : public MorvaTest::MonacoEngineFixture
{
protected:
    OnlinePlaceSearchTest() : MonacoEngineFixture({.modules = {Context::EModule::Search}}) {}

    void SetUp() override
    {
        MonacoEngineFixture::SetUp();
        CLowNet::NetLoad();
        // A failure here leaves SetUp early. GoogleTest then skips the test body but still runs
        // TearDown, where resetting the still empty pointers does nothing.
        ASSERT_TRUE(CLowNet::NetInitialize()) << "the request layer sends only while a network interface is up";
        Streaming().EnableStreaming(true);
        // The locator and the streaming switch are shared by the whole process, so TearDown has to
        // put both back for later tests.
        Morva::Online::OnlineManagerServiceLocator::Provide(std::make_shared<ConnectedSession>());

        Online::COnlineParkingSettings parking;
        parking.m_strSearchUrl = m_server.Url(kParkingPath).c_str();
        parking.m_strSigningSecret = "918273645546372819";
        Online::COnlineFuelPricesSettings fuel;
        fuel.m_strAreaUrl = m_server.Url(kFuelPath).c_str();
        // The clients get their settings at construction, so the URLs must be filled in before
        // this line. That is also why the manager is a pointer and not a plain member.
        m_places = std::make_unique<PlacesManagerImpl>(
            OnlinePlaceClients{std::make_unique<Online::CSDKOnlineParking>(parking),
                               std::make_unique<Online::CSDKOnlineFuelPrices>(fuel)});
        m_answers = std::make_unique<InterfaceTest::PlacesRecorder>(*m_places);
    }
    void TearDown() override
    {
        // The recorder goes before the manager it listens to, and the manager with its clients
        // goes before the network layer they send through.
        m_answers.reset();
        m_places.reset();
        Morva::Online::OnlineManagerServiceLocator::Provide(nullptr);
        Streaming().EnableStreaming(false);
        MonacoEngineFixture::TearDown();
        CLowNet::NetDeinitialize();
        CLowNet::NetUnload();
    }

    static Library::COnlineMapManager& Streaming()
    {
        return Root::CDeletableBaseObjectSingleton<Library::COnlineMapManager>::ref();
    }
    static std::shared_ptr<PlaceRequest> RequestOf(EPoiGroup group)
    {
        // These numbers return in the expected requests: the parking target has 43.73500 and
        // 7.42200, the fuel body the degrees times 100000, 4373500 and 742200, with radius 800 and
        // limit 3. Each call makes a new object, so tests can tell requests apart by pointer.
        auto request = std::make_shared<PlaceRequest>();
        request->coordinates = {43.7350, 7.4220};
        request->radius = 800;
        request->groupFilter = group;
        request->maxResultsCount = 3;
        return request;
    }
    InterfaceTest::PlacesRecorder::Found Search(const std::shared_ptr<const PlaceRequest>& request)
    {
        // Counted before the search starts, because `found` keeps the answers of earlier searches
        // and only growth beyond this shows a new one.
        const size_t before = m_answers->found.size();
        // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(m_places->SearchPlaces(request));
        EXPECT_TRUE(
            Dispatch::RunMainQueueUntil([&] { return m_answers->found.size() > before; }, std::chrono::seconds(60)));
        // After a timeout an empty answer is returned, so that back() is not called on an empty
        // list.
        return m_answers->found.size() > before ? m_answers->found.back() : InterfaceTest::PlacesRecorder::Found{};
    }

    // Declared first and so destroyed last, after the manager whose clients hold its URLs.
    MorvaTest::LoopbackHttpServer m_server;
    InterfaceTest::ProvidedUIThreadDispatcher m_dispatcher;
    std::unique_ptr<PlacesManagerImpl> m_places;
    std::unique_ptr<InterfaceTest::PlacesRecorder> m_answers;
};

// The parking service is asked at the request's position and radius; each of its places is a Parking of the
// Parking_Garage category and the Parking group, in its order.
TEST_F(OnlinePlaceSearchTest, ParkingPlacesComeFromTheParkingService)
{
    m_server.Serve(kParkingPath, HttpReply::Answer(200, kParkings));
    const auto request = RequestOf(EPoiGroup::Parking);
    const auto answer = Search(request);
    EXPECT_EQ(answer.request, request);
    ASSERT_EQ(answer.state, SearchResultState::Success);
    // Fatal, because the lines below index the list.
    ASSERT_EQ(answer.places.size(), 2u);
    // The type tells the source: the service's places are Parking objects, while the offline test
    // expects the maps' places of the same group not to be.
    const auto* harbour = dynamic_cast<const Parking*>(answer.places[0].get());
    ASSERT_NE(harbour, nullptr);
    EXPECT_EQ(harbour->name, "Parking du Port");
    EXPECT_EQ(harbour->category, EPoiCategory::Parking_Garage);
    EXPECT_EQ(harbour->group, EPoiGroup::Parking);
    EXPECT_EQ(harbour->parkType, Parking::ParkType::Carpark);
    // 1e-5 degrees of latitude is about one metre.
    EXPECT_NEAR(harbour->coordinates.latitude, 43.7356, 1e-5);
    ASSERT_NE(dynamic_cast<const Parking*>(answer.places[1].get()), nullptr);
    EXPECT_EQ(answer.places[1]->name, "Parking des Pêcheurs");

    const auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // Comparing the whole target also shows that the request's count of 3 is not sent to this
    // service.
    EXPECT_EQ(requests[0].target, "/api/search?lat=43.73500&lng=7.42200&radius=800");
}

// The fuel-price service is asked with the request's position, radius and count.
TEST_F(OnlinePlaceSearchTest, PetrolStationsComeWithTheirPrices)
{
    m_server.Serve(kFuelPath, HttpReply::Answer(200, kStations));
    const auto answer = Search(RequestOf(EPoiGroup::Petrol_Station));
    ASSERT_EQ(answer.state, SearchResultState::Success);
    ASSERT_EQ(answer.places.size(), 1u);
    const auto* station = dynamic_cast<const PetrolStation*>(answer.places[0].get());
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->name, "Station du Port");
    EXPECT_EQ(station->brandName, "Azur");
    EXPECT_EQ(station->group, EPoiGroup::Petrol_Station);
    ASSERT_EQ(station->fuelPrices.size(), 2u);
    // The second price in the reply is the Diesel one, so this checks the order as well as the
    // value. The cast brings the price to the precision of the expected literal.
    EXPECT_FLOAT_EQ(static_cast<float>(station->fuelPrices[1].price), 1.759f);

    const auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // The parsed tree belongs to the test until cJSON_Delete. The checks in between are non-fatal,
    // so a mismatch does not return before it is freed.
    cJSON* const body = cJSON_Parse(requests[0].body.c_str());
    ASSERT_NE(body, nullptr) << requests[0].body;
    // The service's numbers are texts.
    for (const auto& [key, value] :
         {std::pair{"Latitude", "4373500"}, {"Longitude", "742200"}, {"Radius", "800"}, {"Limit", "3"}})
    {
        const cJSON* const number = cJSON_GetObjectItemCaseSensitive(body, key);
        // The lookup gives null for a missing key, and cJSON_IsString is false for null, so
        // valuestring is not read in that case.
        EXPECT_TRUE(cJSON_IsString(number) && std::string(number->valuestring) == value)
            << key << " in " << requests[0].body;
    }
    cJSON_Delete(body);
}

// A service that fails answers with the failure's state, never as a success.
TEST_F(OnlinePlaceSearchTest, AFailedServiceAnswersItsFailure)
{
    const struct
    {
        const char* name;
        HttpReply reply;
        SearchResultState state;
    } cases[] = {
        {"server error", HttpReply::Answer(500, "{}"), SearchResultState::Error},
        {"garbage", HttpReply::Answer(200, "<html>bad gateway</html>"), SearchResultState::InvalidResponse},
    };
    // Both cases use the same path and manager, so the second also shows that a search works after
    // a failed one. A 500 gives Error whatever its body, while a 200 with a body that is not JSON
    // gives InvalidResponse.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_server.Serve(kParkingPath, c.reply);
        const auto answer = Search(RequestOf(EPoiGroup::Parking));
        EXPECT_EQ(answer.state, c.state);
        EXPECT_TRUE(answer.places.empty());
    }
}

// A search that starts while the fuel-price service has not answered cancels it: the earlier one is answered
// Cancelled without places, and the service's late answer reaches nobody.
TEST_F(OnlinePlaceSearchTest, ANewerSearchCancelsTheOnlineOne)
{
    // Keeps the petrol search pending, so that it is certainly unanswered when the parking search
    // starts.
    m_server.Serve(kFuelPath, HttpReply::Act(HttpReply::EAction::Silence));
    m_server.Serve(kParkingPath, HttpReply::Answer(200, kParkings));
    const auto fuel = RequestOf(EPoiGroup::Petrol_Station);
    const auto parking = RequestOf(EPoiGroup::Parking);
    // Called directly, because Search would wait for an answer that is only due once the second
    // search has begun.
    EXPECT_TRUE(m_places->SearchPlaces(fuel));
    EXPECT_TRUE(m_places->SearchPlaces(parking));
    ASSERT_TRUE(Dispatch::RunMainQueueUntil([&] { return m_answers->found.size() >= 2; }, std::chrono::seconds(60)));
    ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
    // A condition that is never true with no time to wait runs what is already queued and returns.
    // After the engine is idle this brings in any further answer, so the exact count below would
    // notice a third one.
    Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
    ASSERT_EQ(m_answers->found.size(), 2u);
    // The order matters: the cancelled search is answered first, then the one that replaced it.
    EXPECT_EQ(m_answers->found[0].request, fuel);
    EXPECT_EQ(m_answers->found[0].state, SearchResultState::Cancelled);
    EXPECT_TRUE(m_answers->found[0].places.empty());
    EXPECT_EQ(m_answers->found[1].request, parking);
    EXPECT_EQ(m_answers->found[1].state, SearchResultState::Success);
    EXPECT_EQ(m_answers->found[1].places.size(), 2u);
}

// Without streaming, or without the request's leave, the maps' parking places answer, no service is asked.
TEST_F(OnlinePlaceSearchTest, OfflineTheMapsParkingsAnswer)
{
    // The server is ready to answer, so a request sent by mistake would show both in its list and
    // as Parking objects.
    m_server.Serve(kParkingPath, HttpReply::Answer(200, kParkings));
    auto withoutLeave = RequestOf(EPoiGroup::Parking);
    withoutLeave->enableThirdPartySource = false;
    for (const bool streaming : {true, false})
    {
        SCOPED_TRACE(streaming);
        Streaming().EnableStreaming(streaming);
        // Each round takes away one condition only: first the request's permission with streaming
        // on, then streaming with an ordinary request.
        const auto answer = Search(streaming ? withoutLeave : RequestOf(EPoiGroup::Parking));
        EXPECT_EQ(answer.state, SearchResultState::Success);
        for (const auto& place : answer.places)
        {
            EXPECT_EQ(dynamic_cast<const Parking*>(place.get()), nullptr);
            EXPECT_EQ(place->group, EPoiGroup::Parking);
            EXPECT_EQ(place->countryIso, "mc");
        }
    }
    // Checked after the loop, so it covers both rounds.
    EXPECT_TRUE(m_server.Requests().empty());
}
}  // namespace
