/*
 * Drives CSoundTranslate with one small rules file and checks the texts, units and file names it
 * hands out. The fixture writes that file into a voice folder and selects the voice, so the tests
 * start from the same rules. Two switches steer the results: the unit system in the shared
 * CSoundSettings, and the sound system set on the object itself, recorded phrases or speech. Tests
 * set the switch first and call afterwards, because the answer follows the state at the time of
 * the call.
 */
#include "Audio/Source/Audio/Voice/CSoundTranslate.h"

#include "Audio/Source/Audio/Settings/CSoundSettings.h"

#include "Support/Roots/FileLayerFixture.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Audio::CSoundSettings;
using Audio::CSoundTranslate;
using Root::CString;
using namespace units::literals;

// Expected words in the tests come from these rows, so a changed row can break several tests. A
// row ending in x serves numbers that have no row of their own: with minutes1 and minutesx, 1
// gives "minute" and 5 gives "minutes". The empty entry in CompatibleLanguages is expected back as
// an empty language.
const char* const kRules = "[VoiceSettings]\nISO=gbr\nLanguageISO=en-gb\nCompatibleLanguages=eng,,und\n"
                           "[TRANSLATIONS]\nkmh=km/h\nprefix=Note\nturnLeft.wav=turn left\n"
                           "speedLimitWarn=Too fast\nspeedCamWarn=Camera\nspeedCamWarn3=Average check\n"
                           "naviTrafficDistance=Traffic\n"
                           "[DECLENSION]\nkilo1.=kilometres\nkilo1=kilometre\nkilox=kilometres\nmeters1=metre\n"
                           "metersx=metres\nmilesx=miles\nyardsx=yards\nfeetsx=feet\nminutes1=minute\n"
                           "minutesx=minutes\nhours1=hour\nhoursx=hours\nhours+1=hour and\nhours+x=hours and\n";

class CSoundTranslateTest : public MorvaTest::FileLayerFixture
{
protected:
    void SetUp() override
    {
        FileLayerFixture::SetUp();
        // The rules have to be on disk before the voice is selected, since ChangeVoice is what
        // points m_translate at them.
        WriteFile("voice/info2.ini", kRules);
        m_translate.ChangeVoice("voice");
    }
    // The settings are a singleton and outlast the fixture. Without the reset the next test would
    // start with the units left behind here. A destructor runs after a failed assertion too.
    ~CSoundTranslateTest() override { Settings().ResetToDefault(); }

    // The same object from which m_translate takes its units: a change made here counts from the
    // next call, with no need to select the voice again.
    static CSoundSettings& Settings() { return Root::CSingleton<CSoundSettings>::ref(); }

    CSoundTranslate m_translate;
};

TEST_F(CSoundTranslateTest, DistancesInEveryUnitSystem)
{
    struct Case
    {
        CSoundSettings::EDistanceUnits units;
        double metres;
        const char* number;
        const char* unit;
    };
    // The rounding step grows with the distance: 7.5 gives 5, 28 gives 30, 775 gives 800. At 950 m
    // the text is already in kilometres with one decimal, hence "1.0", which takes the plural
    // word. The decimal goes once the value reaches ten: 9950 gives "10" and 12345 gives "12". In
    // yards, 100 m are 109.4, spoken as 110.
    const Case cases[] = {
        {CSoundSettings::UnitsKilometers, 4.9, "0", "metres"},
        {CSoundSettings::UnitsKilometers, 7.5, "5", "metres"},
        {CSoundSettings::UnitsKilometers, 28, "30", "metres"},
        {CSoundSettings::UnitsKilometers, 775, "800", "metres"},
        {CSoundSettings::UnitsKilometers, 950, "1.0", "kilometres"},
        {CSoundSettings::UnitsKilometers, 1500, "1.5", "kilometres"},
        {CSoundSettings::UnitsKilometers, 9950, "10", "kilometres"},
        {CSoundSettings::UnitsKilometers, 12345, "12", "kilometres"},
        {CSoundSettings::UnitsMilesFeets, 3048, "1", "miles"},
        {CSoundSettings::UnitsMilesFeets, 3000, "1.9", "miles"},
        {CSoundSettings::UnitsMilesFeets, 1609.344, "1.0", "miles"},
        {CSoundSettings::UnitsMilesYards, 1609.344, "1.0", "miles"},
        {CSoundSettings::UnitsMilesYards, 100, "110", "yards"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.metres) + " m in units " + std::to_string(c.units));
        Settings().m_eUnitSettings = c.units;
        CString number, unit;
        m_translate.TTSGetDistanceUnits(units::length::meter_t(c.metres), number, unit);
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(unit, c.unit);
    }
    Settings().m_eUnitSettings = CSoundSettings::EDistanceUnits(7);
    // A unit system the method does not handle leaves both strings as they came in, so a caller
    // cannot count on them being cleared.
    CString untouched("x"), unit("y");
    m_translate.TTSGetDistanceUnits(100_m, untouched, unit);
    EXPECT_EQ(untouched, "x");
    EXPECT_EQ(unit, "y");
}

