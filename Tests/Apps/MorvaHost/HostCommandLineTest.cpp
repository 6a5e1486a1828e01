/*
 * Checks how the host's words are split into a command, the command's own words and up to two
 * trailing folders, and what is said about words it refuses. The tests hand word lists to
 * ReadCommandLine and compare the HostCommandLine it returns; no command is run. An accepted line
 * has an empty error, a refused one a message, and a request for help sets its own flag and leaves
 * the error empty. The tests share no state, and make real directories where a word has to count
 * as a folder.
 */
#include "MorvaHost/HostCommandLine.h"

#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using MorvaHost::HostCommandLine;
using MorvaHost::ReadCommandLine;

TEST(HostCommandLine, ReadsACommandItsWordsThenUpToTwoFolders)
{
    // The folders are made on disk before the reading, so that the table sets paths of existing
    // directories against words such as "pedestrian" that have to stay with the command.
    const MorvaTest::TempFolder folders;
    std::filesystem::create_directories(folders.Path("res"));
    std::filesystem::create_directories(folders.Path("data"));
    const std::string res = folders.Path("res"), data = folders.Path("data");
    struct Case
    {
        std::vector<std::string> words;
        std::string command;
        std::vector<std::string> arguments;
        // Unset means that no folder was given, which is not the same as an empty path.
        std::optional<std::string> resources, data;
    };
    // Position decides what a folder is for, not its name. In the route row the five words up to
    // "r.svg" stay arguments, then res and data fill the two folders in that order; in the second
    // match row the data directory comes alone and so is read as the resources.
    const Case cases[] = {
        {{}, "", {}, std::nullopt, std::nullopt},
        {{res, data}, "", {}, res, data},
        {{"search", "Avenue de la Costa", res}, "search", {"Avenue de la Costa"}, res, std::nullopt},
        {{"reverse", "43.7", "7.4"}, "reverse", {"43.7", "7.4"}, std::nullopt, std::nullopt},
        {{"route", "A", "B", "pedestrian", "--svg", "r.svg", res, data},
         "route",
         {"A", "B", "pedestrian", "--svg", "r.svg"},
         res,
         data},
        {{"drive", "A", "B", "t.nmea"}, "drive", {"A", "B", "t.nmea"}, std::nullopt, std::nullopt},
        {{"replay", "t.nmea", "--route", "A", "B", res}, "replay", {"t.nmea", "--route", "A", "B"}, res, std::nullopt},
        {{"remote"}, "remote", {}, std::nullopt, std::nullopt},
        {{"trips", "list", "--json", res}, "trips", {"list", "--json"}, res, std::nullopt},
        {{"match", "t.nmea", "--svg", "m.svg", res}, "match", {"t.nmea", "--svg", "m.svg"}, res, std::nullopt},
        {{"match", "t.nmea", data}, "match", {"t.nmea"}, data, std::nullopt},
        {{"remote", "--port", "8080", res, data}, "remote", {"--port", "8080"}, res, data},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.words));
        const HostCommandLine line = ReadCommandLine(c.words);
        EXPECT_EQ(line.error, "");
        EXPECT_FALSE(line.help);
        EXPECT_EQ(line.command, c.command);
        EXPECT_EQ(line.arguments, c.arguments);
        EXPECT_EQ(line.resources, c.resources);
        EXPECT_EQ(line.data, c.data);
    }
}

// Unknown words once became the resources folder and the tour ran on them.
TEST(HostCommandLine, RefusesWordsItDoesNotTakeAndCommandsWithoutTheirWords)
{
    const MorvaTest::TempFolder folders;
    const std::string folder = folders.Path();
    // The second item is a part of the expected message, so a row may leave out the usage that
    // follows. An empty word counts as a missing one, as in the second search row. The port range
    // ends at 65534 because the command channel takes the port after the given one, and 65535
    // leaves none.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"foo"}, "\"foo\" is no command and no folder"},
        {{"--verbose"}, "\"--verbose\" is no command and no folder"},
        {{"search"}, "search needs 1 word: search \"TEXT\""},
        {{"search", ""}, "search needs 1 word"},
        {{"reverse", "43.7"}, "reverse needs 2 words: reverse LATITUDE LONGITUDE"},
        {{"route", "A", "B", "bicycle"}, "\"bicycle\" is no word route takes and no folder"},
        {{"route", "A", "B", "--fast"}, "\"--fast\" is no option of route"},
        {{"route", "A"}, "the route needs its two ends"},
        {{"replay"}, "the replay needs its NMEA log"},
        {{"drive", "A", "B"}, "the drive needs its two ends and the NMEA log to write"},
        {{folder, folder, folder}, "at most two folders follow the command"},
        {{"trips", "record", "t.nmea", "--json"}, "\"--json\" is no option of trips"},
        {{"match"}, "match needs its NMEA log: match TRACE.nmea [--svg OUT.svg]"},
        {{"match", "--svg", "m.svg"}, "match needs its NMEA log"},
        {{"match", "t.nmea", "--svg"}, "--svg needs the picture to write: match TRACE.nmea [--svg OUT.svg]"},
        {{"match", "t.nmea", "--virtual"}, "\"--virtual\" is no option of match"},
        {{"remote", "--port"}, "--port needs a port number: remote [--port N]"},
        {{"remote", "--port", "http"}, "--port needs a port number from 1 to 65534, not \"http\""},
        {{"remote", "--port", "65535"}, "--port needs a port number from 1 to 65534"},
        {{"remote", "--port", "80x"}, "--port needs a port number from 1 to 65534"},
    };
    for (const auto& [words, error] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(words));
        const HostCommandLine line = ReadCommandLine(words);
        // A search within the message, not a comparison, as some rows hold its beginning alone.
        EXPECT_NE(line.error.find(error), std::string::npos) << line.error;
        EXPECT_FALSE(line.help);
    }
}

TEST(HostCommandLine, HelpAmongAnyWordsAsksForTheUsage)
{
    // Help wins over words that are refused without it: "foo" alone is an error, "foo" with "-h"
    // is not. The first item spells out its type because the loop deduces the list's element type
    // from it; the bare braces after it give none.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"--help"}, {"-h"}, {"route", "--help"}, {"foo", "-h"}})
    {
        SCOPED_TRACE(testing::PrintToString(words));
        const HostCommandLine line = ReadCommandLine(words);
        EXPECT_TRUE(line.help);
        EXPECT_EQ(line.error, "");
    }
    const std::string usage = MorvaHost::HostUsage();
    // The line break and two spaces put before each command make it match only at the start of an
    // indented usage line, not where another line mentions it.
    for (const char* command : {"search \"TEXT\"", "reverse LATITUDE LONGITUDE", "route \"FROM\" \"TO\"",
                                "drive \"FROM\" \"TO\" TRACE.nmea", "replay TRACE.nmea", "remote [--port N]", "--help"})
        EXPECT_NE(usage.find(std::string("\n  ") + command), std::string::npos) << command << "\n" << usage;
}
}  // namespace
