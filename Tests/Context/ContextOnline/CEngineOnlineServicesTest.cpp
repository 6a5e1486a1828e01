#include "Context/Source/ContextOnline/CEngineOnlineServices.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "OnlineServices/OnlineFloatingCarData/Source/FloatingCarDataServiceLocator.h"
#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/FuelPricesServiceLocator.h"
#include "OnlineServices/OnlineParking/Source/ParkingImpl/ParkingServiceLocator.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineServiceLocator.h"
#include "OnlineServices/OnlineSpeedCams/Source/SpeedCamsImpl/SpeedCamsServiceLocator.h"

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

// Which clients are in their locators: the session, floating car data, parking, fuel prices, the camera database.
Strings Provided()
{
    Strings provided;
    if (Online::OnlineServiceLocator::Find())
        provided.push_back("session");
    if (Online::FloatingCarDataServiceLocator::Find())
        provided.push_back("floating car data");
    if (Online::ParkingServiceLocator::Find())
        provided.push_back("parking");
    if (Online::FuelPricesServiceLocator::Find())
        provided.push_back("fuel prices");
    if (Online::SpeedCamsServiceLocator::Find())
        provided.push_back("camera database");
    return provided;
}

// The online services start once the engine's modules are made and before any starts, in the engine's order; they
// stop first, in reverse (the registered singletons go last of all), and leave no locator filled. Floating car data
// needs the position module. The application's credentials never reach the log.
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
        {{EModule::Position},
         {"session", "floating car data", "parking", "fuel prices", "camera database"},
         {"online services", "online session", "online floating car data", "online parking", "online fuel prices",
          "online incidents", "online search", "speed-camera database", "position", "search"},
         {"online services", "speed-camera database", "online search", "online incidents", "online fuel prices",
          "online parking", "online floating car data", "online session", "position", "search",
          "registered singletons"}},
        {{},
         {"session", "parking", "fuel prices", "camera database"},
         {"online services", "online session", "online parking", "online fuel prices", "online incidents",
          "online search", "speed-camera database"},
         {"online services", "speed-camera database", "online search", "online incidents", "online fuel prices",
          "online parking", "online session", "registered singletons"}},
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
