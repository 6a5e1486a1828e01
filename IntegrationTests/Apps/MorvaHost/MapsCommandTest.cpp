// The host's map package commands against the content server of the build's content (Tools/MorvaServices' answers on
// the loopback server): an installed map answers as the built one, the progress bar grows to its end once, the loads
// and unloads are reported by package and by country, and a full disk ends the install with its reason and nothing
// left.
#include "Apps/MorvaHost/HostRefusals.h"
#include "Apps/MorvaHost/HostRun.h"

#include "Support/Content/ContentServer.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Patterns/Patterns.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// What a command answered: its lines from the first after the machine's, but the route's JSON, whose arrival time
// is the clock's.
std::string Answer(const AppsTest::HostRun& run)
{
    std::string kept;
    std::stringstream lines(run.output);
    bool bAnswer = false;
    for (std::string line; std::getline(lines, line);)
    {
        if (bAnswer && !line.starts_with("json: "))
            kept += line + "\n";
        bAnswer = bAnswer || line.starts_with("features: ");
    }
    return kept;
}

std::vector<std::string> Maps(const MorvaTest::ContentServer& content, std::vector<std::string> words)
{
    words.insert(words.begin(), "maps");
    words.insert(words.end(), {"--server", content.Origin()});
    return words;
}

void ExpectSucceeded(const AppsTest::HostRun& run)
{
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    AppsTest::ExpectNoErrorLine(run);
}

