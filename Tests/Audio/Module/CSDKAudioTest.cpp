/*
 * Runs the audio module as a whole on the voices under res/voices and compares the sounds it makes
 * with strings. The chosen voice sets the sound system, which decides whether a warning becomes a
 * spoken text or a clip, so a test sets a voice before it asks for inputs. Instructions depend on
 * their vehicle and phase as well, warnings on the shared sound settings, which the tests change
 * between calls.
 */
#include "Audio/Source/Audio/Module/CSDKAudio.h"

#include "Audio/Source/Audio/SoundInputs/AudioInputFile.h"
#include "Audio/Source/Audio/SoundInputs/AudioInputText.h"

#include "../Instructions/VoiceFixture.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "PAL/Sound/CLowSound.h"
#include "Support/Library/ScopedCommonPool.h"

namespace
{
using Audio::CInstructionData;
using Audio::CWarningData;

class CSDKAudioTest : public VoiceFixture
{
protected:
    // Must stay declared above m_audio: members are built in this order and destroyed in reverse,
    // and the initializer of m_audio already asks for the common pool.
    const MorvaTest::ScopedCommonPool m_commonPool;

    void SetUp() override
    {
        VoiceFixture::SetUp();
        Audio().SetVoicesFolder("res/voices");
        Audio().Initialize();
    }
    void TearDown() override
    {
        Audio().Deinitialize();
        VoiceFixture::TearDown();
    }
    Audio::CSDKAudio& Audio() { return m_audio; }
    Audio::AudioVoice Installed(const char* folder)
    {
        for (const Audio::AudioVoice& voice : Audio().GetInstalledVoices().GetValue())
            if (voice.m_path.GetFileName() == Root::CString(folder))
                return voice;
        // A folder that is not installed gives a default-made voice, not a failure, so the first
        // test asserts on a field of the voice before it relies on it.
        return {};
    }
    // The meaning of value follows the kind: metres for a speed camera, seconds for a traffic
    // delay or a faster route, a speed for a dangerous turn.
    std::string Warn(Audio::ESoundWarn kind, double value, int param1 = -1, int param2 = -1)
    {
        return Said(Audio().CreateWarningAudioInput(CWarningData(kind, value, "", param1, param2)));
    }
    // One object for the whole process: what a test sets here is what the module reads when it
    // builds the next warning.
    static Audio::CSoundSettings& Settings() { return Root::CSingleton<Audio::CSoundSettings>::ref(); }

