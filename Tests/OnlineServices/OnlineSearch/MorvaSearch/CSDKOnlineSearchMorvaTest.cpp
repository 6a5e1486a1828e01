/*
 * Drives the online search service against a loopback HTTP server and checks both ends of each
 * exchange: the request the server recorded and the state and results the caller receives. The
 * fixture connects, writes settings that point at the server, and creates the service on the
 * engine thread, where it must also be released. Tests choose the server's reply first, then start
 * a search or detail request and block on its future with a time limit. Tests of cancellation also
 * wait until the request has reached the server, because going offline earlier gives NotAvailable
 * instead of Cancelled.
 */
#include "OnlineServices/OnlineSearch/Source/Search/Morva/MorvaSearch/CSDKOnlineSearchMorva.h"

#include "OnlineServices/OnlineSearch/SearchImpl/RecordedReplies.h"

#include "Search/Source/Search/Geocoder/CDetailRequest.h"
#include "Search/Source/Search/Geocoder/CFTSearchTask.h"
#include "Search/Source/Search/Geocoder/CGeocoderSet.h"
#include "Search/Source/Search/Geocoder/COnlineGeocoder.h"
#include "Search/Source/Search/Geocoder/CMapSearchResult.h"
#include "Search/Source/Search/Geocoder/CSearchRequest.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"

#include "Library/Source/Async/CFutureError.h"
#include "PAL/Device/CLowDevice.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Online/OnlineTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using MorvaTest::HttpRecordedRequest;
using MorvaTest::HttpReply;
using namespace std::chrono_literals;

