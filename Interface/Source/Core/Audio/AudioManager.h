#pragma once

// The framework's sound output: an application's own files and texts queued with the instructions and warnings,
// the queue skipped, stopped or emptied, the output route, the audio session and the music, the queue's status, and
// the spoken texts or decoded sound handed to the application instead of played. Commands reach the engine thread in
// the order they are made; every report comes on the main thread.
//
//   Morva::Audio::AudioManager& audio = *Morva::Audio::AudioManager::SharedAudioManager();
//   audio.PlayStatusChanged.connect(&listener, &CListener::OnStatus);
//   audio.RedirectTextOutput([](const std::string& text) { Show(text); });

#include "Core/Audio/AudioOutput.h"
#include "Core/Audio/PCMData.h"
#include "Core/Private/MorvaSigslot.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Morva::Audio
{
class AudioManager
{
public:
    enum class EPlayStatus : std::int32_t
    {
        // The queue began an output (played or handed to a redirect) while it was idle.
        Started = 0,
        // An output has been played (or handed to a redirect) and no other waits.
        Finished = 1,
        // An output could not be played.
        Failed = 2,
    };
    enum class EAudioRoute : std::int32_t
    {
        Default = 0,
        Speaker = 1,
        BluetoothHFP = 2,
    };
    enum class EAudioPlaybackMode : std::int32_t
    {
        // The music player pauses while the framework plays and resumes afterwards.
        PauseMusic = 0,
        MixWithMusic = 1,
    };
    using TextRedirect = std::function<void(const std::string&)>;
    using PCMRedirect = std::function<void(const std::vector<std::shared_ptr<PCMData>>&)>;

    virtual ~AudioManager() = default;

    // The running framework's manager; null before its start and after its stop.
    static AudioManager* SharedAudioManager();

    // Read at once and queued; the output is not kept. Null, or another kind of output, is logged and not played.
    virtual void PlayOutput(AudioOutput* output) = 0;
    virtual void SkipCurrentOutput() = 0;
    virtual void StopOutputAndClearQueue() = 0;
    // What waits is dropped; what plays goes on.
    virtual void ClearQueue() = 0;
    // At once, on the caller's thread: route and mode act on the session only while the framework manages it.
    virtual void SetManageAudioSession(bool manage) = 0;
    // At once; an unknown mode throws std::invalid_argument.
    virtual void SetPlaybackMode(EAudioPlaybackMode mode) = 0;
    // Waits for the engine thread; an unknown route throws std::invalid_argument. A route the platform refuses
    // leaves the route as it was.
    virtual void SetAudioRoute(EAudioRoute route) = 0;
    virtual EAudioRoute GetAudioRoute() const = 0;
    // Each spoken text goes to the callback, on the main thread, instead of the speech engine; empty speaks again.
    virtual void RedirectTextOutput(TextRedirect&& callback) = 0;
    // Each played sound's buffers go to the callback, on the main thread, instead of the sound device: the
    // application plays them, and the queue counts the sound as heard for its length, so that what waits behind it
    // waits as long. Empty plays again.
    virtual void RedirectPCMOutput(PCMRedirect&& callback) = 0;

    // On the main thread.
    Sigslot::signal<const EPlayStatus> PlayStatusChanged;
};
}  // namespace Morva::Audio
