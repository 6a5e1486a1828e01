// What every drive golden says, held to the road it is driven on, extract by extract: each turn word to the route's
// bend there, each manoeuvre announced at least 5 s before the vehicle reaches it (or in the sentence of the one
// before), and each lane advice to the turn:lanes of the way in, as the extract tags them. The figures are printed
// per extract.
#include "Navigation/Drives/DriveFixtures.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Guidance/AnnouncementLeads.h"
#include "Support/Guidance/DriveGoldenMaps.h"
#include "Support/Guidance/OsmTurnLanes.h"
#include "Support/Guidance/TurnWords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace GoldenChecks
{
std::string Read(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::filesystem::path ExtractPath(const std::string& extract)
{
    return extract == "monaco-guidance" ? MorvaTest::GuidanceExtract() : NavigationTest::ExtractFile(extract);
}

struct Figures
{
    size_t goldens = 0;
    size_t turnWords = 0;
    size_t turnViolations = 0;
    MorvaTest::AnnouncementLeads leads;
    size_t laneJunctions = 0;
    size_t lanesSpoken = 0;
};

TEST(DriveGoldens, EachSaysTheTurnInTimeWithTheLanesOfTheWayIn)
{
    std::map<std::string, Figures> byExtract;
    std::map<std::string, std::unique_ptr<MorvaTest::OsmTurnLanes>> lanes;
    const std::filesystem::path folder = NavigationTest::Golden("x").parent_path();
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
    {
        const std::string golden = entry.path().stem().string();
        const std::string extract = MorvaTest::DriveGoldenExtract(golden);
        if (entry.path().extension() != ".log" || extract.empty())
            continue;
        SCOPED_TRACE(golden);
        const std::string log = Read(entry.path());
        // A walk hears its own rules (MonacoWalkInstructions), its junctions a few metres apart: the bands, the
        // floor and the lanes are the car's.
        if (log.find(" vehicle=6 ") != std::string::npos)
            continue;
        Figures& figures = byExtract[extract == "monaco-guidance" ? "monaco" : extract];
        ++figures.goldens;

        const MorvaTest::TurnWords words = MorvaTest::CheckTurnWords(MorvaTest::ReadLoggedJunctions(log));
        figures.turnWords += words.checked;
        figures.turnViolations += words.violations.size();
        for (const std::string& violation : words.violations)
            ADD_FAILURE() << violation;

        if (log.find(" instruction say=") != std::string::npos)
        {
            const MorvaTest::AnnouncementLeads leads = MorvaTest::CheckAnnouncementLeads(log);
            std::cout << golden << ": " << leads.Describe() << "\n";
            for (const std::string& violation : leads.violations)
                ADD_FAILURE() << violation;
            figures.leads.checked += leads.checked;
            figures.leads.merged += leads.merged;
            figures.leads.leads.insert(figures.leads.leads.end(), leads.leads.begin(), leads.leads.end());
        }

        std::unique_ptr<MorvaTest::OsmTurnLanes>& extractLanes = lanes[extract];
        if (!extractLanes)
            extractLanes = std::make_unique<MorvaTest::OsmTurnLanes>(ExtractPath(extract).string());
        const MorvaTest::LaneAgreement agreement = MorvaTest::CheckLanesAgainstTheExtract(log, *extractLanes);
        figures.laneJunctions += agreement.junctions;
        figures.lanesSpoken += agreement.spoken;
        for (const std::string& violation : agreement.violations)
            ADD_FAILURE() << violation;
    }
    for (const std::string& extract : NavigationTest::kGoldenExtracts)
    {
        const Figures& figures = byExtract[extract];
        std::cout << extract << ": " << figures.goldens << " goldens; turn words " << figures.turnWords << ", "
                  << figures.turnViolations << " against the bend; announcements " << figures.leads.Describe()
                  << "; lanes at " << figures.laneJunctions << " junctions with turn:lanes, " << figures.lanesSpoken
                  << " spoken\n";
        EXPECT_GT(figures.goldens, 0u) << extract << " has no drive golden";
        EXPECT_GT(figures.leads.checked, 0u) << extract << " has no instructions checked";
    }
    EXPECT_GT(byExtract["north-bayreuth"].laneJunctions, 0u);
    EXPECT_GT(byExtract["monaco"].laneJunctions, 0u);
}
}  // namespace GoldenChecks
