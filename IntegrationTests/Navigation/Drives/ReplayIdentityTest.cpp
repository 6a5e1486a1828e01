// The golden drives of the extracts, driven again and again on the engine's clock: every run of a drive logs the same
// bytes, with the sound on (its sounds' timeline in the log) and with it off (no audio module), and the sound changes
// nothing but what is said: the rest of the log is the same either way. (What is said depends on the voice: without
// one, navigation knows none of its capabilities, a second street or a speech voice's distances.) A drive is one
// ctest entry of its own.
#include "Navigation/Drives/ExtractGuidanceDrives.h"

#include "Routing/Support/MonacoPlaces.h"
#include "Support/Goldens/Golden.h"

#include "Navigation/Source/NavigationSettings/CWarningSettings.h"

#include "Root/Source/Base/CSingleton.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ExtractGuidance
{
namespace
{
// Half of them heard, half not: enough to catch a reply raced against a timer, and each entry within the time
// limit on the two cores of CI.
constexpr int kRuns = 10;

struct GoldenDrive
{
    const char* golden;
    const char* extract;
    Library::LONGPOSITION from;
    Library::LONGPOSITION to;
    std::vector<Kind> analyzers;
    // The places along the route watched are pharmacies, as its golden's test has them.
    bool pharmacies = false;
};

const GoldenDrive kGoldenDrives[] = {
    {"AndorraRoundabouts", "andorra", At(42.5030, 1.5170), At(42.5080, 1.5380), {}},
    {"AndorraOneCrossing", "andorra", At(42.5490, 1.5905), At(42.53389, 1.59321), {}},
    {"MonacoCloseTurns", "monaco", At(43.73213, 7.41430), At(43.73712, 7.42291), {}},
    {"KremsExpressway", "krems", At(48.40683, 15.62689), At(48.40893, 15.60377), {}},
    {"NorthBayreuthLanes", "north-bayreuth", At(49.99950, 11.49820), At(49.98530, 11.51350), {Kind::Lanes}},
    {"NorthBayreuthA70Exit24", "north-bayreuth", At(50.03335, 11.55400), At(50.04005, 11.49292),
     {Kind::HighwayExit, Kind::NaviSign}},
    {"MonacoGuidanceLanes56", "monaco-guidance", Library::LONGPOSITION(734906, 4374413),
     Library::LONGPOSITION(736945, 4374425), {Kind::Lanes, Kind::NaviSign}},
    {"MonacoPoisOnRoute", "monaco", RoutingTest::kStadium, RoutingTest::kCasino, {Kind::PoiOnRoute}, true},
};

// The log without what is said and heard: the instructions, the sounds' timeline and the words of each warning.
std::string WithoutSound(const std::string& log)
{
    std::istringstream lines(log);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
    {
        if (line.find(" audio ") != std::string::npos || line.find(" instruction ") != std::string::npos)
            continue;
        const size_t words = line.find(" audio=");
        kept += (words == std::string::npos ? line : line.substr(0, words)) + "\n";
    }
    return kept;
}
}  // namespace

class ReplayIdentity : public ExtractGuidanceDrives, public testing::WithParamInterface<GoldenDrive>
{
protected:
    void SetUp() override
    {
        ExtractGuidanceDrives::SetUp();
        if (GetParam().pharmacies)
        {
            m_watched = Settings().PorGetPoiCategories();
            Settings().PorSetPoiCategories({MapReader::EPoiType::Pharmacy});
        }
    }
    void TearDown() override
    {
        m_run.reset();
        if (GetParam().pharmacies)
            Settings().PorSetPoiCategories(m_watched);
        ExtractGuidanceDrives::TearDown();
    }
    static Navigation::CWarningSettings& Settings() { return Root::CSingleton<Navigation::CWarningSettings>::ref(); }

    std::set<MapReader::EPoiType> m_watched;
};

TEST_P(ReplayIdentity, EveryRunLogsTheSameWithTheSoundOnAndOff)
{
    const GoldenDrive& drive = GetParam();
    std::string heard;
    std::string silent;
    for (int run = 0; run < kRuns; ++run)
    {
        SCOPED_TRACE("run " + std::to_string(run));
        m_bSound = run % 2 == 0;
        const std::string log = Drive(drive.extract, drive.from, drive.to, drive.analyzers);
        std::string& first = m_bSound ? heard : silent;
        if (first.empty())
            first = log;
        else
            ASSERT_EQ(MorvaTest::LineDiff(first, log), "") << (m_bSound ? "heard" : "silent");
    }
    EXPECT_NE(heard.find(" audio start "), std::string::npos) << "the heard runs hear something";
    EXPECT_EQ(silent.find(" audio "), std::string::npos);
    EXPECT_EQ(MorvaTest::LineDiff(WithoutSound(heard), WithoutSound(silent)), "") << "heard against silent";
}

INSTANTIATE_TEST_SUITE_P(Goldens, ReplayIdentity, testing::ValuesIn(kGoldenDrives),
                         [](const testing::TestParamInfo<GoldenDrive>& info) { return info.param.golden; });
}  // namespace ExtractGuidance
