#include "Core/Navigation/WarningsSettingsImpl.h"

#include "Navigation/Source/NavigationSettings/CWarningSettings.h"

#include "Support/Library/SettingsFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
using Morva::Navigation::WarningsSettings;
using Morva::Navigation::WarningsSettingsImpl;

// Each number of the settings: its accessors, where the engine keeps it and its default.
struct Setting
{
    const char* name;
    void (WarningsSettings::*set)(int);
    int (WarningsSettings::*get)() const;
    std::atomic<int> Navigation::CWarningSettings::*engine;
    int byDefault;
};

const Setting kSettings[] = {
    {"places on the route: distance", &WarningsSettings::SetSearchPoiOnRouteMaxDistance,
     &WarningsSettings::GetSearchPoiOnRouteMaxDistance, &Navigation::CWarningSettings::m_maxPorDistance, 200000},
    {"places on the route: count", &WarningsSettings::SetSearchPoiOnRouteMaxCount,
     &WarningsSettings::GetSearchPoiOnRouteMaxCount, &Navigation::CWarningSettings::m_maxPorCount, 20},
    {"places near the vehicle", &WarningsSettings::SetSearchPoisMaxDistance,
     &WarningsSettings::GetSearchPoisMaxDistance, &Navigation::CWarningSettings::m_maxPoisDistance, 200},
    {"next direction", &WarningsSettings::SetNextDirectionDistance, &WarningsSettings::GetNextDirectionDistance,
     &Navigation::CWarningSettings::m_nextDirectionDistance, 300},
    {"speeding in a city", &WarningsSettings::SetSpeedLimitDiffInCity, &WarningsSettings::GetSpeedLimitDiffInCity,
     &Navigation::CWarningSettings::m_speedLimitInCity, 10},
    {"speeding", &WarningsSettings::SetSpeedLimitDiff, &WarningsSettings::GetSpeedLimitDiff,
     &Navigation::CWarningSettings::m_speedLimit, 10},
    {"next speed limit", &WarningsSettings::SetNextSpeedLimitDistance, &WarningsSettings::GetNextSpeedLimitDistance,
     &Navigation::CWarningSettings::m_speedLimitDistance, 1000},
    {"next speed limit in a city", &WarningsSettings::SetNextSpeedLimitDistanceInCity,
     &WarningsSettings::GetNextSpeedLimitDistanceInCity, &Navigation::CWarningSettings::m_speedLimitDistanceInCity,
     200},
    {"speed cameras", &WarningsSettings::SetRadarSearchDistance, &WarningsSettings::GetRadarSearchDistance,
     &Navigation::CWarningSettings::m_radarWarnDistance, 1000},
    {"speed cameras in a city", &WarningsSettings::SetRadarSearchDistanceInCity,
     &WarningsSettings::GetRadarSearchDistanceInCity, &Navigation::CWarningSettings::m_radarWarnDistanceInCity, 300},
    {"level crossings", &WarningsSettings::SetRailwaycrossingSearchDistance,
     &WarningsSettings::GetRailwaycrossingSearchDistance, &Navigation::CWarningSettings::m_warnNearRailDistance, 200},
};

using WarningsSettingsTest = SettingsFixture;

// Whatever the engine held before, the public settings start from the defaults.
TEST_F(WarningsSettingsTest, MadeTheyHoldTheDefaults)
{
    Navigation::CWarningSettings engine;
    for (const Setting& setting : kSettings)
        (engine.*setting.engine) = 7;
    const WarningsSettingsImpl settings(engine);
    for (const Setting& setting : kSettings)
    {
        SCOPED_TRACE(setting.name);
        EXPECT_EQ((settings.*setting.get)(), setting.byDefault);
    }
}

// What is set is what the analyzers read, zero and negative values as given; a reset brings every default back.
TEST_F(WarningsSettingsTest, WhatIsSetReachesTheEngineUncheckedUntilAReset)
{
    Navigation::CWarningSettings engine;
    WarningsSettingsImpl settings(engine);
    for (const int value : {1500, 0, -40})
    {
        for (const Setting& setting : kSettings)
        {
            SCOPED_TRACE(std::string(setting.name) + " " + std::to_string(value));
            (settings.*setting.set)(value);
            EXPECT_EQ((engine.*setting.engine).load(), value);
            EXPECT_EQ((settings.*setting.get)(), value);
        }
    }
    settings.ResetToDefault();
    for (const Setting& setting : kSettings)
    {
        SCOPED_TRACE(setting.name);
        EXPECT_EQ((engine.*setting.engine).load(), setting.byDefault);
    }
}

// The categories of each list: the defaults, what is set as the engine's types (each once, in the engine's order),
// a value without a type as Unknown, and the defaults again after a reset.
TEST_F(WarningsSettingsTest, CategoriesReachTheEngineAsItsTypesOnce)
{
    using Category = Morva::Places::EPoiCategory;
    using Type = MapReader::EPoiType;
    const struct
    {
        const char* name;
        void (WarningsSettings::*set)(const std::vector<Category>&);
        std::vector<Category> (WarningsSettings::*get)() const;
        std::set<Type> (Navigation::CWarningSettings::*engine)() const;
        std::vector<Category> byDefault;
    } lists[] = {
        {"places on the route", &WarningsSettings::SetSearchPoiOnRouteCategories,
         &WarningsSettings::GetSearchPoiOnRouteCategories, &Navigation::CWarningSettings::PorGetPoiCategories,
         {Category::Rest_Area, Category::Petrol_Station}},
        {"places near the vehicle", &WarningsSettings::SetSearchPoisCategories,
         &WarningsSettings::GetSearchPoisCategories, &Navigation::CWarningSettings::PoisGetPoiCategories,
         {Category::School, Category::Kindergarten}},
    };
    Navigation::CWarningSettings engine;
    WarningsSettingsImpl settings(engine);
    for (const auto& list : lists)
    {
        SCOPED_TRACE(list.name);
        EXPECT_EQ((settings.*list.get)(), list.byDefault);
        (settings.*list.set)({Category::Kindergarten, Category::School, Category::Kindergarten});
        EXPECT_EQ((engine.*list.engine)(), (std::set<Type>{Type::School, Type::Kindergarten}));
        EXPECT_EQ((settings.*list.get)(), (std::vector<Category>{Category::School, Category::Kindergarten}));
        (settings.*list.set)({Category::Unknown, static_cast<Category>(181)});
        EXPECT_EQ((settings.*list.get)(), std::vector<Category>{Category::Unknown});
    }
    settings.ResetToDefault();
    for (const auto& list : lists)
    {
        SCOPED_TRACE(list.name);
        EXPECT_EQ((settings.*list.get)(), list.byDefault);
    }
}
}  // namespace
