/*
 * Plays texts and sound files through the audio manager over the real audio module and checks what
 * comes out: the statuses in m_heard, the samples in the sink or its WAV file, or the data handed
 * to a redirect. After a play, RunUntil moves the virtual clock and runs the main queue, without
 * which no callback would arrive. Work on the module itself goes through OnDispatcher to the
 * engine's thread. The chunk test at the end needs none of this and calls the static conversion
 * directly.
 */
#include "Interface/Core/Audio/AudioManagerFixture.h"

#include "Audio/Source/Audio/Module/CSDKAudio.h"
#include "Audio/Source/Audio/SoundInputs/AudioInputText.h"
#include "PAL/Sound/CLowSound.h"
#include "PAL/System/CLowTime.h"
#include "Support/Audio/SoundTools.h"
#include "Support/Audio/TestVoices.h"
#include "Support/Audio/WavBuilder.h"
#include "Support/Library/DispatcherTestSupport.h"
#include "Support/Log/CLogCapture.h"

#include "Dispatch/MainQueueLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{
using InterfaceTest::EPlayStatus;
using Morva::Audio::AudioManager;
using Morva::Audio::AudioManagerImpl;

class AudioManagerTest : public InterfaceTest::AudioManagerFixture
{
};

// The route the platform refuses stays as it was; unknown values are refused before anything reaches the engine.
TEST_F(AudioManagerTest, RoutesAndModesAreCheckedFirst)
{
    EXPECT_EQ(m_manager->GetAudioRoute(), AudioManager::EAudioRoute::Default);
    m_manager->SetAudioRoute(AudioManager::EAudioRoute::Speaker);  // no routes on this platform
    EXPECT_EQ(m_manager->GetAudioRoute(), AudioManager::EAudioRoute::Default);
    try
    {
        m_manager->SetAudioRoute(static_cast<AudioManager::EAudioRoute>(3));
        // Reached only when the call returns. Without this line a setter that took the value would
        // pass, since the catch would simply not run.
        ADD_FAILURE() << "route 3 taken";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "Unknown AudioManager::EAudioRoute value!");
    }
    try
    {
        m_manager->SetPlaybackMode(static_cast<AudioManager::EAudioPlaybackMode>(2));
        ADD_FAILURE() << "mode 2 taken";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "Unknown AudioManager::EAudioPlaybackMode value!");
    }
    // A known mode passes, so the throw above came from the value and not from the call as such.
    EXPECT_NO_THROW(m_manager->SetPlaybackMode(AudioManager::EAudioPlaybackMode::MixWithMusic));

    const Morva::TypeLinkerTempl<Audio::ISDKAudio::EAudioPlayStatus, EPlayStatus> convert;
    EXPECT_EQ(convert(Audio::ISDKAudio::PlayStatusStarted), EPlayStatus::Started);
    EXPECT_EQ(convert(Audio::ISDKAudio::PlayStatusFinished), EPlayStatus::Finished);
    // 5 stands for a status the converter does not know. It reads as Failed, so a listener that
    // waits for an end still gets one.
    EXPECT_EQ(convert(static_cast<Audio::ISDKAudio::EAudioPlayStatus>(5)), EPlayStatus::Failed);
}

// Only the two kinds of output are played.
TEST_F(AudioManagerTest, OtherOutputsAreNotPlayed)
{
    // Derives straight from AudioOutput, so it is neither a text nor a file output.
    struct CForeignOutput : Morva::Audio::AudioOutput
    {
    };
    CForeignOutput foreign;
    CLogCapture log;
    m_manager->PlayOutput(nullptr);
    m_manager->PlayOutput(&foreign);
    // An empty task on the engine's thread: work the two calls may have queued there has run
    // before the log and the sink are looked at.
    OnDispatcher([] {});
    // Null and the foreign type each log the line once, which makes two.
    EXPECT_EQ(log.CountContaining("Unknown audio output type to play!"), 2u);
    EXPECT_TRUE(m_sink->Played().empty());
}

