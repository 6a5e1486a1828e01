/*
 * Lets a test hand a completion to an asynchronous HTTP call, wait until it has run and then look
 * at its response, status and thread. The callback and the probe hold the same state, guarded by
 * one mutex, and the callback wakes the waiting test.
 */
#pragma once

#include "PAL/Network/CLowHttp.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace PalTest
{
// Records the calls of one completion; shared with it, so a late call cannot outlive the record.
class CCompletionProbe
{
public:
    CLowHttp::HttpCompletion Callback()
    {
        return [state = m_state](std::shared_ptr<CLowHttpResponse> response, ELowHttpResponseStatus status)
        {
            std::lock_guard lock(state->m_mutex);
            // Counted rather than flagged, so that a test can tell a completion called twice from
            // one called once.
            ++state->m_calls;
            state->m_response = std::move(response);
            state->m_status = status;
            state->m_thread = std::this_thread::get_id();
            state->m_called.notify_all();
        };
    }

    bool WaitForCall(std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        std::unique_lock lock(m_state->m_mutex);
        // The count is checked before sleeping, so a call made before the wait is not missed.
        // False means the time ran out.
        return m_state->m_called.wait_for(lock, timeout, [&] { return m_state->m_calls > 0; });
    }

    int Calls() const
    {
        std::lock_guard lock(m_state->m_mutex);
        return m_state->m_calls;
    }
    // These getters take no lock: use them once WaitForCall has returned true.
    std::shared_ptr<CLowHttpResponse> Response() const { return m_state->m_response; }
    ELowHttpResponseStatus Status() const { return m_state->m_status; }
    std::thread::id Thread() const { return m_state->m_thread; }

    std::string Body() const
    {
        std::vector<unsigned char> data;
        CLowHttp::HttpResponseReadData(Response(), data);
        return std::string(data.begin(), data.end());
    }

private:
    struct CState
    {
        mutable std::mutex m_mutex;
        std::condition_variable m_called;
        int m_calls = 0;
        std::shared_ptr<CLowHttpResponse> m_response;
        ELowHttpResponseStatus m_status = eLowHttpStatusUnknown;
        std::thread::id m_thread;
    };
    std::shared_ptr<CState> m_state = std::make_shared<CState>();
};
}  // namespace PalTest
