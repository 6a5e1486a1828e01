/*
 * Carries an application's audio commands to the engine's audio module and the module's reports
 * back to the application. Queue commands and redirects become closures posted through OnEngine
 * without waiting; the session and mode calls go straight to the module, and the route call blocks
 * for its answer. Statuses, texts and buffers travel the other way through OnMain, which holds the
 * manager weakly. The manager must therefore be owned by a shared_ptr: otherwise weak_from_this()
 * is empty and its reports are dropped.
 */
#include "Core/Audio/AudioManagerImpl.h"

#include "Core/Private/UIThreadDispatcherServiceLocator.h"

#include "Audio/Source/Audio/SoundInputs/AudioInputFile.h"
#include "Audio/Source/Audio/SoundInputs/AudioInputText.h"
#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Root/Source/Log/Log.h"

#include <stdexcept>
#include <utility>

namespace Morva
{
Audio::AudioManager::EPlayStatus
TypeLinkerTempl<::Audio::ISDKAudio::EAudioPlayStatus, Audio::AudioManager::EPlayStatus>::operator()(
    ::Audio::ISDKAudio::EAudioPlayStatus status) const
{
    return status == ::Audio::ISDKAudio::PlayStatusStarted    ? Audio::AudioManager::EPlayStatus::Started
           : status == ::Audio::ISDKAudio::PlayStatusFinished ? Audio::AudioManager::EPlayStatus::Finished
                                                              : Audio::AudioManager::EPlayStatus::Failed;
}
}  // namespace Morva

