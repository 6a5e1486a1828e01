#import "ObjC/Navigation/Settings/MVWarningSettings.h"

#import <Foundation/NSValue.h>

#include "Core/Navigation/NavigationManagerServiceLocator.h"
#include "Core/Navigation/WarningsSettingsImpl.h"

#include "Library/Source/App/CSettings.h"
#include "Navigation/Source/NavigationSettings/CWarningSettings.h"
#include "Root/Source/Base/CSingleton.h"
#include "Support/Log/CLogCapture.h"
#include "Support/ObjC/ObjCTest.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace
{
using Morva::Navigation::NavigationManager;
using Morva::Navigation::NavigationManagerServiceLocator;

// A navigation manager with nothing but its warning settings, over an engine settings object of the test's.
class SettingsOnlyManager : public NavigationManager
{
public:
    explicit SettingsOnlyManager(::Navigation::CWarningSettings& engine)
    {
        m_settings = std::make_unique<Morva::Navigation::WarningsSettingsImpl>(engine);
    }
    std::shared_ptr<Morva::Router::Route> GetCurrentRoute() override { return nullptr; }
    float GetRouteProgress() override { return 0.0f; }
    int32_t GetRouteDistanceToDestination() override { return 0; }
    int32_t GetRouteTimeToDestination() override { return 0; }
    std::vector<std::shared_ptr<Morva::Router::Waypoint>> GetCurrentRouteWaypoints() override { return {}; }
    bool StartNavigationWithRoute(std::shared_ptr<Morva::Router::Route>) override { return false; }
    void GetCamerasOnRoute(std::shared_ptr<Morva::Router::Route>) override {}
    void StopNavigation() override {}
    bool IsNavigating() override { return false; }
    void SetEnableBackgroundNavigation(bool) override {}
    bool GetEnableBackgroundNavigation() override { return false; }
    void NotifyWithLastValue(ENaviNotification) override {}
    void ReplayLastAudioInstruction() const override {}
    void SetActiveNotifications(const std::vector<ENaviNotification>&) override {}
    std::vector<ENaviNotification> GetActiveNotifications() override { return {}; }
};

class MVWarningSettingsTest : public MorvaTest::ObjCTest
{
protected:
    MVWarningSettingsTest() { Root::CSingleton<Library::CSettings>::ref().Initialize(Root::CFilePath("sdk")); }
    ~MVWarningSettingsTest() override
    {
        NavigationManagerServiceLocator::Provide(nullptr);
        Root::CSingleton<Library::CSettings>::ref().Deinitialize();
    }

    void Provide() { NavigationManagerServiceLocator::Provide(std::make_shared<SettingsOnlyManager>(*m_engine)); }

    const MorvaTest::ScopedMorvaRoots m_roots;
    const std::unique_ptr<::Navigation::CWarningSettings> m_engine = std::make_unique<::Navigation::CWarningSettings>();
    MVWarningSettings* const m_settings = [[[MVWarningSettings alloc] init] autorelease];
};

// Every topic reads and changes the engine's values at once, from the defaults on; a reset brings them back.
TEST_F(MVWarningSettingsTest, TopicsReadAndChangeTheEnginesValues)
{
    Provide();
    EXPECT_EQ([[m_settings poiOnRoute] maxCount], 20u);
    EXPECT_EQ([[m_settings poiOnRoute] maxDistance], 200000u);
    EXPECT_EQ([[m_settings pois] maxDistance], 200u);
    EXPECT_EQ([[m_settings direction] nextDirectionDistance], 300u);
    EXPECT_EQ([[m_settings speedLimit] speedLimitDiffInCity], 10.0);
    EXPECT_EQ([[m_settings speedLimit] speedLimitDiff], 10.0);
    EXPECT_EQ([[m_settings speedLimit] nextSpeedLimitDistance], 1000u);
    EXPECT_EQ([[m_settings speedLimit] nextSpeedLimitDistanceInCity], 200u);
    EXPECT_EQ([[m_settings speedCamera] searchDistanceInCity], 300u);
    EXPECT_EQ([[m_settings speedCamera] searchDistance], 1000u);
    EXPECT_EQ([[m_settings railwayCrossing] searchDistance], 200u);

    [[m_settings poiOnRoute] setMaxCount:5];
    [[m_settings poiOnRoute] setMaxDistance:50000];
    [[m_settings pois] setMaxDistance:400];
    [[m_settings direction] setNextDirectionDistance:150];
    [[m_settings speedLimit] setSpeedLimitDiffInCity:4.0];
    [[m_settings speedLimit] setNextSpeedLimitDistance:700];
    [[m_settings speedLimit] setNextSpeedLimitDistanceInCity:120];
    [[m_settings speedCamera] setSearchDistanceInCity:250];
    [[m_settings speedCamera] setSearchDistance:1500];
    [[m_settings railwayCrossing] setSearchDistance:350];
    const std::vector<int> engine = {m_engine->m_maxPorCount,
                                     m_engine->m_maxPorDistance,
                                     m_engine->m_maxPoisDistance,
                                     m_engine->m_nextDirectionDistance,
                                     m_engine->m_speedLimitInCity,
                                     m_engine->m_speedLimitDistance,
                                     m_engine->m_speedLimitDistanceInCity,
                                     m_engine->m_radarWarnDistanceInCity,
                                     m_engine->m_radarWarnDistance,
                                     m_engine->m_warnNearRailDistance};
    EXPECT_EQ(engine, (std::vector<int>{5, 50000, 400, 150, 4, 700, 120, 250, 1500, 350}));
    EXPECT_EQ([[m_settings speedCamera] searchDistance], 1500u);

    [m_settings resetToDefault];
    EXPECT_EQ([[m_settings speedCamera] searchDistance], 1000u);
    EXPECT_EQ([[m_settings poiOnRoute] maxCount], 20u);
    EXPECT_EQ(m_engine->m_speedLimitInCity, 10);
}

// Speeds are whole km/h truncated toward zero; distances cross as 32 bits, widened back with their sign, and what
// lies beyond them is the largest (not its low bits: 2^32 + 5 m is no 5 m, 3e9 m no negative distance).
TEST_F(MVWarningSettingsTest, NumbersCrossAsTheEnginesIntegers)
{
    Provide();
    MVSpeedLimitWarningSettings* const speed = [m_settings speedLimit];
    const struct
    {
        double set;
        double read;
    } speeds[] = {
        {7.9, 7.0}, {-0.5, 0.0}, {-3.7, -3.0}, {std::numeric_limits<double>::quiet_NaN(), 0.0}, {1e300, 2147483647.0}};
    for (const auto& c : speeds)
    {
        SCOPED_TRACE(c.set);
        [speed setSpeedLimitDiff:c.set];
        EXPECT_EQ([speed speedLimitDiff], c.read);
    }
    NavigationManagerServiceLocator::Service()->m_settings->SetRadarSearchDistance(-1);
    EXPECT_EQ([[m_settings speedCamera] searchDistance], std::numeric_limits<NSUInteger>::max());
    for (const NSUInteger beyond : {(NSUInteger{1} << 32) + 5, NSUInteger{3000000000}})
    {
        [[m_settings speedCamera] setSearchDistance:beyond];
        EXPECT_EQ(m_engine->m_radarWarnDistance, std::numeric_limits<int32_t>::max());
    }
    [[m_settings speedCamera] setSearchDistance:2147483647u];
    EXPECT_EQ(m_engine->m_radarWarnDistance, std::numeric_limits<int32_t>::max());
}

NSArray* Numbers(const std::vector<NSInteger>& values)
{
    NSMutableArray* const numbers = [NSMutableArray array];
    for (const NSInteger value : values)
        [numbers addObject:[NSNumber numberWithInteger:value]];
    return numbers;
}

std::vector<NSInteger> Values(NSArray* numbers)
{
    std::vector<NSInteger> values;
    for (NSUInteger i = 0; i < [numbers count]; ++i)
        values.push_back([[numbers objectAtIndex:i] integerValue]);
    return values;
}

// The POI categories of both topics cross as the engine's POI types: each once, in the engine's order of its types,
// a number without a category as Unknown; a reset brings the defaults back.
TEST_F(MVWarningSettingsTest, CategoriesCrossAsTheEnginesTypes)
{
    Provide();
    MVPoiOnRouteSettings* const onRoute = [m_settings poiOnRoute];
    MVPoisSettings* const near = [m_settings pois];
    EXPECT_EQ(Values([onRoute categories]), (std::vector<NSInteger>{143, 152}));
    EXPECT_EQ(Values([near categories]), (std::vector<NSInteger>{37, 46}));
    const struct
    {
        std::vector<NSInteger> set;
        std::vector<NSInteger> read;
    } cases[] = {{{46, 37, 46}, {37, 46}}, {{0}, {0}}, {{181}, {0}}, {{-1, 152}, {0, 152}}, {{}, {}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.set));
        [onRoute setCategories:Numbers(c.set)];
        EXPECT_EQ(Values([onRoute categories]), c.read);
        [near setCategories:Numbers(c.set)];
        EXPECT_EQ(Values([near categories]), c.read);
    }
    [m_settings resetToDefault];
    EXPECT_EQ(Values([onRoute categories]), (std::vector<NSInteger>{143, 152}));
    EXPECT_EQ(Values([near categories]), (std::vector<NSInteger>{37, 46}));
}

// Before the framework runs there is no manager to ask: reads are 0, changes dropped, both logged.
TEST_F(MVWarningSettingsTest, WithoutANavigationManagerNothingIsReachedAndItIsLogged)
{
    CLogCapture log;
    EXPECT_EQ([[m_settings speedCamera] searchDistance], 0u);
    [[m_settings speedCamera] setSearchDistance:1500];
    EXPECT_EQ([[m_settings speedLimit] speedLimitDiff], 0.0);
    [m_settings resetToDefault];
    EXPECT_EQ([[[m_settings pois] categories] count], 0u);
    [[m_settings pois] setCategories:Numbers({37})];
    EXPECT_EQ(m_engine->m_radarWarnDistance, 1000);
    EXPECT_EQ(log.Count("E No navigation manager for searchDistance (the framework does not run)"), 1u);
    EXPECT_EQ(log.Count("E No navigation manager for setSearchDistance: (the framework does not run)"), 1u);
    EXPECT_EQ(log.Count("E No navigation manager for resetToDefault (the framework does not run)"), 1u);
    EXPECT_EQ(log.Count("E No navigation manager for setCategories: (the framework does not run)"), 1u);
}
}  // namespace