namespace
{
constexpr const char* kKey = "alpha-bravo-charlie-key";
constexpr const char* kSearchPath = "/v0/api/autocomplete";
constexpr const char* kDetailPath = "/v0/api/details";

// A door that a server thread waits at until the test opens it (or the time runs out).
class CDoor
{
public:
    void Open()
    {
        // The flag changes under the mutex, so a waiter cannot test it, miss the notification and
        // then sleep on. The door never shuts again, which lets later waits pass at once.
        std::lock_guard lock(m_mutex);
        m_bOpen = true;
        m_opened.notify_all();
    }
    // False when it stayed shut.
    bool WaitOpen()
    {
        std::unique_lock lock(m_mutex);
        // The predicate covers a door opened before the wait began and wake-ups without a
        // notification. The limit keeps a failed test from hanging a thread for good.
        return m_opened.wait_for(lock, 20s, [this] { return m_bOpen; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_bOpen = false;
};

// Connected, with a service whose endpoints are the loopback server's, made on the engine thread.
class CSDKOnlineSearchMorvaTest : public COnlineTest
{
protected:
    void SetUp() override
    {
        COnlineTest::SetUp();
        Connect("T0K3N");
        // The settings are written before the service is made, so the endpoints and key are in
        // place whenever it reads them. The URLs come from the running server.
        WriteOnlineSettings("<OnlineSearch><object><MORVA_SEARCH_URL value=\"" + m_server.Url(kSearchPath) +
                            "\"/><MORVA_DETAIL_URL value=\"" + m_server.Url(kDetailPath) +
                            "\"/><MORVA_SEARCH_API_KEY value=\"" + kKey + "\"/></object></OnlineSearch>");
        OnDispatcher([this] { m_service = Online::CreateOnlineSearchMorvaService(Dispatcher()); });
    }
    void TearDown() override
    {
        // Released on the engine thread, where it was made, and before the base class takes the
        // environment down. A test that has already reset the pointer does no harm here, since
        // resetting an empty one does nothing.
        OnDispatcher([this] { m_service.reset(); });
        COnlineTest::TearDown();
    }

    static std::string DeviceId() { return CLowDevice::DeviceGetId(CLowDevice::IdDevice); }
    static std::string Query(const HttpRecordedRequest& request)
    {
        // Keeps the '?' and what follows it. A target without a query makes find return npos, and
        // substr then throws std::out_of_range.
        return request.target.substr(request.target.find('?'));
    }
    Search::CGeocoderSearchResult SearchFor(const char* text)
    {
        Search::CSearchRequest request(text);
        request.SetMaxResults(5);
        // Blocks the test thread until the future has its answer, so callers must have chosen the
        // server's reply beforehand.
        return TakeInTime(m_service->Search(request));
    }

    std::shared_ptr<Online::ISDKOnlineSearch> m_service;
};
}  // namespace

TEST_F(CSDKOnlineSearchMorvaTest, SearchSendsTheRequestOfTheSettingsAndReadsTheReply)
{
    CLogCapture log;
    m_server.Serve(kSearchPath, HttpReply::Answer(200, RecordedReply("autocomplete.json")));
    // The position is longitude first, in hundred-thousandths of a degree: 1710000 is 17.1 and
    // 4812345 is 48.12345. The URL below names latitude first.
    Search::CSearchRequest request("Brat sla", {1710000, 4812345});
    request.SetLanguageTag("sk");
    request.SetId("1");
    request.SetMaxResults(5);
    const Search::CGeocoderSearchResult answer = TakeInTime(m_service->Search(request));
    EXPECT_EQ(answer.m_state, Search::Success);
    EXPECT_EQ(answer.m_results.size(), 3u);

    const std::vector<HttpRecordedRequest> requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // The space in "Brat sla" becomes '+', which is then percent-encoded as %2b. The id is the
    // device's id with the request's "1" appended directly, without a separator. Comparing the
    // whole target fixes the order of the parameters too.
    EXPECT_EQ(requests[0].target, std::string(kSearchPath) + "?query=Brat%2bsla&lat=48.123450&lon=17.100000&lang=sk&id=" +
                                      DeviceId() + "1&maxResults=5&key=" + kKey);
    EXPECT_FALSE(requests[0].Header("x-client-version").empty());
    // The key travels in the URL, so a log line that printed the full URL would show up here.
    EXPECT_EQ(log.CountContaining(kKey), 0u);
}

// A text search of the geocoder asks the service through the online geocoder: the words reach the server as typed
// and its results are the search's.
TEST_F(CSDKOnlineSearchMorvaTest, AnOnlineTextSearchOfTheGeocoderIsTheServicesAnswer)
{
    m_server.Serve(kSearchPath, HttpReply::Answer(200, RecordedReply("autocomplete.json")));
    Search::CSearchRequest request("Brat sla");
    request.SetOnline(true);
    auto task = std::make_shared<Search::CFTSearchTask>(request, m_service);
    auto geocoders = std::make_shared<Search::CGeocoderSet>();
    // The online geocoder is the one member this test fills in, so the three results below can
    // come from no other geocoder.
    geocoders->m_online = std::make_shared<Search::COnlineGeocoder>();
    const Search::CGeocoderSearchResult answer = TakeInTime(task->ExecuteAsync(geocoders));
    EXPECT_EQ(answer.m_state, Search::Success);
    EXPECT_EQ(answer.m_results.size(), 3u);
    const std::vector<HttpRecordedRequest> requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // A position of 0 means that the target starts with this text. The '&' right after the words
    // shows that nothing was added to them; the parameters behind it are left open.
    EXPECT_EQ(requests[0].target.find(std::string(kSearchPath) + "?query=Brat%2bsla&"), 0u) << requests[0].target;
}

// The first answer waits at the door until the first search has ended; the second search cancelled it, so its late
// answer is never read.
TEST_F(CSDKOnlineSearchMorvaTest, NewestSearchCancelsTheOneBefore)
{
    // Two doors order the two threads: the server opens "arrived" once the first request is in its
    // handler, and the test opens "door" to let that handler reply.
    CDoor arrived;
    CDoor door;
    m_server.Serve(kSearchPath,
                   [&arrived, &door](const HttpRecordedRequest& request)
                   {
                       if (request.target.find("query=first") == std::string::npos)
                           return HttpReply::Answer(200, RecordedReply("autocomplete.json"));
                       arrived.Open();
                       door.WaitOpen();
                       // The late body is a complete result, as an empty position entry reads as
                       // 0°, 0°. If it were delivered, it would show as a success with the city
                       // "Late" instead of passing unnoticed as a bad reply.
                       return HttpReply::Answer(200, R"([{"type":"city","names":{"city":"Late"},)"
                                                     R"("languages":{"city":"en"},"approximate_possition":{}}])");
                   });
    const Library::CFuture<Search::CGeocoderSearchResult> first = m_service->Search(Search::CSearchRequest("first"));
    // Without this wait the second search could start before the first request had reached the
    // server, and no late answer would be tested.
    ASSERT_TRUE(arrived.WaitOpen());
    const Library::CFuture<Search::CGeocoderSearchResult> second = m_service->Search(Search::CSearchRequest("second"));

    // Taken while the door is still shut, so the Cancelled state can come from the second search
    // alone and not from anything the server sent.
    const Search::CGeocoderSearchResult firstAnswer = TakeInTime(first);
    door.Open();
    EXPECT_EQ(firstAnswer.m_state, Search::Cancelled);
    EXPECT_TRUE(firstAnswer.m_results.empty());
    const Search::CGeocoderSearchResult secondAnswer = TakeInTime(second);
    EXPECT_EQ(secondAnswer.m_state, Search::Success);
    ASSERT_EQ(secondAnswer.m_results.size(), 3u);
    // The city name tells the recorded answer from the late one, which also has the state Success.
    EXPECT_EQ(dynamic_cast<const Search::CMapSearchResult&>(*secondAnswer.m_results[0]).m_names[Search::SearchData::City],
              "Bratislava");
    ASSERT_TRUE(m_server.WaitForRequests(2));
    OnDispatcher([] {});  // the late answer, if it were delivered, would have been by now
}

TEST_F(CSDKOnlineSearchMorvaTest, FaultsOfTheNetworkGiveTheirStates)
{
    struct TCase
    {
        const char* name;
        HttpReply reply;
        Search::ESearchResultState state;
    };
    HttpReply cut = HttpReply::Answer(200, RecordedReply("autocomplete.json"));
    // The status is 200 and the body starts well, so the broken transfer itself has to give Error.
    // A truncated body that reached the parser would give OnlineError4.
    cut.cutAfter = 100;
    HttpReply silent = HttpReply::Act(HttpReply::EAction::Silence);
    // The body "[]" of the 500 and 404 replies would read as a success without results, so these
    // cases show that the status is judged before the body. OnlineError4 stands for a reply that
    // arrived but is no JSON, OnlineError5 for one that never came.
    const TCase cases[] = {
        {"server error", HttpReply::Answer(500, "[]"), Search::Error},
        {"not found", HttpReply::Answer(404, "[]"), Search::Error},
        {"reset", HttpReply::Act(HttpReply::EAction::Reset), Search::Error},
        {"cut mid-body", cut, Search::Error},
        {"garbage", HttpReply::Answer(200, "<html>bad gateway</html>"), Search::OnlineError4},
        {"silence", silent, Search::OnlineError5},
    };
    // Set on the engine thread before the loop, so the limits hold for all cases. The silent case
    // depends on them: its search ends by timeout alone.
    OnDispatcher([this] { m_service->SetTimeout(2000, 300); });
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Serving the same path again replaces the reply of the case before. SearchFor has
        // returned by then, so no request of the former case is still waiting for its answer.
        m_server.Serve(kSearchPath, test.reply);
        const Search::CGeocoderSearchResult answer = SearchFor("x");
        EXPECT_EQ(answer.m_state, test.state);
        EXPECT_TRUE(answer.m_results.empty());
    }
}

// The gate's warning names the endpoint, never the key of the query.
TEST_F(CSDKOnlineSearchMorvaTest, WithoutConnectionNothingIsSent)
{
    CLogCapture log;
    // Offline is set before either call, so both are turned away at the gate. No reply is served,
    // because no request may reach the server.
    SetStatus(Online::ISDKOnline::Offline);
    EXPECT_EQ(SearchFor("x").m_state, Search::NotAvailable);
    const Search::CDetailRequest atm(Search::CDetailPoiCategory::ATM);
    EXPECT_EQ(TakeInTime(m_service->GetDetail(atm)).m_state, Search::NotAvailable);
    EXPECT_TRUE(m_server.Requests().empty());
    EXPECT_FALSE(m_service->IsNetworkAccessAvailable());
    // The closing bracket directly after the path shows that the query is left out. The detail
    // request has another endpoint, so its refusal does not add to this count of one.
    EXPECT_EQ(log.CountContaining("No internet connection, unable to send http request! (" + m_server.Url(kSearchPath) +
                                  ")"),
              1u);
    EXPECT_EQ(log.CountContaining(kKey), 0u);
}

// A lost connection cancels the searches waiting for their answers.
TEST_F(CSDKOnlineSearchMorvaTest, LostConnectionCancelsTheSearch)
{
    // A silent server keeps the search pending, so the status change is what ends it.
    m_server.Serve(kSearchPath, HttpReply::Act(HttpReply::EAction::Silence));
    const Library::CFuture<Search::CGeocoderSearchResult> search = m_service->Search(Search::CSearchRequest("x"));
    // The request must be on its way before the connection goes. A search started offline is
    // refused with NotAvailable, which is a different path.
    ASSERT_TRUE(m_server.WaitForRequests(1));
    SetStatus(Online::ISDKOnline::Offline);
    EXPECT_EQ(TakeInTime(search).m_state, Search::Cancelled);
}

TEST_F(CSDKOnlineSearchMorvaTest, DetailsOfOnlineResultsAndOfflineCategories)
{
    // One path serves both kinds of detail, so the handler looks at the query: a category request
    // gets the category's reply, and a request by result id gets the POI's.
    m_server.Serve(kDetailPath,
                   [](const HttpRecordedRequest& request)
                   {
                       return HttpReply::Answer(200, RecordedReply(request.target.find("poiCategory=") != std::string::npos
                                                                       ? "detail-category.json"
                                                                       : "detail-poi.json"));
                   });
    auto online = std::make_shared<Search::COnlineSearchResultId>();
    online->m_resultId = "poi/42";
    const Search::CGeocoderDetailResult poi = TakeInTime(m_service->GetDetail(Search::CDetailRequest(online)));
    EXPECT_EQ(poi.m_state, Search::Success);
    ASSERT_NE(std::dynamic_pointer_cast<Search::CDetailPoi>(poi.m_detail), nullptr);

    const Search::CGeocoderDetailResult category =
        TakeInTime(m_service->GetDetail(Search::CDetailRequest(Search::CDetailPoiCategory::ATM)));
    EXPECT_EQ(std::dynamic_pointer_cast<Search::CDetailPoiCategory>(category.m_detail)->m_pois.size(), 2u);

    const std::vector<HttpRecordedRequest> requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // The slash of "poi/42" is escaped as %2f. Neither request sets a position, language or page,
    // so lat and lon are missing, lang is sent empty, and the page is ten results from index 0.
    // The device id stands alone, with no request id behind it.
    EXPECT_EQ(Query(requests[0]), "?resultId=poi%2f42&lang=&id=" + DeviceId() +
                                      "&maxResults=10&firstIndex=0&key=" + kKey);
    EXPECT_EQ(Query(requests[1]), "?poiCategory=ATM&lang=&id=" + DeviceId() +
                                      "&maxResults=10&firstIndex=0&key=" + kKey);
}

TEST_F(CSDKOnlineSearchMorvaTest, DetailsTheServiceCannotServeAreNotSent)
{
    // An offline id of type Poi has neither a result id of the service nor a category name to ask
    // for. A null id has no more to offer, so both end as Error without a request.
    auto poi = std::make_shared<Search::COfflineSearchResultId>();
    poi->m_type = Search::SearchData::Poi;
    EXPECT_EQ(TakeInTime(m_service->GetDetail(Search::CDetailRequest(poi))).m_state, Search::Error);
    EXPECT_EQ(TakeInTime(m_service->GetDetail(Search::CDetailRequest(nullptr))).m_state, Search::Error);
    EXPECT_TRUE(m_server.Requests().empty());
}

// A detail request that the lost connection cancelled is never answered: its future fails as abandoned.
TEST_F(CSDKOnlineSearchMorvaTest, CancelledDetailFailsAsBrokenPromise)
{
    m_server.Serve(kDetailPath, HttpReply::Act(HttpReply::EAction::Silence));
    Library::CFuture<Search::CGeocoderDetailResult> detail =
        m_service->GetDetail(Search::CDetailRequest(Search::CDetailPoiCategory::ATM));
    ASSERT_TRUE(m_server.WaitForRequests(1));
    SetStatus(Online::ISDKOnline::Offline);
    // Waits for the end without taking a value, because this future ends with an exception. A
    // search cut off in the same way answers with the state Cancelled instead, so callers have to
    // handle the two differently.
    AwaitInTime(detail);
    EXPECT_EQ(MessageOf(detail.GetException()), "broken_promise");
}

// The service goes while a search waits for its answer: the search answers Cancelled.
TEST_F(CSDKOnlineSearchMorvaTest, DestroyedServiceCancelsItsSearch)
{
    m_server.Serve(kSearchPath, HttpReply::Act(HttpReply::EAction::Silence));
    const Library::CFuture<Search::CGeocoderSearchResult> search = m_service->Search(Search::CSearchRequest("x"));
    ASSERT_TRUE(m_server.WaitForRequests(1));
    // Destroyed on the engine thread while the request is pending. The future held by the test
    // outlives the service and must still get its answer.
    OnDispatcher([this] { m_service.reset(); });
    EXPECT_EQ(TakeInTime(search).m_state, Search::Cancelled);
}
