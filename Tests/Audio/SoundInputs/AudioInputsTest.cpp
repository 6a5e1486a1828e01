/*
 * Checks how sound inputs turn into outputs: clip files into PCM buffers, texts into the words to
 * speak. The fixture writes small sounds, the tests decode them and look at the output, and a
 * refused input gives a null output and leaves its reason in m_strUndecoded. A list of clips
 * succeeds or fails as a whole. Only the test that plays a sound needs the sound system, which it
 * starts with a null sink and stops again.
 */
#include "Audio/Source/Audio/SoundInputs/AudioInputFile.h"
#include "Audio/Source/Audio/SoundInputs/AudioInputText.h"
#include "Audio/Source/Audio/SoundOutputs/AudioOutputPCM.h"
#include "Audio/Source/Audio/SoundOutputs/AudioOutputText.h"

#include "PAL/Sound/CLowSound.h"
#include "PAL/Sound/SoundSink.h"
#include "Support/Audio/SoundTools.h"
#include "Support/Audio/WavBuilder.h"
#include "Support/Roots/FileLayerFixture.h"

namespace
{
using Audio::AudioInputFile;
using Root::CFilePath;

class AudioInputsTest : public MorvaTest::FileLayerFixture
{
protected:
    // Leaves two files: the tone as name.wav, then its Ogg encoding under name itself, so a.ogg
    // comes with a.ogg.wav. A failed ASSERT here returns from this helper only; the test goes on.
    void WriteTone(const std::string& name, int64_t frames)
    {
        const std::string wav = m_roots.Bundle(name + ".wav");
        ASSERT_EQ(MorvaTest::Audio::SoxTone(wav, frames, 22050, 1, 440), "");
        ASSERT_EQ(MorvaTest::Audio::OggEncode(wav, m_roots.Bundle(name)), "");
    }
    static std::shared_ptr<Audio::AudioOutputPCM> DecodePCM(Audio::AudioInput& input)
    {
        // Null both when decoding failed and when the output is of another kind, so callers need
        // one check only.
        return std::dynamic_pointer_cast<Audio::AudioOutputPCM>(input.Decode());
    }
};

TEST_F(AudioInputsTest, FilesDecodeByTheirFirstBytesAllOrNothing)
{
    WriteTone("a.ogg", 1000);
    WriteTone("b.ogg", 3000);
    MorvaTest::Audio::WavBuilder wav;
    wav.samples = MorvaTest::Audio::CountingSamples(8);
    WriteFile("x.ogg", wav.Build());  // a WAV under an Ogg name
    WriteFile("four.wav", "RIFF");
    // One byte longer than the file above, which is enough to be recognised by its first four
    // bytes but not to be decoded; hence the different reason below.
    WriteFile("five.wav", "OggS!");
    WriteFile("text.wav", "hello world");

    AudioInputFile two(std::vector<CFilePath>{"a.ogg", "b.ogg"});
    const auto both = DecodePCM(two);
    ASSERT_TRUE(both);
    // One buffer for each file, in the order given, not one joined sound.
    ASSERT_EQ(both->PCMData().size(), 2u);
    // 1000 mono frames of 2 bytes each.
    EXPECT_EQ(both->PCMData()[0]->ByteCount(), 2000u);
    EXPECT_EQ(both->PCMData()[1]->ByteCount(), 6000u);

    AudioInputFile misnamed(CFilePath("x.ogg"));
    const auto wave = DecodePCM(misnamed);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->PCMData()[0]->ByteCount(), 16u);

