#pragma once

#include "Search/Source/Search/Geocoder/CSearchRequest.h"

#include <atomic>

namespace Search
{
// One run of a search: its request and the cancel flag that its lookups and joins test while they run.
//
//   Search::CFTSearchTask task(Search::CSearchRequest("Monte Carlo"));
//   ... on another thread: task.Cancel();
class CFTSearchTask
{
public:
    explicit CFTSearchTask(CSearchRequest request) : m_request(std::move(request)) {}

    const CSearchRequest& GetRequest() const { return m_request; }
    bool IsCanceled() const { return m_bCanceled.load(std::memory_order_relaxed); }
    const std::atomic<bool>& GetCanceled() const { return m_bCanceled; }
    void Cancel() { m_bCanceled.store(true, std::memory_order_relaxed); }

private:
    CSearchRequest m_request;
    std::atomic<bool> m_bCanceled{false};
};
}  // namespace Search
