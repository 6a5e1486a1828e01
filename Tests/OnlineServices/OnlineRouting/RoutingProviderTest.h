#pragma once

#include "OnlineServices/OnlineRouting/Source/Provider/ProviderSetup.h"

#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"

#include "Library/Source/Codecs/CGooglePolyline.h"
#include "PAL/System/CLowThread.h"
#include "Support/Engine/EngineFixture.h"
#include "Support/Http/HttpTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace OnlineRoutingTest
{
// A waypoint as the routing module hands it to a provider: a point with its vehicle, heading and name.
inline Routing::CComputeRequest Request(double latitude, double longitude,
                                        Routing::ERouteVehicle vehicle = Routing::CarBasic,
                                        Library::Heading heading = Library::Heading::Invalid, const char* payload = "")
{
    const Library::LONGPOSITION position(static_cast<int32_t>(longitude * 100000.0 + (longitude < 0 ? -0.5 : 0.5)),
                                         static_cast<int32_t>(latitude * 100000.0 + (latitude < 0 ? -0.5 : 0.5)));
    return Routing::CComputeRequest(nullptr, position, position, 0, Routing::Exact, vehicle, heading, payload, 0.0,
                                    Library::LONGRECT::Invalid);
}

// Points as the services' answers carry them: an encoded polyline.
inline std::string Polyline(const std::vector<Library::LONGPOSITION>& points)
{
    return Library::CGooglePolyline::Encode(points).GetBuffer();
}

// What a provider's callback received, call by call.
class RoutesProbe
{
public:
    struct Call
    {
        Routing::CComputeStatus::EResult result;
        std::vector<std::shared_ptr<Routing::IRoute>> routes;
        bool onEngineThread;
    };

    OnlineRouting::RoutesCallback Callback()
    {
        return [this](Routing::CComputeStatus::EResult result, std::vector<std::shared_ptr<Routing::IRoute>> routes)
        {
            std::lock_guard lock(m_mutex);
            m_calls.push_back({result, std::move(routes), CLowThread::ThreadIsMain()});
            m_changed.notify_all();
        };
    }
    // The only call, waited for, and then a while longer for a second one that must not come.
    Call Only(std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        std::unique_lock lock(m_mutex);
        if (!m_changed.wait_for(lock, timeout, [this] { return !m_calls.empty(); }))
        {
            ADD_FAILURE() << "no callback within the time";
            return {Routing::CComputeStatus::csEGeneral, {}, false};
        }
        m_changed.wait_for(lock, std::chrono::milliseconds(150), [this] { return m_calls.size() > 1; });
        EXPECT_EQ(m_calls.size(), 1u) << "a computation ends exactly once";
        return m_calls.front();
    }
    size_t Count()
    {
        std::lock_guard lock(m_mutex);
        return m_calls.size();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Call> m_calls;
};

// The engine (its maps, which the route reader places legs with, hold no map), a network the request layer counts
// as up and a loopback server that plays the directions services.
class RoutingProviderTest : public MorvaTest::EngineFixture
{
protected:
    explicit RoutingProviderTest(Context::EngineOptions options = {.modules = {}}) : EngineFixture(std::move(options))
    {
    }

    void SetUp() override
    {
        EngineFixture::SetUp();
        CLowNet::NetLoad();
        ASSERT_TRUE(CLowNet::NetInitialize()) << "the request layer sends only while a network interface is up";
        m_settings.m_eVehicle = Routing::CarBasic;
    }
    void TearDown() override
    {
        CLowNet::NetDeinitialize();
        CLowNet::NetUnload();
        EngineFixture::TearDown();
    }

    OnlineRouting::ProviderSetup Provider(int deadline = 10000) const
    {
        return {Root::CString("k3y/+="),
                Root::CString(m_server.Url("")),
                deadline,
                {m_engine->Timer(), m_engine->CommonPool()}};
    }
    // The target of the only request the server received.
    std::string OnlyTarget()
    {
        EXPECT_TRUE(m_server.WaitForRequests(1));
        const auto requests = m_server.Requests();
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? std::string() : requests[0].target;
    }

    MorvaTest::LoopbackHttpServer m_server;
    Routing::CRoutingSettings m_settings{false};
};
}  // namespace OnlineRoutingTest
