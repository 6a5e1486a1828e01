// The host's navigate command: its words, and on a copy of the built Monaco a route navigated as the fixes of a
// drive's NMEA log come, on the virtual clock, printed and written as the drive's event log, and drawn.
#include "Apps/MorvaHost/HostRefusals.h"
#include "Apps/MorvaHost/HostRun.h"

#include "MorvaHost/NavigateArguments.h"

#include "Support/Audio/TestVoices.h"
#include "Support/Goldens/Golden.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Guidance/GuidanceTruth.h"
#include "Support/Patterns/Patterns.h"
#include "Support/Pictures/SvgPicture.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const std::string kFrom = "Boulevard Albert 1er";
const std::string kTo = "Avenue de la Costa";

TEST(NavigateArgumentsTest, ReadsTheEndsTheLogAndTheOptionsAndLeavesTheFolders)
{
    const struct
    {
        std::vector<std::string> words;
        std::vector<std::string> via;
        bool virtualClock;
        std::string events;
        size_t used;
    } cases[] = {
        {{"A", "B", "d.nmea"}, {}, false, "", 3},
        {{"A", "B", "d.nmea", "res", "data"}, {}, false, "", 3},
        {{"A", "B", "d.nmea", "--via", "C", "--virtual", "--via", "D", "res"}, {"C", "D"}, true, "", 8},
        {{"A", "B", "d.nmea", "--events", "e.log", "--virtual"}, {}, true, "e.log", 6},
        // Each of --virtual and --events once: a second one starts the folders, which refuse it.
        {{"A", "B", "d.nmea", "--virtual", "--virtual"}, {}, true, "", 4},
        {{"A", "B", "d.nmea", "--events", "e.log", "--events", "f.log"}, {}, false, "e.log", 5},
        {{"A", "B", "d.nmea", "--svg", "d.svg", "--svg", "e.svg"}, {}, false, "", 5},
        {{"A", "B", "d.nmea", "--wav", "d.wav", "--voice", "en", "--wav", "e.wav"}, {}, false, "", 7},
        {{"A", "B", "d.nmea", "--analyzers", "warnings", "--virtual"}, {}, true, "", 6},
        {{"A", "B", "d.nmea", "--analyzers", "pois", "--virtual"}, {}, true, "", 6},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.words));
        const MorvaHost::NavigateWords read = MorvaHost::ReadNavigateWords(c.words);
        EXPECT_EQ(read.error, "");
        EXPECT_EQ(read.arguments.from, "A");
        EXPECT_EQ(read.arguments.to, "B");
        EXPECT_EQ(read.arguments.trace, "d.nmea");
        EXPECT_EQ(read.arguments.via, c.via);
        EXPECT_EQ(read.arguments.virtualClock, c.virtualClock);
        EXPECT_EQ(read.arguments.eventsFile, c.events);
        EXPECT_EQ(read.used, c.used);
        EXPECT_EQ(read.arguments.warnings, std::find(c.words.begin(), c.words.end(), "warnings") != c.words.end());
    }
    using Kind = Navigation::ISDKNavigation::ENaviAnalyzer;
    EXPECT_EQ(MorvaHost::ReadNavigateWords(
                  {"A", "B", "d.nmea", "--analyzers", "nearby,exits,pois,signs,directions,lanes,dangerous-turns"})
                  .arguments.analyzers,
              (std::vector<Kind>{Kind::Pois, Kind::HighwayExit, Kind::PoiOnRoute, Kind::NaviSign, Kind::Directions,
                                 Kind::Lanes, Kind::DangerTurn}));
    const MorvaHost::NavigateArguments heard =
        MorvaHost::ReadNavigateWords({"A", "B", "d.nmea", "--wav", "d.wav", "--voice", "en"}).arguments;
    EXPECT_EQ(heard.wavFile, "d.wav");
    EXPECT_EQ(heard.voice, "en");
    EXPECT_FALSE(heard.sound);
    const MorvaHost::NavigateWords sound = MorvaHost::ReadNavigateWords({"A", "B", "d.nmea", "--sound", "--sound"});
    EXPECT_TRUE(sound.arguments.sound);
    EXPECT_EQ(sound.used, 4u) << "a second --sound starts the folders";
    const struct
    {
        std::vector<std::string> words;
        std::string said;
    } refusals[] = {
        {{"A", "B"}, "navigate needs its two ends and the NMEA log"},
        {{"A", "", "d.nmea"}, "navigate needs its two ends and the NMEA log"},
        {{"A", "B", "d.nmea", "--via"}, "--via needs a word after it"},
        {{"A", "B", "d.nmea", "--events", ""}, "--events needs a word after it"},
        {{"A", "B", "d.nmea", "--analyzers"}, "--analyzers needs a word after it"},
        {{"A", "B", "d.nmea", "--analyzers", "pois,lane"},
         "no analyzer is called \"lane\"; there are: warnings, pois, nearby, exits, signs, directions, lanes, "
         "dangerous-turns"},
        {{"A", "B", "d.nmea", "--analyzers", "pois,"}, "no analyzer is called \"\""},
        {{"A", "B", "d.nmea", "--analyzers", "pois,pois"}, "the analyzer \"pois\" is named twice"},
        {{"A", "B", "d.nmea", "--analyzers", "warnings,pois,warnings"}, "the analyzer \"warnings\" is named twice"},
    };
    for (const auto& refusal : refusals)
    {
        SCOPED_TRACE(testing::PrintToString(refusal.words));
        EXPECT_EQ(MorvaHost::ReadNavigateWords(refusal.words).error.rfind(refusal.said, 0), 0u);
    }
}