TEST_F(CSoundTranslateTest, WholeDistancesForFollowingTheRoute)
{
    // Distances are rounded to the nearest whole kilometre or mile, never to yards or feet: 800 m
    // are 0.8 km and give 1, but only 0.497 miles and give 0. 5000 m are 3.1 miles and give 3 in
    // both miles systems.
    const std::tuple<double, const char*, const char*, const char*> cases[] = {
        {800, "1", "0", "0"}, {400, "0", "0", "0"}, {0, "0", "0", "0"}, {5000, "5", "3", "3"}};
    for (const auto& [metres, kilometres, yards, feet] : cases)
    {
        CString number;
        Settings().m_eUnitSettings = CSoundSettings::UnitsKilometers;
        m_translate.FormatDistanceFollow(units::length::meter_t(metres), number);
        EXPECT_EQ(number, kilometres) << metres;
        Settings().m_eUnitSettings = CSoundSettings::UnitsMilesYards;
        m_translate.FormatDistanceFollow(units::length::meter_t(metres), number);
        EXPECT_EQ(number, yards) << metres;
        Settings().m_eUnitSettings = CSoundSettings::UnitsMilesFeets;
        m_translate.FormatDistanceFollow(units::length::meter_t(metres), number);
        EXPECT_EQ(number, feet) << metres;
    }
}

TEST_F(CSoundTranslateTest, SpeedsRoundedToTheirStep)
{
    // The speed comes in as km/h and is converted before it is rounded to the step. With step 5
    // the border between 55 and 60 is 57.5, so 57.3 goes down and 57.6 up. 100 km/h are 62.1 miles
    // per hour: 62 with rounding off, where the step has no effect, and 60 with step 10. The word
    // "mh" is the key itself, as the rules translate kmh but not mh.
    const std::tuple<CSoundSettings::EDistanceUnits, double, bool, int, const char*, const char*> cases[] = {
        {CSoundSettings::UnitsKilometers, 57.3, true, 5, "55", "km/h"},
        {CSoundSettings::UnitsKilometers, 57.6, true, 5, "60", "km/h"},
        {CSoundSettings::UnitsKilometers, 47, true, 10, "50", "km/h"},
        {CSoundSettings::UnitsMilesYards, 100, false, 5, "62", "mh"},
        {CSoundSettings::UnitsMilesFeets, 100, true, 10, "60", "mh"},
    };
    for (const auto& [system, speed, rounding, step, number, unit] : cases)
    {
        Settings().m_eUnitSettings = system;
        CString text, word;
        m_translate.TTSGetSpeedUnits(speed, text, word, rounding, step);
        EXPECT_EQ(text, number) << speed;
        EXPECT_EQ(word, unit) << speed;
    }
}

