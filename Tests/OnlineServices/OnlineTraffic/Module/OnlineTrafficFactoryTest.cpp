#include "OnlineServices/OnlineTraffic/Source/Module/CSDKOnlineTraffic.h"

#include "Library/Source/Dispatcher/CTimer.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"
#include "Root/Source/Base/CSingleton.h"
#include "Support/Library/ScopedCommonPool.h"
#include "Support/Online/OnlineTestSupport.h"
#include "Traffic/Source/Module/SDKTraffic.h"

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
    const MorvaTest::ScopedCommonPool m_commonPool;

    void SetUp() override
    {
        COnlineTest::SetUp();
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

// The module made over the traffic module, the map manager and the position module's fixes it is given.
TEST_F(COnlineTrafficFactoryTest, TheModuleFollowsThePositionModulesFixesUntilItStops)
{
    Position::CLocationBundle fix;
    fix.m_raw = Position::CLocation(Library::DOUBLEPOSITION(742000.0, 4373000.0));
    const std::shared_ptr<MapReader::MapManagerImpl> maps = MapReader::MapManagerImpl::Create();
    OnDispatcher([&] { ASSERT_TRUE(maps->Initialize()); });
    const auto traffic = std::make_shared<Traffic::CSDKTraffic>(*maps, maps->Facade(), Dispatcher(),
                                                                Root::CSingleton<Library::CTimer>::ref(),
                                                                Library::CThreadPoolManager::CommonThreadPool());
    Online::LocationSignal locations;
    std::unique_ptr<Online::ISDKOnlineTraffic> module;
    OnDispatcher(
        [&]
        {
            module = Online::CreateOnlineTrafficService(
                traffic, maps, locations, {Dispatcher(), Library::CThreadPoolManager::CommonThreadPool()});
        });
    OnDispatcher([&] { locations.emit(fix); });
    ASSERT_TRUE(m_server.WaitForRequests(1));

    OnDispatcher(
        [&]
        {
            module->Run(false);
            locations.emit(fix);
        });
    EXPECT_FALSE(m_server.WaitForRequests(2, 150ms));
    OnDispatcher([&] { module.reset(); });
    OnDispatcher([&] { maps->Deinitialize(); });
}
}  // namespace