std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(NavigateCommandTest, ADrivenLogIsNavigatedToItsFinishTheSameEachRun)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    const AppsTest::HostRun drive = AppsTest::RunHost(data, {"drive", kFrom, kTo, "drive.nmea", "--virtual"});
    ASSERT_TRUE(WIFEXITED(drive.status)) << drive.output;
    ASSERT_EQ(WEXITSTATUS(drive.status), 0) << drive.output;

    const AppsTest::HostRun first = AppsTest::RunHost(
        data, {"navigate", kFrom, kTo, "drive.nmea", "--virtual", "--events", data.Path("first.log")});
    ASSERT_TRUE(WIFEXITED(first.status)) << first.output;
    ASSERT_EQ(WEXITSTATUS(first.status), 0) << first.output;
    AppsTest::ExpectNoErrorLine(first);
    // No TMC event comes, so the event table the host does not ship is never asked for.
    EXPECT_EQ(first.output.find("TMC event table"), std::string::npos) << first.output;
    const std::string events = FileText(data.Path("first.log"));
    ASSERT_FALSE(events.empty()) << first.output;
    EXPECT_NE(first.output.find(events), std::string::npos) << "the events file is what was printed";
    EXPECT_TRUE(MorvaTest::ContainsMatch(events, R"((^|\n)t=[0-9]+ route R1 parts=1 length=[0-9.]+ )")) << events;
    for (const char* kind : {"fix", "onroute", "street", "vehicle"})
        EXPECT_TRUE(MorvaTest::ContainsMatch(events, std::string(R"(\nt=[0-9]+ )") + kind + " ")) << kind;
    // The voice instructions, each with its distance, the start first.
    EXPECT_TRUE(MorvaTest::ContainsMatch(events, R"(\nt=[0-9]+ instruction say=start vehicle=1 )")) << events;
    EXPECT_TRUE(MorvaTest::ContainsMatch(events, R"(\nt=[0-9]+ instruction say=approaching .* in=[0-9.]+)"))
        << events;
    EXPECT_TRUE(MorvaTest::ContainsMatch(
        first.output, R"(\nnavigated: [0-9]{2,} fixes, 0 recomputes, 0 waypoints passed, finished\n)"))
        << first.output;

    // Another process, the same events byte for byte.
    const AppsTest::HostRun second = AppsTest::RunHost(
        data, {"navigate", kFrom, kTo, "drive.nmea", "--virtual", "--events", data.Path("second.log")});
    ASSERT_EQ(WEXITSTATUS(second.status), 0) << second.output;
    EXPECT_EQ(FileText(data.Path("second.log")), events);

    // With the warnings of the road ahead: the speed limits too, none of them without; across Chemin des Pins the
    // level crossings of its two tracks, each warned of once.
    EXPECT_FALSE(MorvaTest::ContainsMatch(events, R"(\nt=[0-9]+ speedlimit )")) << events;
    const std::string pinsWest = "43.72226, 7.35634";
    const std::string pinsEast = "43.72227, 7.35804";
    const AppsTest::HostRun pins = AppsTest::RunHost(data, {"drive", pinsWest, pinsEast, "pins.nmea", "--virtual"});
    ASSERT_EQ(WEXITSTATUS(pins.status), 0) << pins.output;
    const AppsTest::HostRun warned =
        AppsTest::RunHost(data, {"navigate", pinsWest, pinsEast, "pins.nmea", "--virtual", "--analyzers", "warnings",
                                 "--svg", data.Path("pins.svg")});
    ASSERT_EQ(WEXITSTATUS(warned.status), 0) << warned.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(warned.output, R"(\nt=[0-9]+ speedlimit limit=[0-9.]+ city=[01] )"))
        << warned.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(warned.output, R"(\nt=[0-9]+ railway at=43.722000,7.356400 in=)"))
        << warned.output;
    for (const char* const track : {"7.356400", "7.356480"})
    {
        const std::string warning = std::string("warning railway at=43.722000,") + track + " ";
        const size_t warnedAt = warned.output.find(warning);
        EXPECT_NE(warnedAt, std::string::npos) << warning << warned.output;
        EXPECT_EQ(warned.output.find(warning, warnedAt + 1), std::string::npos) << warning << warned.output;
    }
    // Its picture marks the crossings warned of, each once.
    const std::string pinsSvg = FileText(data.Path("pins.svg"));
    EXPECT_NE(
        pinsSvg.find("<g id=\"crossing-1\" class=\"crossing\"><title>level crossing at 43.72200, 7.35640</title>"),
        std::string::npos)
        << pinsSvg;
    EXPECT_NE(
        pinsSvg.find("<g id=\"crossing-2\" class=\"crossing\"><title>level crossing at 43.72200, 7.35648</title>"),
        std::string::npos)
        << pinsSvg;
    EXPECT_EQ(pinsSvg.find("crossing-3"), std::string::npos) << pinsSvg;

    // With the dangerous turns, into a bend of Avenue Paul Doumer faster than it allows (four times the speed of the
    // road): it is warned of.
    const std::string bendWest = "43.75750, 7.46900";
    const std::string bendEast = "43.75825, 7.47318";
    const AppsTest::HostRun bend =
        AppsTest::RunHost(data, {"drive", bendWest, bendEast, "bend.nmea", "--speedup", "4", "--virtual"});
    ASSERT_EQ(WEXITSTATUS(bend.status), 0) << bend.output;
    const AppsTest::HostRun turned =
        AppsTest::RunHost(data, {"navigate", bendWest, bendEast, "bend.nmea", "--virtual", "--analyzers",
                                 "dangerous-turns", "--svg", data.Path("bend.svg")});
    ASSERT_EQ(WEXITSTATUS(turned.status), 0) << turned.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(turned.output, R"(\nt=[0-9]+ turn at=43.758210,7.471370 in=[0-9.]+ right )"))
        << turned.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(turned.output, R"(\nt=[0-9]+ warning turn at=43.758210,7.471370 )"))
        << turned.output;
    // Its picture draws the bend warned of, seen first from farther as the end of a longer one.
    const std::string bendSvg = FileText(data.Path("bend.svg"));
    EXPECT_TRUE(MorvaTest::ContainsMatch(
        bendSvg,
        R"(<path id="turn-[0-9]" class="turn" [^>]* d="M[0-9]+ [0-9]+( L[0-9]+ [0-9]+)+"><title>dangerous right turn(, [0-9]+ km/h)? at 43\.75821, 7\.47137</title>)"))
        << bendSvg;

    // Navigated to another end that the drive turns away from: a recompute, and the picture shows both routes.
    const AppsTest::HostRun detour = AppsTest::RunHost(
        data, {"navigate", kFrom, "Place du Casino", "drive.nmea", "--virtual", "--svg", data.Path("detour.svg")});
    ASSERT_EQ(WEXITSTATUS(detour.status), 0) << detour.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(detour.output, R"(
t=[0-9]+ recompute begin J1
)")) << detour.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(detour.output, R"(
t=[0-9]+ route R2 parts=1 )"))
        << detour.output;
    const std::string svg = FileText(data.Path("detour.svg"));
    for (const char* id : {"route", "start", "end", "new-route-1", "recompute-1", "legend"})
        EXPECT_NE(svg.find(std::string("id=\"") + id + "\""), std::string::npos) << id;

    AppsTest::ExpectRefusals(
        data, {
                  {{"navigate", kFrom, kTo, "none.nmea", "--virtual"}, 1, "no NMEA log none.nmea"},
                  {{"navigate", kFrom, kTo, "drive.nmea", "--events", data.Path("no/such/e.log"), "--virtual"},
                   1,
                   "cannot write "},
                  // No voice to speak the instructions: refused, and no WAV.
                  {{"navigate", kFrom, kTo, "drive.nmea", "--virtual", "--wav", data.Path("silent.wav")},
                   1,
                   "no voice is installed (res/voices of the resources or data folder) to speak the instructions "
                   "into "},
              });
    EXPECT_FALSE(std::filesystem::exists(data.Path("silent.wav")));
    // With one installed it is detected and speaks, also beside a voice folder whose recording is not there (no
    // phrases: no voice to choose); a WAV that cannot be written fails the run, never named.
    ASSERT_EQ(MorvaTest::Audio::InstallTestVoices(data.Path("res/voices")), "");
    std::filesystem::create_directories(data.Path("res/voices/zz-rec"));
    std::filesystem::copy_file(data.Path("res/voices/eng-rec/info2.ini"), data.Path("res/voices/zz-rec/info2.ini"));
    AppsTest::ExpectRefusals(
        data, {
                  {{"navigate", kFrom, kTo, "drive.nmea", "--virtual", "--wav", data.Path("heard.wav")},
                   0,
                   "\nwav: " + data.Path("heard.wav") + "\n"},
                  {{"navigate", kFrom, kTo, "drive.nmea", "--virtual", "--wav", data.Path("no/such/heard.wav")},
                   1,
                   "cannot write " + data.Path("no/such/heard.wav")},
                  // A path that exists proves nothing: the sink says it wrote nothing there.
                  {{"navigate", kFrom, kTo, "drive.nmea", "--virtual", "--wav", data.Path("res/voices")},
                   1,
                   "cannot write " + data.Path("res/voices")},
              });
    EXPECT_GT(std::filesystem::file_size(data.Path("heard.wav")), 44u) << "more than the header";

    // Heard: the sounds' timeline among the events, each sound queued with its words, started and ended on the
    // drive's clock; the same again in another process.
    std::vector<std::string> heard;
    for (const char* name : {"heard-1.log", "heard-2.log"})
    {
        const AppsTest::HostRun run = AppsTest::RunHost(
            data, {"navigate", kFrom, kTo, "drive.nmea", "--virtual", "--sound", "--events", data.Path(name)});
        ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.output;
        AppsTest::ExpectNoErrorLine(run);
        heard.push_back(FileText(data.Path(name)));
    }
    EXPECT_TRUE(MorvaTest::ContainsMatch(heard[0], R"(
t=[0-9]+ audio queued #1 instruction R1 "[^"]+"
)"))
        << heard[0];
    EXPECT_TRUE(MorvaTest::ContainsMatch(heard[0], R"(
t=[0-9]+5 audio start #1
)")) << heard[0];
    EXPECT_TRUE(MorvaTest::ContainsMatch(heard[0], R"(
t=[0-9]+5 audio end #[0-9]+ ms=[0-9]+
)")) << heard[0];
    EXPECT_EQ(MorvaTest::LineDiff(heard[0], heard[1]), "");
}

// Across Monaco at half the roads' speed: the scout's first look for a faster route comes after ten minutes, on the
// route's last metres, and its route there meets the driven one at no point. That is no detour, and no error.
TEST(NavigateCommandTest, AScoutThatLeavesTheRouteAtOnceLogsNoError)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    const std::string from = "43.72791, 7.41521";
    const std::string to = "43.74987, 7.43743";
    const AppsTest::HostRun drive =
        AppsTest::RunHost(data, {"drive", from, to, "trip.nmea", "--speedup", "0.5", "--virtual"});
    ASSERT_EQ(drive.status, 0) << drive.output;
    const AppsTest::HostRun navigated = AppsTest::RunHost(data, {"navigate", from, to, "trip.nmea", "--virtual"});
    ASSERT_EQ(navigated.status, 0) << navigated.output;
    ASSERT_TRUE(MorvaTest::ContainsMatch(navigated.output, R"(\nt=[0-9]+ scoutjob finished )")) << navigated.output;
    AppsTest::ExpectNoErrorLine(navigated);
}

// North of Bayreuth: navigate takes the route the route command gives between the same ends, with the engine's
// default settings (unpaved roads avoided, speed profiles, the longest U-turn). With the plain settings of the drive
// tests it followed a route of 4.9 km where the route command gives 6.1 km, and recomputed on the way.
TEST(NavigateCommandTest, TheRouteNavigatedIsTheRouteCommandsBetweenTheSameEnds)
{
    const MorvaTest::TempFolder data;
    MorvaTest::CopyBuiltMaps({"north-bayreuth", "deu"}, data.Path("maps"));
    const std::string from = "50.01766, 11.54497";
    const std::string to = "49.99557, 11.57657";
    const AppsTest::HostRun route = AppsTest::RunHost(data, {"route", from, to});
    const std::vector<MorvaTest::MatchGroups> length = MorvaTest::MatchesIn(route.output, "\nroute: ([0-9]+) m ");
    ASSERT_EQ(length.size(), 1u) << route.output;
    const AppsTest::HostRun drive = AppsTest::RunHost(data, {"drive", from, to, "drive.nmea", "--virtual"});
    ASSERT_EQ(drive.status, 0) << drive.output;
    const AppsTest::HostRun navigated = AppsTest::RunHost(data, {"navigate", from, to, "drive.nmea", "--virtual"});
    ASSERT_EQ(navigated.status, 0) << navigated.output;
    const std::vector<MorvaTest::MatchGroups> followed =
        MorvaTest::MatchesIn(navigated.output, "\nnavigate: ([0-9]+) m along ");
    ASSERT_EQ(followed.size(), 1u) << navigated.output;
    EXPECT_EQ(followed[0][1], length[0][1]);
    EXPECT_TRUE(MorvaTest::ContainsMatch(navigated.output, R"(\nnavigated: [0-9]+ fixes, 0 recomputes, )"))
        << navigated.output;
}

// A drive's first five seconds, then its receiver 1,000 km further north (the latitude 9 degrees more): the car is
// off the route from the first fix there on, and told nothing of the route's junctions.
TEST(NavigateCommandTest, ACarFarFromItsRouteIsOffItAtOnce)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    const AppsTest::HostRun drive = AppsTest::RunHost(data, {"drive", kFrom, kTo, "drive.nmea", "--virtual"});
    ASSERT_EQ(WEXITSTATUS(drive.status), 0) << drive.output;
    std::istringstream driven(FileText(data.Path("drive.nmea")));
    std::vector<std::string> lines;
    for (std::string line; std::getline(driven, line);)
        lines.push_back(line);
    ASSERT_GE(lines.size(), 20u);
    std::string log;
    for (size_t i = 0; i < 20; ++i)
    {
        std::string line = lines[i];
        if (i >= 10)
        {
            // GGA and RMC alike: the latitude field after the time (and RMC's status).
            const size_t at = line.find(",43");
            ASSERT_NE(at, std::string::npos) << line;
            line.replace(at + 1, 2, "52");
            line = AppsTest::WithChecksum(line);
        }
        log += line + "\n";
    }
    std::ofstream(data.Path("far.nmea")) << log;
    const AppsTest::HostRun navigate = AppsTest::RunHost(data, {"navigate", kFrom, kTo, "far.nmea", "--virtual"});
    ASSERT_EQ(WEXITSTATUS(navigate.status), 0) << navigate.output;
    const std::vector<MorvaTest::MatchGroups> far =
        MorvaTest::MatchesIn(navigate.output, R"(\nt=([0-9]+) fix raw=52\.[0-9]+,[^\n]* route=R1 (on|off)[^\n]*)");
    ASSERT_EQ(far.size(), 5u) << navigate.output;
    for (const MorvaTest::MatchGroups& fix : far)
        EXPECT_EQ(fix[2], "off") << navigate.output;
    const std::vector<MorvaTest::MatchGroups> told =
        MorvaTest::MatchesIn(navigate.output, R"(\nt=([0-9]+) instruction say=(approaching|prepare)[^\n]*)");
    for (const MorvaTest::MatchGroups& instruction : told)
        EXPECT_LT(std::stoll(instruction[1]), std::stoll(far[0][1])) << navigate.output;
}

