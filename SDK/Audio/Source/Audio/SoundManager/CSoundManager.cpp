#include "Audio/Source/Audio/SoundManager/CSoundManager.h"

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
    StopCurrentOutput();
}

void CSoundManager::StopOutputAndClearQueue()
{
    ClearQueue();
    StopCurrentOutput();
}

void CSoundManager::ClearQueue()
{
    m_inputs.Reset();
    // Under the input lock, under which a decode step hands its output over: an output of an input decoded before
    // the clear is either dropped with the queue or never queued.
    std::lock_guard lock(m_inputMutex);
    m_currentInput.reset();
    m_outputs.Reset();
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
    StopCurrentOutput();
    m_outputs.WakeupAndStop();
    CLowThread::ThreadJoin(m_soundThread);
    m_soundThread.reset();
}

void CSoundManager::StopCurrentOutput()
{
    std::lock_guard lock(m_outputMutex);
    if (m_currentOutput)
        m_currentOutput->Stop();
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
    std::lock_guard lock(m_inputMutex);
    if (output && m_currentInput == input)
    {
        output->m_pInput = input;
        m_outputs.Push(std::move(output));
        return;
    }
    CallBackStatus(input, AudioInput::PlayStatusNoOutput);
    ReportRun(RunFailed);
}

void CSoundManager::SoundLoop()
{
    bool runStarted = false;
    while (true)
    {
        std::shared_ptr<AudioOutput> output = m_outputs.Pop();
        if (!output || !m_outputs.IsRunning())
            return;
        {
            std::lock_guard lock(m_outputMutex);
            m_currentOutput = output;
        }
        const auto* text = dynamic_cast<const AudioOutputText*>(output.get());
        const auto* pcm = dynamic_cast<const AudioOutputPCM*>(output.get());
        bool played = true;
        if (m_redirectText && text)
            m_redirectText(text->Text());
        else if (m_redirectPCM && pcm)
            m_redirectPCM(pcm->PCMData());
        else
        {
            if (!runStarted && m_statusCallback)
            {
                m_statusCallback(RunStarted);
                runStarted = true;
            }
            played = output->Play();
        }
        if (played)
        {
            m_nLastPlayTime.store(CLowTime::TimeGetTickApp());
            CallBackStatus(output->m_pInput, AudioInput::PlayStatusPlayed);
            if (m_outputs.Size() == 0)
            {
                ReportRun(RunFinished);
                runStarted = false;
            }
        }
        else
        {
            CallBackStatus(output->m_pInput, AudioInput::PlayStatusFailed);
            ReportRun(RunFailed);
            runStarted = false;
        }
        std::lock_guard lock(m_outputMutex);
        m_currentOutput.reset();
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
}  // namespace Audio