TEST_F(CSoundTranslateTest, TimeSpansInHoursAndMinutes)
{
    // Left-over seconds are cut off, not rounded: 59 gives 0 minutes and 61 gives 1. Below one
    // hour the hours are left out, while a full hour still names its "0 minutes". When minutes
    // remain, the hours+ rows supply the "and": 3660 takes hours+1 and then minutes1.
    const std::pair<int, const char*> cases[] = {
        {59, "0 minutes"},
        {61, "1 minute"},
        {3600, "1 hour 0 minutes"},
        {3660, "1 hour and 1 minute"},
        {7200, "2 hours 0 minutes"},
        {7500, "2 hours and 5 minutes"},
    };
    for (const auto& [seconds, words] : cases)
        EXPECT_EQ(m_translate.FormatTimeSpanToTTSWords(seconds), words) << seconds;
}

TEST_F(CSoundTranslateTest, RoadNumbersByTheSoundSystem)
{
    struct Case
    {
        const char* number;
        bool recorded;
        bool speech;
        const char* cleaned;
    };
    // The two flags are the expected verdicts for recorded phrases and for speech. 12345 and ABC1
    // pass with speech only, and an empty number is refused by both.
    const Case cases[] = {
        {"12345", false, true, "12345"}, {"AB12", true, true, "AB12"}, {"ABC1", false, true, "ABC1"},
        {"A-7", true, true, "A 7"},      {"", false, false, ""},
    };
    for (const Case& c : cases)
    {
        for (const Audio::ESoundSystem system : {Audio::SoundSystemVoice, Audio::SoundSystemTTS})
        {
            m_translate.SetSoundSystem(system);
            // The method rewrites its argument (A-7 becomes "A 7"), so each sound system needs a
            // fresh copy.
            CString number(c.number);
            EXPECT_EQ(m_translate.ValidateRoadNumber(number), system == Audio::SoundSystemTTS ? c.speech : c.recorded)
                << c.number << " system " << system;
            EXPECT_EQ(number, c.cleaned);
        }
    }
}

TEST_F(CSoundTranslateTest, PiecesAreOrderedByPositionWithinTheirSection)
{
    m_translate.SetSoundSystem(Audio::SoundSystemTTS);
    Audio::PlaySounds sounds;
    CString two("two"), zero("zero"), other("other"), one("one"), turn("turnLeft.wav");
    // The result tells whether the piece went in front of one already listed. "two" opens the list
    // and "other" lands at its end, so both give false; "zero" goes before "two" and gives true.
    EXPECT_FALSE(m_translate.InsertAtCorrectPos(sounds, 2, two, "a", "p", "PREPARE"));
    EXPECT_TRUE(m_translate.InsertAtCorrectPos(sounds, 0, zero, "a", "p", "PREPARE"));
    EXPECT_FALSE(m_translate.InsertAtCorrectPos(sounds, 0, other, "a", "p", "LANE"));
    EXPECT_TRUE(m_translate.InsertAtCorrectPos(sounds, 1, one, "a", "p", "PREPARE"));
    // A piece with an equal position goes behind those already there, so this one follows "one".
    // With speech the file name is replaced by its translation, here without the "Note" prefix
    // that TranslateFileToText adds.
    EXPECT_TRUE(m_translate.InsertAtCorrectPos(sounds, 1, turn, "a", "p", "PREPARE"));
    std::vector<std::string> order;
    for (const Audio::CPlaySound& sound : sounds)
        order.push_back(std::string(sound.m_strSound.GetBuffer()) + "/" + std::to_string(sound.m_nPosition));
    EXPECT_EQ(order, (std::vector<std::string>{"zero/0", "one/1", "turn left/1", "two/2", "other/0"}));
}

