#include "OnlineServices/OnlineTraffic/Source/Module/CSDKOnlineTraffic.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Support/Online/OnlineTestSupport.h"
#include "Traffic/Source/Module/SDKTraffic.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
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
        // On the dispatcher that runs: the engine's timer and pool, and its stop, which deletes the process's
        // traffic service with the engine's other deletable singletons.
        m_engine.emplace(Context::EngineOptions{.modules = {}});
        Connect("T0K3N");
        WriteOnlineSettings(R"(<Traffic><object><server value=")" + m_server.Url("") +
                            R"("/><allow_loopback_http value="true"/></object></Traffic>)");
        m_server.Serve("/api/traffic", HttpReply::Answer(200, R"({"b":"x","e":2})"));
    }
    void TearDown() override
    {
        m_engine.reset();
        COnlineTest::TearDown();
    }

    std::optional<Context::CEngineContext> m_engine;
};

// The module made over the traffic module, the map manager and the position module's fixes it is given.
TEST_F(COnlineTrafficFactoryTest, TheModuleFollowsThePositionModulesFixesUntilItStops)
{
    Position::CLocationBundle fix;
    fix.m_raw = Position::CLocation(Library::DOUBLEPOSITION(742000.0, 4373000.0));
    const std::shared_ptr<MapReader::MapManagerImpl> maps = MapReader::MapManagerImpl::Create();
    OnDispatcher([&] { ASSERT_TRUE(maps->Initialize()); });
    const auto traffic = std::make_shared<Traffic::CSDKTraffic>(*maps, maps->Facade(), m_engine->Dispatcher(),
                                                                m_engine->Timer(), m_engine->CommonPool());
    Online::LocationSignal locations;
    std::unique_ptr<Online::ISDKOnlineTraffic> module;
    OnDispatcher(
        [&]
        {
            module = Online::CreateOnlineTrafficService(traffic, maps, locations,
                                                        {m_engine->Dispatcher(), m_engine->CommonPool()});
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
