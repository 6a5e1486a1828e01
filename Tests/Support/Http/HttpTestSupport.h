/*
 * Gives HTTP tests a working network layer with a local server, and a probe that records what a
 * request reports. The fixture brings the dispatcher up before the network and takes them down in
 * reverse. The probe gathers the state signal and the completion into one ordered list under a
 * mutex, and the test's thread waits on that list.
 */
#pragma once

#include "Library/Source/Http/HttpRequest/CHttpRequest.h"
#include "PAL/Network/CLowNet.h"
#include "Support/Library/DispatcherTestSupport.h"
#include "Support/Servers/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

// A running dispatcher, a network the request layer counts as up, and a loopback server.
class CHttpTest : public CRunningDispatcherTest
{
protected:
    void SetUp() override
    {
        CRunningDispatcherTest::SetUp();
        CLowNet::NetLoad();
        // A failed assertion here skips the test's body, but TearDown still runs.
        ASSERT_TRUE(CLowNet::NetInitialize()) << "the request layer sends only while a network interface is up";
    }
    void TearDown() override
    {
        CLowNet::NetDeinitialize();
        CLowNet::NetUnload();
        CRunningDispatcherTest::TearDown();
    }

    // As a member the server is there before SetUp and outlasts TearDown, so a derived fixture can
    // use it in both.
    MorvaTest::LoopbackHttpServer m_server;
};

// What one request's completion and state signal reported, in order ("completion 200", "Succeeded", ...).
// Disconnects while it still holds the request: the request's last owner may drop it on another thread.
class CRequestProbe : public sigslot::has_slots<>
{
public:
    explicit CRequestProbe(Library::CHttpRequestPtr request) : m_request(std::move(request))
    {
        // Connected through the member, as the parameter has been moved from; the mutex and the
        // list are already built when the first signal can come.
        m_request->m_stateChanged.connect(this, &CRequestProbe::OnState);
    }
    ~CRequestProbe() override { m_request->m_stateChanged.disconnect(this); }

    Library::CHttpRequest::Completion Completion()
    {
        // The handler holds a bare pointer to the probe, so the probe must outlive any call of it.
        return [this](Library::IHttpResponsePtr response)
        {
            std::lock_guard lock(m_mutex);
            m_response = response;
            // Noted inside the handler, so it tells the thread of the completion, not that of the
            // state signals.
            m_bOnDispatcher = CLowThread::ThreadIsMain();
            m_events.push_back("completion " + std::to_string(response->GetHttpCode()));
            m_changed.notify_all();
        };
    }

    // Whether an event with this text came within the time.
    bool WaitFor(const std::string& event, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        std::unique_lock lock(m_mutex);
        // The whole list is searched, and before the first wait too, so an event that came earlier
        // counts at once.
        return m_changed.wait_for(lock, timeout,
                                  [&] { return std::find(m_events.begin(), m_events.end(), event) != m_events.end(); });
    }
    // Whether Succeeded or Failed came within the time.
    bool WaitForEnd(std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, timeout,
                                  [&]
                                  {
                                      // Only the latest event is looked at, and back() needs a
                                      // list that is not empty.
                                      return !m_events.empty() &&
                                             (m_events.back() == "Succeeded" || m_events.back() == "Failed");
                                  });
    }
    std::vector<std::string> Events()
    {
        std::lock_guard lock(m_mutex);
        // Returns a copy, which later events do not change.
        return m_events;
    }
    Library::IHttpResponsePtr Response()
    {
        std::lock_guard lock(m_mutex);
        return m_response;
    }
    bool CompletedOnDispatcher()
    {
        std::lock_guard lock(m_mutex);
        // Also false while no completion has come, so wait for the completion before asking.
        return m_bOnDispatcher;
    }

private:
    void OnState(Library::CHttpRequestPtr, Library::CHttpRequest::EHttpRequestState state)
    {
        // Indexed by the state's value, so the names must stay in the order of the enum's values,
        // from 0.
        static const char* const kNames[] = {"Sent", "Succeeded", "Cancelled", "Failed"};
        std::lock_guard lock(m_mutex);
        m_events.emplace_back(kNames[state]);
        m_changed.notify_all();
    }

    Library::CHttpRequestPtr m_request;
    // Guards the events, the response and the thread flag, which handlers may write while the
    // test's thread reads.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_events;
    Library::IHttpResponsePtr m_response;
    bool m_bOnDispatcher = false;
};
