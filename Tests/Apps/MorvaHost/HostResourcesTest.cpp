// The resources the build copies beside the host (Data/resources), read by the engine as the host reads them.
#include "Audio/Source/Audio/Settings/CSoundSettings.h"
#include "MapReader/Source/MapReader/RoadSignSettings/RoadSignSettings.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Truck/CCountriesInfoRepository.h"

#include "Library/Source/App/CSettings.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/String/CFilePath.h"
#include "Support/Audio/SoundTools.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
using Routing::CRoutingSettings;

// Only a line that begins with "E " counts. The tests expect 0 here to show that a load logged no
// error, whatever else it logged.
size_t ErrorLines(CLogCapture& log)
{
    const std::vector<std::string> lines = log.Lines();
    return static_cast<size_t>(
        std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("E "); }));
}

// Gives each test its own copy of the shipped resources as the bundle "host", so that settings
// saved by a test do not land in the build's folder. The settings store is one object for the
// whole process, so a test initializes it by folder name and the destructor closes it again for
// the next test.
class HostResourcesTest : public testing::Test
{
protected:
    HostResourcesTest()
    {
        // This overload throws when the copy fails, so missing resources end the test here and not
        // later as settings that look wrong.
        std::filesystem::copy(MorvaTest::HostResources(), m_roots.Bundle("host"),
                              std::filesystem::copy_options::recursive);
    }
    // The body runs before m_roots is destroyed, so the store is closed while the roots it was
    // opened on are still there.
    ~HostResourcesTest() override { Store().Deinitialize(); }

    static Library::CSettings& Store() { return Root::CSingleton<Library::CSettings>::ref(); }

    // The section "Routing" as the settings store writes the record.
    std::string Saved(CRoutingSettings settings) const
    {
        // Needs the store initialized on "host", since the file read back is that bundle's. A
        // failed save is reported but does not stop the reading.
        EXPECT_TRUE(Store().Save(Root::CString("Routing"), settings));
        return m_roots.Folder().ReadFile("data/host/settings.xml");
    }

    MorvaTest::ScopedMorvaRoots m_roots;
};

// The shipped section holds every stored member at its built-in fallback value: shipping it changes no stored
// routing setting, it only ends the error that its absence logged.
TEST_F(HostResourcesTest, TheRoutingSettingsLoadAsTheirFallbackValues)
{
    // No bundle of this name is made, so the store has no Routing section to give and the load has
    // to fall back.
    Store().Initialize(Root::CFilePath("nowhere"));
    CRoutingSettings fallback(false);
    {
        CLogCapture log;
        fallback = CRoutingSettings::LoadFromSettingsStore();
        // The error proves that the fallback path was taken; without it the comparison below could
        // set the shipped section against itself.
        ASSERT_EQ(log.Count("E Unable to deserialize CRoutingSettings"), 1u);
    }
    // The store is closed and opened again on the shipped bundle, so the second load reads from
    // there.
    Store().Deinitialize();
    Store().Initialize(Root::CFilePath("host"));
    CLogCapture log;
    const CRoutingSettings shipped = CRoutingSettings::LoadFromSettingsStore();
    EXPECT_EQ(ErrorLines(log), 0u);
    // A check against a fixed value, as the comparison below would also pass if both loads were
    // wrong in the same way.
    EXPECT_EQ(shipped.m_eVehicle, Routing::CarBasic);
    // Both records are written through the same store into the same file, so a difference between
    // the texts points to a stored member.
    EXPECT_EQ(Saved(shipped), Saved(fallback));
}

