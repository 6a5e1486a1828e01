#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"

#include "Navigation/Source/Analyzers/Results/COnRouteInfo.h"
#include "Navigation/Source/Analyzers/Results/CScoutInfo.h"
#include "Navigation/Source/Analyzers/Results/CTrafficInfo.h"

#include <gtest/gtest.h>

// A warning result as the audio module's warning record.
namespace
{
using Navigation::CSDKNavigation;

void ExpectData(const Audio::CWarningData& data, Audio::ESoundWarn kind, double value, int first, int second)
{
    EXPECT_EQ(data.m_eType, kind);
    EXPECT_DOUBLE_EQ(data.m_dValue, value);
    EXPECT_EQ(data.m_strText, "");
    EXPECT_EQ(data.m_nParam1, first);
    EXPECT_EQ(data.m_nParam2, second);
}

TEST(AudioWarningDataTest, EachKindOfResultGivesItsRecord)
{
    auto delayed = std::make_shared<Navigation::CTrafficInfo>();
    delayed->m_delay = units::time::second_t(120.0);
    ExpectData(CSDKNavigation::GenerateAudioWarningData(delayed), Audio::WarnTraffic, 120.0, -1, -1);

    ExpectData(CSDKNavigation::GenerateAudioWarningData(std::make_shared<Navigation::CTrafficInfo>()),
               Audio::WarnTraffic, 0.0, 1, -1);

    auto faster = std::make_shared<Navigation::CScoutInfo>();
    faster->m_timeDiff = units::time::second_t(95.5);
    ExpectData(CSDKNavigation::GenerateAudioWarningData(faster), Audio::WarnScoutRoute, 95.5, -1, -1);

    ExpectData(CSDKNavigation::GenerateAudioWarningData(std::make_shared<Navigation::COnRouteInfo>()), Audio::WarnNone,
               0.0, -1, -1);
    ExpectData(CSDKNavigation::GenerateAudioWarningData(nullptr), Audio::WarnNone, 0.0, -1, -1);
}
}  // namespace
