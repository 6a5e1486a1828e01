/*
 * Checks the public audio settings against the engine's settings object that holds the values.
 * Both are shared by the whole process, so a value set in one test would be seen by the next; the
 * fixture resets them before and after. The reset leaves the texts alone, so a test that sets a
 * text has to empty it itself.
 */
#include "Core/Audio/AudioSettingsImpl.h"

#include <gtest/gtest.h>

namespace
{
using Morva::Audio::AudioSettings;
using Morva::Audio::DistanceUnits;

// The process's settings, over the engine's, put back to their defaults around each test.
class AudioSettingsTest : public testing::Test
{
protected:
    void SetUp() override { Settings().ResetToDefault(); }
    void TearDown() override { Settings().ResetToDefault(); }

    static AudioSettings& Settings() { return *AudioSettings::SharedAudioSettings(); }
    // The object behind Settings(). Tests write through one and read through the other to see what
    // is really stored.
    static Audio::CSoundSettings& Engine() { return Root::CSingleton<Audio::CSoundSettings>::ref(); }
};

// The defaults, and what a reset leaves: the numbers, switches and sounds go back, the texts stay.
TEST_F(AudioSettingsTest, ResetBringsBackEverythingButTheTexts)
{
    EXPECT_EQ(Settings().GetSpeedCamWarnSound(), "elevator.ogg");
    EXPECT_EQ(Settings().GetTrafficNotifSound(), "");
    EXPECT_EQ(Settings().GetWarnNearRailFlag(), 7);
    EXPECT_EQ(Settings().GetSpeedLimitFlag(), 0);
    EXPECT_DOUBLE_EQ(Settings().GetDangerTurnTypeMedium(), 50.0);
    EXPECT_EQ(Settings().GetUnitSettings(), DistanceUnits::Kilometers);
    EXPECT_FALSE(Settings().GetReadRoadNumbers());
    EXPECT_TRUE(Settings().GetReadRoadNames());
    EXPECT_EQ(Settings().GetGoAlongDistance(), 1000);
    EXPECT_EQ(Settings().GetImmediatelyDistance(), 80);

    Settings().SetTTSSpeedCamWarnText("Camera ahead");
    Settings().SetSpeedCamWarnSound("bell.ogg");
    // Differs from the default of 6, so that the reset shows.
    Settings().SetSpeedCamFlag(2);
    Settings().SetReadRoadNumbers(true);
    Settings().ResetToDefault();
    EXPECT_EQ(Settings().GetTTSSpeedCamWarnText(), "Camera ahead");
    EXPECT_EQ(Settings().GetSpeedCamWarnSound(), "elevator.ogg");
    EXPECT_EQ(Settings().GetSpeedCamFlag(), 6);
    EXPECT_FALSE(Settings().GetReadRoadNumbers());
    // The reset in TearDown would keep this text for later tests.
    Settings().SetTTSSpeedCamWarnText("");
}

// Values go to the engine as they are, but for units outside the three, which are kilometres; an engine unit
// outside them reads as miles and yards.
TEST_F(AudioSettingsTest, ValuesReachTheEngineUnchecked)
{
    Settings().SetGoAlongDistance(-5);
    Settings().SetDangerTurnTypeEasy(35.5);
    // The largest 32-bit int: the flags are neither masked nor limited to known bits.
    Settings().SetLastMileNotifFlag(0x7fffffff);
    // The dash lies outside ASCII, so the text also checks the conversion to the engine's string.
    Settings().SetTTSLastMileNotifText("Nearly there – 200 m");
    EXPECT_EQ(Engine().m_nGoAlongDistance, -5);
    EXPECT_DOUBLE_EQ(Settings().GetDangerTurnTypeEasy(), 35.5);
    EXPECT_EQ(Engine().m_nLastMileNotifFlag, 0x7fffffff);
    EXPECT_EQ(Engine().GetTTSLastMileNotifText(), Root::CString("Nearly there – 200 m"));
    Settings().SetTTSLastMileNotifText("");

    const struct
    {
        // An int, because 7 and -1 are not units and have to be cast on their way into the setter.
        int given;
        Audio::CSoundSettings::EDistanceUnits stored;
        DistanceUnits read;
    } units[] = {
        {0, Audio::CSoundSettings::UnitsMilesYards, DistanceUnits::MilesYards},
        {1, Audio::CSoundSettings::UnitsKilometers, DistanceUnits::Kilometers},
        {2, Audio::CSoundSettings::UnitsMilesFeets, DistanceUnits::MilesFeet},
        {7, Audio::CSoundSettings::UnitsKilometers, DistanceUnits::Kilometers},
        {-1, Audio::CSoundSettings::UnitsKilometers, DistanceUnits::Kilometers},
    };
    for (const auto& c : units)
    {
        SCOPED_TRACE(c.given);
        Settings().SetUnitSettings(static_cast<DistanceUnits>(c.given));
        EXPECT_EQ(Engine().m_eUnitSettings, c.stored);
        EXPECT_EQ(Settings().GetUnitSettings(), c.read);
    }
    // Written into the engine directly, since the setter would turn 9 into kilometres. The two
    // fallbacks differ: an unknown unit is stored as kilometres when set, but reads as miles and
    // yards when found in the engine.
    Engine().m_eUnitSettings = static_cast<Audio::CSoundSettings::EDistanceUnits>(9);
    EXPECT_EQ(Settings().GetUnitSettings(), DistanceUnits::MilesYards);
}
}  // namespace
