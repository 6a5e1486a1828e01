#include "Navigation/Source/NavigationSettings/CWarningSettings.h"

#include "Support/Library/SettingsFixture.h"
#include "Support/Log/ScopedDebugCapture.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace
{
using MapReader::EPoiType;
using Navigation::CWarningSettings;

using CWarningSettingsTest = SettingsFixture;

const char* const kNoSection = "Unable to read WarningSettings settings! Setting default values\n";
const Library::CSerializeXml::ElementPath kSection{Root::CString("Navigation"), Root::CString("WarningSettings")};

void ExpectDefaults(const CWarningSettings& settings)
{
    EXPECT_EQ(settings.PoisGetPoiCategories(), (std::set<EPoiType>{EPoiType::School, EPoiType::Kindergarten}));
    EXPECT_EQ(settings.PorGetPoiCategories(), (std::set<EPoiType>{EPoiType::Rest_Area, EPoiType::Petrol_Station}));
    EXPECT_EQ(settings.m_maxPoisDistance, 200);
    EXPECT_EQ(settings.m_maxPorDistance, 200000);
    EXPECT_EQ(settings.m_maxPorCount, 20);
    EXPECT_EQ(settings.m_nextDirectionDistance, 300);
    EXPECT_EQ(settings.m_speedLimitInCity, 10);
    EXPECT_EQ(settings.m_speedLimit, 10);
    EXPECT_EQ(settings.m_speedLimitDistance, 1000);
    EXPECT_EQ(settings.m_speedLimitDistanceInCity, 200);
    EXPECT_EQ(settings.m_radarWarnDistanceInCity, 300);
    EXPECT_EQ(settings.m_radarWarnDistance, 1000);
    EXPECT_EQ(settings.m_warnNearRailDistance, 200);
}

TEST_F(CWarningSettingsTest, NoSectionGivesTheDefaultsAndOneMessage)
{
    WriteSettings("settings.xml", "<Other/>");
    ScopedDebugCapture output;
    const CWarningSettings settings;
    ExpectDefaults(settings);
    EXPECT_EQ(output.Take(), kNoSection);
}

TEST_F(CWarningSettingsTest, SavedSettingsAreReadBackByTheirKeys)
{
    WriteSettings("settings.xml", "<Other/>");
    {
        CWarningSettings changed;
        changed.PoisSetPoiCategories({});
        changed.PorSetPoiCategories({EPoiType::Petrol_Station});
        changed.m_maxPorCount = 7;
        changed.m_warnNearRailDistance = 450;
        changed.m_radarWarnDistanceInCity = 150;
        ASSERT_TRUE(Settings().Save(kSection, changed));
    }
    ScopedDebugCapture output;
    const CWarningSettings settings;
    EXPECT_EQ(output.Take(), "");
    EXPECT_TRUE(settings.PoisGetPoiCategories().empty());
    EXPECT_EQ(settings.PorGetPoiCategories(), std::set<EPoiType>{EPoiType::Petrol_Station});
    EXPECT_EQ(settings.m_maxPorCount, 7);
    EXPECT_EQ(settings.m_warnNearRailDistance, 450);
    EXPECT_EQ(settings.m_radarWarnDistanceInCity, 150);
    EXPECT_EQ(settings.m_speedLimitDistance, 1000) << "a key left as it was keeps its value";
}

TEST_F(CWarningSettingsTest, ACategoryNamedInAnotherCaseFailsTheRead)
{
    WriteSettings("settings.xml", "<Other/>");
    {
        CWarningSettings changed;
        changed.m_maxPorCount = 7;
        ASSERT_TRUE(Settings().Save(kSection, changed));
    }
    // The saved section, its school spelt with a small letter, shipped as the settings file.
    const std::string file = m_roots.Writable("sdk/settings.xml");
    std::stringstream saved;
    saved << std::ifstream(file).rdbuf();
    std::string text = saved.str();
    const std::string school = "MapReader::EPoiType::School";
    ASSERT_NE(text.find(school), std::string::npos) << text;
    text.replace(text.find(school), school.size(), "MapReader::EPoiType::school");
    Ship("settings.xml", text);
    std::filesystem::remove(file);
    Settings().Deinitialize();
    Settings().Initialize(Root());

    ScopedDebugCapture output;
    const CWarningSettings settings;
    const std::string said = output.Take();
    EXPECT_NE(said.find("Cannot load member m_arrPoisCategories"), std::string::npos) << said;
    EXPECT_TRUE(said.size() >= std::strlen(kNoSection) &&
                said.substr(said.size() - std::strlen(kNoSection)) == kNoSection)
        << said;
    ExpectDefaults(settings);
}

TEST_F(CWarningSettingsTest, ResetGivesTheDefaultsBack)
{
    WriteSettings("settings.xml", "<Other/>");
    ScopedDebugCapture output;
    CWarningSettings settings;
    settings.PoisSetPoiCategories({EPoiType::Rest_Area});
    settings.m_speedLimit = 25;
    settings.ResetToDefault();
    ExpectDefaults(settings);
}
}  // namespace