// Down the A8's exit 58 on the "monaco-guidance" map: the exit's sign with its destinations and the route number in
// the shield of the rules the host ships, and the next manoeuvres, counted down to the last.
TEST(NavigateCommandTest, DownExit58ItsSignAndTheNextManoeuvresArePrinted)
{
    const MorvaTest::TempFolder data;
    std::filesystem::copy(MorvaTest::GuidanceMapsFolder(), std::filesystem::path(data.Path()) / "maps",
                          std::filesystem::copy_options::recursive);
    const std::string onTheA8 = "43.76979, 7.44933";
    const std::string downTheRamp = "43.76042, 7.44532";
    const AppsTest::HostRun drive = AppsTest::RunHost(data, {"drive", onTheA8, downTheRamp, "e58.nmea", "--virtual"});
    ASSERT_EQ(WEXITSTATUS(drive.status), 0) << drive.output;
    const std::filesystem::path pictures = std::filesystem::path(data.Path()) / "pictures";
    std::filesystem::create_directories(pictures);
    const AppsTest::HostRun run =
        AppsTest::RunHost(data, {"navigate", onTheA8, downTheRamp, "e58.nmea", "--virtual", "--analyzers",
                                 "signs,directions", "--svg", pictures.string()});
    ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(
        run.output,
        R"(\nt=[0-9]+ signs count=1 \[exitnumber="58" / exitname="Monaco" / route="D 6007"\(6 "D 6007" 1\) )"
        R"(/ place="Monaco" / place="Menton" /\]@[0-9.]+ p=98 colours=ff000000/ffffffff/ff000000\n)"))
        << run.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(run.output, R"(\nt=[0-9]+ signs count=0\n)")) << "passed";
    EXPECT_TRUE(
        MorvaTest::ContainsMatch(run.output, R"(\nt=[0-9]+ directions primary=#0/[0-9]+@[0-9.]+ secondary=#1/)"))
        << run.output;
    EXPECT_TRUE(
        MorvaTest::ContainsMatch(run.output, R"(\nt=[0-9]+ directions primary=#1/2@[0-9.]+ secondary=-\+0\.0 )"))
        << "the end, with none after it";

    // Drawn: the route into the folder given, and the one list of signs as it came, at the time of its line.
    EXPECT_NE(run.output.find("\npicture: " + (pictures / "route.svg").string() + "\n"), std::string::npos)
        << run.output;
    const size_t line = run.output.rfind("\nt=", run.output.find(" signs count=1 ")) + 3;
    const std::filesystem::path sign =
        pictures / ("signs-" + run.output.substr(line, run.output.find(' ', line) - line) + ".svg");
    std::vector<std::filesystem::path> drawn;
    for (const auto& entry : std::filesystem::directory_iterator(pictures))
        drawn.push_back(entry.path());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::filesystem::path>{pictures / "route.svg", sign})) << run.output;
    EXPECT_NE(run.output.find("\npicture: " + sign.string() + "\n"), std::string::npos) << run.output;
    const MorvaTest::TempFolder folder;
    EXPECT_TRUE(MorvaTest::MatchesPicture(MorvaTest::RenderedSvg(FileText(sign.string()), 400, folder),
                                          MorvaTest::SourceFolder() / "Tests/Apps/MorvaHost/Pictures/signs-exit58.png",
                                          "signs-exit58"));
}

