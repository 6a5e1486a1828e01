/*
 * Checks how the sound settings load from settings.xml and what they fall back to. The constructor
 * does the reading, so each test writes the file and starts the log capture before it builds the
 * object. ExpectDefaults is the shared measure: a missing section or a bad unit must give every
 * default it lists, while a key merely left out keeps only its own. The captured log tells a
 * failed load from a partial one, which is silent.
 */
#include "Audio/Source/Audio/Settings/CSoundSettings.h"

#include "Support/Library/SettingsFixture.h"
#include "Support/Log/CLogCapture.h"

#include <string>

namespace
{
using Audio::CSoundSettings;

using CSoundSettingsTest = SettingsFixture;

// Compared with whole captured lines, so the leading letter and the exact wording both count.
const char* const kError = "E Unable to read SoundSettings settings! Setting default values";

// Leaves the texts to speak out on purpose: ResetToDefault does not touch them, so they are no
// part of the state that a reset and a failed load have in common. The doubles can be compared
// exactly, as 20, 50 and 70 have exact binary forms.
void ExpectDefaults(const CSoundSettings& settings)
{
    EXPECT_EQ(settings.m_nSpeedCamFlag, 6);
    EXPECT_EQ(settings.m_dDangerTurnTypeEasy, 20.0);
    EXPECT_EQ(settings.m_dDangerTurnTypeMedium, 50.0);
    EXPECT_EQ(settings.m_dDangerTurnTypeHard, 70.0);
    EXPECT_EQ(settings.m_nDangerTurnNotifFlag, 6);
    EXPECT_EQ(settings.m_nSpeedLimitFlag, 0);
    EXPECT_EQ(settings.m_nWarnNearRailFlag, 7);
    EXPECT_EQ(settings.m_nTrafficNotifFlag, 6);
    EXPECT_EQ(settings.m_nScoutRouteNotifFlag, 6);
    EXPECT_EQ(settings.m_nLastMileNotifFlag, 0);
    EXPECT_EQ(settings.m_eUnitSettings, CSoundSettings::UnitsKilometers);
    EXPECT_EQ(settings.m_nImmediatelyDistance, 80);
    EXPECT_EQ(settings.m_nGoAlongDistance, 1000);
    EXPECT_FALSE(settings.m_bReadRoadNumbers);
    EXPECT_TRUE(settings.m_bReadRoadNames);
    EXPECT_TRUE(settings.m_bReadCityNames);
    EXPECT_EQ(settings.GetSpeedCamWarnSound(), "elevator.ogg");
    EXPECT_EQ(settings.GetDangerTurnNotifSound(), "caramel.ogg");
    EXPECT_EQ(settings.GetSpeedLimWarnSound(), "pulsar.ogg");
    EXPECT_EQ(settings.GetWarnNearRailSound(), "whale.ogg");
    EXPECT_EQ(settings.GetTrafficNotifSound(), "");
    EXPECT_EQ(settings.GetScoutRouteNotifSound(), "mushrooms.ogg");
    EXPECT_EQ(settings.GetLastMileNotifSound(), "neutrino.ogg");
}

TEST_F(CSoundSettingsTest, NoAudioSectionGivesTheDefaultsAndOneError)
{
    WriteSettings("settings.xml", "<Other/>");
    // Has to exist before the settings do, because the error is logged while they are constructed.
    CLogCapture log;
    const CSoundSettings settings;
    ExpectDefaults(settings);
    EXPECT_EQ(settings.GetTTSSpeedCamWarnText(), "");
    // Comparing the whole list also proves that the error is logged once and nothing else with it.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{kError});
}

TEST_F(CSoundSettingsTest, AFullSectionIsReadByItsKeys)
{
    // The keys sit under Audio, SoundSettings and object, each with its content in a value
    // attribute, and the unit is stored as the fully qualified name of its constant. Each value
    // differs from the default, such as 3 against 6 for speedcam_flag, so a checked key that was
    // not read would show up.
    WriteSettings("settings.xml",
                  R"(<Audio><SoundSettings><object>
                       <speedcam_flag value="3"/><speedcam_warn_sound value="bell.ogg"/>
                       <tts_speedcam_warn_text value="Camera in %DISTANCE%"/>
                       <danger_turn_type_easy value="15.5"/><danger_turn_type_medium value="40"/>
                       <danger_turn_type_hard value="60"/><danger_turn_notif_flag value="1"/>
                       <danger_turn_notif_sound value="NONE"/><tts_danger_turn_notif_text value="Turn"/>
                       <speed_limit_flag value="2"/><speed_limit_warn_sound value="a.ogg"/>
                       <tts_speed_limit_warn_text value="Slow"/><warn_near_rail_flag value="4"/>
                       <warn_near_rail_sound value="b.ogg"/><tts_warn_near_rail_text value="Rail"/>
                       <traffic_notif_flag value="0"/><traffic_notif_sound value="c.ogg"/>
                       <tts_traffic_notif_text value="Jam"/><scout_route_notif_flag value="5"/>
                       <scout_route_notif_sound value="d.ogg"/><tts_scout_route_notif_text value="Faster"/>
                       <last_mile_notif_flag value="7"/><last_mile_notif_sound value="e.ogg"/>
                       <tts_last_mile_notif_text value="Soon"/>
                       <units value="Audio::CSoundSettings::EDistanceUnits::UnitsMilesFeets"/>
                       <immediately_distance value="60"/><go_along_distance value="2000"/>
                     </object></SoundSettings></Audio>)");
    CLogCapture log;
    const CSoundSettings settings;
    // A complete load logs nothing at all.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(settings.m_nSpeedCamFlag, 3);
    EXPECT_EQ(settings.GetSpeedCamWarnSound(), "bell.ogg");
    EXPECT_EQ(settings.GetTTSSpeedCamWarnText(), "Camera in %DISTANCE%");
    EXPECT_EQ(settings.m_dDangerTurnTypeEasy, 15.5);
    EXPECT_EQ(settings.m_nWarnNearRailFlag, 4);
    EXPECT_EQ(settings.GetTTSLastMileNotifText(), "Soon");
    EXPECT_EQ(settings.m_eUnitSettings, CSoundSettings::UnitsMilesFeets);
    EXPECT_EQ(settings.m_nImmediatelyDistance, 60);
    EXPECT_EQ(settings.m_nGoAlongDistance, 2000);
    // Never stored: the switches keep their defaults.
    EXPECT_TRUE(settings.m_bReadRoadNames);
}

TEST_F(CSoundSettingsTest, APartialSectionKeepsTheDefaultsOfWhatItLeavesOut)
{
    // One known key and one unknown: the unknown one is passed over without an error, and the
    // known one still counts.
    WriteSettings("settings.xml", R"(<Audio><SoundSettings><object><speedcam_flag value="1"/>)"
                                  R"(<unknown_key value="9"/></object></SoundSettings></Audio>)");
    CLogCapture log;
    const CSoundSettings settings;
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(settings.m_nSpeedCamFlag, 1);
    // Not in the file, so this is the default, although the load itself succeeded.
    EXPECT_EQ(settings.m_nWarnNearRailFlag, 7);
    EXPECT_EQ(settings.m_nImmediatelyDistance, 80);
    EXPECT_EQ(settings.GetSpeedCamWarnSound(), "elevator.ogg");
    EXPECT_TRUE(settings.m_bReadCityNames);
}

// Unlike an unknown key, an unknown unit spoils the whole load: the speedcam_flag of 1 in the same
// section is given up too and reads 6 again.
TEST_F(CSoundSettingsTest, AUnitThatNamesNoConstantFailsTheLoadToTheDefaults)
{
    WriteSettings("settings.xml", R"(<Audio><SoundSettings><object><speedcam_flag value="1"/>)"
                                  R"(<units value="Audio::CSoundSettings::EDistanceUnits::Furlongs"/>)"
                                  R"(</object></SoundSettings></Audio>)");
    CLogCapture log;
    const CSoundSettings settings;
    ExpectDefaults(settings);
    // Only the last line is compared, so the reader may log details of its own before it.
    EXPECT_EQ(log.Lines().back(), kError);
}

TEST_F(CSoundSettingsTest, ResetToDefaultKeepsTheTextsToSpeak)
{
    WriteSettings("settings.xml", "<Other/>");
    CLogCapture log;
    CSoundSettings settings;
    // A flag, a switch and a sound are moved off their defaults so that the reset has something to
    // undo: 0 must become 6 again, true false, and x.ogg elevator.ogg.
    settings.m_nSpeedCamFlag = 0;
    settings.m_bReadRoadNumbers = true;
    settings.SetSpeedCamWarnSound("x.ogg");
    settings.SetTTSSpeedCamWarnText("Camera");
    settings.ResetToDefault();
    ExpectDefaults(settings);
    // The text set above survives the reset that put its neighbour, the warning sound, back.
    EXPECT_EQ(settings.GetTTSSpeedCamWarnText(), "Camera");
}
}  // namespace
