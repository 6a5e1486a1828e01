/*
 * Runs searches and detail lookups as HTTP requests whose replies fulfil promises. Search and
 * GetDetail build the URL, promise and request on the caller's thread, return the future at once,
 * and leave the hand-over to the request gate to a step on the engine thread. Searches also pass
 * through m_pendingSearches, which lets a cancelled one still be answered; the table and
 * m_lastSearchHandle need no lock because only engine-thread code uses them. A refused request is
 * answered NotAvailable by the step that tried to add it.
 */
#include "OnlineServices/OnlineSearch/Source/Search/Morva/MorvaSearch/CSDKOnlineSearchMorva.h"

#include "OnlineServices/OnlineSearch/Source/Search/Morva/MorvaSearch/SearchRequestUrls.h"
#include "OnlineServices/OnlineSearch/Source/Search/SearchImpl/AutocompleteReply.h"
#include "OnlineServices/OnlineSearch/Source/Search/SearchImpl/DetailReply.h"
#include "OnlineServices/OnlineSearch/Source/Search/SearchImpl/ReplyHandler.h"

#include "Search/Source/Search/Geocoder/CDetailRequest.h"
#include "Search/Source/Search/Geocoder/CSearchRequest.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"

#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "PAL/Device/CLowDevice.h"

#include <utility>

namespace Online
{
namespace
{
Root::CString DeviceId()
{
    return CLowDevice::DeviceGetId(CLowDevice::IdDevice);
}
}  // namespace

CSDKOnlineSearchMorva::CSDKOnlineSearchMorva(Library::CDispatcher& dispatcher, COnlineSearchSettings settings)
    : COnlineService(/*bNeedsSession=*/false), m_dispatcher(dispatcher), m_settings(std::move(settings))
{
}

CSDKOnlineSearchMorva::~CSDKOnlineSearchMorva()
{
    // While the table is still there: the cancellations reach OnRequestStateChanged.
    CancelAllRequests();
}

void CSDKOnlineSearchMorva::OnEngineThread(const char* name, std::function<void()> step)
{
    m_dispatcher.RunAsync(Library::CDispatchedHandler::Create(name, std::move(step)));
}

void CSDKOnlineSearchMorva::SetTimeout(int connectionTimeout, int totalTimeout)
{
    // The qualified name picks the base class's implementation; without it this method would call
    // itself.
    COnlineService::SetTimeout(connectionTimeout, totalTimeout);
}

Library::CFuture<Search::CGeocoderSearchResult> CSDKOnlineSearchMorva::Search(const Search::CSearchRequest& request)
{
    auto promise = std::make_shared<Library::CPromise<Search::CGeocoderSearchResult>>();
    Library::CFuture<Search::CGeocoderSearchResult> future = promise->GetFuture();
    Library::CHttpRequestPtr http =
        Library::CHttpRequest::Create(GetSearchUrl(m_settings, DeviceId(), request), Library::CHttpRequest::GET,
                                      ReplyHandler(promise, &ReadAutocompleteBody));
    // The step holds a shared pointer to the service, which therefore cannot be destroyed while a
    // step is queued. shared_from_this needs an owner, so the object must come from make_shared or
    // the like.
    OnEngineThread("OnlineSearch", [self = shared_from_this(), http, promise] { self->SendSearch(http, promise); });
    return future;
}

void CSDKOnlineSearchMorva::SendSearch(const Library::CHttpRequestPtr& request, const SearchPromise& promise)
{
    // The handle is not reset when a search ends, so this may name a finished request, or
    // RefusedRequest before the first search.
    CancelRequest(m_lastSearchHandle);
    // The entry and the connection are made before AddRequest, so that a state change raised
    // during that call already finds its promise.
    m_pendingSearches.emplace(request, promise);
    request->m_stateChanged.connect(this, &CSDKOnlineSearchMorva::OnRequestStateChanged);
    m_lastSearchHandle = AddRequest(request, Normal);
    if (m_lastSearchHandle == RefusedRequest)
    {
        // A refused request will not be answered by a reply, so its entry is removed and its
        // future answered here.
        m_pendingSearches.erase(request);
        promise->SetValue({Search::NotAvailable, {}});
    }
}

void CSDKOnlineSearchMorva::OnRequestStateChanged(Library::CHttpRequestPtr request,
                                                  Library::CHttpRequest::EHttpRequestState state)
{
    // Sent is the one state that does not end a request; any other removes the entry below.
    if (state == Library::CHttpRequest::Sent)
        return;
    const auto found = m_pendingSearches.find(request);
    if (found == m_pendingSearches.end())
        return;
    // A finished request's reply handler has answered already; a cancelled one's never runs.
    if (state == Library::CHttpRequest::Cancelled)
        found->second->SetValue({Search::Cancelled, {}});
    m_pendingSearches.erase(found);
}

Library::CFuture<Search::CGeocoderDetailResult> CSDKOnlineSearchMorva::GetDetail(const Search::CDetailRequest& request)
{
    const std::shared_ptr<Search::CSearchResultId>& id = request.GetResultId();
    if (!id)
        return Library::MakeReadyFuture(Search::CGeocoderDetailResult{Search::Error, nullptr});
    Root::CString url;
    // The online check comes first, so an online result is looked up by its result id even if its
    // type is a POI category. Offline ids work only for groups and categories; any other kind
    // answers Error without a request.
    if (id->isOnline())
        url = GetDetailUrl(m_settings, DeviceId(), request);
    else if (id->m_type == Search::SearchData::PoiCategoryGroup)
        url = GetGroupUrl(m_settings, DeviceId(), request);
    else if (id->m_type == Search::SearchData::PoiCategory)
        url = GetCategoryUrl(m_settings, DeviceId(), request);
    else
        return Library::MakeReadyFuture(Search::CGeocoderDetailResult{Search::Error, nullptr});

    auto promise = std::make_shared<Library::CPromise<Search::CGeocoderDetailResult>>();
    Library::CFuture<Search::CGeocoderDetailResult> future = promise->GetFuture();
    Library::CHttpRequestPtr http =
        Library::CHttpRequest::Create(url, Library::CHttpRequest::GET, ReplyHandler(promise, &ReadDetailBody));
    OnEngineThread("OnlineSearchDetail",
                   [self = shared_from_this(), http, promise]
                   {
                       // Details have no table entry and leave m_lastSearchHandle alone, so a new
                       // search does not cancel them.
                       if (self->AddRequest(http, Normal) == RefusedRequest)
                           promise->SetValue({Search::NotAvailable, nullptr});
                   });
    return future;
}

std::shared_ptr<ISDKOnlineSearch> CreateOnlineSearchMorvaService(Library::CDispatcher& dispatcher)
{
    return std::make_shared<CSDKOnlineSearchMorva>(dispatcher, COnlineSearchSettings::Load());
}
}  // namespace Online
