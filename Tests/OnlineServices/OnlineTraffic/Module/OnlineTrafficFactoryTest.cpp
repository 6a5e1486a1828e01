#include "OnlineServices/OnlineTraffic/Source/Module/CSDKOnlineTraffic.h"

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"
#include "Support/Online/OnlineTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using MorvaTest::HttpReply;
using namespace std::chrono_literals;

namespace
{
// Connected; the settings name the loopback server as the traffic server, which offers no traffic.
class COnlineTrafficFactoryTest : public COnlineTest
{
protected:
    void SetUp() override
    {
        COnlineTest::SetUp();
        Library::CThreadPoolManager::Initialize();
        Connect("T0K3N");
        WriteOnlineSettings(R"(<Traffic><object><server value=")" + m_server.Url("") +
                            R"("/><allow_loopback_http value="true"/></object></Traffic>)");
        m_server.Serve("/api/traffic", HttpReply::Answer(200, R"({"b":"x","e":2})"));
    }
    void TearDown() override
    {
        // The process's traffic service goes with the engine's other deletable singletons.
        OnDispatcher([] { Root::CDeletableBaseObjectSingletonBase::DeleteAll(); });
        COnlineTest::TearDown();
    }
};

TEST_F(COnlineTrafficFactoryTest, TheModuleFollowsThePositionModulesFixesUntilItStops)
{
    Position::CLocationBundle fix;
    fix.m_raw = Position::CLocation(Library::DOUBLEPOSITION(742000.0, 4373000.0));
    std::unique_ptr<Online::ISDKOnlineTraffic> module;
    OnDispatcher([&] { module = Online::CreateOnlineTrafficService(); });
    OnDispatcher([&] { Position::ISDKPosition::SharedInstance().m_locationUpdated.emit(fix); });
    ASSERT_TRUE(m_server.WaitForRequests(1));

    OnDispatcher(
        [&]
        {
            module->Run(false);
            Position::ISDKPosition::SharedInstance().m_locationUpdated.emit(fix);
        });
    EXPECT_FALSE(m_server.WaitForRequests(2, 150ms));
    OnDispatcher([&] { module.reset(); });
}
}  // namespace
