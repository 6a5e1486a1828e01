#pragma once

// The client of the system's own online search service: autocomplete results while the user types, and the details
// of its results and of the offline POI categories and groups, through the request gate. The newest search cancels
// the one before it, whose future then answers Cancelled; details run side by side. Registered with the geocoder
// as its online search provider.
//
//   std::shared_ptr<Online::ISDKOnlineSearch> search = Online::CreateOnlineSearchMorvaService(context.Dispatcher());
//   search->Search(Search::CSearchRequest("Monte")).Then("Suggest", show, Library::InlineExecutor());

#include "OnlineServices/OnlineSearch/Source/Search/Morva/MorvaSearch/COnlineSearchSettings.h"
#include "OnlineServices/OnlineSearch/Source/Search/SearchImpl/CSDKOnlineSearch.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/COnlineService.h"

#include "Library/Source/Async/CPromise.h"

#include <functional>
#include <map>
#include <memory>

namespace Library
{
class CDispatcher;
}  // namespace Library

namespace Online
{
class CSDKOnlineSearchMorva final : public CSDKOnlineSearch,
                                    public COnlineService,
                                    public std::enable_shared_from_this<CSDKOnlineSearchMorva>
{
public:
    // Made on the engine thread, after the online session is provided; held by a shared pointer. The dispatcher is
    // the engine thread's, which outlives the service.
    CSDKOnlineSearchMorva(Library::CDispatcher& dispatcher, COnlineSearchSettings settings);
    // The searches still waiting answer Cancelled.
    ~CSDKOnlineSearchMorva() override;

    // Both values go to the HTTP client, for the requests it sends from now on.
    void SetTimeout(int connectionTimeout, int totalTimeout) override;
    Library::CFuture<Search::CGeocoderSearchResult> Search(const Search::CSearchRequest& request) override;
    Library::CFuture<Search::CGeocoderDetailResult> GetDetail(const Search::CDetailRequest& request) override;

private:
    using SearchPromise = std::shared_ptr<Library::CPromise<Search::CGeocoderSearchResult>>;

    void OnEngineThread(const char* name, std::function<void()> step);
    // On the engine thread: cancels the search before, and hands the request to the gate.
    void SendSearch(const Library::CHttpRequestPtr& request, const SearchPromise& promise);
    void OnRequestStateChanged(Library::CHttpRequestPtr request, Library::CHttpRequest::EHttpRequestState state);

    Library::CDispatcher& m_dispatcher;
    const COnlineSearchSettings m_settings;
    Library::HttpRequestHandle m_lastSearchHandle = RefusedRequest;
    // The searches sent and not ended, by request; touched on the engine thread only.
    std::map<Library::CHttpRequestPtr, SearchPromise> m_pendingSearches;
};

// The service with the settings of the store.
std::shared_ptr<ISDKOnlineSearch> CreateOnlineSearchMorvaService(Library::CDispatcher& dispatcher);
}  // namespace Online
