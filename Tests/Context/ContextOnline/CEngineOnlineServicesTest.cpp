#include "Context/Source/ContextOnline/CEngineOnlineServices.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "OnlineServices/OnlineFloatingCarData/Source/FloatingCarDataServiceLocator.h"
#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/FuelPricesServiceLocator.h"
#include "OnlineServices/OnlineParking/Source/ParkingImpl/ParkingServiceLocator.h"
#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlServiceLocator.h"
#include "OnlineServices/OnlineRouting/Source/RoutingServiceLocator.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineServiceLocator.h"
#include "OnlineServices/OnlineSpeedCams/Source/SpeedCamsImpl/SpeedCamsServiceLocator.h"
#include "OnlineServices/OnlineTraffic/Source/Module/TrafficServiceLocator.h"

#include "Context/ContextEngine/EngineSteps.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Roots/FileLayerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Context::CEngineContext;
using Context::EModule;
using Strings = std::vector<std::string>;

class CEngineOnlineServicesTest : public MorvaTest::FileLayerFixture
{
};

// Which clients are in their locators: the session, floating car data, online traffic, parking, fuel prices, the
// remote control, the camera database, online routing.
Strings Provided()
{
    Strings provided;
    if (Online::OnlineServiceLocator::Find())
        provided.push_back("session");
    if (Online::FloatingCarDataServiceLocator::Find())
        provided.push_back("floating car data");
    if (Online::TrafficServiceLocator::Find())
        provided.push_back("online traffic");
    if (Online::ParkingServiceLocator::Find())
        provided.push_back("parking");
    if (Online::FuelPricesServiceLocator::Find())
        provided.push_back("fuel prices");
    if (Online::RemoteControlServiceLocator::Find())
        provided.push_back("remote control");
    if (Online::SpeedCamsServiceLocator::Find())
        provided.push_back("camera database");
    if (Online::RoutingServiceLocator::Find())
        provided.push_back("online routing");
    return provided;
}

// The session starts first; once it has answered (here offline: no network layer runs) the clients start after the
// maps and before the modules, online routing just before routing, in the engine's order; they stop first, in
// reverse, the session once the maps have stopped (the registered singletons go last of all), and leave no locator
// filled. Floating car data and online traffic need the position module, online traffic the traffic module too,
// online routing the routing module. The application's credentials never reach the log.
TEST_F(CEngineOnlineServicesTest, ClientsStartInTheEnginesOrderAndStopInReverse)
{
    struct Case
    {
        std::vector<EModule> modules;
        Strings provided;
        Strings start;
        Strings stop;
    };
    const Case cases[] = {
        {{EModule::Navigation, EModule::Traffic},
         {"session", "floating car data", "online traffic", "parking", "fuel prices", "remote control",
          "camera database", "online routing"},
         {"online session", "maps", "online floating car data", "online traffic", "online parking",
          "online fuel prices", "online incidents", "online search", "remote control", "speed-camera database",
          "position", "search", "online routing", "routing", "navigation", "traffic"},
         {"speed-camera database", "remote control", "online search", "online incidents", "online fuel prices",
          "online parking", "online traffic", "online floating car data", "traffic", "position", "search",
          "online routing", "routing", "navigation", "maps", "online session", "registered singletons"}},
        {{EModule::Position},
         {"session", "floating car data", "parking", "fuel prices", "remote control", "camera database"},
         {"online session", "maps", "online floating car data", "online parking", "online fuel prices",
          "online incidents", "online search", "remote control", "speed-camera database", "position", "search"},
         {"speed-camera database", "remote control", "online search", "online incidents", "online fuel prices",
          "online parking", "online floating car data", "position", "search", "maps", "online session",
          "registered singletons"}},
        {{},
         {"session", "parking", "fuel prices", "remote control", "camera database"},
         {"online session", "maps", "online parking", "online fuel prices", "online incidents", "online search",
          "remote control", "speed-camera database"},
         {"speed-camera database", "remote control", "online search", "online incidents", "online fuel prices",
          "online parking", "maps", "online session", "registered singletons"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.start.size());
        CLogCapture log;
        Context::CEngineOnlineServices online({"app-key-3f9a", "app-secret-77c1"});
        {
            CEngineContext engine({.modules = c.modules, .online = &online});
            EXPECT_EQ(Provided(), c.provided);
        }
        EXPECT_EQ(Provided(), Strings{});
        EXPECT_EQ(ContextTest::EngineSteps(log, "start"), c.start);
        EXPECT_EQ(ContextTest::EngineSteps(log, "stop"), c.stop);
        for (const std::string& line : log.Lines())
        {
            EXPECT_EQ(line.find("app-key-3f9a"), std::string::npos) << line;
            EXPECT_EQ(line.find("app-secret-77c1"), std::string::npos) << line;
        }
    }
}
}  // namespace
