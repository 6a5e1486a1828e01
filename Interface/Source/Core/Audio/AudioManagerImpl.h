#pragma once

#include "Core/Audio/AudioManager.h"
#include "Core/Private/TypeLinker.h"

#include "Audio/Source/Audio/Module/ISDKAudio.h"
#include "PAL/Sound/LowSoundPCM.h"
#include "PAL/System/Sigslot.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace Library
{
class CDispatcher;
}  // namespace Library

namespace Morva
{
// 0 and 1 stay; anything else is a failure.
template <> struct TypeLinkerTempl<::Audio::ISDKAudio::EAudioPlayStatus, Audio::AudioManager::EPlayStatus>
{
    Audio::AudioManager::EPlayStatus operator()(::Audio::ISDKAudio::EAudioPlayStatus status) const;
};
}  // namespace Morva

namespace Morva::Audio
{
// The manager over the engine's audio module and the engine thread it runs on, which both outlive it. The module's
// statuses and redirected outputs come on its sound thread and are queued for the main thread; what is queued when
// the manager has gone is dropped. Made by the public context once the engine has started.
//
//   auto manager = std::make_shared<AudioManagerImpl>(engine.Audio(), engine.Dispatcher());
//   Morva::Audio::ProvideAudioManager(manager);
class AudioManagerImpl final : public AudioManager,
                               public sigslot::has_slots<sigslot::multi_threaded_local>,
                               public std::enable_shared_from_this<AudioManagerImpl>
{
public:
    AudioManagerImpl(::Audio::ISDKAudio& audio, Library::CDispatcher& engine);
    ~AudioManagerImpl() override;

    void PlayOutput(AudioOutput* output) override;
    void SkipCurrentOutput() override;
    void StopOutputAndClearQueue() override;
    void ClearQueue() override;
    void SetManageAudioSession(bool manage) override;
    void SetPlaybackMode(EAudioPlaybackMode mode) override;
    void SetAudioRoute(EAudioRoute route) override;
    EAudioRoute GetAudioRoute() const override;
    void RedirectTextOutput(TextRedirect&& callback) override;
    void RedirectPCMOutput(PCMRedirect&& callback) override;

    // The buffers as one block each, in order.
    static std::vector<std::shared_ptr<PCMData>>
    ToPCMData(const std::vector<std::shared_ptr<PAL::Sound::LowSoundPCM>>& buffers);

private:
    // The module's status signal, on its sound thread.
    void StatusChanged(::Audio::ISDKAudio::EAudioPlayStatus status);
    void OnEngine(std::function<void(::Audio::ISDKAudio&)>&& work) const;
    // Queued for the main thread; dropped when the manager has gone by then.
    static void OnMain(const std::weak_ptr<AudioManagerImpl>& manager, std::function<void(AudioManagerImpl&)>&& work);

    ::Audio::ISDKAudio& m_audio;
    Library::CDispatcher& m_engine;
    std::atomic<EAudioRoute> m_route{EAudioRoute::Default};
};
}  // namespace Morva::Audio
