#pragma once

#include "Audio/Source/Audio/SoundInputs/AudioInput.h"
#include "Audio/Source/Audio/SoundOutputs/AudioOutput.h"

#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Dispatcher/CLockableThreadPool.h"
#include "PAL/Sound/LowSoundPCM.h"
#include "Root/Source/Containers/CSynchronizedQueue.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class CThreadHandle;

namespace Audio
{
// The run-level play status the sound manager reports (the audio module's EAudioPlayStatus).
enum ERunStatus : int32_t
{
    RunStarted = 0,   // the first output of a run starts
    RunFinished = 1,  // an output ended and nothing more is queued
    RunFailed = 2,    // an input gave no output, or an output failed to play
};

// Plays audio inputs one after another, in the order handed in: each is decoded on a one-thread pool ("Audio
// decoding thread pool") while the one before is heard on the sound thread ("CSoundManager"). Each input reports
// on the dispatcher it is handed how its playing ended (AudioInput::m_playStatus); the status callback hears, on the
// decoding or sound thread, when a run starts, when the queue has run empty and every failure.
//
//   Audio::CSoundManager sounds(dispatcher);
//   sounds.SetStatusCallback([](Audio::ERunStatus status) { ... });
//   sounds.Play(std::make_shared<Audio::AudioInputFile>(path));  // returns at once
class CSoundManager
{
public:
    using StatusCallback = std::function<void(ERunStatus)>;
    using TextRedirect = std::function<void(const Root::CString&)>;
    using PCMRedirect = std::function<void(std::vector<std::shared_ptr<PAL::Sound::LowSoundPCM>>)>;

    // Starts the sound thread running loop; empty when the host refuses the thread.
    using ThreadStart = std::function<std::shared_ptr<CThreadHandle>(std::function<void()> loop)>;

    // The sound thread is a thread of the engine's clock, named "CSoundManager". The dispatcher must outlive the
    // manager.
    explicit CSoundManager(Library::IExecutor& dispatcher);
    // For a test that orders what callers do while the sound thread starts.
    CSoundManager(Library::IExecutor& dispatcher, ThreadStart startThread);
    ~CSoundManager();
    CSoundManager(const CSoundManager&) = delete;
    CSoundManager& operator=(const CSoundManager&) = delete;

    void Play(std::shared_ptr<AudioInput> input);
    // Stops what is heard now; the next queued output follows.
    void SkipCurrentOutput();
    // Drops everything queued or being decoded, and stops what is heard now.
    void StopOutputAndClearQueue();
    // Drops everything queued or being decoded; what is heard now plays to its end.
    void ClearQueue();
    // The application tick (CLowTime::TimeGetTickApp) at which the last output was played or redirected; 0 before.
    uint32_t LastPlayTime() const { return m_nLastPlayTime.load(); }

    // While set, text outputs go to the function instead of being spoken, PCM outputs instead of being played. Set
    // them, and the callback, before the first Play: the threads read them without a lock.
    void RedirectTTSOutput(TextRedirect redirect) { m_redirectText = std::move(redirect); }
    void RedirectPCMOutput(PCMRedirect redirect) { m_redirectPCM = std::move(redirect); }
    void SetStatusCallback(StatusCallback callback) { m_statusCallback = std::move(callback); }

private:
    void StartSoundThread();
    void StopSoundThread();
    void StopCurrentOutput();
    void DecodeNext();
    void SoundLoop();
    // The input's status, emitted on the dispatcher.
    void CallBackStatus(std::shared_ptr<AudioInput> input, AudioInput::EPlayStatus status) const;
    void ReportRun(ERunStatus status) const;

    Library::IExecutor& m_dispatcher;
    Root::CSynchronizedQueue<std::shared_ptr<AudioInput>> m_inputs;
    Root::CSynchronizedQueue<std::shared_ptr<AudioOutput>> m_outputs;
    Library::CLockableThreadPool<> m_decodingPool;
    const ThreadStart m_startThread;
    // Set by the one caller of Play that starts the sound thread; m_soundThread is written by that caller only.
    std::atomic<bool> m_bSoundThreadClaimed{false};
    std::shared_ptr<CThreadHandle> m_soundThread;
    std::atomic<uint32_t> m_nLastPlayTime{0};
    std::mutex m_outputMutex;
    std::shared_ptr<AudioOutput> m_currentOutput;
    std::mutex m_inputMutex;
    std::shared_ptr<AudioInput> m_currentInput;
    TextRedirect m_redirectText;
    PCMRedirect m_redirectPCM;
    StatusCallback m_statusCallback;
};
}  // namespace Audio
