/*
 * Carries searches and detail requests from the caller's thread to the engine and their answers
 * back to the main thread. Search and GetDetail check the request, then queue StartSearch or
 * StartDetail on the engine thread and return. When the engine's future completes, a continuation
 * converts the answer to public types, and OnMain emits the matching signal. The request's shared
 * pointer travels the whole way, so receivers get back the very object that was passed in.
 */
#include "Core/Search/Internal/GeocoderImpl.h"

#include "Core/Private/UIThreadDispatcherServiceLocator.h"
#include "Core/Search/Internal/EngineSearch.h"
#include "Core/Search/Internal/SearchConversion.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/InlineExecutor.h"
#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Search/Source/Search/Module/ISDKGeocoder.h"

#include <exception>
#include <functional>
#include <utility>

namespace Morva::Search
{
namespace
{
using EngineState = ::Search::ESearchResultState;

// The geocoder is looked up inside the dispatched task, so callers need not pass one along;
// receivers connect and disconnect on that same thread.
void OnMain(std::function<void(Geocoder&)>&& emit)
{
    if (const std::shared_ptr<IUIThreadDispatcher> dispatcher = UIThreadDispatcherServiceLocator::Shared())
        dispatcher->Dispatch([emit = std::move(emit)] { emit(*Geocoder::SharedGeocoder()); });
}

// The results are moved into the task, which owns them until the emission; the caller's frame may
// be gone by then.
void AnswerSearch(const std::shared_ptr<const SearchRequest>& request, SearchResultState state, SearchResults results)
{
    OnMain([request, state, results = std::move(results)](Geocoder& geocoder)
           { geocoder.SearchCompleted.emit(request, state, results); });
}

void AnswerDetail(const std::shared_ptr<const DetailRequest>& request, SearchResultState state,
                  std::shared_ptr<SearchResultDetail> detail)
{
    OnMain([request, state, detail = std::move(detail)](Geocoder& geocoder)
           { geocoder.DetailCompleted.emit(request, state, detail); });
}

SearchResultState PublicState(EngineState state)
{
    return TypeLinkerTempl<EngineState, SearchResultState>()(state);
}

// The engine thread of the running engine; without one a request is answered Error at once.
Library::CDispatcher* EngineThread()
{
    // Asked anew for each request and not stored, so an engine started later is picked up.
    Context::CEngineContext* const engine = Context::CEngineContext::Current();
    return engine ? &engine->Dispatcher() : nullptr;
}

::Search::ISDKGeocoder& EngineGeocoder()
{
    return *EngineSearch().GetGeocoder();
}

// Continuations run on the completing thread, as the engine finished.
void StartSearch(const std::shared_ptr<const SearchRequest>& request,
                 const std::shared_ptr<::Search::CSearchDataProviders>& providers)
{
    // This lambda borrows the request and providers by reference, so it must run before
    // StartSearch returns; the continuations copy the request pointer because they may run later.
    Library::FutureOfCall([&] { return EngineGeocoder().Search(convertRequest(*request, providers)); })
        .Then(
            [request](Library::CFuture<::Search::CGeocoderSearchResult> answered)
            {
                ::Search::CGeocoderSearchResult answer = answered.GetValue();
                // Converted here on the completing thread, which leaves only the emission to the
                // main thread.
                AnswerSearch(request, PublicState(answer.m_state), convertSearchResults(answer.m_results));
            },
            Library::InlineExecutor())
        .OnFailure([request](std::exception_ptr) { AnswerSearch(request, SearchResultState::Error, {}); },
                   Library::InlineExecutor());
}

void StartDetail(const std::shared_ptr<const DetailRequest>& request)
{
    Library::FutureOfCall([&] { return EngineGeocoder().GetDetail(convertRequest(request)); })
        .Then(
            [request](Library::CFuture<::Search::CGeocoderDetailResult> answered)
            {
                const ::Search::CGeocoderDetailResult answer = answered.GetValue();
                AnswerDetail(request, PublicState(answer.m_state), convertDetail(answer.m_detail));
            },
            Library::InlineExecutor())
        .OnFailure([request](std::exception_ptr) { AnswerDetail(request, SearchResultState::Error, nullptr); },
                   Library::InlineExecutor());
}
}  // namespace

Geocoder* Geocoder::SharedGeocoder()
{
    // A function-local static is initialised once even when several threads make the first call.
    // The constructor must not call SharedGeocoder, as that would re-enter the initialisation.
    static GeocoderImpl instance;
    return &instance;
}

// The records belong to the geocoder and not to an engine, so they can be added before one runs.
GeocoderImpl::GeocoderImpl() : m_data(std::make_shared<DataProviderImpl>()) {}

bool GeocoderImpl::Search(const std::shared_ptr<const SearchRequest>& request)
{
    if (!request)
        return false;
    Library::CDispatcher* const engine = EngineThread();
    if (!engine)
    {
        // Still returns true, since true means that the request was accepted and its answer comes
        // by signal, here with Error.
        AnswerSearch(request, SearchResultState::Error, {});
        return true;
    }
    // The closure shares ownership of the provider set, not a copy of the records, so a change
    // made before the search reads them still counts.
    engine->RunAsync(Library::CDispatchedHandler::Create(nullptr, [request, providers = m_data->GetDataProviders()]
                                                         { StartSearch(request, providers); }));
    return true;
}

bool GeocoderImpl::GetDetail(const std::shared_ptr<const DetailRequest>& request)
{
    // Unlike a search, a detail request also needs the result id, which names what to look up.
    if (!request || !request->resultId)
        return false;
    Library::CDispatcher* const engine = EngineThread();
    if (!engine)
    {
        AnswerDetail(request, SearchResultState::Error, nullptr);
        return true;
    }
    engine->RunAsync(Library::CDispatchedHandler::Create(nullptr, [request] { StartDetail(request); }));
    return true;
}

std::shared_ptr<SearchDataProviders> GeocoderImpl::GetDataProviders()
{
    // The same object on each call; the content records cast it back to DataProviderImpl, so its
    // concrete type must not change.
    return m_data;
}
}  // namespace Morva::Search
