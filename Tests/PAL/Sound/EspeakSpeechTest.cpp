/*
 * Tests the speech engine by rendering text to wave data and comparing it with espeak-ng's command
 * line, with an earlier rendering of the same text, or with what a recording sink received.
 * TtsInitialize comes before a voice can be set or speech rendered, and TtsDeinitialize ends each
 * such test, as the engine is shared by the whole process. The first test relies on that, since it
 * needs the state without an engine.
 */
#include "PAL/Sound/TTS/CLowTTS.h"

#include "PAL/Sound/CLowSound.h"
#include "PAL/Sound/SoundSink.h"

#include "Support/Audio/SoundTools.h"
#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace PAL::Sound::TTS;

std::string Render(const std::string& text)
{
    std::string wav;
    int calls = 0;
    // The result is copied inside the callback, into locals captured by reference, so the decoder
    // has to call it before TTSDecode returns. A null buffer leaves the string empty, which is how
    // a text without speech shows.
    TTSDecode(text, [&](const std::unique_ptr<unsigned char[]>& bytes, unsigned int size) {
        ++calls;
        if (bytes)
            wav.assign(reinterpret_cast<const char*>(bytes.get()), size);
    });
    // One call is required even when there is no speech, so a caller waiting for the callback is
    // not left without an answer.
    EXPECT_EQ(calls, 1);
    return wav;
}

TEST(EspeakSpeechTest, BeforeInitialisationThereIsOnlyTheSystemVoiceAndNoSpeech)
{
    std::vector<TTSVoice> voices;
    EXPECT_TRUE(TtsGetVoiceList(voices));
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].m_strLanguage, "System");
    EXPECT_EQ(voices[0].m_strName, "System");
    EXPECT_EQ(voices[0].m_eGender, 1);
    // The placeholder voice is listed but cannot be selected.
    EXPECT_FALSE(TtsSetVoice(voices[0]));
    EXPECT_EQ(Render("nothing"), "");
    EXPECT_TRUE(TtsDeinitialize());
}

// The engine's rendering and espeak-ng's command line, same text, voice and rate: the same samples.
TEST(EspeakReferenceTest, RendersWhatTheCommandLineRenders)
{
    ASSERT_TRUE(TtsInitialize());
    std::vector<TTSVoice> voices;
    ASSERT_TRUE(TtsGetVoiceList(voices));
    const auto american = std::find_if(voices.begin(), voices.end(),
                                       [](const TTSVoice& voice) { return voice.m_strLanguage == "en-us"; });
    // Stops the test before the iterator is dereferenced when the voice is missing.
    ASSERT_NE(american, voices.end());
    EXPECT_EQ(american->m_eGender, 0);
    ASSERT_TRUE(TtsSetVoice(*american));

    const MorvaTest::TempFolder folder;
    for (const std::string text : {"In 500 metres, keep right onto Boulevard Albert 1er, then turn left."})
    {
        SCOPED_TRACE(text);
        const std::string wav = Render(text);
        // A plain PCM wave header is 44 bytes, so anything longer holds samples.
        ASSERT_GT(wav.size(), 44u);
        folder.WriteFile("engine.wav", wav);
        const MorvaTest::Audio::SoxInfo info = MorvaTest::Audio::Soxi(folder.Path("engine.wav"));
        ASSERT_EQ(info.failure, "");
        EXPECT_EQ(info.channels, 1);
        EXPECT_EQ(info.bits, 16);
        // 175 is the speaking rate given to the command line; the engine has to speak at the same
        // rate for the samples to agree. An empty string means the tool ran.
        ASSERT_EQ(MorvaTest::Audio::EspeakWav(text, "en-us", 175, folder.Path("cli.wav")), "");
        EXPECT_EQ(info.rate, MorvaTest::Audio::Soxi(folder.Path("cli.wav")).rate);
        const std::vector<int16_t> engine = MorvaTest::Audio::WavSamples(wav);
        const std::vector<int16_t> cli = MorvaTest::Audio::WavSamples(folder.ReadFile("cli.wav"));
        // Equal lengths are required first, because the loop below bounds its index by one vector
        // and reads both.
        ASSERT_EQ(engine.size(), cli.size());
        // Finds the first difference, so a failure names a position instead of printing two long
        // vectors.
        size_t first = 0;
        while (first < engine.size() && engine[first] == cli[first])
            ++first;
        EXPECT_EQ(first, engine.size()) << "the first differing sample";
    }
    EXPECT_TRUE(TtsDeinitialize());
}

// In one process espeak-ng carries state from one text to the next, which made a text some samples longer or shorter
// after another: each text is rendered afresh, so that a drive heard twice takes the same time twice.
TEST(EspeakSpeechTest, ATextSoundsTheSameWhateverWasSpokenBefore)
{
    ASSERT_TRUE(TtsInitialize());
    // The reference rendering. The whole wave data is compared with it, header included, after
    // texts of differing length, and the effects of the earlier passes would add up.
    const std::string first = Render("Now turn right");
    ASSERT_GT(first.size(), 44u);
    for (const char* before : {"In 300 metres turn left onto Rue Grimaldi", "No more traffic on your route", "a"})
    {
        SCOPED_TRACE(before);
        EXPECT_GT(Render(before).size(), 44u);
        EXPECT_EQ(Render("Now turn right"), first);
    }
    EXPECT_TRUE(TtsDeinitialize());
}

TEST(EspeakSpeechTest, PlayRendersTheTextOntoTheSoundOutput)
{
    auto sink = std::make_shared<PAL::Sound::CNullSoundSink>();
    // TtsPlay sends its rendering through the sound layer, so that layer needs its sink before the
    // text is played.
    ASSERT_TRUE(PAL::Sound::SoundInitialize(sink));
    ASSERT_TRUE(TtsInitialize());
    EXPECT_TRUE(TtsPlay("Ok"));
    ASSERT_EQ(sink->Played().size(), 1u);
    EXPECT_EQ(sink->Played()[0].channels, 1);
    EXPECT_GT(sink->Played()[0].bytes, 0u);
    TtsDeinitialize();
    PAL::Sound::SoundDeinitialize();
}

TEST(EspeakSpeechTest, ReplacedCommandsAreMarkedAndClosed)
{
    // A command starts at a backslash and runs to the next blank or the end of the text. An escape
    // character goes before it and a backslash after it: \pau=200 becomes the escape, \pau=200 and
    // a closing \, with the blank kept.
    const std::pair<std::string, std::string> cases[] = {
        {"no commands", "no commands"},
        {"turn \\pau=200 now", "turn \x1b\\pau=200\\ now"},
        {"at the end \\cmd", "at the end \x1b\\cmd\\"},
        {"", ""},
    };
    for (const auto& [text, replaced] : cases)
        EXPECT_EQ(TtsReplaceCommands(text), replaced) << text;
    // The replacement works on text alone and does not depend on the engine understanding
    // commands.
    EXPECT_FALSE(TtsSupportCommands());
    // espeak-ng reads text between double square brackets as phonemes; %s marks where they go.
    EXPECT_EQ(TtsPhonemFormat(), "[[%s]]");
}
}  // namespace
