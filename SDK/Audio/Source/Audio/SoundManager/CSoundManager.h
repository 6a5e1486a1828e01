#pragma once

#include "Audio/Source/Audio/SoundInputs/AudioInput.h"
#include "Audio/Source/Audio/SoundManager/SoundEvent.h"
#include "Audio/Source/Audio/SoundManager/SoundQueue.h"
#include "Audio/Source/Audio/SoundOutputs/AudioOutput.h"

#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Dispatcher/CLockableThreadPool.h"
#include "PAL/Sound/LowSoundPCM.h"
#include "PAL/System/CClockCondition.h"
#include "Root/Source/Containers/CSynchronizedQueue.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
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

// Plays audio inputs one at a time: each is decoded on a one-thread pool ("Audio decoding thread pool"), in the order
// handed in, while the one before is heard on the sound thread ("CSoundManager"); which decoded sound is heard next,
// which is dropped unheard and which cuts the one being heard is the queue's to say (CSoundQueue, by the roles the
// audio module gives the inputs). Each input reports on the dispatcher it is handed how its playing ended
// (AudioInput::m_playStatus); the status callback hears, on the decoding or sound thread, when a run starts, when the
// queue has run empty and every failure; the timeline hears every sound handed in, started, ended, cut or dropped.
//
// The sound thread works in the output's periods of 10 ms, which end 5 ms past each whole 10 ms of the engine's tick:
// a sound starts, and is known to have ended, at the end of a period. So no start or end ever shares an instant with
// a sound handed in, a timer event or a fix (all on whole 10 ms), and a replay on the virtual clock hears the same.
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
    using Timeline = std::function<void(const SoundEvent&)>;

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

    // While set, text outputs go to the function instead of being spoken, PCM outputs instead of being played; a
    // PCM output handed over is heard for its length, as a played one (the application plays it). Set them, the
    // callback and the timeline before the first Play: the threads read them without a lock.
    void RedirectTTSOutput(TextRedirect redirect) { m_redirectText = std::move(redirect); }
    void RedirectPCMOutput(PCMRedirect redirect) { m_redirectPCM = std::move(redirect); }
    void SetStatusCallback(StatusCallback callback) { m_statusCallback = std::move(callback); }
    void SetTimeline(Timeline timeline) { m_timeline = std::move(timeline); }

    static constexpr uint32_t kPeriodMs = 10;

private:
    void StartSoundThread();
    void StopSoundThread();
    // Cuts what is heard now, for the cause; nothing when nothing is.
    void CutCurrentOutput(ESoundCause cause);
    void DecodeNext();
    void SoundLoop();
    // The sound to hear next, once the period ends: empty when the manager stops.
    std::shared_ptr<AudioOutput> NextToHear();
    // Waits while a redirected sound of the length is heard; a cut or a stop ends the wait.
    void HearRedirected(uint32_t lengthMs);
    // Waits until the end of the output period now is in; false when the manager stops meanwhile.
    bool WaitForPeriodEnd(std::unique_lock<std::mutex>& lock);
    void ReportDropped(const std::vector<CSoundQueue::Dropped>& dropped, bool inputsToo) const;
    void Report(SoundEvent::EWhat what, const std::shared_ptr<AudioInput>& input, uint32_t heardMs = 0,
                ESoundCause cause = ESoundCause::Stale) const;
    // The input's status, emitted on the dispatcher.
    void CallBackStatus(std::shared_ptr<AudioInput> input, AudioInput::EPlayStatus status) const;
    void ReportRun(ERunStatus status) const;

    Library::IExecutor& m_dispatcher;
    Root::CSynchronizedQueue<std::shared_ptr<AudioInput>> m_inputs;
    Library::CLockableThreadPool<> m_decodingPool;
    const ThreadStart m_startThread;
    // Set by the one caller of Play that starts the sound thread; m_soundThread is written by that caller only.
    std::atomic<bool> m_bSoundThreadClaimed{false};
    std::shared_ptr<CThreadHandle> m_soundThread;
    std::atomic<uint32_t> m_nLastPlayTime{0};
    std::atomic<uint64_t> m_nSerial{0};
    std::mutex m_inputMutex;
    std::shared_ptr<AudioInput> m_currentInput;
    // Guards what follows; taken after m_inputMutex, never before it.
    std::mutex m_queueMutex;
    PAL::CClockCondition m_queueChanged;
    CSoundQueue m_queue;
    std::shared_ptr<AudioOutput> m_currentOutput;
    std::optional<CSoundQueue::Heard> m_heard;  // of m_currentOutput
    std::optional<ESoundCause> m_cut;           // why m_currentOutput was cut
    bool m_bStopping = false;
    TextRedirect m_redirectText;
    PCMRedirect m_redirectPCM;
    StatusCallback m_statusCallback;
    Timeline m_timeline;
};
}  // namespace Audio