// A text through the manager sounds as the same text played by the engine itself, sample for sample, and reports
// that it started and finished.
TEST_F(AudioManagerTest, TextSoundsAsTheEngineSaysIt)
{
    UseVoice(MorvaTest::Audio::kSpeechVoice);
    const std::string text = "Turn left onto Boulevard Albert";
    auto direct = std::make_shared<Audio::AudioInputText>(Root::CString(text));
    // Goes to the module without the manager. The manager still reports the end, because it passes
    // on the module's statuses whoever started the sound.
    OnDispatcher([&] { m_audio.Play(direct); });
    ASSERT_TRUE(RunUntil([&] { return Heard(EPlayStatus::Finished); }));
    const std::string reference = m_roots.Folder().ReadFile("heard.wav");

    // The module ends before the sound layer under it, as in TearDown, and starts after it. Listen
    // puts a new sink on a new file, so the second recording holds nothing of the first, and the
    // voice is chosen again for the restarted module.
    m_audio.Deinitialize();
    PAL::Sound::SoundDeinitialize();
    Listen(m_roots.Folder().Path() + "/public.wav");
    m_audio.Initialize();
    UseVoice(MorvaTest::Audio::kSpeechVoice);
    // The first play left a Finished here, with which the wait below would end before the text was
    // spoken.
    m_heard.statuses.clear();
    Morva::Audio::AudioTTSOutput output(text);
    m_manager->PlayOutput(&output);
    ASSERT_TRUE(RunUntil([&] { return Heard(EPlayStatus::Finished); }));
    EXPECT_EQ(m_heard.statuses, (std::vector<EPlayStatus>{EPlayStatus::Started, EPlayStatus::Finished}));
    EXPECT_TRUE(m_heard.bOnMain);
    const std::vector<int16_t> samples = MorvaTest::Audio::WavSamples(m_roots.Folder().ReadFile("public.wav"));
    // Two empty recordings would be equal too, so the comparison below counts only once there is
    // sound in them.
    EXPECT_GT(samples.size(), 1000u);
    EXPECT_EQ(samples, MorvaTest::Audio::WavSamples(reference));
}

// Redirected, a text reaches the application instead of the speech engine, its run started and finished as a spoken
// one's, and a sound file's samples instead of the device, on the main thread; an empty redirect plays again.
TEST_F(AudioManagerTest, RedirectsTakeTheOutputs)
{
    UseVoice(MorvaTest::Audio::kSpeechVoice);
    std::vector<std::string> texts;
    bool textsOnMain = true;
    m_manager->RedirectTextOutput(
        [&](const std::string& text)
        {
            texts.push_back(text);
            textsOnMain = textsOnMain && Dispatch::IsMainThread();
        });
    Morva::Audio::AudioTTSOutput output("Keep right");
    m_manager->PlayOutput(&output);
    // The text and the statuses come through separate callbacks, so the wait is for both.
    ASSERT_TRUE(RunUntil([&] { return Heard(EPlayStatus::Finished) && !texts.empty(); }));
    EXPECT_EQ(texts, std::vector<std::string>{"Keep right"});
    EXPECT_TRUE(textsOnMain);
    EXPECT_EQ(m_heard.statuses, (std::vector<EPlayStatus>{EPlayStatus::Started, EPlayStatus::Finished}));
    EXPECT_TRUE(m_sink->Played().empty());

    MorvaTest::Audio::WavBuilder wav;
    wav.rate = 8000;
    // 800 samples at 8000 Hz last 100 ms. At 16 bits and one channel they are 1600 bytes.
    wav.samples = MorvaTest::Audio::CountingSamples(800);
    WriteFile("tone.wav", wav.Build());
    std::vector<std::shared_ptr<Morva::Audio::PCMData>> received;
    bool pcmOnMain = true;
    m_manager->RedirectPCMOutput(
        [&](const std::vector<std::shared_ptr<Morva::Audio::PCMData>>& pcm)
        {
            received = pcm;
            pcmOnMain = pcmOnMain && Dispatch::IsMainThread();
        });
    Morva::Audio::AudioFileOutput tone({"tone.wav"});
    m_manager->PlayOutput(&tone);
    ASSERT_TRUE(RunUntil([&] { return !received.empty(); }));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]->samplesPerSecond, 8000u);
    EXPECT_EQ(received[0]->channels, 1u);
    EXPECT_EQ(received[0]->bitsPerSample, 16u);
    // One channel of 16 bits makes a frame of 1 * 16 / 8 = 2 bytes.
    EXPECT_EQ(received[0]->blockAlign, 2u);
    // Compared byte for byte with the samples alone: the WAV header is not part of what the
    // application gets.
    EXPECT_EQ(std::string(received[0]->data.begin(), received[0]->data.end()), wav.samples);
    EXPECT_TRUE(pcmOnMain);
    EXPECT_TRUE(m_sink->Played().empty());

    // An empty function takes the redirect away. Nothing has reached the sink so far, so whatever
    // it has played after this comes from the same output played again.
    m_manager->RedirectPCMOutput({});
    m_manager->PlayOutput(&tone);
    EXPECT_TRUE(RunUntil([&] { return !m_sink->Played().empty(); }));
}

