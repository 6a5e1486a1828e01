#pragma once

#include "Search/Source/Search/Geocoder/CSearchRequest.h"
#include "Search/Source/Search/Geocoder/CSearchResult.h"

#include "Library/Source/Async/CFutureFwd.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace Search
{
class IOnlineSearchProvider;
struct CGeocoderSet;

// One run of a text search: its request, the online provider it may use and the cancel flag that its geocoders,
// lookups and joins test while they run.
//
//   auto task = std::make_shared<Search::CFTSearchTask>(Search::CSearchRequest("Monte Carlo"), provider);
//   task->ExecuteAsync(geocoders).Then(..., Library::InlineExecutor());
//   ... on another thread: task->Cancel();
class CFTSearchTask : public std::enable_shared_from_this<CFTSearchTask>
{
public:
    explicit CFTSearchTask(CSearchRequest request, std::shared_ptr<IOnlineSearchProvider> provider = nullptr);

    // Held by a shared pointer: splits the input into words and asks the coordinate geocoder; when it finds
    // nothing, the map geocoder and those of the contacts, history, favourites and custom POIs that the request
    // gives something to search, at once (an online geocoder would take the map geocoder's turn once its client
    // exists). Completes when every geocoder asked has answered: with their results by rank and the first state
    // that is not success (a later error replaces cancelled), or with the first failure in that order. A
    // cancelled search answers no results and the state Cancelled, or the error state reached.
    Library::CFuture<CGeocoderSearchResult> ExecuteAsync(std::shared_ptr<const CGeocoderSet> geocoders);

    const CSearchRequest& GetRequest() const { return m_request; }
    // The words of the request's input, made by ExecuteAsync; empty until then. They live as long as the task.
    const std::vector<Root::CString>& GetTokens() const { return m_tokens; }
    const std::shared_ptr<IOnlineSearchProvider>& GetOnlineSearchProvider() const { return m_provider; }
    bool IsCanceled() const { return m_bCanceled.load(std::memory_order_relaxed); }
    const std::atomic<bool>& GetCanceled() const { return m_bCanceled; }
    void Cancel() { m_bCanceled.store(true, std::memory_order_relaxed); }

    // The words of an input: folded to upper-case ASCII, split at the search's delimiters; of its first
    // CSearchRequest::kMaxInputLength characters only, each cut after CSearchRequest::kMaxWordLength.
    static std::vector<Root::CString> Tokens(const Root::CString& input);
    // The state of several answers: the first that is not success, but a later error replaces cancelled.
    static ESearchResultState MergeState(ESearchResultState merged, ESearchResultState state);

private:
    CSearchRequest m_request;
    std::vector<Root::CString> m_tokens;
    std::shared_ptr<IOnlineSearchProvider> m_provider;
    std::atomic<bool> m_bCanceled{false};
};
}  // namespace Search
