#pragma once

#include "Core/Audio/VoiceCatalog.h"

#include "Audio/Source/Audio/Module/ISDKAudio.h"
#include "Library/Source/Async/CAsyncTask.h"

#include <memory>
#include <vector>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace Morva::Audio
{
// The voices on the device, read when the task runs and delivered on the engine thread, always as a success. A task
// cancelled before the voices arrive completes nobody.
class CAsyncAudioTask final : public Library::CAsyncTask<const std::vector<::Audio::AudioVoice>&, const float>,
                              public std::enable_shared_from_this<CAsyncAudioTask>
{
public:
    // audio and engine (the engine thread's executor) outlive the task.
    CAsyncAudioTask(::Audio::ISDKAudio& audio, Library::IExecutor& engine) : m_audio(audio), m_engine(engine) {}

    void RunWithCompletion(CompletionHandler&& handler, Library::ECallbackContext context) override;

private:
    ::Audio::ISDKAudio& m_audio;
    Library::IExecutor& m_engine;
};

// The merged voice list, completed by the merge that made the task (VoiceCatalogImpl::ProcessVoicePackages):
// running it only sets the handler.
class CAsyncVoiceTask final : public Library::CAsyncTask<const std::shared_ptr<VoicePackages>&, const float>
{
public:
    void RunWithCompletion(CompletionHandler&& handler, Library::ECallbackContext context) override;
};
}  // namespace Morva::Audio