namespace Morva::Audio
{
namespace
{
// A null output fails both casts too, so it ends as the same null input as an unknown kind. The
// paths or text are copied into the input, which then needs nothing from the output.
std::shared_ptr<::Audio::AudioInput> EngineInput(AudioOutput* output)
{
    if (const auto* files = dynamic_cast<AudioFileOutput*>(output))
    {
        std::vector<Root::CFilePath> paths;
        for (const std::string& file : files->Files())
            paths.emplace_back(Root::CString(file));
        return std::make_shared<::Audio::AudioInputFile>(paths);
    }
    if (const auto* text = dynamic_cast<AudioTTSOutput*>(output))
        return std::make_shared<::Audio::AudioInputText>(Root::CString(text->Text()));
    return nullptr;
}
}  // namespace

AudioManagerImpl::AudioManagerImpl(::Audio::ISDKAudio& audio, Library::CDispatcher& engine)
    : m_audio(audio), m_engine(engine)
{
    // A status emitted before make_shared has finished finds weak_from_this() still empty and is
    // dropped.
    m_audio.PlayStatusChanged.connect(this, &AudioManagerImpl::StatusChanged);
}

AudioManagerImpl::~AudioManagerImpl()
{
    m_audio.PlayStatusChanged.disconnect(this);
}

void AudioManagerImpl::PlayOutput(AudioOutput* output)
{
    // Converted on the caller's thread, because the output is only borrowed for this call; the
    // queued closure owns the input alone.
    std::shared_ptr<::Audio::AudioInput> input = EngineInput(output);
    if (!input)
    {
        MORVA_LOG(Error) << "Unknown audio output type to play!";
        return;
    }
    OnEngine([input = std::move(input)](::Audio::ISDKAudio& audio) { audio.Play(input); });
}

void AudioManagerImpl::SkipCurrentOutput()
{
    OnEngine([](::Audio::ISDKAudio& audio) { audio.SkipCurrentOutput(); });
}

void AudioManagerImpl::StopOutputAndClearQueue()
{
    OnEngine([](::Audio::ISDKAudio& audio) { audio.StopOutputAndClearQueue(); });
}

void AudioManagerImpl::ClearQueue()
{
    OnEngine([](::Audio::ISDKAudio& audio) { audio.ClearQueue(); });
}

void AudioManagerImpl::SetManageAudioSession(bool manage)
{
    m_audio.SetManageAudioSession(manage);
}

void AudioManagerImpl::SetPlaybackMode(EAudioPlaybackMode mode)
{
    // The cast below keeps the number, so both enums must number their modes alike; the check
    // stops any other value a caller may have cast.
    if (mode != EAudioPlaybackMode::PauseMusic && mode != EAudioPlaybackMode::MixWithMusic)
        throw std::invalid_argument("Unknown AudioManager::EAudioPlaybackMode value!");
    m_audio.SetPlaybackMode(static_cast<::Audio::ISDKAudio::EAudioPlaybackMode>(mode));
}

void AudioManagerImpl::SetAudioRoute(EAudioRoute route)
{
    if (route != EAudioRoute::Default && route != EAudioRoute::Speaker && route != EAudioRoute::BluetoothHFP)
        throw std::invalid_argument("Unknown AudioManager::EAudioRoute value!");
    bool accepted = false;
    // The closure writes to this stack frame by reference, which works only because RunSync
    // returns after it has run; RunAsync would leave it writing to a dead frame.
    m_engine.RunSync(Library::CDispatchedHandler::Create(
        nullptr, [&] { accepted = m_audio.SetAudioRoute(static_cast<::Audio::ISDKAudio::EAudioRoute>(route)); }));
    if (accepted)
        m_route = route;
}

AudioManager::EAudioRoute AudioManagerImpl::GetAudioRoute() const
{
    // Answers from the last accepted route without asking the module; the atomic lets another
    // thread read it during SetAudioRoute.
    return m_route;
}

void AudioManagerImpl::RedirectTextOutput(TextRedirect&& callback)
{
    std::function<void(const Root::CString&)> redirect;
    // An empty callback must stay an empty function: wrapped in the closure it would look like a
    // redirect and speech would not return.
    if (callback)
    {
        // The text is copied before queueing, since the reference is good only during the call.
        // The callback is copied along, so texts already queued still reach it after a later
        // redirect replaces it.
        redirect = [manager = weak_from_this(), callback = std::move(callback)](const Root::CString& text)
        { OnMain(manager, [callback, text = std::string(text.GetBuffer())](AudioManagerImpl&) { callback(text); }); };
    }
    // Mutable, so that the redirect can be moved out of the closure; the closure is good for one
    // run.
    OnEngine([redirect = std::move(redirect)](::Audio::ISDKAudio& audio) mutable
             { audio.RedirectTextOutput(std::move(redirect)); });
}

void AudioManagerImpl::RedirectPCMOutput(PCMRedirect&& callback)
{
    ::Audio::ISDKAudio::PCMRedirect redirect;
    if (callback)
    {
        // Conversion happens before queueing, so the main thread works on copies and not on the
        // module's buffers.
        redirect = [manager = weak_from_this(), callback = std::move(callback)](
                       const std::vector<std::shared_ptr<PAL::Sound::LowSoundPCM>>& buffers)
        { OnMain(manager, [callback, converted = ToPCMData(buffers)](AudioManagerImpl&) { callback(converted); }); };
    }
    OnEngine([redirect = std::move(redirect)](::Audio::ISDKAudio& audio) mutable
             { audio.RedirectPCMOutput(std::move(redirect)); });
}

std::vector<std::shared_ptr<PCMData>>
AudioManagerImpl::ToPCMData(const std::vector<std::shared_ptr<PAL::Sound::LowSoundPCM>>& buffers)
{
    std::vector<std::shared_ptr<PCMData>> converted;
    for (const std::shared_ptr<PAL::Sound::LowSoundPCM>& pcm : buffers)
    {
        auto block = std::make_shared<PCMData>();
        block->channels = pcm->nChannels;
        block->samplesPerSecond = pcm->nSamplesPerSec;
        block->bitsPerSample = pcm->wBitsPerSample;
        block->averageBytesPerSecond = pcm->nAvgBytesPerSec;
        block->blockAlign = pcm->nBlockAlign;
        block->data.reserve(pcm->ByteCount());
        // Chunks are joined in order: two of 4096 and 1024 bytes give one block of 5120.
        for (const PAL::Sound::BufferData& chunk : pcm->buffers)
            block->data.insert(block->data.end(), chunk.data.get(), chunk.data.get() + chunk.size);
        converted.push_back(std::move(block));
    }
    return converted;
}

void AudioManagerImpl::StatusChanged(::Audio::ISDKAudio::EAudioPlayStatus status)
{
    OnMain(weak_from_this(),
           [status](AudioManagerImpl& manager) {
               manager.PlayStatusChanged.emit(
                   TypeLinkerTempl<::Audio::ISDKAudio::EAudioPlayStatus, EPlayStatus>()(status));
           });
}

// Captures the module and not this, so destroying the manager does not cancel commands already
// queued, unlike reports.
void AudioManagerImpl::OnEngine(std::function<void(::Audio::ISDKAudio&)>&& work) const
{
    // The module outlives a manager that goes before the work runs.
    m_engine.RunAsync(
        Library::CDispatchedHandler::Create(nullptr, [&audio = m_audio, work = std::move(work)] { work(audio); }));
}

// Static, because a redirect held by the module may call it after the manager has gone.
void AudioManagerImpl::OnMain(const std::weak_ptr<AudioManagerImpl>& manager,
                              std::function<void(AudioManagerImpl&)>&& work)
{
    // With no dispatcher the report is dropped rather than run here, on a thread where listeners
    // do not expect it.
    const std::shared_ptr<IUIThreadDispatcher> dispatcher = UIThreadDispatcherServiceLocator::Shared();
    if (!dispatcher)
        return;
    dispatcher->Dispatch(
        [manager, work = std::move(work)]
        {
            // The locked pointer lives until work returns, so a listener that drops the last other
            // reference does not destroy the manager while its signal is emitting.
            if (const std::shared_ptr<AudioManagerImpl> self = manager.lock())
                work(*self);
        });
}
}  // namespace Morva::Audio
