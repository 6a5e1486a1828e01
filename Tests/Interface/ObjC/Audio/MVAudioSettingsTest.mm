#import "ObjC/Audio/MVAudioSettings.h"

#include "Core/Audio/AudioSettings.h"

#include "Support/ObjC/ObjCTest.h"

#include <string>

namespace
{
using Morva::Audio::AudioSettings;

// The framework's settings, back to their defaults around each test.
class MVAudioSettingsTest : public MorvaTest::ObjCTest
{
protected:
    void SetUp() override { Sdk().ResetToDefault(); }
    void TearDown() override
    {
        Sdk().ResetToDefault();
        ObjCTest::TearDown();
    }
    static AudioSettings& Sdk() { return *AudioSettings::SharedAudioSettings(); }

    MVAudioSettings* m_settings = [[MVAudioSettings new] autorelease];
};

// Each warning reaches its own values, which every settings object shows.
TEST_F(MVAudioSettingsTest, WarningsReachTheirOwnValues)
{
    struct TCase
    {
        MVAudioWarningSettings* warning;
        std::string (AudioSettings::*sound)() const;
        int (AudioSettings::*mode)() const;
        std::string (AudioSettings::*text)() const;
    };
    const TCase cases[] = {
        {[m_settings speedCameraWarning],
         &AudioSettings::GetSpeedCamWarnSound,
         &AudioSettings::GetSpeedCamFlag,
         &AudioSettings::GetTTSSpeedCamWarnText},
        {[m_settings dangerTurnWarning],
         &AudioSettings::GetDangerTurnNotifSound,
         &AudioSettings::GetDangerTurnNotifFlag,
         &AudioSettings::GetTTSDangerTurnNotifText},
        {[m_settings speedLimitWarning],
         &AudioSettings::GetSpeedLimWarnSound,
         &AudioSettings::GetSpeedLimitFlag,
         &AudioSettings::GetTTSSpeedLimWarnText},
        {[m_settings railwayCrossingWarning],
         &AudioSettings::GetWarnNearRailSound,
         &AudioSettings::GetWarnNearRailFlag,
         &AudioSettings::GetTTSWarnNearRailText},
        {[m_settings trafficWarning],
         &AudioSettings::GetTrafficNotifSound,
         &AudioSettings::GetTrafficNotifFlag,
         &AudioSettings::GetTTSTrafficNotifText},
        {[m_settings betterRouteWarning],
         &AudioSettings::GetScoutRouteNotifSound,
         &AudioSettings::GetScoutRouteNotifFlag,
         &AudioSettings::GetTTSScoutRouteNotifText},
        {[m_settings parkingWarning],
         &AudioSettings::GetLastMileNotifSound,
         &AudioSettings::GetLastMileNotifFlag,
         &AudioSettings::GetTTSLastMileNotifText},
    };
    int mode = 10;
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(mode);
        [c.warning setWarningSoundPath:[NSString stringWithFormat:@"sound%d.ogg", mode]];
        [c.warning setMode:mode];
        [c.warning setTtsText:@"Achtung \u00fc"];
        EXPECT_EQ((Sdk().*c.sound)(), "sound" + std::to_string(mode) + ".ogg");
        EXPECT_EQ((Sdk().*c.mode)(), mode);
        EXPECT_EQ((Sdk().*c.text)(), "Achtung \xC3\xBC");
        EXPECT_EQ([c.warning mode], mode);
        [c.warning setTtsText:nil];
        EXPECT_EQ((Sdk().*c.text)(), "");
        ++mode;
    }
    MVAudioSettings* const other = [[MVAudioSettings new] autorelease];
    EXPECT_EQ([[other speedCameraWarning] mode], 10);
    [[m_settings dangerTurnWarning] setDangerTurnMediumAngle:45.0];
    EXPECT_DOUBLE_EQ([[other dangerTurnWarning] dangerTurnMediumAngle], 45.0);
    EXPECT_DOUBLE_EQ(Sdk().GetDangerTurnTypeMedium(), 45.0);
    [[m_settings speedCameraWarning] setMode:-1];
    EXPECT_EQ([[other speedCameraWarning] mode], -1);

    [m_settings resetToDefault];
    EXPECT_EQ(MorvaTest::Text([[other parkingWarning] warningSoundPath]), "neutrino.ogg");
    EXPECT_EQ([[other speedCameraWarning] mode], 6);
}

// The switches, units and distances; units the framework does not know are kilometres.
TEST_F(MVAudioSettingsTest, TheInstructionsMannerIsShared)
{
    MVAudioSettings* const other = [[MVAudioSettings new] autorelease];
    [m_settings setReadCityNames:NO];
    EXPECT_FALSE([other readCityNames]);
    [m_settings setReadRoadNumbers:YES];
    EXPECT_TRUE(Sdk().GetReadRoadNumbers());
    [m_settings setUnitSettings:static_cast<MVAudioDistanceUnits>(9)];
    EXPECT_EQ([other unitSettings], MVAudioDistanceUnitsKilometers);
    [m_settings setUnitSettings:MVAudioDistanceUnitsMilesFeet];
    EXPECT_EQ([other unitSettings], MVAudioDistanceUnitsMilesFeet);
    [m_settings setGoAlongDistance:1000];
    EXPECT_EQ([other goAlongDistance], 1000u);
    Sdk().SetImmediatelyDistance(-5);
    EXPECT_EQ([other immediatelyDistance], static_cast<NSUInteger>(-5));
    // Beyond the engine's 32 bits a distance is the largest, not its low bits.
    [m_settings setImmediatelyDistance:(NSUInteger{1} << 32) + 80];
    EXPECT_EQ(Sdk().GetImmediatelyDistance(), 2147483647);
    [m_settings setGoAlongDistance:3000000000u];
    EXPECT_EQ(Sdk().GetGoAlongDistance(), 2147483647);
}

// The abstract base raises, naming the method.
TEST_F(MVAudioSettingsTest, TheBaseRaises)
{
    MVAudioWarningSettings* const base = [[MVAudioWarningSettings new] autorelease];
    const std::pair<std::string, std::function<void()>> calls[] = {
        {"-[MVAudioWarningSettings ttsText]", [&] { [base ttsText]; }},
        {"-[MVAudioWarningSettings setTtsText:]", [&] { [base setTtsText:@"x"]; }},
        {"-[MVAudioWarningSettings warningSoundPath]", [&] { [base warningSoundPath]; }},
        {"-[MVAudioWarningSettings setWarningSoundPath:]", [&] { [base setWarningSoundPath:@"x"]; }},
        {"-[MVAudioWarningSettings mode]", [&] { [base mode]; }},
        {"-[MVAudioWarningSettings setMode:]", [&] { [base setMode:1]; }},
    };
    for (const auto& [method, call] : calls)
    {
        const MorvaTest::Raised raised = MorvaTest::CatchRaised(call);
        EXPECT_EQ(raised.name, "NSInvalidArgumentException");
        EXPECT_EQ(raised.reason, method + " must be overridden in a subclass/category");
    }
    EXPECT_EQ(Sdk().GetSpeedCamWarnSound(), "elevator.ogg");
}
}  // namespace
