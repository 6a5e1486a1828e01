/*
 * Runs the host program's online search against loopback servers held by the test, and judges it
 * by its output and exit status. One test serves a recorded reply, then checks both the printed
 * results and the request the server received. The other makes the search fail in two ways and
 * gives words the command refuses. Replies are set before the host starts, because it asks during
 * the run.
 */
#include "Apps/MorvaHost/HostRefusals.h"
#include "Apps/MorvaHost/HostRun.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Servers/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using MorvaTest::HttpReply;

namespace
{
// Reads the file byte for byte, white space included. A file that cannot be opened gives an empty
// string and no failure here; it shows later as a reply without results.
std::string RecordedReply(const std::string& name)
{
    std::ifstream file(MorvaTest::SourceFolder() / "Tests/OnlineServices/OnlineSearch/Replies" / name);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The loopback server's origin, as the command takes it.
std::string Origin(const MorvaTest::LoopbackHttpServer& server)
{
    return server.Url("");
}
}  // namespace

// The host asks the server for the text and prints the results the recorded reply holds.
TEST(OnlineCommandTest, SearchPrintsTheServersSuggestions)
{
    MorvaTest::LoopbackHttpServer server;
    server.Serve("/v0/api/autocomplete", HttpReply::Answer(200, RecordedReply("autocomplete.json")));
    const MorvaTest::TempFolder data;
    const AppsTest::HostRun run = AppsTest::RunHost(data, {"online", "search", "Brat sla", "--server", Origin(server)});
    // The exit code has a meaning only when the process ended by itself and not by a signal, so
    // this check comes first and stops the test.
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    AppsTest::ExpectNoErrorLine(run);
    EXPECT_NE(run.output.find("results: 3\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Bratislava (kind 3) at 48.123450, 17.100000\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Null Island (kind 0) at 0.000000, 0.000000\n"), std::string::npos) << run.output;
    const std::vector<MorvaTest::HttpRecordedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // A search that may match only at position 0 is a test of the beginning, so what follows "id="
    // is left open. The space in the text arrives as "%2b".
    EXPECT_EQ(requests[0].target.rfind("/v0/api/autocomplete?query=Brat%2bsla&lang=&id=", 0), 0u);
}

// Failures of the server, and words the command does not take, each with its reason.
TEST(OnlineCommandTest, RefusalsSayWhy)
{
    MorvaTest::LoopbackHttpServer failing;
    failing.Serve("/v0/api/autocomplete", HttpReply::Answer(503, "busy"));
    MorvaTest::LoopbackHttpServer garbage;
    garbage.Serve("/v0/api/autocomplete", HttpReply::Answer(200, "<html>"));
    const std::string usage = "online needs 4 words: online search \"TEXT\" --server URL\n\nusage: MorvaHost";
    const MorvaTest::TempFolder data;
    // The number tells the two kinds apart: 1 for a search that was tried and failed, 2 for words
    // refused with the usage. The last row has the right count of words but not "search", and is
    // refused for that.
    AppsTest::ExpectRefusals(
        data, {
                  {{"online", "search", "x", "--server", Origin(failing)}, 1,
                   "the online search failed: the request failed (the server's error, or no answer)\n"},
                  {{"online", "search", "x", "--server", Origin(garbage)}, 1,
                   "the online search failed: the reply is no valid JSON\n"},
                  {{"online"}, 2, usage},
                  {{"online", "search", "x"}, 2, usage},
                  {{"online", "find", "x", "--server", "http://127.0.0.1:1"}, 2, usage},
              });
}