    Audio::CSDKAudio m_audio{Library::CThreadPoolManager::CommonThreadPool()};
};

TEST_F(CSDKAudioTest, VoicesSwitchTheSoundSystemEverywhere)
{
    EXPECT_FALSE(Audio().GetCurrentVoiceCapability(Audio::ISDKAudio::CapabilityTTS));
    const Audio::AudioVoice speech = Installed(MorvaTest::Audio::kSpeechVoice);
    ASSERT_TRUE(speech.m_bTts);
    EXPECT_TRUE(Audio().SetVoice(speech));
    EXPECT_EQ(Audio().GetSoundSystem(), Audio::SoundSystemTTS);
    // The translator keeps a sound system of its own, which has to follow each change of voice.
    EXPECT_EQ(Audio().Translator().GetSoundSystem(), Audio::SoundSystemTTS);
    EXPECT_TRUE(Audio().GetCurrentVoiceCapability(Audio::ISDKAudio::CapabilityTTS));
    EXPECT_TRUE(Audio().GetCurrentVoiceCapability(Audio::ISDKAudio::CapabilityMilesFeets));
    const Audio::AudioVoice recorded = Installed(MorvaTest::Audio::kRecordedVoice);
    ASSERT_FALSE(recorded.m_path.IsEmpty());
    EXPECT_TRUE(Audio().SetVoice(recorded));
    EXPECT_EQ(Audio().GetSoundSystem(), Audio::SoundSystemVoice);
    EXPECT_EQ(Audio().Translator().GetSoundSystem(), Audio::SoundSystemVoice);
    EXPECT_FALSE(Audio().GetCurrentVoiceCapability(Audio::ISDKAudio::CapabilityMilesFeets));
    EXPECT_FALSE(Audio().SetAudioRoute(Audio::ISDKAudio::AudioRouteHFP));  // no routes on this platform
    EXPECT_FALSE(Audio().SetPlaybackMode(Audio::ISDKAudio::PlaybackModePauseMusic));
}

TEST_F(CSDKAudioTest, InstructionsGoToTheGeneratorOfTheirVehicleAndPhase)
{
    Audio().SetVoice(Installed(MorvaTest::Audio::kRecordedVoice));
    const auto right = Junction(J::JTRight);
    CInstructionData data;
    data.m_pJunction = right.get();
    data.m_dJunctionDistance = 40;
    data.m_eSoundFlag = CInstructionData::SoundFlagApproaching;
    EXPECT_EQ(Said(Audio().CreateVoiceInstructionAudioInput(data)), "turnRight.wav");
    // Only the vehicle differs from the call above, so the missing sound is due to it alone.
    data.m_eVehicle = Routing::Pedestrian;
    EXPECT_EQ(Said(Audio().CreateVoiceInstructionAudioInput(data)), "(nothing)");
    data.m_eVehicle = Routing::TransportTruck;
    data.m_eSoundFlag = CInstructionData::ESoundFlag(4);
    EXPECT_EQ(Said(Audio().CreateVoiceInstructionAudioInput(data)), "(nothing)");
}

TEST_F(CSDKAudioTest, WarningsBecomeSoundsOrSpokenTexts)
{
    Audio().SetVoice(Installed(MorvaTest::Audio::kSpeechVoice));
    // The first parameter picks the wording: 3 gives the average speed check, 1 the plain camera.
    EXPECT_EQ(Warn(Audio::WarnSpeedCam, 500, 3), "Average speed check in 500 metres");
    EXPECT_EQ(Warn(Audio::WarnSpeedCam, 500, 1), "Speed camera in 500 metres");
    Settings().m_nTrafficNotifFlag = 2;
    Settings().SetTTSTrafficNotifText("Jam %DELAY%");
    // With flag 2 the stored text is spoken as it stands, and the 300 does not show in it.
    EXPECT_EQ(Warn(Audio::WarnTraffic, 300), "Jam %DELAY%");
    EXPECT_EQ(Warn(Audio::WarnTraffic, 0, 1), "No more traffic on your route");
    Settings().m_nTrafficNotifFlag = 6;
    // With flag 6 the sentence is built from the value: 3660 s is 3600 + 60, one hour and one
    // minute.
    EXPECT_EQ(Warn(Audio::WarnTraffic, 3660), "Traffic delays you by 1 hour and 1 minute");
    EXPECT_EQ(Warn(Audio::WarnDangerTurn, 47, 1, 7), "A gentle turn to the right, slow to 50 kilometres per hour");
    EXPECT_EQ(Warn(Audio::WarnDangerTurn, 47, 2, 3), "A very sharp turn to the %TURNDIR%, slow to 50 kilometres per hour");
    EXPECT_EQ(Warn(Audio::WarnScoutRoute, 300), "A faster route saves 5 minutes");
    EXPECT_EQ(Warn(Audio::ESoundWarn(0), 1), "(nothing)");
    EXPECT_EQ(Warn(Audio::ESoundWarn(8), 1), "(nothing)");

    Audio().SetVoice(Installed(MorvaTest::Audio::kRecordedVoice));
    Settings().m_nSpeedCamFlag = 3;
    const auto camera = Audio().CreateWarningAudioInput(CWarningData(Audio::WarnSpeedCam, 500, "", 1, -1));
    // An assertion that ends the test, since camera is dereferenced below.
    ASSERT_TRUE(camera);
    EXPECT_EQ(Said(camera), "elevator.ogg");
    EXPECT_TRUE(camera->m_bWarningFlag);
    // The name NONE stands for silence: no input is made instead of one with a clip of that name.
    Settings().SetLastMileNotifSound("NONE");
    EXPECT_EQ(Warn(Audio::WarnLastMile, 0), "(nothing)");
}
}  // namespace