// A redirected sound is the application's to play: it is heard for its length, so that what waits behind it follows
// then, and its run starts and ends as a played one's.
TEST_F(AudioManagerTest, ARedirectedSoundIsHeardForItsLength)
{
    MorvaTest::Audio::WavBuilder wav;
    wav.rate = 8000;
    wav.samples = MorvaTest::Audio::CountingSamples(8000);
    WriteFile("second.wav", wav.Build());
    std::vector<uint32_t> handedAt;
    m_manager->RedirectPCMOutput([&](const std::vector<std::shared_ptr<Morva::Audio::PCMData>>&)
                                 { handedAt.push_back(CLowTime::TimeGetTickApp()); });
    Morva::Audio::AudioFileOutput sound({"second.wav"});
    m_manager->PlayOutput(&sound);
    m_manager->PlayOutput(&sound);
    ASSERT_TRUE(RunUntil([&] { return Heard(EPlayStatus::Finished); }));
    ASSERT_EQ(handedAt.size(), 2u);
    // 8000 samples at 8000 Hz are 1000 ms. The difference can be checked exactly because the ticks
    // follow the virtual clock, not the time the test takes.
    EXPECT_EQ(handedAt[1] - handedAt[0], 1000u);
    // Two sounds, yet one Started and one Finished: the statuses frame the run of queued sounds,
    // not the single sound.
    EXPECT_EQ(m_heard.statuses, (std::vector<EPlayStatus>{EPlayStatus::Started, EPlayStatus::Finished}));
    EXPECT_TRUE(m_sink->Played().empty());
}

// A buffer's chunks become one block, in their order.
TEST(AudioManagerPCM, ChunksJoinInOrder)
{
    auto pcm = std::make_shared<PAL::Sound::LowSoundPCM>();
    // The empty chunk in the middle checks that a size of 0 neither ends the joining nor adds
    // bytes.
    for (const uint32_t size : {100u, 0u, 50u})
    {
        PAL::Sound::BufferData chunk{size, std::make_unique<uint8_t[]>(size)};
        // Fills the chunk with its position counted from one: 100 bytes of 1, no byte of 2, 50
        // bytes of 3. The joined block thus shows the order.
        std::memset(chunk.data.get(), static_cast<int>(pcm->buffers.size() + 1), size);
        pcm->buffers.push_back(std::move(chunk));
    }
    // The numbers agree with each other: 2 channels * 16 bits / 8 = 4 bytes a frame, and 22050 * 4
    // = 88200 bytes a second.
    pcm->nChannels = 2;
    pcm->nSamplesPerSec = 22050;
    pcm->wBitsPerSample = 16;
    pcm->nAvgBytesPerSec = 88200;
    pcm->nBlockAlign = 4;
    const auto converted = AudioManagerImpl::ToPCMData({pcm});
    ASSERT_EQ(converted.size(), 1u);
    std::vector<uint8_t> joined(100, 1);
    joined.insert(joined.end(), 50, 3);
    EXPECT_EQ(converted[0]->data, joined);
    EXPECT_EQ(converted[0]->channels, 2u);
    EXPECT_EQ(converted[0]->samplesPerSecond, 22050u);
    EXPECT_EQ(converted[0]->bitsPerSample, 16u);
    EXPECT_EQ(converted[0]->averageBytesPerSecond, 88200u);
    EXPECT_EQ(converted[0]->blockAlign, 4u);
}
}  // namespace
