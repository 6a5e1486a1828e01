// What is announced, and when, depends on the fixes and their times alone, not on where they fall between the
// analyzers' ticks: the same fixes of a drive, replayed once on whole seconds of the drive and once each 600 ms later
// (after the moment at which the instructions analyzer was started, 420 ms into each second), say the same
// sentences at the same time after the first fix, heard and silent. On Liechtenstein, through the two double
// roundabouts of Vaduz at twice the roads' speeds, where the sentences are said short when time is short, to the
// destination, named once and heard before the finish: 67 m after the right turn into Postgass, it is said as the
// turn's "then" (said alone after the turn, a second from the end, it was dropped unheard). (Paced by its ticks, the
// later run said "there is no GPS signal" first, and every sentence after from a fix a second old; the finish on its
// own timer came before the destination was said.)
//
//   Austrasse ==> (roundabout) ==> (roundabout) ==> Postgass (turn right) ==> Städtle
#include "Navigation/Drives/ExtractGuidanceDrives.h"

#include "Support/Guidance/HeardSentences.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace ExtractGuidance
{
namespace
{
const Library::LONGPOSITION kAustrasse = At(47.12915, 9.52302);
const Library::LONGPOSITION kStaedtle = At(47.13867, 9.52254);
constexpr double kTwiceTheRoadSpeeds = 2.0;
constexpr int64_t kAfterTheTicks = 600;  // ms

// The instructions of the log, the destination's too, each at its time from the first fix; and the finish.
std::vector<std::string> InstructionsFromTheFirstFix(const DriveReplay::CDriveLog& log)
{
    const std::vector<std::string> fixes = NavigationTest::LinesOf(log, "fix");
    const int64_t first = fixes.empty() ? 0 : NavigationTest::TimeOf(fixes.front());
    std::vector<std::string> instructions;
    for (const std::string& line : NavigationTest::LinesOf(log, "instruction", "say="))
        instructions.push_back(std::to_string(NavigationTest::TimeOf(line) - first) + line.substr(line.find(' ')));
    for (const std::string& line : NavigationTest::LinesOf(log, "finish"))
        instructions.push_back(std::to_string(NavigationTest::TimeOf(line) - first) + line.substr(line.find(' ')));
    return instructions;
}

class PacedGuidanceTest : public ExtractGuidanceDrives
{
protected:
    // The drive's fixes, one a second, replayed the given milliseconds after whole seconds of the drive.
    std::vector<std::string> Replayed(const std::vector<DriveReplay::TimedFix>& fixes, int64_t after)
    {
        Start("liechtenstein");
        const auto route = m_run->ComputeRoute({kAustrasse, kStaedtle});
        EXPECT_NE(route, nullptr) << m_run->Log().Text();
        if (!route)
            return {};
        m_run->Navigate(route);
        std::vector<DriveReplay::TimedFix> shifted = fixes;
        for (DriveReplay::TimedFix& fix : shifted)
            fix.at += after;
        m_run->Replay(shifted);
        return InstructionsFromTheFirstFix(m_run->Log());
    }

    std::vector<DriveReplay::TimedFix> Fixes()
    {
        Start("liechtenstein");
        const auto route = m_run->ComputeRoute({kAustrasse, kStaedtle});
        EXPECT_NE(route, nullptr) << m_run->Log().Text();
        std::vector<DriveReplay::TimedFix> fixes;
        if (!route)
            return fixes;
        DriveReplay::CRouteDriver driver({{route, std::nullopt}}, kTwiceTheRoadSpeeds);
        for (int64_t at = 0;; at += 1000)
        {
            const std::optional<Position::CLocation> fix = driver.Drive(at == 0 ? 0.0 : 1.0, route);
            if (!fix)
                break;
            fixes.push_back({at, *fix});
        }
        return fixes;
    }
};

TEST_F(PacedGuidanceTest, TheSameFixesSayTheSameWhereverTheTicksFall)
{
    const std::vector<DriveReplay::TimedFix> fixes = Fixes();
    ASSERT_GT(fixes.size(), 10u);
    for (const bool sound : {true, false})
    {
        SCOPED_TRACE(sound ? "heard" : "silent");
        m_bSound = sound;
        const std::vector<std::string> onTheSeconds = Replayed(fixes, 0);
        EXPECT_GE(onTheSeconds.size(), 3u) << m_run->Log().Text();
        const auto namesTheDestination = [](const std::string& line)
        { return line.find(" junction=2/") != std::string::npos || line.find(" then=2 ") != std::string::npos; };
        EXPECT_EQ(std::count_if(onTheSeconds.begin(), onTheSeconds.end(), namesTheDestination), 1)
            << "the destination said once";
        if (sound)
            EXPECT_EQ(MorvaTest::UnheardDestinations(m_run->Log().Text()), std::vector<std::string>{})
                << m_run->Log().Text();
        EXPECT_EQ(Replayed(fixes, kAfterTheTicks), onTheSeconds) << m_run->Log().Text();
    }
}
}  // namespace
}  // namespace ExtractGuidance
