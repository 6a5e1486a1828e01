#include "Audio/Source/Audio/SoundManager/CSoundManager.h"

#include "Audio/Source/Audio/SoundInputs/AudioInputText.h"
#include "Audio/Source/Audio/SoundOutputs/AudioOutputPCM.h"
#include "Audio/Source/Audio/SoundOutputs/AudioOutputText.h"

#include "Library/Source/Threading/ITask.h"
#include "Library/Source/Threading/ThreadPoolErrors.h"
#include "PAL/System/CLowThread.h"
#include "PAL/System/CLowTime.h"
#include "PAL/System/ClockWait.h"

namespace Audio
{
namespace
{
class SoundDecodeTask : public Library::ITask
{
public:
    explicit SoundDecodeTask(std::function<void()> function) : m_function(std::move(function)) {}
    void Execute() override
    {
        if (m_function)
            m_function();
    }
    const char* GetTag() const override { return "SoundDecodeTask"; }
    unsigned long GetId() const override { return 0; }

private:
    std::function<void()> m_function;
};

// The application tick in milliseconds, 64 bits wide so that a deadline past the 32-bit tick's wrap stays ahead.
uint64_t NowMs()
{
    return static_cast<uint64_t>(CLowTime::TimeGetTickAppPrecise() / 1000000);
}
}  // namespace

CSoundManager::CSoundManager(Library::IExecutor& dispatcher)
    : CSoundManager(dispatcher, [](std::function<void()> loop)
                    { return PAL::StartClockThread(std::move(loop), "CSoundManager", CLowThread::Priority::Normal); })
{
}

CSoundManager::CSoundManager(Library::IExecutor& dispatcher, ThreadStart startThread)
    : m_dispatcher(dispatcher), m_decodingPool("Audio decoding thread pool", 1), m_startThread(std::move(startThread))
{
    m_decodingPool.TryCreate();
}

CSoundManager::~CSoundManager()
{
    m_decodingPool.TryInvalidateWorkContainer();
    m_decodingPool.TryDestroy();
    StopSoundThread();
}

void CSoundManager::Play(std::shared_ptr<AudioInput> input)
{
    if (input)
    {
        input->m_nSerial = ++m_nSerial;
        Report(SoundEvent::Queued, input);
    }
    m_inputs.Push(std::move(input));
    StartSoundThread();
    try
    {
        m_decodingPool.Post(std::make_shared<SoundDecodeTask>([this] { DecodeNext(); }));
    }
    catch (const Library::work_queue_done&)
    {
        // The pools are stopped around a map load: the input waits for the step of the next Play.
    }
}

void CSoundManager::SkipCurrentOutput()
{
    CutCurrentOutput(ESoundCause::Stopped);
}

void CSoundManager::StopOutputAndClearQueue()
{
    ClearQueue();
    CutCurrentOutput(ESoundCause::Stopped);
}

void CSoundManager::ClearQueue()
{
    m_inputs.Reset();
    std::vector<CSoundQueue::Dropped> dropped;
    {
        // Under the input lock, under which a decode step hands its output over: an output of an input decoded
        // before the clear is either dropped with the queue or never queued.
        std::lock_guard inputLock(m_inputMutex);
        m_currentInput.reset();
        std::lock_guard lock(m_queueMutex);
        dropped = m_queue.Clear();
    }
    ReportDropped(dropped, /*inputsToo=*/false);
}

// Play may be called from several threads at once: the first caller claims the start, the others go on at once,
// as the thread reads what they queued once it runs. A refused thread gives the claim back to the next Play.
void CSoundManager::StartSoundThread()
{
    bool claimed = false;
    if (!m_bSoundThreadClaimed.compare_exchange_strong(claimed, true))
        return;
    m_soundThread = m_startThread([this] { SoundLoop(); });
    if (!m_soundThread)
        m_bSoundThreadClaimed.store(false);
}

void CSoundManager::StopSoundThread()
{
    {
        std::lock_guard lock(m_queueMutex);
        m_bStopping = true;
        if (m_currentOutput)
            m_currentOutput->Stop();
    }
    m_queueChanged.NotifyAll();
    CLowThread::ThreadJoin(m_soundThread);
    m_soundThread.reset();
}

void CSoundManager::CutCurrentOutput(ESoundCause cause)
{
    {
        std::lock_guard lock(m_queueMutex);
        if (!m_currentOutput)
            return;
        if (!m_cut)
            m_cut = cause;
        m_currentOutput->Stop();
    }
    m_queueChanged.NotifyAll();
}

// One step per Play, in posting order. The input is whichever is at the front; a step whose own input a clear
// removed finds the queue empty and ends, so that no step ever waits for a later Play (and a pool that is stopped
// around a map load can always join its worker).
void CSoundManager::DecodeNext()
{
    std::shared_ptr<AudioInput> input;
    if (!m_inputs.TryPop(input) || !input)
        return;
    {
        std::lock_guard lock(m_inputMutex);
        m_currentInput = input;
    }
    std::shared_ptr<AudioOutput> output = input->Decode();
    CSoundQueue::Added added;
    {
        std::lock_guard inputLock(m_inputMutex);
        if (!output || m_currentInput != input)
        {
            CallBackStatus(input, AudioInput::PlayStatusNoOutput);
            ReportRun(RunFailed);
            return;
        }
        output->m_pInput = input;
        std::lock_guard lock(m_queueMutex);
        added = m_queue.Add(std::move(output), CLowTime::TimeGetTickApp(), m_heard);
        if (added.cut && m_currentOutput)
        {
            m_cut = added.cut;
            m_currentOutput->Stop();
        }
    }
    m_queueChanged.NotifyAll();
    ReportDropped(added.dropped, /*inputsToo=*/true);
}

bool CSoundManager::WaitForPeriodEnd(std::unique_lock<std::mutex>& lock)
{
    const uint64_t now = NowMs();
    const uint64_t half = kPeriodMs / 2;
    uint64_t end = (now + half) / kPeriodMs * kPeriodMs;
    end = end >= half ? end - half : 0;
    if (end < now)
        end += kPeriodMs;
    const PAL::EngineClock::time_point due{std::chrono::milliseconds(end)};
    m_queueChanged.WaitUntil(lock, due, [this] { return m_bStopping; });
    return !m_bStopping;
}

std::shared_ptr<AudioOutput> CSoundManager::NextToHear()
{
    std::unique_lock lock(m_queueMutex);
    for (;;)
    {
        m_queueChanged.Wait(lock, [this] { return m_bStopping || !m_queue.Empty(); });
        if (!WaitForPeriodEnd(lock))
            return nullptr;
        std::vector<CSoundQueue::Dropped> dropped;
        std::shared_ptr<AudioOutput> output = m_queue.Next(CLowTime::TimeGetTickApp(), dropped);
        if (output)
        {
            m_currentOutput = output;
            m_heard = CSoundQueue::Heard{output->m_pInput ? output->m_pInput->m_role : SoundRole{},
                                         CLowTime::TimeGetTickApp(), output->LengthMs()};
            m_cut.reset();
        }
        lock.unlock();
        ReportDropped(dropped, /*inputsToo=*/true);
        if (output)
            return output;
        lock.lock();
    }
}

// The application plays the sound it was handed: it is heard for its length, as on the device, unless it is cut.
void CSoundManager::HearRedirected(uint32_t lengthMs)
{
    const uint64_t now = NowMs();
    const PAL::EngineClock::time_point end{std::chrono::milliseconds(now + lengthMs)};
    std::unique_lock lock(m_queueMutex);
    m_queueChanged.WaitUntil(lock, end, [this] { return m_bStopping || m_cut.has_value(); });
}

void CSoundManager::SoundLoop()
{
    bool runStarted = false;
    while (std::shared_ptr<AudioOutput> output = NextToHear())
    {
        const uint32_t started = CLowTime::TimeGetTickApp();
        Report(SoundEvent::Started, output->m_pInput);
        const auto* text = dynamic_cast<const AudioOutputText*>(output.get());
        const auto* pcm = dynamic_cast<const AudioOutputPCM*>(output.get());
        // A speech engine that renders its sound makes a text's output PCM: redirected, it is still the text.
        auto* spoken = dynamic_cast<AudioInputText*>(output->m_pInput.get());
        bool played = true;
        // A run starts as it ends, whether the device or the application makes the sound.
        if (!runStarted && m_statusCallback)
        {
            m_statusCallback(RunStarted);
            runStarted = true;
        }
        if (m_redirectText && (text || spoken))
            m_redirectText(text ? text->Text() : spoken->Serialize(/*namesOnly=*/false));
        else if (m_redirectPCM && pcm)
        {
            m_redirectPCM(pcm->PCMData());
            HearRedirected(pcm->LengthMs().value_or(0));
        }
        else
            played = output->Play();
        std::optional<ESoundCause> cut;
        bool empty = false;
        {
            std::unique_lock lock(m_queueMutex);
            WaitForPeriodEnd(lock);
            cut = m_cut;
            empty = m_queue.Empty();
            m_currentOutput.reset();
            m_heard.reset();
            m_cut.reset();
        }
        const uint32_t heard = CLowTime::TimeGetTickApp() - started;
        if (played)
        {
            m_nLastPlayTime.store(CLowTime::TimeGetTickApp());
            Report(cut ? SoundEvent::Cut : SoundEvent::Ended, output->m_pInput, heard, cut.value_or(ESoundCause::Stale));
            CallBackStatus(output->m_pInput, AudioInput::PlayStatusPlayed);
            if (empty)
            {
                ReportRun(RunFinished);
                runStarted = false;
            }
        }
        else
        {
            Report(SoundEvent::Cut, output->m_pInput, heard, cut.value_or(ESoundCause::Stopped));
            CallBackStatus(output->m_pInput, AudioInput::PlayStatusFailed);
            ReportRun(RunFailed);
            runStarted = false;
        }
    }
}

void CSoundManager::CallBackStatus(std::shared_ptr<AudioInput> input, AudioInput::EPlayStatus status) const
{
    if (!input)
        return;
    m_dispatcher.Post(nullptr, 0, 0, [input, status] { input->m_playStatus.emit(status); });
}

void CSoundManager::ReportRun(ERunStatus status) const
{
    if (m_statusCallback)
        m_statusCallback(status);
}

void CSoundManager::ReportDropped(const std::vector<CSoundQueue::Dropped>& dropped, bool inputsToo) const
{
    for (const CSoundQueue::Dropped& sound : dropped)
    {
        Report(SoundEvent::Dropped, sound.output->m_pInput, 0, sound.cause);
        if (inputsToo)
            CallBackStatus(sound.output->m_pInput, AudioInput::PlayStatusNoOutput);
    }
}

void CSoundManager::Report(SoundEvent::EWhat what, const std::shared_ptr<AudioInput>& input, uint32_t heardMs,
                           ESoundCause cause) const
{
    if (m_timeline && input)
        m_timeline(SoundEvent{what, input, heardMs, cause});
}
}  // namespace Audio
