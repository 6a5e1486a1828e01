// Drives with the voice on, at road speed, on the maps the build makes from the andorra, krems and north-bayreuth
// extracts and on the "monaco-guidance" map, each against its golden log.
#include "Navigation/Drives/DriveFixtures.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"
#include "Support/Audio/TestVoices.h"
#include "Support/Environment/BuildPaths.h"

#include "Navigation/Source/Interface/ISDKNavigation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace ExtractGuidance
{
using Kind = Navigation::ISDKNavigation::ENaviAnalyzer;

// The log without the lengths of the sounds played: espeak-ng renders a text some samples longer or shorter after
// what it rendered before in the process, so that they depend on the tests run before.
std::string WithoutSoundLengths(const std::string& log)
{
    std::istringstream lines(log);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
    {
        if (line.find(" audio sound ms=") == std::string::npos)
            kept += line + "\n";
    }
    return kept;
}

// A position from degrees of latitude and longitude.
Library::LONGPOSITION At(double latitude, double longitude)
{
    return Library::LONGPOSITION(int32_t(std::lround(longitude * 1e5)), int32_t(std::lround(latitude * 1e5)));
}

class ExtractGuidanceDrives : public MorvaTest::FileLayerFixture
{
protected:
    // The drive from one place to another on the map of the extract ("monaco-guidance" for that map), heard by the
    // speech voice, with the analyzers given besides the instructions; the log's text.
    std::string Drive(const std::string& extract, Library::LONGPOSITION from, Library::LONGPOSITION to,
                      std::vector<Kind> analyzers = {})
    {
        std::filesystem::copy(extract == "monaco"            ? MorvaTest::DefaultMapsFolder()
                              : extract == "monaco-guidance" ? MorvaTest::GuidanceMapsFolder()
                                                             : MorvaTest::ExtractMapsFolder(extract),
                              m_roots.Writable("maps"), std::filesystem::copy_options::recursive);
        EXPECT_EQ(MorvaTest::Audio::InstallTestVoices(m_roots.Writable("res/voices")), "");
        DriveReplay::CDriveRun::Options options;
        options.audio = true;
        options.voice = MorvaTest::Audio::kSpeechVoice;
        options.analyzers = std::move(analyzers);
        options.analyzers.push_back(Kind::Instructions);
        m_run = std::make_unique<DriveReplay::CDriveRun>(options);
        const auto route = m_run->ComputeRoute({from, to});
        if (!route)
            return m_run->Log().Text();
        m_run->Navigate(route);
        DriveReplay::CRouteDriver driver({{route, std::nullopt}});
        return WithoutSoundLengths(m_run->Drive(driver));
    }

    // The sentences spoken, in order, the start's left out.
    std::vector<std::string> Sentences() const
    {
        std::vector<std::string> said;
        for (const std::string& line : NavigationTest::LinesOf(m_run->Log(), "instruction", "say="))
        {
            const size_t audio = line.find(" audio=\"");
            if (line.find("say=start") == std::string::npos && audio != std::string::npos)
                said.push_back(line.substr(audio + 8, line.size() - audio - 9));
        }
        return said;
    }

    std::unique_ptr<DriveReplay::CDriveRun> m_run;
};

// West on the A 70 and off at exit 24, Kulmbach/Neudrossenfeld, whose ramp leaves at the junction node that names
// it:
//
//      the end: the ramp to the B 85, Kulmbach, Neudrossenfeld
//         \__________
//                    \ (on the right, north-west off the motorway)
//   A 70 west  <======(24)=================  start, 4.4 km east
//
// The exits list puts the exit where the route leaves the motorway, at every fix until the vehicle passes it, at the
// distance the signs and the instructions give, and the prepare names its number and where it leads.
TEST_F(ExtractGuidanceDrives, NorthBayreuthTheA70ExitIsWhereTheRampLeaves)
{
    const std::string log =
        Drive("north-bayreuth", At(50.03335, 11.55400), At(50.04005, 11.49292), {Kind::HighwayExit, Kind::NaviSign});
    const std::vector<std::string> junctions = NavigationTest::LinesOf(m_run->Log(), "junction", "R1 000");
    ASSERT_EQ(junctions.size(), 1u) << log;
    ASSERT_NE(junctions[0].find(" type=10/10 "), std::string::npos) << "the exit on the right: " << junctions[0];
    const double diverge = std::stod(*NavigationTest::FieldOf(junctions[0], "along"));
    // The distance after the last "@" of a line.
    const auto at = [](const std::string& line) { return std::stod(line.substr(line.rfind('@') + 1)); };
    double along = 0.0;
    std::optional<double> exit;
    size_t listed = 0;
    size_t agreed = 0;
    for (const std::string& line : m_run->Log().Lines())
    {
        SCOPED_TRACE(line);
        if (line.find(" fix ") != std::string::npos && NavigationTest::FieldOf(line, "along"))
            along = std::stod(*NavigationTest::FieldOf(line, "along"));
        if (line.find(" exits ") != std::string::npos)
        {
            exit.reset();
            if (along >= diverge)
            {
                EXPECT_NE(line.find("exits count=0"), std::string::npos) << "passed";
                continue;
            }
            ++listed;
            ASSERT_NE(line.find("exits count=1 \"24\" \"Kulmbach/Neudrossenfeld\"@"), std::string::npos);
            exit = at(line);
            EXPECT_NEAR(*exit, diverge - along, 1.0);
        }
        // The signs of the exit and the instruction of its junction say the same distance as the exits of that tick.
        const bool sign = line.find(" signs count=1 [exitnumber=\"24\"") != std::string::npos;
        const bool instruction = line.find(" instruction say=") != std::string::npos &&
                                 line.find(" junction=10/10 ") != std::string::npos &&
                                 line.find(" say=start ") == std::string::npos;
        if (exit && (sign || instruction))
        {
            ++agreed;
            EXPECT_NEAR(sign ? at(line) : std::stod(*NavigationTest::FieldOf(line, "in")), *exit, 0.5);
        }
    }
    EXPECT_GT(listed, 140u) << "at every fix before the diverge";
    EXPECT_GT(agreed, 100u) << "signs and instructions beside the exits, within the signs' 3 km";
    const std::vector<std::string> said = Sentences();
    ASSERT_FALSE(said.empty()) << log;
    EXPECT_EQ(said.front(),
              "Attention, after 2 kilometres take the exit on the right number 24 towards Kulmbach/Neudrossenfeld ");
    EXPECT_TRUE(MorvaTest::MatchesGolden(log, NavigationTest::Golden("NorthBayreuthA70Exit24")));
}

}  // namespace ExtractGuidance
