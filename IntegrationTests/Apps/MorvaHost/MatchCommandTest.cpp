// The host's map matching command as its users run it, on a drive over the built Monaco written by the host's drive
// command: every fix matched to the roads driven, in order; ten fixes moved off the map by a receiver's fault end the
// matching, are said to be explained by no road and are marked on the picture; and the refusals with their reasons.
#include "Apps/MorvaHost/HostRefusals.h"
#include "Apps/MorvaHost/HostRun.h"
#include "Apps/MorvaHost/SvgPath.h"

#include "Position/Source/Logger/NmeaSentences.h"

#include "Support/Environment/TempFolder.h"
#include "Support/Patterns/Patterns.h"
#include "Support/Traces/NmeaLogFixes.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr const char* kFrom = "Boulevard Albert 1er";
constexpr const char* kTo = "Avenue de la Costa";
// The receiver's fault: these fixes 0.3 degree north, beyond the map.
constexpr size_t kAstrayFrom = 20;
// With the start at 20 and the count at 10, fixes 20 to 29 go astray and fix 30 is the first one
// back on the road.
constexpr size_t kAstrayCount = 10;

void ExpectRan(const AppsTest::HostRun& run)
{
    // WEXITSTATUS means something only for a process that ended by itself, so this check comes
    // first. A failing ASSERT leaves this function alone: a test body that calls it runs on, while
    // a call from SetUp keeps the body from starting.
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    AppsTest::ExpectNoErrorLine(run);
}

// The names of the road lines the host printed, in order, each once in a row.
std::vector<std::string> StreetsOf(const std::string& output)
{
    std::vector<std::string> streets;
    // The pattern stops before the closing newline, which leaves it to open the match of the next
    // road line; taking it in would lose every second line of a run.
    for (const auto& match : MorvaTest::MatchesIn(output, R"(\n  ([^\n]*) \[RoadId: [^\n]*\]: [^\n]*)"))
    {
        // Only neighbours are merged: A, A, B, A gives A, B, A, so a return to an earlier street
        // still shows.
        if (streets.empty() || streets.back() != match[1])
            streets.push_back(match[1]);
    }
    return streets;
}

// The drive once for the suite: each test writes files of its own beside it.
class MatchCommandTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ms_data = std::make_unique<MorvaTest::TempFolder>();
        // Without a map there is no drive and ms_fixes stays empty; the size check in SetUp then
        // fails each test.
        if (AppsTest::CopyDefaultMap(*ms_data).empty())
            return;
        ms_drive = AppsTest::RunHost(*ms_data, {"drive", kFrom, kTo, "drive.nmea", "--virtual"});
        ms_fixes = MorvaTest::Traces::NmeaLogFixes(ms_data->Path("drive.nmea"));
    }
    static void TearDownTestSuite() { ms_data.reset(); }

    void SetUp() override
    {
        // The shared drive is checked here, before each test, since a fatal failure in SetUp skips
        // the test's body.
        ExpectRan(ms_drive);
        // More than 20 + 10 + 10 = 40 fixes, so at least 11 remain after the astray ones to form a
        // second stretch.
        ASSERT_GT(ms_fixes.size(), kAstrayFrom + kAstrayCount + 10);
    }

    static inline std::unique_ptr<MorvaTest::TempFolder> ms_data;
    static inline AppsTest::HostRun ms_drive;
    static inline std::vector<Position::CLocation> ms_fixes;
    // Bound when the fixture of a test is constructed, which is after SetUpTestSuite has made the
    // folder; creating the folder in SetUp instead would come too late for this reference.
    const MorvaTest::TempFolder& m_data = *ms_data;
    const std::vector<Position::CLocation>& m_fixes = ms_fixes;
};

TEST_F(MatchCommandTest, EveryFixIsMatchedToTheRoadsDrivenInOrder)
{
    const AppsTest::HostRun match = AppsTest::RunHost(m_data, {"match", "drive.nmea"});
    ExpectRan(match);
    // Fixes are counted from 0: a drive of 120 would read "fixes 0 to 119, 120 matched".
    const std::string last = std::to_string(m_fixes.size() - 1);
    EXPECT_TRUE(MorvaTest::ContainsMatch(match.output, "\nstretch 1: fixes 0 to " + last + ", " +
                                                           std::to_string(m_fixes.size()) +
                                                           R"( matched, confidence 0\.9[0-9]+, [0-9]+ roads\n)"))
        << match.output;
    // The whole list is compared, so a side street matched for a single fix fails the test as much
    // as a missing street does.
    EXPECT_EQ(StreetsOf(match.output),
              (std::vector<std::string>{"Boulevard Albert 1er", "Rond-Point Sainte-Dévote", "Avenue d'Ostende",
                                        "Avenue Princesse Alice", "Boulevard des Moulins"}))
        << match.output;
    EXPECT_EQ(match.output.find("no road explains"), std::string::npos) << match.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(match.output, "\nmatched: 1 stretch, " + std::to_string(m_fixes.size()) +
                                                           " of " + std::to_string(m_fixes.size()) + " fixes, "))
        << match.output;
}

