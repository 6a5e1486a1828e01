// The host's voice packages of a content server (Tools/MorvaServices' answers on the loopback server) over the
// project's test voices: the list says what each package is here, an installed voice is the server's files and is
// listed and detected as a voice on the device, and each fault of the server ends the command with its reason and
// no voice left half installed.
#include "HostRefusals.h"
#include "HostRun.h"

#include "Support/Audio/TestVoices.h"
#include "Support/Content/ContentServer.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Patterns/Patterns.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
// The speech voice and the recorded voice as the content server's voice packages; throws when the voices cannot be
// made.
std::shared_ptr<const MorvaServices::ContentCatalogue> TestVoiceCatalogue(const MorvaTest::TempFolder& content)
{
    // InstallTestVoices returns an empty string on success and the failure text otherwise, so one
    // value is both the condition and the message. It throws because gtest's ASSERT macros need a
    // function returning void, and this one returns the catalogue to a member initializer.
    if (const std::string failure = MorvaTest::Audio::InstallTestVoices(content.Path("voices")); !failure.empty())
        throw std::runtime_error("the test voices were not made: " + failure);
    // The stream is a temporary that ends with this statement, which flushes and closes the file
    // before the catalogue opens it. The raw strings need the json delimiter: the title "English
    // (America)" holds a parenthesis followed by a quote, which would end a plain raw string. The
    // second voice has no gender, so that the list has an empty column to show.
    std::ofstream(content.Path("catalogue.json"))
        << R"json({"voices": [{"id": "voice-en-us", "title": "English (America)", "voice": "en-tts",)json"
           R"json( "language": "en-us", "gender": "female"}, {"id": "voice-en-gb", "title": "English (Britain),)json"
           R"json( recorded", "voice": "eng-rec", "language": "en-gb"}]})json";
    return std::make_shared<MorvaServices::ContentCatalogue>(content.Path("catalogue.json"),
                                                             std::vector<std::filesystem::path>{},
                                                             std::vector<std::filesystem::path>{content.Path("voices")});
}

// Takes the words by value and puts the server's address in front: {"--install", "voice-en-gb"}
// becomes voices --server <origin> --install voice-en-gb. Runs that must not name a server write
// their words out instead.
std::vector<std::string> Voices(const MorvaTest::ContentServer& server, std::vector<std::string> words = {})
{
    words.insert(words.begin(), {"voices", "--server", server.Origin()});
    return words;
}

class VoicesCommandTest : public ::testing::Test
{
protected:
    // The order of these members matters. The server's initializer fills and reads m_content, so
    // the folder must be declared first, and as members are destroyed in reverse, the server goes
    // before the files it serves. gtest makes a new fixture for each test, so each starts with its
    // own m_data.
    MorvaTest::TempFolder m_content;
    MorvaTest::ContentServer m_server{TestVoiceCatalogue(m_content)};
    MorvaTest::TempFolder m_data;
};

TEST_F(VoicesCommandTest, AnInstalledPackageIsTheServersVoiceOnTheDevice)
{
    const AppsTest::HostRun list = AppsTest::RunHost(m_data, Voices(m_server));
    ASSERT_EQ(list.status, 0) << list.output;
    AppsTest::ExpectNoErrorLine(list);
    // The columns are matched with " +" and the sizes as digits only, so neither the padding nor
    // the exact size of the voice files is fixed here. The "-" stands for the gender that the
    // catalogue leaves out for voice-en-gb.
    EXPECT_TRUE(MorvaTest::ContainsMatch(list.output, "\nvoices at " + m_server.Origin() + ": 2\n"
                                         "  voice-en-us +en-us +female +[0-9]+ bytes  English \\(America\\) +not installed\n"
                                         "  voice-en-gb +en-gb +- +[0-9]+ bytes  English \\(Britain\\), recorded +not installed\n"))
        << list.output;

    // Only one of the two packages is installed; the other is the control that must still read
    // "not installed" afterwards.
    const AppsTest::HostRun install = AppsTest::RunHost(m_data, Voices(m_server, {"--install", "voice-en-gb"}));
    ASSERT_EQ(install.status, 0) << install.output;
    AppsTest::ExpectNoErrorLine(install);
    EXPECT_NE(install.output.find("installing voice-en-gb (English (Britain), recorded)\n"), std::string::npos)
        << install.output;
    // The folder is named by the catalogue's "voice" value, eng-rec, and not by the package id,
    // voice-en-gb.
    EXPECT_NE(install.output.find("installed voice-en-gb (English (Britain), recorded) in " +
                                  std::string("res/voices/eng-rec\n")),
              std::string::npos)
        << install.output;
    // The bar grows to its end once.
    const std::vector<int> bar = AppsTest::BarPercentages(install.output, "voice-en-gb");
    // This must be an ASSERT, as back() below is undefined on an empty vector.
    ASSERT_FALSE(bar.empty()) << install.output;
    // Sorted allows repeats, so 0, 40, 40, 100 passes. The count then refuses a second 100, as in
    // 0, 50, 100, 100, and the check of the last value makes sure that nothing above 100 follows.
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end())) << install.output;
    EXPECT_EQ(std::count(bar.begin(), bar.end(), 100), 1) << install.output;
    EXPECT_EQ(bar.back(), 100) << install.output;
    // The server's folder drives the loop, so each file it holds is looked up by name on the
    // device and compared byte for byte.
    for (const auto& entry : std::filesystem::directory_iterator(m_content.Path("voices/eng-rec")))
    {
        SCOPED_TRACE(entry.path().filename().string());
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(m_data.ReadFile("res/voices/eng-rec/" + name), m_content.ReadFile("voices/eng-rec/" + name));
    }

    const AppsTest::HostRun after = AppsTest::RunHost(m_data, Voices(m_server));
    EXPECT_TRUE(MorvaTest::ContainsMatch(after.output, "\n  voice-en-us .*America\\) +not installed\n")) << after.output;
    // Only spaces may stand between "recorded" and "installed", so a line that still says "not
    // installed" does not match.
    EXPECT_TRUE(MorvaTest::ContainsMatch(after.output, "\n  voice-en-gb .*recorded +installed\n")) << after.output;
    // Without --server the command looks at the device itself, so this shows that the installed
    // files are recognised as a voice without the server's list.
    const AppsTest::HostRun device = AppsTest::RunHost(m_data, {"voices", "--lang", "en-gb"});
    EXPECT_NE(device.output.find("voices: 1"), std::string::npos) << device.output;
    EXPECT_NE(device.output.find("detected for en-gb: eng-rec"), std::string::npos) << device.output;
}

