#include "PAL/Sound/TTS/CLowTTS.h"

#include "PAL/Sound/CLowSound.h"
#include "PAL/Sound/WavBytes.h"
#include "PAL/System/CLowThread.h"

#include <espeak-ng/speak_lib.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>

namespace PAL::Sound::TTS
{
namespace
{
// How long a caller waits for one rendering before it gives up on it: on the host's clock on purpose, since it bounds
// espeak-ng's own work, which takes the host's time whatever the engine's clock says.
constexpr auto kRenderWait = std::chrono::seconds(20);

int CollectSamples(short* samples, int count, espeak_EVENT* events)
{
    if (samples && count > 0 && events)
    {
        auto* out = static_cast<std::vector<int16_t>*>(events->user_data);
        out->insert(out->end(), samples, samples + count);
    }
    return 0;
}

// The one thread that talks to espeak-ng, which keeps global state: every call of the engine is a task run here in
// order.
class CSpeechWorker
{
public:
    CSpeechWorker()
    {
        m_thread = CLowThread::ThreadCreate([this] { Run(); }, "TTS synthesis", CLowThread::Priority::Normal);
        Call(
            [this]
            {
                m_nRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
                espeak_SetSynthCallback(&CollectSamples);
            });
    }

    ~CSpeechWorker()
    {
        Call([] { espeak_Terminate(); });
        {
            std::lock_guard lock(m_mutex);
            m_bStopping = true;
        }
        m_wake.notify_all();
        CLowThread::ThreadJoin(m_thread);
    }

    bool Ready() const { return m_nRate > 0; }

    // Runs task on the worker and waits for it, at most wait; false when it did not finish in time (it still runs).
    bool Call(std::function<void()> task, std::chrono::milliseconds wait = std::chrono::hours(1))
    {
        auto done = std::make_shared<Completion>();
        {
            std::lock_guard lock(m_mutex);
            m_tasks.push_back(
                [task = std::move(task), done]
                {
                    task();
                    std::lock_guard doneLock(done->mutex);
                    done->finished = true;
                    done->wake.notify_all();
                });
        }
        m_wake.notify_all();
        std::unique_lock lock(done->mutex);
        return done->wake.wait_for(lock, wait, [&] { return done->finished; });
    }

    // The text as a RIFF WAVE; empty when it could not be rendered in time.
    std::string Render(const std::string& text)
    {
        auto samples = std::make_shared<std::vector<int16_t>>();
        auto rendered = std::make_shared<bool>(false);
        const bool finished = Call(
            [text, samples, rendered]
            {
                *rendered =
                    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                 espeakCHARS_AUTO | espeakPHONEMES | espeakENDPAUSE, nullptr, samples.get()) == EE_OK;
            },
            kRenderWait);
        if (!finished || !*rendered || samples->empty())
            return std::string();
        std::string wav = RiffWaveHeader(1, uint32_t(m_nRate), 16, uint32_t(samples->size() * 2));
        for (const int16_t sample : *samples)
        {
            wav.push_back(char(uint16_t(sample) & 0xFF));
            wav.push_back(char(uint16_t(sample) >> 8));
        }
        return wav;
    }

    int Rate() const { return m_nRate; }

private:
    struct Completion
    {
        std::mutex mutex;
        std::condition_variable wake;
        bool finished = false;
    };

    void Run()
    {
        while (true)
        {
            std::function<void()> task;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_bStopping || !m_tasks.empty(); });
                if (m_tasks.empty())
                    return;
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
            task();
        }
    }

    std::shared_ptr<CThreadHandle> m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    bool m_bStopping = false;
    int m_nRate = 0;  // written by the first task, before any other runs
};

// espeak-ng cannot be started again once it was terminated: one engine for the process, made by the first
// TtsInitialize; between TtsDeinitialize and the next TtsInitialize the layer answers as if it had none.
std::mutex g_mutex;
bool g_bInitialised = false;

