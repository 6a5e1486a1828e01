#pragma once

#include "Audio/Source/Audio/SoundInputs/SoundRole.h"

#include "PAL/System/Sigslot.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Audio
{
class AudioOutput;

// A request to be heard: sound files, or a text to speak. The sound manager decodes it once on its decoding
// thread and reports on the dispatcher, through m_playStatus, how its playing ended.
class AudioInput
{
public:
    enum EPlayStatus : int32_t
    {
        PlayStatusPlayed = 0,    // played to the end, or handed to an output redirect
        PlayStatusNoOutput = 3,  // nothing to play: decoding failed, or a clear dropped it
        PlayStatusFailed = 4,    // its output failed to play
    };

    virtual ~AudioInput() = default;
    // Empty when there is nothing to play.
    virtual std::shared_ptr<AudioOutput> Decode() = 0;
    // One line describing the input.
    virtual Root::CString Serialize(bool namesOnly) = 0;

    // Why Decode gave nothing ("the clip res/voices/eng-rec/navigation.pak/turn.wav cannot be read"), set before the
    // status PlayStatusNoOutput is reported; empty when it gave an output or a clear dropped the input.
    std::string m_strUndecoded;
    sigslot::signal<EPlayStatus> m_playStatus;
    // Set by the audio module on the inputs of warnings whose flag word asks for it.
    bool m_bWarningFlag = false;
    // Set by the audio module before the input is played; a notice without.
    SoundRole m_role;
    // The sound manager numbers the inputs handed to it, from 1.
    uint64_t m_nSerial = 0;
};
}  // namespace Audio
