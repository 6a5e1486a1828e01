/*
 * Makes the recorded voice's clips by speaking the speech voice's own phrase table, packs them
 * into two archives in memory and writes both voices' folders. The first call of InstallTestVoices
 * runs MakeClips and keeps its result, good or failed, in a static, so later calls only write
 * files and a failed tool is not tried again in that process. The tools work in a temporary folder
 * that lives as long as MakeClips, so the clips are read back into strings before it ends.
 */
#include "Support/Audio/TestVoices.h"

#include "Support/Audio/SoundTools.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"

#include "MapWriter/Package/PakWriter.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace MorvaTest::Audio
{
namespace
{
std::filesystem::path VoicesSource()
{
    return SourceFolder() / "Tests" / "Support" / "Audio" / "Voices";
}

// A file that cannot be opened reads as an empty string, without an error.
std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The phrases of the speech voice's rules file and their words: its "TRANSLATIONS" up to the comment that starts
// the words of its own.
std::map<std::string, std::string> PhraseWords()
{
    std::map<std::string, std::string> words;
    std::istringstream lines(ReadWhole(VoicesSource() / kSpeechVoice / "info2.ini"));
    bool inTranslations = false;
    for (std::string line; std::getline(lines, line);)
    {
        // Only this exact line opens the section, and any other header closes it.
        if (!line.empty() && line[0] == '[')
            inTranslations = line == "[TRANSLATIONS]";
        else if (line.rfind("; The words below", 0) == 0)
            inTranslations = false;
        else if (const size_t equals = line.find('='); inTranslations && equals != std::string::npos &&
                                                        line.find('#') == std::string::npos)
            words[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return words;
}

// Gives 0 to 19 one by one, then the tens to 90 and the hundreds to 900: 37 names without an
// extension.
std::vector<std::string> NumberPhrases()
{
    std::vector<std::string> names;
    for (int n = 0; n < 20; ++n)
        names.push_back(std::to_string(n));
    for (int n = 20; n < 100; n += 10)
        names.push_back(std::to_string(n));
    for (int n = 100; n < 1000; n += 100)
        names.push_back(std::to_string(n));
    return names;
}

struct Clips
{
    std::string failure;
    std::string navigation;    // the built packages
    std::string alphanumeric;
    std::string test;          // test.wav
};

// One clip: the words spoken, or a short silence for a phrase that says nothing.
std::string SpeakClip(const TempFolder& folder, const std::string& words, const std::string& name, std::string& clip)
{
    const std::string path = folder.Path(name + ".wav");
    // 2205 frames at 22050 per second are 0.1 s, and a sine of frequency 0 is silent.
    const std::string failure =
        words.empty() ? SoxTone(path, 2205, 22050, 1, 0) : EspeakWav(words, "en-us", 190, path);
    clip = folder.ReadFile(name + ".wav");
    return failure;
}

Clips MakeClips()
{
    Clips clips;
    const TempFolder folder;
    MapWriter::PakWriter navigation(MapWriter::PakWriter::EFormat::ByteNames);
    const std::map<std::string, std::string> words = PhraseWords();
    // Clips are filed under a running number, so no phrase ends up in a path on a tool's command
    // line.
    int index = 0;
    for (const auto& [phrase, spoken] : words)
    {
        std::string clip;
        // The text is stored and tested in one step; an early return leaves both packages empty.
        if (!(clips.failure = SpeakClip(folder, spoken, "n" + std::to_string(index++), clip)).empty())
            return clips;
        if (phrase == "test.wav")
            clips.test = clip;
        navigation.Add(phrase, clip);
    }
    MapWriter::PakWriter alphanumeric(MapWriter::PakWriter::EFormat::ByteNames);
    std::vector<std::pair<std::string, std::string>> spoken;
    for (const std::string& number : NumberPhrases())
        spoken.emplace_back(number + ".wav", number);
    // For 'a' the entry is "alpha_a.wav" and the spoken text "A".
    for (char letter = 'a'; letter <= 'z'; ++letter)
        spoken.emplace_back(std::string("alpha_") + letter + ".wav", std::string(1, char(letter - 'a' + 'A')));
    for (const auto& [phrase, text] : spoken)
    {
        std::string clip;
        const std::string name = "a" + std::to_string(index++);
        if (!(clips.failure = SpeakClip(folder, text, name, clip)).empty() ||
            !(clips.failure = OggEncode(folder.Path(name + ".wav"), folder.Path(name + ".ogg"))).empty())
            return clips;
        // The entry keeps its ".wav" name although its bytes are Ogg Vorbis.
        alphanumeric.Add(phrase, folder.ReadFile(name + ".ogg"));
    }
    clips.navigation = navigation.Build();
    clips.alphanumeric = alphanumeric.Build();
    return clips;
}

void Write(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}
}  // namespace

std::string InstallTestVoices(const std::string& voicesFolder)
{
    static std::mutex s_mutex;
    static std::unique_ptr<Clips> s_clips;
    // Held until the return, so concurrent installs also write their files one after the other.
    std::lock_guard lock(s_mutex);
    if (!s_clips)
        s_clips = std::make_unique<Clips>(MakeClips());
    if (!s_clips->failure.empty())
        return s_clips->failure;
    const std::filesystem::path voices(voicesFolder);
    for (const char* voice : {kSpeechVoice, kRecordedVoice})
        Write(voices / voice / "info2.ini", ReadWhole(VoicesSource() / voice / "info2.ini"));
    Write(voices / kRecordedVoice / "navigation.pak", s_clips->navigation);
    Write(voices / kRecordedVoice / "alphanumeric.pak", s_clips->alphanumeric);
    Write(voices / kRecordedVoice / "test.wav", s_clips->test);
    return std::string();
}
}  // namespace MorvaTest::Audio