    // Nothing is heard of an input one of whose clips cannot be, and the reason names the clip.
    const struct
    {
        std::vector<CFilePath> files;
        std::string undecoded;
    } refused[] = {
        {{"a.ogg", "missing.ogg"}, "the clip missing.ogg cannot be read"},
        {{"four.wav"}, "the clip four.wav is too short to be a sound"},
        {{"five.wav"}, "the clip five.wav is an Ogg file whose sound cannot be decoded"},
        {{"text.wav"}, "the clip text.wav is neither an Ogg nor a WAV sound"},
        {std::vector<CFilePath>(AudioInputFile::kMaxClips + 1, "a.ogg"),
         "a sentence of 101 clips from a.ogg on, more than the 100 a sentence may have"},
        {{}, ""},
    };
    // The first case has a good clip before the missing one, and still nothing comes out. The list
    // of 101 names a clip that exists, so only its length can be the reason.
    for (const auto& c : refused)
    {
        AudioInputFile input(c.files);
        EXPECT_FALSE(input.Decode()) << input.Serialize(false);
        EXPECT_EQ(input.m_strUndecoded, c.undecoded);
    }
}

TEST_F(AudioInputsTest, FileInputsSerializeTheirPathsOrNames)
{
    // These files need not exist, as serializing only reads the paths.
    AudioInputFile input(std::vector<CFilePath>{"/a/b/c.ogg", "/a/d.ogg"});
    EXPECT_EQ(input.Serialize(true), "c.ogg d.ogg");
    EXPECT_EQ(input.Serialize(false), "/a/b/c.ogg /a/d.ogg");
    EXPECT_EQ(AudioInputFile(std::vector<CFilePath>{}).Serialize(false), "");
}

TEST_F(AudioInputsTest, APlayedPCMOutputIsReleased)
{
    auto sink = std::make_shared<PAL::Sound::CNullSoundSink>();
    ASSERT_TRUE(PAL::Sound::SoundInitialize(sink));
    WriteTone("a.ogg", 500);
    AudioInputFile input(CFilePath("a.ogg"));
    const auto output = DecodePCM(input);
    ASSERT_TRUE(output);
    EXPECT_TRUE(output->Play());
    // The first Play gives the buffers away, so there is nothing left for a second one and the
    // sink hears a single sound.
    EXPECT_FALSE(output->Play());
    EXPECT_TRUE(output->PCMData().empty());
    EXPECT_EQ(sink->Played().size(), 1u);
    PAL::Sound::SoundDeinitialize();
}

TEST(AudioInputTextTest, CommandsAreRemovedFromTheText)
{
    // A command runs from its backslash to the next blank and takes that blank with it, so no
    // double space is left; without a blank it runs to the end of the text.
    const std::pair<const char*, const char*> cases[] = {
        {"Turn left \\pau=200 now", "Turn left now"},
        {"\\a \\b keep", "keep"},
        {"stop\\cmd", "stop"},
        {"Straße ohne Befehl", "Straße ohne Befehl"},
        {"", ""},
    };
    for (const auto& [text, removed] : cases)
        EXPECT_EQ(Audio::AudioInputText::RemoveCommands(text), removed) << text;
}

TEST(AudioInputTextTest, ATextLongerThanASentenceIsNotSpoken)
{
    // The limit counts bytes, not characters: 1024 are still spoken, 1025 are not.
    const std::string longest(Audio::AudioInputText::kMaxTextBytes, 'a');
    Audio::AudioInputText spoken{Root::CString(longest)};
    EXPECT_TRUE(spoken.Decode());
    Audio::AudioInputText refused{Root::CString(longest + "a")};
    EXPECT_FALSE(refused.Decode());
    EXPECT_EQ(refused.m_strUndecoded, "a text of 1025 bytes, more than the 1024 spoken at once");
}

TEST(AudioInputTextTest, WithoutRenderingTheParsedTextIsSpokenWhenPlayed)
{
    Audio::AudioInputText input("Go \\x now");
    const auto text = std::dynamic_pointer_cast<Audio::AudioOutputText>(input.Decode());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), "Go now");
    // After decoding, the input serializes as the text without its commands.
    EXPECT_EQ(input.Serialize(true), "Go now");
}
}  // namespace