TEST_F(MatchCommandTest, AStretchNoRoadExplainsEndsTheMatchingAndIsMarked)
{
    std::string log;
    for (size_t i = 0; i < m_fixes.size(); ++i)
    {
        // A copy, because the fixes are shared by the suite's tests.
        Position::CLocation fix = m_fixes[i];
        if (i >= kAstrayFrom && i < kAstrayFrom + kAstrayCount)
            fix.m_position.lY += 30000.0;
        log += Position::NmeaSentences::FixLines(fix);
    }
    // The temporary stream closes at the end of this statement, so the log is complete on disk
    // before the host reads it.
    std::ofstream(m_data.Path("astray.nmea")) << log;
    const AppsTest::HostRun match = AppsTest::RunHost(m_data, {"match", "astray.nmea", "--svg", m_data.Path("m.svg")});
    ExpectRan(match);
    // The first fix back on the road. For a drive of 120 fixes the lines read: 0 to 19 with 20
    // matched, 20 to 29 unexplained, 30 to 119 with 90 matched, and 110 of 120 in total.
    const size_t after = kAstrayFrom + kAstrayCount;
    for (const std::string& line :
         {"\nstretch 1: fixes 0 to " + std::to_string(kAstrayFrom - 1) + ", " + std::to_string(kAstrayFrom) +
              " matched, ",
          "\nfixes " + std::to_string(kAstrayFrom) + " to " + std::to_string(after - 1) + ": no road explains them\n",
          "\nstretch 2: fixes " + std::to_string(after) + " to " + std::to_string(m_fixes.size() - 1) + ", " +
              std::to_string(m_fixes.size() - after) + " matched, ",
          "\nmatched: 2 stretches, " + std::to_string(m_fixes.size() - kAstrayCount) + " of " +
              std::to_string(m_fixes.size()) + " fixes, "})
        EXPECT_NE(match.output.find(line), std::string::npos) << line << "\n" << match.output;

    // The trace whole, the roads of each stretch over it, the first fix astray marked.
    tinyxml2::XMLDocument picture;
    ASSERT_EQ(picture.LoadFile(m_data.Path("m.svg").c_str()), tinyxml2::XML_SUCCESS) << match.output;
    size_t tracePoints = 0;
    std::vector<std::string> found;
    // Walks siblings by the loop and children by recursion, where a null first child ends the
    // descent. The lambda has no name for itself inside its body, hence the self parameter, and
    // the recursive call needs the return type spelled out.
    const auto visit = [&](const tinyxml2::XMLElement* element, const auto& self) -> void
    {
        for (; element != nullptr; element = element->NextSiblingElement())
        {
            const char* id = element->Attribute("id");
            // Attribute gives null for an element without an id, and a std::string must not be
            // built from null.
            if (id != nullptr)
                found.emplace_back(id);
            if (id != nullptr && std::string(id) == "route")
                tracePoints = AppsTest::PathPoints(element->Attribute("d")).size();
            self(element->FirstChildElement(), self);
        }
    };
    visit(picture.RootElement(), visit);
    // The drawn trace keeps the astray fixes too, so its points equal all the fixes and not just
    // the matched ones.
    EXPECT_EQ(tracePoints, m_fixes.size());
    for (const std::string& id :
         std::vector<std::string>{"matched-1", "matched-2", "unexplained-" + std::to_string(kAstrayFrom)})
        EXPECT_NE(std::find(found.begin(), found.end(), id), found.end()) << id;
}

TEST_F(MatchCommandTest, RefusesLogsThatAreMissingOrHoldNoFixAndMapsThatAreMissing)
{
    // The file exists and has text, so the refusal is for holding no fix and not for a missing
    // log.
    std::ofstream(m_data.Path("noise.nmea")) << "no sentence\n";
    AppsTest::ExpectRefusals(m_data, {
                                         {{"match", "missing.nmea"},
                                          1,
                                          "match failed: no NMEA log missing.nmea in the data or resources folder"},
                                         {{"match", "noise.nmea"}, 1, "match failed: noise.nmea holds no fix"},
                                     });
    // A second folder with the good log but no map, so that the map is the one thing lacking.
    const MorvaTest::TempFolder empty;
    std::filesystem::copy_file(m_data.Path("drive.nmea"), empty.Path("drive.nmea"));
    AppsTest::ExpectRefusals(empty, {{{"match", "drive.nmea"}, 1, "match failed: no map is loaded"}});
}
}  // namespace
