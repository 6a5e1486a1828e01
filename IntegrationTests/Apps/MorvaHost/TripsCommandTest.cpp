// The host's trip log commands on every built map, as their users run them: a drive along a computed route written
// as an NMEA log, replayed into the trip log, listed and drawn; each checked against what does not come from the trip
// log: the fixes of the log and the route's length, the reverse command at the trip's ends, Python's json and an
// independent reader of the trip files and of the preview's polyline (Tests/Waylog/Peer/tripfile.py), the listing of
// a second run of the host, and a second recording of the same log.
#include "Apps/MorvaHost/HostRun.h"
#include "Apps/MorvaHost/SvgPath.h"

#include "Support/Environment/BuiltExtracts.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Patterns/Patterns.h"
#include "Support/Waylog/TripFilePeer.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// A drive on a built map, at half the speed of its roads: a fix every 3 to 8 m, so that the trip's distance
// between its fixes stays within 1% of the route's length.
struct Drive
{
    MorvaTest::BuiltExtract extract;
    const char* from;
    const char* to;
};

const Drive kDrives[] = {
    {{"monaco", "mco"}, "43.72791, 7.41521", "43.74987, 7.43743"},
    {{"andorra", "and"}, "42.5030, 1.5170", "42.5080, 1.5380"},
    {{"krems", "aut"}, "48.40683, 15.62689", "48.41000, 15.61200"},
    {{"north-bayreuth", "deu"}, "49.99950, 11.49820", "49.98530, 11.51350"},
    {{"liechtenstein", "lie"}, "47.1410, 9.5209", "47.1650, 9.5090"},
    {{"baltimore", "usa"}, "39.2850, -76.6000", "39.2950, -76.5800"},
    {{"moscow", "rus"}, "55.8100, 37.5900", "55.8200, 37.6200"},
    {{"singapore-bayfront", "sgp"}, "1.2800, 103.8590", "1.2890, 103.8600"},
};

void ExpectRan(const AppsTest::HostRun& run)
{
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    AppsTest::ExpectNoErrorLine(run);
}

// The place as the reverse command's location text names it: the street with its house numbers ("-" for a side
// without one), then the city.
std::string LocationText(Root::JSONObject& end)
{
    std::string text = end["street"].GetValueAsString().GetBuffer();
    const std::string left = end["numberLeft"].GetValueAsString().GetBuffer();
    const std::string right = end["numberRight"].GetValueAsString().GetBuffer();
    if (!text.empty() && (!left.empty() || !right.empty()))
        text += " " + (left.empty() ? "-" : left) + "/" + (right.empty() ? "-" : right);
    const std::string city = end["city"].GetValueAsString().GetBuffer();
    if (!city.empty())
        text += (text.empty() ? "" : ", ") + city;
    return text;
}

class TripsCommandTest : public testing::TestWithParam<Drive>
{
protected:
    AppsTest::HostRun Host(const std::vector<std::string>& words) const { return AppsTest::RunHost(m_data, words); }
    std::string Path(const std::string& relative) const { return m_data.Path(relative); }

    // The reverse command's location text at the end's position.
    std::string Reverse(Root::JSONObject& end) const
    {
        const AppsTest::HostRun reverse = Host({"reverse", end["latitude"].GetValueAsString().GetBuffer(),
                                                end["longitude"].GetValueAsString().GetBuffer()});
        EXPECT_EQ(reverse.status, 0) << reverse.output;
        const std::vector<MorvaTest::MatchGroups> text =
            MorvaTest::MatchesIn(reverse.output, "\n  location text: ([^\n]*)\n");
        return text.empty() ? "(no road: " + reverse.output + ")" : text[0][1];
    }

    MorvaTest::TempFolder m_data;
};

// Each file below the folder by its path there, with its bytes.
std::map<std::string, std::string> FilesBelow(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        files[std::filesystem::relative(entry.path(), folder).string()] =
            std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return files;
}

// The name of the one group folder below the trip log's folder.
std::string LatestGroupName(const std::filesystem::path& waylog)
{
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(waylog))
        if (entry.is_directory())
            return entry.path().filename().string();
    return {};
}