// Along the A8 past exit 56 on the "monaco-guidance" map, with a folder for the pictures: a picture of each lanes
// result, its lanes as arrows and the highlighted ones marked, named in the events with the hash of its result; the
// guidance truth holds over the events and the pictures, and a picture spoilt afterwards breaks it.
TEST(NavigateCommandTest, WithAFolderEachLanesResultIsDrawnAsItWasPublished)
{
    const MorvaTest::TempFolder data;
    const AppsTest::GuidanceA8Drive a8 = AppsTest::DriveTheGuidanceA8(data, "a8.nmea");
    ASSERT_EQ(WEXITSTATUS(a8.drive.status), 0) << a8.drive.output;
    const std::filesystem::path pictures = std::filesystem::path(data.Path()) / "pictures";
    std::filesystem::create_directories(pictures);
    const AppsTest::HostRun run =
        AppsTest::RunHost(data, {"navigate", a8.from, a8.to, "a8.nmea", "--virtual", "--analyzers",
                                 "lanes,signs,exits", "--svg", pictures.string(), "--events", data.Path("a8.log")});
    ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    const std::string events = FileText(data.Path("a8.log"));
    EXPECT_TRUE(std::filesystem::exists(pictures / "route.svg"));

    std::vector<std::string> drawn;
    std::istringstream lines(events);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.find(" lanesvg ") != std::string::npos)
            drawn.push_back(line.substr(line.find("file=") + 5, line.find(' ', line.find("file=")) - line.find("file=") - 5));
    }
    ASSERT_FALSE(drawn.empty()) << events;
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(pictures))
        files += entry.path().filename().string().starts_with("lanes-") ? 1 : 0;
    EXPECT_EQ(files, drawn.size());
    const MorvaTest::GuidanceTruth truth = MorvaTest::CheckGuidanceTruth(events, pictures);
    EXPECT_TRUE(truth.violations.empty()) << MorvaTest::Describe(truth);
    EXPECT_GE(truth.checked, drawn.size());

    // The road before the exit: three lanes, the middle one to take, each with its arrow.
    const std::string first = FileText((pictures / drawn.front()).string());
    const size_t road = first.find("data-road=\"[RoadId: [iso=mco][lod=0],offset=165398]\"");
    ASSERT_NE(road, std::string::npos) << first;
    const std::string row = first.substr(road, first.find("</g>\n</g>", road) - road);
    EXPECT_TRUE(MorvaTest::ContainsMatch(row, R"(<g class="lane" data-lane="3">[\s\S]*<g class="lane highlighted" )"
                                              R"(data-lane="2">[\s\S]*<g class="lane" data-lane="1">)"))
        << row;
    EXPECT_GE(std::count(row.begin(), row.end(), 'M'), 6) << "a stem and a branch per lane: " << row;

    std::string spoilt = first;
    spoilt.replace(spoilt.find("lane highlighted"), 16, "lane");
    std::ofstream(pictures / drawn.front(), std::ios::trunc) << spoilt;
    EXPECT_FALSE(MorvaTest::CheckGuidanceTruth(events, pictures).violations.empty());
}

