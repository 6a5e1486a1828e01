// The host's audio commands on a copy of the built Monaco with the project's test voices installed in the data
// folder's voices storage folder, run as their users run them; every WAV they write is checked with soxi.

#include "MorvaHost/AudioCommands.h"

#include "HostRefusals.h"
#include "HostRun.h"

#include "Support/Audio/SoundTools.h"
#include "Support/Audio/TestVoices.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Patterns/Patterns.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{
class AudioCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(MorvaTest::Audio::InstallTestVoices(m_data.Path("res/voices")), ""); }

    void ExpectWave(const std::string& path, int64_t atLeastSamples)
    {
        const MorvaTest::Audio::SoxInfo info = MorvaTest::Audio::Soxi(path);
        ASSERT_EQ(info.failure, "");
        EXPECT_EQ(info.rate, 22050);
        EXPECT_EQ(info.channels, 1);
        EXPECT_EQ(info.bits, 16);
        EXPECT_GE(info.samples, atLeastSamples);
    }

    MorvaTest::TempFolder m_data;
};

TEST_F(AudioCommandsTest, VoicesListsTheInstalledVoicesAndTheOneDetected)
{
    const AppsTest::HostRun run = AppsTest::RunHost(m_data, {"voices", "--lang", "en-us"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("voices: 2"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("eng-rec      gbr"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("en-tts       usa      en-us"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("detected for en-us: en-tts"), std::string::npos) << run.output;
    const AppsTest::HostRun german = AppsTest::RunHost(m_data, {"voices", "--lang", "de-at"});
    EXPECT_NE(german.output.find("detected for de-at: eng-rec"), std::string::npos) << german.output;
}

TEST_F(AudioCommandsTest, SaySpeaksThroughTheSoundQueueIntoAWave)
{
    const std::string wav = m_data.Path("say.wav");
    const AppsTest::HostRun run =
        AppsTest::RunHost(m_data, {"say", "In 500 metres turn left", "--voice", "en-tts", "--wav", wav});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("voice: English (America) (speech)"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Error"), std::string::npos) << run.output;
    ExpectWave(wav, 22050);
    // A WAV the sink cannot write fails the command, and it is not named as written.
    const AppsTest::HostRun folder =
        AppsTest::RunHost(m_data, {"say", "Turn left", "--voice", "en-tts", "--wav", m_data.Path("res/voices")});
    EXPECT_EQ(WEXITSTATUS(folder.status), 1) << folder.output;
    EXPECT_EQ(folder.output.find("wav: "), std::string::npos) << folder.output;
    EXPECT_NE(folder.output.find("cannot write " + m_data.Path("res/voices") + ": Is a directory\n"), std::string::npos)
        << folder.output;
}

// Voices damaged as a cut download or a bad disk leaves them, and texts no sentence is: each command fails saying
// which file or what, and speaks no garbled name.
TEST_F(AudioCommandsTest, ADamagedVoiceOrATooLongTextIsRefusedWithItsReason)
{
    AppsTest::CopyDefaultMap(m_data);
    const std::filesystem::path voices = m_data.Path("res/voices");
    for (const char* copy : {"cut", "garbled", "unpacked"})
        std::filesystem::copy(voices / MorvaTest::Audio::kRecordedVoice, voices / copy);
    std::string rules = m_data.ReadFile("res/voices/eng-rec/info2.ini");
    m_data.WriteFile("res/voices/cut/info2.ini", rules.substr(0, rules.find("[PREPARE]") + 4));
    const size_t language = rules.find("Language=English");
    ASSERT_NE(language, std::string::npos);
    m_data.WriteFile("res/voices/garbled/info2.ini", rules.replace(language, 16, "Language=\xFF\xFE\xC3(English"));
    std::filesystem::remove(voices / "unpacked/navigation.pak");

    const std::string from = "Boulevard Albert 1er";
    const std::string to = "Avenue de la Costa";
    const struct
    {
        std::vector<std::string> words;
        std::string said;
    } cases[] = {
        {{"phrases", from, to, "--voice", "cut", "--virtual"},
         "\nvoice res/voices/cut cannot speak: its rules file res/voices/cut/info2.ini lacks the sections PREPARE, "
         "APPROACHING, START, LANE\n"},
        {{"phrases", from, to, "--voice", "garbled", "--virtual"},
         R"(Voice folder 'garbled' skipped: the Language of its info2.ini is not UTF-8 text\n(.|\n)*)"
         R"(\nvoice garbled is not installed\n)"},
        {{"phrases", from, to, "--voice", "unpacked", "--virtual"},
         R"(\nnot heard: the clip res/voices/unpacked/navigation.pak/[a-zA-Z0-9]+\.wav cannot be read\n)"},
        {{"say", std::string(120000, 'a'), "--voice", MorvaTest::Audio::kSpeechVoice, "--virtual"},
         R"(\nnot heard: a text of 120000 bytes, more than the 1024 spoken at once\n)"},
        {{"say", " ", "--voice", MorvaTest::Audio::kSpeechVoice, "--virtual"}, "\nnothing to say: the text is empty\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.words[0] + " " + c.words[c.words.size() - 2]);
        const AppsTest::HostRun run = AppsTest::RunHost(m_data, c.words);
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.output;
        EXPECT_TRUE(MorvaTest::ContainsMatch(run.output, c.said)) << c.said << "\n" << run.output.substr(0, 4000);
        EXPECT_EQ(run.output.find("\xFF\xFE"), std::string::npos) << "a garbled name";
    }
}

TEST_F(AudioCommandsTest, PhrasesSpeakARoutesJunctionsWithEitherVoice)
{
    AppsTest::CopyDefaultMap(m_data);
    // The recorded voice for a car, the speech voice for a walker (who hears only the prepare sentences).
    for (const auto& [voice, vehicle] :
         {std::pair{MorvaTest::Audio::kRecordedVoice, "car"}, std::pair{MorvaTest::Audio::kSpeechVoice, "pedestrian"}})
    {
        SCOPED_TRACE(voice);
        const std::string wav = m_data.Path(std::string(voice) + ".wav");
        // On the virtual clock the sentences take no time of the host's.
        const AppsTest::HostRun run =
            AppsTest::RunHost(m_data, {"phrases", "Boulevard Albert 1er", "Avenue de la Costa", vehicle, "--voice",
                                       voice, "--wav", wav, "--virtual"});
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("junction 1 at"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("spoken: "), std::string::npos) << run.output;
        // Each junction named as route names it, never by its number.
        EXPECT_FALSE(MorvaTest::ContainsMatch(run.output, ", type [0-9]+ onto ")) << run.output;
        if (std::string(voice) == MorvaTest::Audio::kRecordedVoice)
        {
            EXPECT_NE(run.output.find("junction 0 at 423 m, keep right onto Boulevard Albert 1er"), std::string::npos)
                << run.output;
            EXPECT_NE(run.output.find("followRouteFor.wav"), std::string::npos) << run.output;
        }
        else
        {
            // The words one blank apart, none after the last, where a phrase of the sentence says nothing.
            EXPECT_NE(run.output.find("prepare:  Attention, after 300 metres "), std::string::npos) << run.output;
            EXPECT_FALSE(MorvaTest::ContainsMatch(run.output, "(follow|prepare|approach): +[^ \n][^\n]*(  | \n)"))
                << run.output;
        }
        ExpectWave(wav, 22050);
    }
}

// Up the hill from the port to the border above: 28 manoeuvres, 84 sentences, far more than five minutes of speech,
// every one heard (the command used to stop waiting after five minutes and exit 1 without a word). A roundabout is
// said once, at its entry, naming the exit it takes; never the exit alone, never as what follows its own entry.
// Unnamed roads are named by their kind (the command said "(unnamed)", and "end onto (unnamed)" at the end).
TEST_F(AudioCommandsTest, PhrasesOfALongRouteAreAllHeardEachRoundaboutOnce)
{
    AppsTest::CopyDefaultMap(m_data);
    const AppsTest::HostRun run = AppsTest::RunHost(
        m_data, {"phrases", "43.73240, 7.42254", "43.76165, 7.39777", "--voice", "en-tts", "--virtual"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(run.output, "\nspoken: (69|[7-9][0-9]|[1-9][0-9]{2,}) sentences\n"))
        << run.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(run.output, ", roundabout, exit 3 onto Boulevard Princesse Charlotte\n"))
        << run.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(run.output, "at the roundabout take the third exit onto Boulevard de la "
                                                     "Turbie then turn right"))
        << run.output;
    EXPECT_FALSE(MorvaTest::ContainsMatch(run.output, "at the roundabout ?(then|\\n)")) << run.output;
    EXPECT_FALSE(MorvaTest::ContainsMatch(run.output, "exit[^\\n]* then (immediately )?at the roundabout \\n"))
        << run.output;
    // A road without a name is named as route names it, by its number or its kind; the end leads onto no road.
    EXPECT_EQ(run.output.find("(unnamed)"), std::string::npos) << run.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(run.output, "\njunction [0-9]+ at [0-9]+ m, left onto an unnamed [a-z]+"))
        << run.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(run.output, "\njunction [0-9]+ at [0-9]+ m, end\n")) << run.output;
}

// Without a voice a text is still spoken, by the speech engine's default voice; a route's phrases are a voice's own,
// so phrases says that none is installed and fails before it computes a route.
TEST(AudioCommandsWithoutAVoiceTest, PhrasesSayThatNoVoiceIsInstalledAndFail)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    AppsTest::ExpectRefusals(data, {
                                       {{"say", "Turn left", "--virtual"},
                                        0,
                                        "voice: none installed; the speech engine's default voice speaks\n"},
                                       {{"phrases", "Boulevard Albert 1er", "Avenue de la Costa", "--virtual"},
                                        1,
                                        "voice: none installed (res/voices of the resources or data folder); a "
                                        "route's phrases are a voice's own, so there is nothing to say\n"},
                                   });
    const AppsTest::HostRun run =
        AppsTest::RunHost(data, {"phrases", "Boulevard Albert 1er", "Avenue de la Costa", "--virtual"});
    EXPECT_EQ(run.output.find("computing:"), std::string::npos) << run.output;
}

TEST(AudioWordsTest, CommandWordsAndTheirErrors)
{
    const MorvaHost::AudioWords say = MorvaHost::ReadAudioWords({"Hello", "--wav", "a.wav", "res"}, 1);
    EXPECT_EQ(say.error, "");
    EXPECT_EQ(say.texts, std::vector<std::string>{"Hello"});
    EXPECT_EQ(say.wavFile, "a.wav");
    EXPECT_EQ(say.used, 3u);
    EXPECT_FALSE(say.virtualClock);
    const MorvaHost::AudioWords virtualSay = MorvaHost::ReadAudioWords({"Hello", "--virtual", "res"}, 1);
    EXPECT_TRUE(virtualSay.virtualClock);
    EXPECT_EQ(virtualSay.used, 2u);
    EXPECT_EQ(MorvaHost::ReadAudioWords({"--virtual"}, 0).used, 0u);
    EXPECT_EQ(MorvaHost::ReadAudioWords({"--voice"}, 0).error, "--voice needs a value");
    EXPECT_EQ(MorvaHost::ReadAudioWords({"one"}, 2).error, "the command needs 2 text(s)");
    EXPECT_EQ(MorvaHost::ReadAudioWords({"a", "b", "pedestrian"}, 2).vehicle, Routing::Pedestrian);
}

// A drive across the built Monaco, navigated with a WAV: each sound the events' timeline starts after a silence is
// heard at its time from the first, as a stretch of speech after silence, and the file lasts until the last. (The
// drive along the A8 of the "monaco-guidance" map that it took had its second instruction only after the finish,
// which is said no more.)
TEST_F(AudioCommandsTest, NavigateSpeaksEachInstructionIntoTheWaveAtItsTime)
{
    ASSERT_FALSE(AppsTest::CopyDefaultMap(m_data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    const std::string from = "Boulevard Albert 1er";
    const std::string to = "Avenue de la Costa";
    // Four times the road's speed, so that most instructions come seconds apart, each after a silence.
    const AppsTest::HostRun drive =
        AppsTest::RunHost(m_data, {"drive", from, to, "drive.nmea", "--speedup", "4", "--virtual"});
    ASSERT_EQ(WEXITSTATUS(drive.status), 0) << drive.output;
    const std::string wav = m_data.Path("drive.wav");
    const AppsTest::HostRun run = AppsTest::RunHost(
        m_data, {"navigate", from, to, "drive.nmea", "--virtual", "--wav", wav, "--voice", MorvaTest::Audio::kSpeechVoice});
    ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    // The sounds' starts, in seconds of the drive, with how long there was silence before each.
    std::vector<double> said;
    std::vector<double> silenceBefore;
    double lastEnd = -1e9;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.rfind("t=", 0) != 0)
            continue;
        const double at = std::stod(line.substr(2)) / 1000.0;
        if (line.find(" audio start #") != std::string::npos)
        {
            said.push_back(at);
            silenceBefore.push_back(at - lastEnd);
        }
        else if (line.find(" audio end #") != std::string::npos || line.find(" audio cut #") != std::string::npos)
            lastEnd = at;
    }
    ASSERT_GE(said.size(), 2u) << run.output;
    ExpectWave(wav, 1);
    std::ifstream file(wav, std::ios::binary);
    const std::vector<int16_t> samples = MorvaTest::Audio::WavSamples(
        std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    // Where speech starts after at least 0.7 s of silence, in seconds from the file's start.
    constexpr double kRate = 22050;
    std::vector<double> onsets;
    int64_t lastLoud = -int64_t(kRate);
    for (size_t i = 0; i < samples.size(); ++i)
    {
        if (std::abs(samples[i]) < 600)
            continue;
        if (double(int64_t(i) - lastLoud) / kRate >= 0.7)
            onsets.push_back(double(i) / kRate);
        lastLoud = int64_t(i);
    }
    ASSERT_FALSE(onsets.empty());
    EXPECT_GE(double(samples.size()) / kRate, said.back() - said.front()) << "lasts until the last instruction";
    // A sound that follows another with no silence between them starts no stretch of its own.
    size_t checked = 0;
    for (size_t i = 0; i < said.size(); ++i)
    {
        if (i > 0 && silenceBefore[i] < 1.0)
            continue;
        ++checked;
        const double expected = onsets.front() + said[i] - said.front();
        const bool heard = std::any_of(onsets.begin(), onsets.end(),
                                       [&](double onset) { return std::fabs(onset - expected) < 0.3; });
        EXPECT_TRUE(heard) << "the sound started at " << said[i] << " s heard at " << expected << " s of the file";
    }
    EXPECT_GE(checked, 2u) << run.output;
}
}  // namespace
