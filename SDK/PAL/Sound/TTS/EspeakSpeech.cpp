#include "PAL/Sound/TTS/CLowTTS.h"

#include "PAL/Sound/CLowSound.h"
#include "PAL/Sound/TTS/EspeakProcess.h"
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

// The one thread that talks to espeak-ng's library, which keeps global state: every call of the engine is a task
// run here in order. The library lists the voices and checks the one chosen; the speech itself is rendered by the
// command in a process of its own, so that a text sounds the same whatever was spoken before.
class CSpeechWorker
{
public:
    CSpeechWorker()
    {
        m_thread = CLowThread::ThreadCreate([this] { Run(); }, "TTS synthesis", CLowThread::Priority::Normal);
        Call(
            [this]
            {
                m_bReady = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0) > 0;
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

    bool Ready() const { return m_bReady; }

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

    // The text as a RIFF WAVE in the voice chosen; empty when it could not be rendered in time.
    std::string Render(const std::string& text)
    {
        std::string voice;
        {
            std::lock_guard lock(m_mutex);
            voice = m_strVoice;
        }
        return RenderInOwnProcess(voice, text, kRenderWait);
    }

    // The voice of the renders to come, once the library has taken its name: "en" for one it does not know.
    void ChooseVoice(const std::string& name)
    {
        std::lock_guard lock(m_mutex);
        m_strVoice = name;
    }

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
    std::string m_strVoice = "en";  // under m_mutex
    bool m_bReady = false;          // written by the first task, before any other runs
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
    std::string chosen = "en";
    worker->Call(
        [&voice, &chosen]
        {
            if (!IsSystemLanguage(voice.m_strLanguage) && espeak_SetVoiceByName(voice.m_strName.c_str()) == EE_OK)
                chosen = voice.m_strName;
        });
    worker->ChooseVoice(chosen);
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
    pcm->nSamplesPerSec = uint32_t(uint8_t(wav[24])) | uint32_t(uint8_t(wav[25])) << 8 |
                          uint32_t(uint8_t(wav[26])) << 16 | uint32_t(uint8_t(wav[27])) << 24;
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