TEST_P(TripsCommandTest, ADriveReplayedIsOneTripAsTheLogAndTheMapHaveIt)
{
    const Drive& drive = GetParam();
    MorvaTest::CopyBuiltMaps(drive.extract, Path("maps"));
    const AppsTest::HostRun driven =
        Host({"drive", drive.from, drive.to, "drive.nmea", "--speedup", "0.5", "--virtual"});
    ExpectRan(driven);
    const std::vector<MorvaTest::MatchGroups> route = MorvaTest::MatchesIn(driven.output, "\nroute: ([0-9]+) m ");
    ASSERT_EQ(route.size(), 1u) << driven.output;
    Root::JSONObject log;
    ASSERT_EQ(MorvaTest::ReadNmeaFixes(Path("drive.nmea"), log), "");
    const size_t fixes = log["fixes"].GetArray().size();

    const AppsTest::HostRun recorded = Host({"trips", "record", "drive.nmea", "--virtual"});
    ExpectRan(recorded);
    const std::vector<MorvaTest::MatchGroups> summary =
        MorvaTest::MatchesIn(recorded.output, "\nrecorded: ([0-9]+) fixes, 1 trip saved, 0 discarded\n");
    ASSERT_EQ(summary.size(), 1u) << recorded.output;
    // A fix that comes while the one before is snapped, or a tunnel's position that finds no road, is no warning.
    EXPECT_FALSE(MorvaTest::ContainsMatch(recorded.output, R"((^|\n)W [0-9]{2}/[0-9]{2}/[0-9]{2} )"))
        << recorded.output;
    // One published position per fix of the log: through a tunnel the module carries the position on only while the
    // source is silent, and this one is not.
    EXPECT_EQ(std::stoul(summary[0][1]), fixes);

    // The same log recorded again into an emptied trip log gives the same trip file, byte for byte, and the same
    // lines.
    const std::map<std::string, std::string> firstFiles = FilesBelow(Path("res/waylog"));
    std::filesystem::remove_all(Path("res/waylog"));
    const AppsTest::HostRun rerecorded = Host({"trips", "record", "drive.nmea", "--virtual"});
    ExpectRan(rerecorded);
    EXPECT_EQ(AppsTest::WithoutMachineLines(rerecorded.output), AppsTest::WithoutMachineLines(recorded.output));
    EXPECT_EQ(FilesBelow(Path("res/waylog")), firstFiles);

    const AppsTest::HostRun listed = Host({"trips", "list", "--json", "--svg", Path("trip.svg")});
    ExpectRan(listed);
    const std::vector<MorvaTest::MatchGroups> line = MorvaTest::MatchesIn(listed.output, "\n(\\{\"groups\"[^\n]*)\n");
    ASSERT_EQ(line.size(), 1u) << listed.output;
    std::ofstream(Path("listing.json")) << line[0][1];
    Root::JSONObject listing;
    ASSERT_EQ(MorvaTest::ReadTripListing(Path("listing.json"), listing), "");
    ASSERT_EQ(listing["groups"].GetArray().size(), 1u);
    Root::JSONObject& group = listing["groups"][0];
    ASSERT_EQ(group["trips"].GetArray().size(), 1u);
    Root::JSONObject& trip = group["trips"][0];
    Root::JSONObject& metadata = trip["metadata"];

    // The distance between the fixes, as the log's own haversine sum has it and within 1% of the route.
    const double distance = metadata["distance"].GetValueAsDouble();
    const double haversine = log["haversine"].GetValueAsDouble();
    const double length = std::stod(route[0][1]);
    EXPECT_NEAR(distance, haversine, haversine * 0.01);
    EXPECT_NEAR(distance, length, length * 0.01);
    EXPECT_EQ(metadata["countries"][0].GetValueAsString(), drive.extract.code);
    EXPECT_EQ(metadata["transport"][0].GetValueAsString(), "car");

    // The trip file as the independent reader reads it: the fixes of the log, one frame each, in order, each later
    // than the one before.
    const std::string folder = group["folder"].GetValueAsString().GetBuffer();
    Root::JSONObject stored;
    ASSERT_EQ(MorvaTest::DecodeTripGroup(Path(folder), stored), "");
    Root::JSONObject& frames = stored["trips"][0]["file"]["frames"];
    ASSERT_EQ(frames.GetArray().size(), fixes);
    for (size_t i = 0; i < fixes; ++i)
    {
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_NEAR(frames[i]["latitude"].GetValueAsDouble() / 10.0, log["fixes"][i][0].GetValueAsDouble(), 1.0);
        EXPECT_NEAR(frames[i]["longitude"].GetValueAsDouble() / 10.0, log["fixes"][i][1].GetValueAsDouble(), 1.0);
        if (i > 0)
            EXPECT_GT(frames[i]["time"].GetValueAsInt(), frames[i - 1]["time"].GetValueAsInt());
    }

    // The preview: 30 of the fixes, the first at the start, drawn as the trip's path over the roads.
    Root::JSONObject& preview = trip["previewPoints"];
    ASSERT_EQ(preview.GetArray().size(), 30u);
    EXPECT_NEAR(preview[0][0].GetValueAsDouble(), metadata["startLocation"]["latitude"].GetValueAsDouble() * 1e5, 0.5);
    EXPECT_NEAR(preview[0][1].GetValueAsDouble(), metadata["startLocation"]["longitude"].GetValueAsDouble() * 1e5, 0.5);
    tinyxml2::XMLDocument svg;
    ASSERT_EQ(svg.LoadFile(Path("trip.svg").c_str()), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* path = svg.RootElement()->FirstChildElement("g")->FirstChildElement("path");
    while (path && !path->Attribute("id", "route"))
        path = path->NextSiblingElement("path");
    ASSERT_NE(path, nullptr);
    const std::vector<Library::LONGPOSITION> drawn = AppsTest::PathPoints(path->Attribute("d"));
    ASSERT_EQ(drawn.size(), preview.GetArray().size());
    for (size_t i = 0; i < drawn.size(); ++i)
    {
        EXPECT_EQ(drawn[i].lY, preview[i][0].GetValueAsInt()) << i;
        EXPECT_EQ(drawn[i].lX, preview[i][1].GetValueAsInt()) << i;
    }

    // The ends' addresses are the reverse command's at the same points.
    EXPECT_EQ(LocationText(metadata["startLocation"]), Reverse(metadata["startLocation"]));
    EXPECT_EQ(LocationText(metadata["endLocation"]), Reverse(metadata["endLocation"]));

    // Another run of the host lists the same trips and totals, word for word.
    const AppsTest::HostRun again = Host({"trips", "list", "--json"});
    ExpectRan(again);
    const std::string picture = "picture: " + Path("trip.svg");
    std::string first = AppsTest::WithoutMachineLines(listed.output);
    first.erase(first.find(picture), first.find('\n', first.find(picture)) + 1 - first.find(picture));
    EXPECT_EQ(AppsTest::WithoutMachineLines(again.output), first);
}

// The drive through the Tunnel Rocher Palais replayed: one position per epoch. Then a receiver that falls silent in
// the tunnel (no sky): the drive's fixes inside the tunnel but its first few taken out of the log. Through the gap the
// module carries the position on by itself, once a second, each position in its own time, so that the stored trip
// holds more frames than the log has fixes and goes forward in time all through; a second recording stores the same.
TEST(TripsTunnelTest, AReceiverSilentInATunnelIsCarriedOnOnceASecondInItsOwnTime)
{
    const MorvaTest::TempFolder data;
    MorvaTest::CopyBuiltMaps(kDrives[0].extract, data.Path("maps"));
    ExpectRan(AppsTest::RunHost(
        data, {"drive", kDrives[0].from, kDrives[0].to, "drive.nmea", "--speedup", "0.5", "--virtual"}));
    const AppsTest::HostRun replayed = AppsTest::RunHost(data, {"replay", "drive.nmea", "--virtual"});
    ExpectRan(replayed);
    // A receiver that goes on fixing through the tunnel: one published position per epoch of the log.
    const std::string driven = data.ReadFile("drive.nmea");
    const size_t logEpochs = std::count(driven.begin(), driven.end(), '\n') / 2;
    EXPECT_NE(replayed.output.find("\nreplayed: " + std::to_string(logEpochs) + " fixes, "), std::string::npos)
        << replayed.output;
    const std::vector<MorvaTest::MatchGroups> inTunnel =
        MorvaTest::MatchesIn(replayed.output, "\nfix ([0-9]+) [^\n]* on Tunnel Rocher Palais,");
    ASSERT_GT(inTunnel.size(), 30u) << replayed.output;
    // Each epoch of the log is its GGA line and its RMC line; fix N is epoch N.
    const size_t silentFrom = std::stoul(inTunnel.front()[1]) + 5, silentTo = std::stoul(inTunnel.back()[1]) - 5;
    std::istringstream log(driven);
    std::string kept;
    size_t epochs = 0, line = 0;
    for (std::string text; std::getline(log, text); ++line)
    {
        const size_t epoch = line / 2 + 1;
        if (epoch >= silentFrom && epoch <= silentTo)
            continue;
        kept += text + "\n";
        epochs += line % 2;
    }
    data.WriteFile("silent.nmea", kept);

    const AppsTest::HostRun recorded = AppsTest::RunHost(data, {"trips", "record", "silent.nmea", "--virtual"});
    ExpectRan(recorded);
    const std::vector<MorvaTest::MatchGroups> summary =
        MorvaTest::MatchesIn(recorded.output, "\nrecorded: ([0-9]+) fixes, 1 trip saved, 0 discarded\n");
    ASSERT_EQ(summary.size(), 1u) << recorded.output;
    const size_t carried = std::stoul(summary[0][1]) - epochs;
    EXPECT_GT(carried, 10u) << recorded.output;
    EXPECT_LE(carried, silentTo - silentFrom + 1) << recorded.output;
    Root::JSONObject group;
    ASSERT_EQ(MorvaTest::DecodeTripGroup(data.Path("res/waylog/" + LatestGroupName(data.Path("res/waylog"))), group),
              "");
    Root::JSONObject& frames = group["trips"][0]["file"]["frames"];
    ASSERT_EQ(frames.GetArray().size(), epochs + carried);
    for (size_t i = 1; i < frames.GetArray().size(); ++i)
        EXPECT_GT(frames[i]["time"].GetValueAsInt(), frames[i - 1]["time"].GetValueAsInt()) << "frame " << i;

    const std::map<std::string, std::string> firstFiles = FilesBelow(data.Path("res/waylog"));
    std::filesystem::remove_all(data.Path("res/waylog"));
    const AppsTest::HostRun rerecorded = AppsTest::RunHost(data, {"trips", "record", "silent.nmea", "--virtual"});
    ExpectRan(rerecorded);
    EXPECT_EQ(AppsTest::WithoutMachineLines(rerecorded.output), AppsTest::WithoutMachineLines(recorded.output));
    EXPECT_EQ(FilesBelow(data.Path("res/waylog")), firstFiles);
}

// A receiver's log damaged as logs are: one RMC sentence in 7 with a bad checksum, so that its epoch keeps only its
// GGA sentence, without a speed or a date; then a receiver of GGA sentences alone. Each line that fails is dropped,
// not the drive: each log is one trip of every epoch, as long and as long moving as the log, its frames never going
// back in time, and its fixes, speed or not, are snapped to the roads, which name the country.
TEST(TripsDamagedLogTest, ALineThatFailsIsDroppedNotTheTrip)
{
    const MorvaTest::TempFolder data;
    MorvaTest::CopyBuiltMaps(kDrives[0].extract, data.Path("maps"));
    ExpectRan(AppsTest::RunHost(
        data, {"drive", kDrives[0].from, kDrives[0].to, "drive.nmea", "--speedup", "1", "--virtual"}));
    Root::JSONObject log;
    ASSERT_EQ(MorvaTest::ReadNmeaFixes(data.Path("drive.nmea"), log), "");
    const size_t fixes = log["fixes"].GetArray().size();
    const double haversine = log["haversine"].GetValueAsDouble();
    std::istringstream driven(data.ReadFile("drive.nmea"));
    std::string badChecksums, ggaAlone;
    size_t sentences = 0;
    for (std::string line; std::getline(driven, line);)
    {
        if (line.starts_with("$GPGGA"))
            ggaAlone += line + "\n";
        else if (line.starts_with("$GPRMC") && ++sentences % 7 == 3)
            line.back() = line.back() == '0' ? '1' : '0';
        badChecksums += line + "\n";
    }
    data.WriteFile("bad-checksums.nmea", badChecksums);
    data.WriteFile("gga-alone.nmea", ggaAlone);
    for (const char* damaged : {"bad-checksums.nmea", "gga-alone.nmea"})
    {
        SCOPED_TRACE(damaged);
        std::filesystem::remove_all(data.Path("res/waylog"));
        const AppsTest::HostRun recorded = AppsTest::RunHost(data, {"trips", "record", damaged, "--virtual"});
        ExpectRan(recorded);
        const std::vector<MorvaTest::MatchGroups> saved = MorvaTest::MatchesIn(
            recorded.output,
            "\ntrip saved: trip [^:]+: 20[0-9-]+ [0-9:]+ to [0-9:]+ UTC, ([0-9]+) m, ([0-9]+) min ([0-9]+) s moving,");
        ASSERT_EQ(saved.size(), 1u) << recorded.output;
        EXPECT_NE(recorded.output.find("\nrecorded: " + std::to_string(fixes) + " fixes, 1 trip saved, 0 discarded\n"),
                  std::string::npos)
            << recorded.output;
        EXPECT_NEAR(std::stod(saved[0][1]), haversine, haversine * 0.01);
        // A second an epoch, the first step perhaps not timed (the virtual clock's run time starts at 0).
        EXPECT_NEAR(std::stoi(saved[0][2]) * 60 + std::stoi(saved[0][3]), double(sentences - 1), 1.0);
        Root::JSONObject group;
        ASSERT_EQ(
            MorvaTest::DecodeTripGroup(data.Path("res/waylog/" + LatestGroupName(data.Path("res/waylog"))), group), "");
        // A fix without a speed is not standing still: it is snapped to its road, which names the country.
        Root::JSONObject& countries = group["trips"][0]["metadata"]["countries"];
        ASSERT_EQ(countries.GetArray().size(), 1u) << recorded.output;
        EXPECT_EQ(std::string(countries[0].GetValueAsString().GetBuffer()), kDrives[0].extract.code);
        Root::JSONObject& frames = group["trips"][0]["file"]["frames"];
        ASSERT_EQ(frames.GetArray().size(), fixes);
        for (size_t i = 1; i < fixes; ++i)
            EXPECT_GE(frames[i]["time"].GetValueAsInt(), frames[i - 1]["time"].GetValueAsInt()) << "frame " << i;
    }
}

// The trip log's folder on a small file system of its own (a mount namespace, no need to be root): a trip recorded,
// then the file system filled up and the drive recorded again. The second trip cannot be stored and the command says
// so and exits 1; the first stays listed as it was.
TEST(TripsFullDiskTest, ATripThatCannotBeStoredLeavesTheStoredOnesAndSaysWhy)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    ExpectRan(
        AppsTest::RunHost(data, {"drive", "Boulevard Albert 1er", "Avenue de la Costa", "drive.nmea", "--virtual"}));
    std::filesystem::create_directories(data.Path("res/waylog"));
    const std::string host = "timeout 300 '" + MorvaTest::HostProgram().string() + "' ";
    const std::string folders = " '" + MorvaTest::HostResources().string() + "' '" + data.Path() + "'";
    const std::string script =
        "mount -t tmpfs -o size=256k tmpfs res/waylog || exit 97; " + host + "trips record drive.nmea --virtual" +
        folders + " > first.out 2>&1; echo first \\$?; " + "cat /dev/zero > res/waylog/filler 2>/dev/null; " + host +
        "trips record drive.nmea --virtual" + folders + " > second.out 2>&1; echo second \\$?; " + host + "trips list" +
        folders + " > list.out 2>&1; echo list \\$?";
    FILE* pipe = popen(("cd '" + data.Path() + "' && unshare -rm sh -c \"" + script + "\" 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string statuses;
    char buffer[256];
    for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        statuses.append(buffer, read);
    ASSERT_EQ(pclose(pipe), 0) << statuses;
    EXPECT_EQ(statuses, "first 0\nsecond 1\nlist 0\n") << data.ReadFile("second.out");
    const std::string first = data.ReadFile("first.out"), second = data.ReadFile("second.out");
    const std::string list = data.ReadFile("list.out");
    const std::vector<MorvaTest::MatchGroups> saved = MorvaTest::MatchesIn(first, "\ntrip saved: trip ([^:]+):");
    ASSERT_EQ(saved.size(), 1u) << first;
    EXPECT_TRUE(MorvaTest::ContainsMatch(second, "\ntrips record failed: 1 of the trips could not be stored in "
                                                 "res/waylog: the trip log's errors above say why\n"))
        << second;
    EXPECT_NE(second.find("No space left on device"), std::string::npos) << second;
    EXPECT_TRUE(MorvaTest::ContainsMatch(list, "\ntrips: 1 group, 1 trip, ")) << list;
    EXPECT_NE(list.find("\ntrip " + saved[0][1] + ": "), std::string::npos) << list;
}

INSTANTIATE_TEST_SUITE_P(Extracts, TripsCommandTest, testing::ValuesIn(kDrives),
                         [](const testing::TestParamInfo<Drive>& info)
                         {
                             std::string name = info.param.extract.name;
                             std::erase(name, '-');
                             return name;
                         });
}  // namespace