// Eastward along Avenue Paul Doumer: the picture of the drive marks the 50 km/h camera of that direction, which
// navigation finds on the route.
TEST(NavigateCommandTest, ThePictureOfADriveMarksTheCamerasOnItsRoute)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    // And the speed cameras the builder wrote beside it.
    std::filesystem::copy(MorvaTest::DefaultMapsFolder() / "speedcams",
                          std::filesystem::path(data.Path()) / "maps" / "speedcams",
                          std::filesystem::copy_options::recursive);
    const std::string west = "43.75807, 7.46817";
    const std::string east = "43.75724, 7.47433";
    const AppsTest::HostRun drive = AppsTest::RunHost(data, {"drive", west, east, "doumer.nmea", "--virtual"});
    ASSERT_EQ(WEXITSTATUS(drive.status), 0) << drive.output;
    const AppsTest::HostRun navigated =
        AppsTest::RunHost(data, {"navigate", west, east, "doumer.nmea", "--virtual", "--svg", data.Path("doumer.svg")});
    ASSERT_EQ(WEXITSTATUS(navigated.status), 0) << navigated.output;
    const std::string svg = FileText(data.Path("doumer.svg"));
    EXPECT_NE(svg.find("<g id=\"camera-1\" class=\"camera\"><title>speed camera, 50 km/h at 43.75814, 7.47251</title>"),
              std::string::npos)
        << svg;
    EXPECT_EQ(svg.find("camera-2"), std::string::npos) << "the camera of the other direction is left out";
    EXPECT_NE(svg.find(">speed camera</text>"), std::string::npos) << "its legend row";
    EXPECT_EQ(svg.find("class=\"crossing\""), std::string::npos) << "no crossing on Avenue Paul Doumer";
}
}  // namespace