TEST_F(CSoundTranslateTest, RecordedPiecesArePlainFileNamesInsideTheArchive)
{
    m_translate.SetSoundSystem(Audio::SoundSystemVoice);
    Audio::PlaySounds sounds;
    // Blanks and commas alone hold no phrase: nothing is inserted and the result is false.
    CString nothing(" , ,");
    EXPECT_FALSE(m_translate.InsertAtCorrectPos(sounds, 0, nothing, "navigation.pak", "p", "PREPARE"));
    EXPECT_TRUE(sounds.empty());
    CLogCapture log;
    // The list is split at commas and the blanks before a name are dropped. A name with a slash or
    // a backslash, or one that is just "..", is left out with one log line. Of these six names two
    // become pieces and four are logged.
    CString phrases("turnLeft.wav,  then.wav, ../../etc/passwd, /etc/passwd, a\\b.wav, ..");
    m_translate.InsertAtCorrectPos(sounds, 0, phrases, "navigation.pak", "p", "PREPARE");
    // This has to stop the test on failure, because front() and back() of an empty list are
    // undefined.
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds.front().m_strSound, "voice/navigation.pak/turnLeft.wav");
    EXPECT_EQ(sounds.back().m_strSound, "voice/navigation.pak/then.wav");
    EXPECT_EQ(log.Lines().size(), 4u);
}

TEST_F(CSoundTranslateTest, WarningTextsOfTheVoiceAndOfTheSettings)
{
    EXPECT_EQ(m_translate.GetDefaultTTSWarnSound(Audio::WarnSpeedCam, "3"), "Average check");
    // There is no speedCamWarn9 row, so the camera warning falls back to the row without a number.
    EXPECT_EQ(m_translate.GetDefaultTTSWarnSound(Audio::WarnSpeedCam, "9"), "Camera");
    EXPECT_EQ(m_translate.GetDefaultTTSWarnSound(Audio::WarnSpeedLimit, "9"), "speedLimitWarn9");
    EXPECT_EQ(m_translate.GetDefaultTTSWarnSound(Audio::WarnTraffic, ""), "Traffic");
    EXPECT_EQ(m_translate.GetDefaultTTSWarnSound(Audio::WarnNone, ""), "");
    Settings().SetTTSScoutRouteNotifText("Faster");
    EXPECT_EQ(m_translate.GetCustomTTSWarnSound(Audio::WarnScoutRoute), "Faster");
    EXPECT_EQ(m_translate.GetCustomTTSWarnSound(Audio::ESoundWarn(8)), "");
    Settings().SetTTSScoutRouteNotifText("");
}

TEST_F(CSoundTranslateTest, ThinOperationsOverTheRulesFile)
{
    std::vector<CString> languages{CString("first")};
    m_translate.GetVoiceCompatibleLanguages(languages);
    // The languages are appended to what the caller already holds: LanguageISO first, then the
    // parts of CompatibleLanguages in their order.
    EXPECT_EQ(languages, (std::vector<CString>{"first", "en-gb", "eng", "", "und"}));
    EXPECT_EQ(m_translate.TranslateFileToText("turnLeft.wav"), "Note turn left");
    // Leading line breaks are dropped, while the one between the two lines stays.
    EXPECT_EQ(m_translate.TranslateShortcuts("\n\nA\nB"), "A\nB");
    EXPECT_TRUE(m_translate.HasTranslation("kmh", ""));
    EXPECT_FALSE(m_translate.HasTranslation("mh", ""));
}

// Once the last voice is removed there is no voice: its rules are gone, nothing is read in its stead (a rules file
// of the working folder included) and nothing is reported missing.
TEST_F(CSoundTranslateTest, NoVoiceHasNoRulesAndLogsNothing)
{
    WriteFile("info2.ini", kRules);
    CLogCapture log;
    m_translate.ChangeVoice("");
    EXPECT_FALSE(m_translate.HasTranslation("kmh", ""));
    EXPECT_TRUE(log.Lines().empty());

    // Having had no voice is not final: selecting one again brings its rules back.
    m_translate.ChangeVoice("voice");
    EXPECT_TRUE(m_translate.HasTranslation("kmh", ""));
}
}  // namespace
