#pragma once

#include "PAL/Sound/LowSoundPCM.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace PAL::Sound
{
class ISoundSink;

// The platform sound output: blocking playback of decoded PCM on one sink chosen at initialisation, an immediate
// stop from any thread, and the media operations of the platform. This host has no audio session, route, music
// player or volume control: it reports no capability bit, and the information codes answer false (the output
// volume answers full).
//
//   PAL::Sound::SoundInitialize(PAL::Sound::MakeWavFileSink("out.wav"));  // or SoundInitialize(): a null sink
//   PAL::Sound::SoundPlay(blocks);  // returns when they have been heard, or at SoundStop
//   PAL::Sound::SoundDeinitialize();
enum MPControl : int32_t
{
    MPPlayPause = 0,
    MPNextItem = 1,
    MPPreviousItem = 2,
    MPSeekForward = 3,
    MPSeekBackward = 4,
    MPEndSeeking = 5,
    MPSetVolume = 7,
    MPPlaybackMode = 8,
    MPForceSpeaker = 9,
    MPHFPOutput = 10,
    MPManageAudioSession = 11,
};

enum MPCapability : uint32_t
{
    MPCapPlaybackMode = 1,
    MPCapVolume = 2,
    MPCapMusicControl = 4,
    MPCapAudioRoute = 8,
    MPCapAudioSession = 16,
};

enum MPInfoData : int32_t
{
    MPInfoMusicPlaying = 0,
    MPInfoOutputVolume = 1,
    MPInfoBluetoothOutput = 2,
    MPInfoHFPAvailable = 3,
};

// The value of a media operation or an information code, read as the code says.
struct LowSoundMPData
{
    int32_t nValue = 0;
    float fValue = 0.0f;
    bool bValue = false;
};

// The first call chooses the sink (a null sink when none is given) and returns true; later calls keep it.
bool SoundInitialize();
bool SoundInitialize(std::shared_ptr<ISoundSink> sink);
void SoundDeinitialize();

// False for an empty pointer or list, while another sound plays (busy) or when the sink cannot take the sound;
// otherwise plays and returns true when the sound has ended or was stopped.
bool SoundPlay(const std::shared_ptr<LowSoundPCM>& pcm);
// The blocks as one sound, in order, while each plays; the result of the last.
bool SoundPlay(const std::vector<std::shared_ptr<LowSoundPCM>>& pcm);
// Ends the sound being played at once; nothing when none plays. Always true.
bool SoundStop();
bool SoundPlaying();

uint32_t SoundGetMPCapabilities();
void SoundPerformMPOperation(MPControl control, LowSoundMPData* data);
void SoundGetMPInfo(MPInfoData info, LowSoundMPData* data);
// Seconds of output buffering.
int GetBufferingTime();
}  // namespace PAL::Sound