std::shared_ptr<CSpeechWorker> Engine()
{
    static const std::shared_ptr<CSpeechWorker> s_engine = std::make_shared<CSpeechWorker>();
    return s_engine;
}

std::shared_ptr<CSpeechWorker> Worker()
{
    std::lock_guard lock(g_mutex);
    return g_bInitialised ? Engine() : nullptr;
}

bool IsSystemLanguage(const std::string& language)
{
    return language.empty() || strcasecmp(language.c_str(), "System") == 0;
}

// The first language of an espeak voice record: a priority byte, then the text.
std::string FirstLanguage(const espeak_VOICE& voice)
{
    return voice.languages && voice.languages[0] ? std::string(voice.languages + 1) : std::string();
}
}  // namespace

bool TtsInitialize()
{
    std::lock_guard lock(g_mutex);
    Engine();
    g_bInitialised = true;
    return true;
}

bool TtsDeinitialize()
{
    std::lock_guard lock(g_mutex);
    g_bInitialised = false;
    return true;
}

bool TtsSetVoice(const TTSVoice& voice)
{
    const std::shared_ptr<CSpeechWorker> worker = Worker();
    if (!worker)
        return false;
    worker->Call(
        [voice]
        {
            if (IsSystemLanguage(voice.m_strLanguage) || espeak_SetVoiceByName(voice.m_strName.c_str()) != EE_OK)
                espeak_SetVoiceByName("en");
        });
    return true;
}

bool TtsGetVoiceList(std::vector<TTSVoice>& voices)
{
    const std::shared_ptr<CSpeechWorker> worker = Worker();
    if (!worker)
    {
        voices.push_back({"System", "System", 1});
        return true;
    }
    worker->Call(
        [&voices]
        {
            for (const espeak_VOICE* const* voice = espeak_ListVoices(nullptr); voice && *voice; ++voice)
                voices.push_back({FirstLanguage(**voice), (*voice)->name ? (*voice)->name : "", 0});
        });
    return !voices.empty();
}

bool TtsSetVolume(int /*volume*/)
{
    return true;
}

void TTSDecode(const std::string& text, std::function<void(const std::unique_ptr<unsigned char[]>&, unsigned int)> done)
{
    if (!done)
        return;
    const std::shared_ptr<CSpeechWorker> worker = Worker();
    const std::string wav = worker && worker->Ready() ? worker->Render(text) : std::string();
    std::unique_ptr<unsigned char[]> bytes;
    if (!wav.empty())
    {
        bytes = std::make_unique<unsigned char[]>(wav.size());
        std::memcpy(bytes.get(), wav.data(), wav.size());
    }
    done(bytes, unsigned(wav.size()));
}

bool TtsPlay(const std::string& text)
{
    LowSoundMPData volume;
    SoundGetMPInfo(MPInfoOutputVolume, &volume);
    const std::shared_ptr<CSpeechWorker> worker = Worker();
    if (volume.fValue == 0.0f || !worker || !worker->Ready())
        return true;
    const std::string wav = worker->Render(text);
    constexpr size_t kHeader = 44;
    if (wav.size() <= kHeader)
        return true;
    auto pcm = std::make_shared<LowSoundPCM>();
    pcm->nChannels = 1;
    pcm->nSamplesPerSec = uint32_t(worker->Rate());
    pcm->wBitsPerSample = 16;
    pcm->nBlockAlign = 2;
    pcm->nAvgBytesPerSec = pcm->nSamplesPerSec * 2;
    BufferData buffer;
    buffer.size = uint32_t(wav.size() - kHeader);
    buffer.data = std::make_unique<uint8_t[]>(buffer.size);
    std::memcpy(buffer.data.get(), wav.data() + kHeader, buffer.size);
    pcm->buffers.push_back(std::move(buffer));
    SoundPlay(pcm);
    return true;
}

bool TtsStop()
{
    return SoundStop();
}

bool TtsIsPlaying()
{
    return false;
}
}  // namespace PAL::Sound::TTS