// Every warning sound the shipped settings name is in the sounds folder beside the host: an Ogg Vorbis tone the
// reference decoder reads, short, and each unlike the others.
TEST_F(HostResourcesTest, TheWarningSoundsTheSettingsNameAreDistinctShortTones)
{
    Store().Initialize(Root::CFilePath("host"));
    CLogCapture log;
    // Made after the store is open and the capture has begun, so that errors logged while it reads
    // its settings are counted.
    const Audio::CSoundSettings settings;
    EXPECT_EQ(ErrorLines(log), 0u);
    const Root::CString names[] = {settings.GetSpeedCamWarnSound(),    settings.GetSpeedLimWarnSound(),
                                   settings.GetDangerTurnNotifSound(), settings.GetWarnNearRailSound(),
                                   settings.GetScoutRouteNotifSound(), settings.GetLastMileNotifSound()};
    std::vector<std::vector<int16_t>> tones;
    for (const Root::CString& name : names)
    {
        SCOPED_TRACE(name.GetBuffer());
        // Decodes the file in the build's own resources, under the name exactly as the settings
        // give it.
        const MorvaTest::Audio::ReferenceDecode tone =
            MorvaTest::Audio::VorbisFileDecode((MorvaTest::HostResources() / "res/sound" / name.GetBuffer()).string());
        ASSERT_EQ(tone.failure, "");
        EXPECT_EQ(tone.channels, 1);
        EXPECT_EQ(tone.rate, 22050);
        // With one channel the sample count gives the length: at 22050 samples a second the bounds
        // are 6615 and 33075, so a tone lasts between 0.3 and 1.5 seconds.
        EXPECT_GT(tone.samples.size(), size_t(tone.rate) * 3 / 10);
        EXPECT_LT(tone.samples.size(), size_t(tone.rate) * 3 / 2);
        // Compares the decoded samples, so one tone stored under two names fails too.
        EXPECT_EQ(std::find(tones.begin(), tones.end(), tone.samples), tones.end());
        tones.push_back(tone.samples);
    }
    // This notification is expected to name no sound, which is why it is not in the list above.
    EXPECT_TRUE(settings.GetTrafficNotifSound().IsEmpty());
}

TEST_F(HostResourcesTest, TheCountryInformationLoadsWhole)
{
    Store().Initialize(Root::CFilePath("host"));
    CLogCapture log;
    // Built without the defaults, which the next line loads in a call of its own whose result can
    // be checked.
    RouteCompute::Truck::CCountriesInfoRepository countries(/*withDefaults=*/false);
    EXPECT_TRUE(countries.LoadDefaults());
    EXPECT_EQ(ErrorLines(log), 0u);
    const RouteCompute::Truck::CCountriesInfo monaco = countries.GetInfo(Library::CIso("mco"));
    EXPECT_EQ(monaco.m_mapIso, Library::CIso("mco"));
    EXPECT_GT(monaco.m_truckSpeedLimitHeavyWeight, 0);
    EXPECT_GT(countries.GetInfo(Library::CIso("deu")).m_truckNoTollRoads_Weight, 0);
}
// The shield rules: Monaco's roads (French and European numbers) and its neighbours' get their own shields, any
// other number the default one.
TEST_F(HostResourcesTest, TheShieldRulesLoadAndSignTheRoadsAroundMonaco)
{
    struct Case
    {
        const char* iso;
        const char* number;
        CRoadSignRule::ENumberShape shape;
        ESignColor text;
    };
    using Shape = CRoadSignRule::ENumberShape;
    // The country takes part in the choice, not just the letter: "A 8" is red in Monaco, "A10"
    // green in Italy and "A 5" blue in Germany. Numbers come with and without a space.
    const Case cases[] = {
        {"mco", "A 8", Shape::RedRect, ESignColor::White},
        {"mco", "D6007", Shape::YellowRect, ESignColor::Black},
        {"mco", "E80", Shape::GreenERect, ESignColor::White},
        {"fra", "N 7", Shape::RedRect, ESignColor::White},
        {"ita", "A10", Shape::GreenARect, ESignColor::White},
        {"ita", "SS1", Shape::BlueRect, ESignColor::White},
        {"deu", "A 5", Shape::BlueRect, ESignColor::White},
        {"deu", "B3", Shape::YellowRect, ESignColor::Black},
        {"gbr", "M25", Shape::WhiteRectBlackBorder, ESignColor::Black},
    };
    Store().Initialize(Root::CFilePath("host"));
    CLogCapture log;
    const CRoadSignSettings settings;
    EXPECT_EQ(ErrorLines(log), 0u);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.iso) + " " + c.number);
        const RoadSignMatchResult match = settings.Match(Library::CIso(c.iso), Root::CString(c.number));
        // Stops the test on a missing rule, as the next lines read through the pointer.
        ASSERT_NE(match.m_pRule, nullptr);
        EXPECT_EQ(match.m_pRule->m_shape, c.shape);
        EXPECT_EQ(match.m_pRule->m_eTextColor, c.text);
        // The label has to come back as the number was given, its space included.
        EXPECT_STREQ(match.m_label.GetBuffer(), c.number);
    }
}
}  // namespace