TEST(MapsCommandTest, AnInstalledPackageAnswersSearchesAndRoutesAsTheBuiltMap)
{
    const MorvaTest::ContentServer content(MorvaTest::ContentServer::BuildContent());
    const struct
    {
        const char* package;
        std::vector<std::string> folders;  // of the built map in the content's maps folder
        std::vector<std::vector<std::string>> questions;
    } cases[] = {
        {"mco", {"mco.osm.2016.03"}, {{"search", "Avenue de la Costa"}, {"route", "Boulevard Albert 1er", "Avenue de la Costa"}}},
        // Germany in two regions: a route and a search in the western one.
        {"deu", {"deu.osm.2014.11"}, {{"search", "Kornweg"}, {"route", "Gerstenweg", "Grüngraben"}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.package);
        const MorvaTest::TempFolder installed;
        const AppsTest::HostRun install = AppsTest::RunHost(installed, Maps(content, {"install", c.package}));
        ExpectSucceeded(install);
        EXPECT_NE(install.output.find("installed world (World overview)\n"), std::string::npos) << install.output;

        const MorvaTest::TempFolder built;
        std::filesystem::create_directories(built.Path("maps"));
        for (const std::string& folder : c.folders)
            std::filesystem::copy(MorvaTest::ContentFolder() / "maps" / folder, built.Path("maps/" + folder),
                                  std::filesystem::copy_options::recursive);
        std::filesystem::copy(MorvaTest::ContentFolder() / "maps/wcl", built.Path("maps/wcl"),
                              std::filesystem::copy_options::recursive);
        for (const std::vector<std::string>& question : c.questions)
        {
            SCOPED_TRACE(question.front());
            const AppsTest::HostRun onInstalled = AppsTest::RunHost(installed, question);
            ExpectSucceeded(onInstalled);
            EXPECT_EQ(Answer(onInstalled), Answer(AppsTest::RunHost(built, question)));
            EXPECT_NE(Answer(onInstalled).find(question.front() == "search" ? " results\n" : "\nroute: "),
                      std::string::npos)
                << onInstalled.output;
        }
    }
}
TEST(MapsCommandTest, EachCommandReportsItsPackagesAndACountryOnceAllItsRegionsAgree)
{
    const MorvaTest::ContentServer content(MorvaTest::ContentServer::BuildContent());
    const MorvaTest::TempFolder data;
    const AppsTest::HostRun list = AppsTest::RunHost(data, Maps(content, {"list"}));
    ExpectSucceeded(list);
    EXPECT_TRUE(MorvaTest::ContainsMatch(list.output, "\ngroup europe: Europe\n  world +World overview +[0-9.]+ MB  not installed, required\n"))
        << list.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(list.output, "\n    deu-west +North of Bayreuth, west +[0-9.]+ MB  not installed\n"))
        << list.output;

    const AppsTest::HostRun install = AppsTest::RunHost(data, Maps(content, {"install", "deu"}));
    ExpectSucceeded(install);
    for (const char* line : {"installing world (World overview)\n", "installing deu-west (North of Bayreuth, west)\n",
                             "installing deu-east (North of Bayreuth, east)\n", "installed world (World overview)\n",
                             "installed deu-west (North of Bayreuth, west)\n", "installed deu-east (North of Bayreuth, east)\n"})
        EXPECT_NE(install.output.find(line), std::string::npos) << line << install.output;
    // The bar grows over the three packages and is full once, at its end.
    const std::vector<int> bar = AppsTest::BarPercentages(install.output, "deu");
    ASSERT_FALSE(bar.empty()) << install.output;
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end())) << install.output;
    EXPECT_EQ(std::count(bar.begin(), bar.end(), 100), 1) << install.output;
    EXPECT_EQ(bar.back(), 100) << install.output;

    const struct
    {
        std::vector<std::string> words;
        std::vector<std::string> said;
        std::vector<std::string> unsaid;
    } steps[] = {
        {{"load", "deu-west"}, {"loaded deu-west (deu01)\n"}, {"loaded deu, all its regions"}},
        {{"load", "deu"}, {"loaded deu-west (deu01)\n", "loaded deu-east (deu02)\n", "loaded deu, all its regions\n"}, {}},
        {{"unload", "deu-west"}, {"unloaded deu-west (deu01)\n"}, {"unloaded deu, all its regions"}},
        {{"unload", "deu"}, {"unloaded deu-west (deu01)\n", "unloaded deu-east (deu02)\n", "unloaded deu, all its regions\n"}, {}},
        {{"uninstall", "deu-east"}, {"uninstalled deu-east\n"}, {}},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(testing::PrintToString(step.words));
        const AppsTest::HostRun run = AppsTest::RunHost(data, Maps(content, step.words));
        ExpectSucceeded(run);
        for (const std::string& said : step.said)
            EXPECT_NE(run.output.find(said), std::string::npos) << said << run.output;
        for (const std::string& unsaid : step.unsaid)
            EXPECT_EQ(run.output.find(unsaid), std::string::npos) << unsaid << run.output;
    }
    EXPECT_FALSE(std::filesystem::exists(data.Path("maps/deu.osm.2014.11/deu02.osm.2014.11/deu02.l2g")));
    // A country with a region missing reads as not installed; the list loads the maps there are, as a start does.
    const AppsTest::HostRun after = AppsTest::RunHost(data, Maps(content, {"list"}));
    ExpectSucceeded(after);
    for (const char* line : {"\n  deu +Germany \\(north of Bayreuth\\) +[0-9.]+ MB  not installed\n",
                             "\n    deu-west +North of Bayreuth, west +[0-9.]+ MB  loaded\n",
                             "\n    deu-east +North of Bayreuth, east +[0-9.]+ MB  not installed\n"})
        EXPECT_TRUE(MorvaTest::ContainsMatch(after.output, line)) << line << after.output;

    AppsTest::ExpectRefusals(data, {
        {Maps(content, {"install", "fra"}), 1, "the catalogue has no package \"fra\""},
        {Maps(content, {"install", "deu-west"}), 1, "deu-west not installed: it is installed and current, being installed or removed\n"},
        {Maps(content, {"uninstall", "deu-east"}), 1, "deu-east not uninstalled: it is not installed"},
        {{"maps", "install", "--server", content.Origin()}, 2, "maps install takes a package id"},
        {{"maps", "list", "mco"}, 2, "maps list takes no package id"},
        {{"maps", "load", "mco"}, 2, "maps needs the content server: --server URL"},
    });
}
// Runs what follows in a user and mount namespace of its own (no need to be root) whose maps storage folder of the
// data folder is a small file system holding what it held, then says which files there are downloads left
// unfinished and which of the installed ones differ from the content's.
std::string OnAFullMapsFolder(const std::string& data)
{
    const std::string content = (MorvaTest::ContentFolder() / "maps").string();
    return "unshare -rm sh -c 'cp -a \"$0/maps\" \"$0/kept\" && mount -t tmpfs -o size=256k tmpfs \"$0/maps\" || "
           "exit 97; cp -a \"$0/kept/.\" \"$0/maps/\"; \"$@\"; status=$?; cd \"$0/maps\"; echo partial: $(find . -name "
           "\"*.partial\"); echo changed: $(for f in $(find sgp.* wcl -type f); do cmp -s \"$f\" \"" +
           content + "/$f\" || echo \"$f\"; done); exit $status' '" + data + "' ";
}

TEST(MapsCommandTest, AnInstallOntoAFullDiskEndsWithItsReasonAndLeavesTheInstalledMapsAsTheyWere)
{
    const MorvaTest::ContentServer content(MorvaTest::ContentServer::BuildContent());
    const MorvaTest::TempFolder data;
    ExpectSucceeded(AppsTest::RunHost(data, Maps(content, {"install", "sgp"})));
    const AppsTest::HostRun run = AppsTest::RunHost(data, Maps(content, {"install", "mco"}), OnAFullMapsFolder(data.Path()));
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    ASSERT_NE(WEXITSTATUS(run.status), 97) << "no file system could be mounted: " << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(run.output, "\nmco not installed: status 2 \\(error\\): The package file "
                                                     "mco\\.osm\\.2016\\.03/mco\\.[a-z0-9]+ could not be downloaded: No "
                                                     "space left on device\n"))
        << run.output;
    EXPECT_NE(run.output.find("\npartial:\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\nchanged:\n"), std::string::npos) << run.output;
}
}  // namespace