// Each fault ends the command with its reason and leaves no voice on the device, nor anything that keeps the voice
// from being installed afterwards.
TEST_F(VoicesCommandTest, AFaultOfTheServerEndsWithItsReasonAndNoVoice)
{
    const std::string file = "/files/en-tts/info2.ini";
    const std::string notInstalled = "\nvoice-en-us not installed: status ";
    const std::string fileFailed = "The package file en-tts/info2.ini could not be downloaded";
    // Each case changes the server's answer to one path. The expected text is searched for as a
    // part of the output, so it can stop before a detail that varies, such as the full size after
    // "10 of ".
    const struct
    {
        const char* name;
        std::string path;
        MorvaTest::ContentServer::Change change;
        std::string said;
    } cases[] = {
        {"a cut package", file, [](MorvaTest::HttpReply reply) { reply.cutAfter = 10; return reply; },
         notInstalled + "2 (error): " + fileFailed + ": the transfer ended after 10 of "},
        {"a wrong checksum", file,
         [](MorvaTest::HttpReply reply)
         {
             // The replacement always differs from the byte that was there: '[' becomes 'x', and
             // 'x' becomes 'y'. The length stays the same, so only the checksum can tell.
             reply.body[0] = reply.body[0] == 'x' ? 'y' : 'x';
             return reply;
         },
         notInstalled + "7 (HTTP response error): " + fileFailed +
             ": Downloaded file does not match its size or checksum\n"},
        {"HTML", "/c/api/list", [](MorvaTest::HttpReply) { return MorvaTest::HttpReply::Answer(200, "<html/>"); },
         "\nthe voices of " + m_server.Origin() + " are not listed: status 7 (HTTP response error): "},
        {"no answer", "/c/api/install",
         [](MorvaTest::HttpReply) { return MorvaTest::HttpReply::Act(MorvaTest::HttpReply::EAction::Reset); },
         notInstalled + "5 (HTTP connection error): no HTTP answer: "},
    };
    // The cases share m_data on purpose: whatever one failed installation left would be met by the
    // next and by the good installation at the end.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_server.SetChange(c.path, c.change);
        const AppsTest::HostRun run = AppsTest::RunHost(m_data, Voices(m_server, {"--install", "voice-en-us"}));
        // The status is in the form that wait gives, and WEXITSTATUS has a meaning only when the
        // process exited by itself. A host ended by a signal stops the test here.
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
        EXPECT_FALSE(std::filesystem::exists(m_data.Path("res/voices/en-tts/info2.ini"))) << run.output;
        // An empty change gives the path its normal answer back. Without it the next case would
        // run with two faults at once, and the final installation would fail.
        m_server.SetChange(c.path, {});
    }
    // Nothing a fault left behind stands in the way of the next installation.
    const AppsTest::HostRun install = AppsTest::RunHost(m_data, Voices(m_server, {"--install", "voice-en-us"}));
    EXPECT_EQ(install.status, 0) << install.output;
    EXPECT_TRUE(std::filesystem::exists(m_data.Path("res/voices/en-tts/info2.ini"))) << install.output;
    // The first command asks for an id that the catalogue does not have; the second is incomplete
    // before any server comes into it.
    AppsTest::ExpectRefusals(m_data, {
        {Voices(m_server, {"--install", "voice-fr"}), 1, "the server has no voice package \"voice-fr\""},
        {{"voices", "--install", "voice-en-us"}, 2, "--install needs --server"},
    });
}
}  // namespace
