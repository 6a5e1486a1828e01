#include "Audio/Source/Audio/SoundManager/CSoundManager.h"

#include "Audio/Source/Audio/SoundInputs/AudioInputFile.h"
#include "Audio/Source/Audio/SoundInputs/AudioInputText.h"
#include "Audio/Source/Audio/SoundOutputs/AudioOutputPCM.h"

#include "PAL/Sound/CLowSound.h"
#include "PAL/Sound/SoundSink.h"
#include "PAL/System/CLowTime.h"
#include "PAL/System/ClockWait.h"
#include "Support/Audio/WavBuilder.h"
#include "Support/Library/DispatcherTestSupport.h"
#include "Support/Library/VirtualTime.h"
#include "Support/Roots/FileLayerFixture.h"
#include "Support/Threads/CGate.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Audio::AudioInput;
using Audio::CSoundManager;
using Audio::ERunStatus;

// What the inputs and the run reported.
class Reports : public sigslot::has_slots<>
{
public:
    void Watch(AudioInput& input) { input.m_playStatus.connect(this, &Reports::OnInput); }
    void OnInput(AudioInput::EPlayStatus status)
    {
        std::lock_guard lock(m_mutex);
        m_inputs.push_back(status);
    }
    void OnRun(ERunStatus status)
    {
        std::lock_guard lock(m_mutex);
        m_runs.push_back(status);
    }
    std::vector<int> Inputs() const
    {
        std::lock_guard lock(m_mutex);
        return {m_inputs.begin(), m_inputs.end()};
    }
    std::vector<int> Runs() const
    {
        std::lock_guard lock(m_mutex);
        return {m_runs.begin(), m_runs.end()};
    }

private:
    mutable std::mutex m_mutex;
    std::vector<AudioInput::EPlayStatus> m_inputs;
    std::vector<ERunStatus> m_runs;
};

// An input whose decoding waits at a gate, then gives ms of silence.
class GatedInput : public AudioInput
{
public:
    explicit GatedInput(uint32_t ms) : m_nMs(ms) {}
    std::shared_ptr<Audio::AudioOutput> Decode() override
    {
        m_started.Open();
        m_release.Wait();
        auto pcm = std::make_shared<PAL::Sound::LowSoundPCM>();
        pcm->nChannels = 1;
        pcm->nSamplesPerSec = 8000;
        pcm->wBitsPerSample = 16;
        pcm->nBlockAlign = 2;
        PAL::Sound::BufferData buffer;
        buffer.size = 16 * m_nMs;
        buffer.data = std::make_unique<uint8_t[]>(buffer.size);
        pcm->buffers.push_back(std::move(buffer));
        return std::make_shared<Audio::AudioOutputPCM>(pcm);
    }
    Root::CString Serialize(bool) override { return "gated"; }

    CGate m_started;
    CGate m_release;

private:
    uint32_t m_nMs;
};

// Sounds play on the null sink for their length of a virtual clock, which the tests move only once the engine is
// idle: whether a sound still plays when the next is decoded does not depend on the machine's speed.
class CSoundManagerTest : public MorvaTest::FileLayerFixture
{
protected:
    void SetUp() override
    {
        FileLayerFixture::SetUp();
        ASSERT_NE(nullptr, Library::CDispatcher::CreateThread());
        ASSERT_TRUE(PAL::Sound::SoundInitialize(m_sink));
        m_manager = std::make_unique<CSoundManager>(Dispatcher());
        m_manager->SetStatusCallback([this](ERunStatus status) { m_reports.OnRun(status); });
    }
    void TearDown() override
    {
        m_manager.reset();
        PAL::Sound::SoundDeinitialize();
        StopDispatcher();
        FileLayerFixture::TearDown();
    }

    // A WAV of ms milliseconds at 8 kHz.
    std::shared_ptr<AudioInput> Sound(const std::string& name, uint32_t ms)
    {
        MorvaTest::Audio::WavBuilder wav;
        wav.rate = 8000;
        wav.samples = std::string(size_t(16) * ms, '\0');
        WriteFile(name, wav.Build());
        return Watched(std::make_shared<Audio::AudioInputFile>(Root::CFilePath(name.c_str())));
    }
    template <class Input> std::shared_ptr<Input> Watched(std::shared_ptr<Input> input)
    {
        m_reports.Watch(*input);
        return input;
    }
    ::testing::AssertionResult InputsReported(size_t count)
    {
        return RunUntil([&] { return m_reports.Inputs().size() >= count; });
    }
    ::testing::AssertionResult RunUntil(const std::function<bool()>& done)
    {
        return m_time.RunUntil(done, std::chrono::minutes(2));
    }
    // Inputs report through the dispatcher, runs on the playback thread: either may come first, so a check of both
    // waits for both.
    ::testing::AssertionResult Reported(size_t inputs, size_t runs)
    {
        return RunUntil([&] { return m_reports.Inputs().size() >= inputs && m_reports.Runs().size() >= runs; });
    }
    // Sounds start at the end of the output's period: the clock moves on to it.
    ::testing::AssertionResult SoundStarted()
    {
        return RunUntil([&] { return !m_sink->Played().empty(); });
    }
    ::testing::AssertionResult RunReported(int status)
    {
        return RunUntil(
            [&]
            {
                const std::vector<int> runs = m_reports.Runs();
                return std::find(runs.begin(), runs.end(), status) != runs.end();
            });
    }

    // From a tick above 0, which the manager's last play time would read as never.
    MorvaTest::CVirtualTime m_time{MorvaTest::kVirtualWall, std::chrono::seconds(1)};
    std::shared_ptr<PAL::Sound::CNullSoundSink> m_sink = std::make_shared<PAL::Sound::CNullSoundSink>();
    Reports m_reports;
    std::unique_ptr<CSoundManager> m_manager;
};

TEST_F(CSoundManagerTest, InputsPlayInOrderAsOneRun)
{
    EXPECT_EQ(m_manager->LastPlayTime(), 0u);
    m_manager->Play(Sound("a.wav", 300));
    m_manager->Play(Sound("b.wav", 10));
    ASSERT_TRUE(Reported(2, 2));
    EXPECT_EQ(m_reports.Inputs(), (std::vector<int>{0, 0}));
    EXPECT_EQ(m_reports.Runs(), (std::vector<int>{0, 1}));
    const auto played = m_sink->Played();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].bytes, 4800u);
    EXPECT_EQ(played[1].bytes, 160u);
    EXPECT_NE(m_manager->LastPlayTime(), 0u);
}

TEST_F(CSoundManagerTest, AnInputWithoutOutputIsReportedAndTheOthersPlay)
{
    m_manager->Play(Sound("a.wav", 20));
    m_manager->Play(Watched(std::make_shared<Audio::AudioInputFile>(Root::CFilePath("missing.wav"))));
    m_manager->Play(Sound("c.wav", 20));
    ASSERT_TRUE(InputsReported(3));
    std::vector<int> inputs = m_reports.Inputs();
    std::sort(inputs.begin(), inputs.end());  // the failure may be reported before the first sound ends
    EXPECT_EQ(inputs, (std::vector<int>{0, 0, 3}));
    EXPECT_TRUE(RunReported(2));
    EXPECT_EQ(m_sink->Played().size(), 2u);
}

TEST_F(CSoundManagerTest, ClearingWhileDecodingDropsTheOutputAndLetsTheSoundPlayOn)
{
    m_manager->Play(Sound("long.wav", 300));
    ASSERT_TRUE(SoundStarted());
    auto gated = Watched(std::make_shared<GatedInput>(10));
    m_manager->Play(gated);
    ASSERT_TRUE(gated->m_started.Wait());
    m_manager->ClearQueue();
    gated->m_release.Open();
    ASSERT_TRUE(Reported(2, 3));
    EXPECT_EQ(m_reports.Inputs(), (std::vector<int>{3, 0}));
    const auto played = m_sink->Played();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_FALSE(played[0].stopped);
    EXPECT_EQ(m_reports.Runs(), (std::vector<int>{0, 2, 1}));
}

TEST_F(CSoundManagerTest, StopAndClearEndsTheSoundAndPlaysNothingQueued)
{
    m_manager->SkipCurrentOutput();  // nothing plays: nothing happens
    m_manager->Play(Sound("long.wav", 60000));
    m_manager->Play(Sound("next.wav", 10));
    ASSERT_TRUE(SoundStarted());
    m_manager->StopOutputAndClearQueue();
    // The stopped sound counts as played; the next one, dropped while decoding or queued, is never heard.
    ASSERT_TRUE(RunUntil(
        [&]
        {
            const std::vector<int> inputs = m_reports.Inputs();
            return std::find(inputs.begin(), inputs.end(), 0) != inputs.end();
        }));
    const auto played = m_sink->Played();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played[0].stopped);
}

TEST_F(CSoundManagerTest, SkipGoesOnWithTheNextSound)
{
    m_manager->Play(Sound("long.wav", 60000));
    m_manager->Play(Sound("next.wav", 10));
    ASSERT_TRUE(SoundStarted());
    m_manager->SkipCurrentOutput();
    ASSERT_TRUE(InputsReported(2));
    EXPECT_EQ(m_sink->Played().size(), 2u);
    // One run, or two when the next sound was still decoding as the first one ended.
    ASSERT_TRUE(RunUntil([&] { return !m_reports.Runs().empty() && m_reports.Runs().back() == 1; }));
    const std::vector<int> runs = m_reports.Runs();
    EXPECT_TRUE(runs == (std::vector<int>{0, 1}) || runs == (std::vector<int>{0, 1, 0, 1})) << runs.size();
}

TEST_F(CSoundManagerTest, RedirectedTextIsNeverSpokenAndCountsAsPlayed)
{
    std::vector<std::string> texts;
    m_manager->RedirectTTSOutput([&texts](const Root::CString& text) { texts.emplace_back(text.GetBuffer()); });
    m_manager->Play(Watched(std::make_shared<Audio::AudioInputText>("Turn left \\pau=200 now")));
    ASSERT_TRUE(Reported(1, 2));
    EXPECT_EQ(texts, std::vector<std::string>{"Turn left now"});
    EXPECT_EQ(m_reports.Inputs(), std::vector<int>{0});
    EXPECT_EQ(m_reports.Runs(), (std::vector<int>{0, 1}));  // the run starts and ends as a spoken one
    EXPECT_TRUE(m_sink->Played().empty());
    EXPECT_NE(m_manager->LastPlayTime(), 0u);
}

TEST_F(CSoundManagerTest, ARunEndsWhileTheNextInputIsStillDecoding)
{
    m_manager->Play(Sound("a.wav", 10));
    auto gated = Watched(std::make_shared<GatedInput>(10));
    m_manager->Play(gated);
    ASSERT_TRUE(gated->m_started.Wait());
    ASSERT_TRUE(InputsReported(1));
    ASSERT_TRUE(RunUntil([&] { return m_reports.Runs().size() >= 2; }));
    gated->m_release.Open();
    ASSERT_TRUE(InputsReported(2));
    ASSERT_TRUE(RunUntil([&] { return m_reports.Runs().size() >= 4; }));
    EXPECT_EQ(m_reports.Runs(), (std::vector<int>{0, 1, 0, 1}));
}

// A second caller of Play on another thread while the first one is still starting the sound thread: one sound
// thread, both sounds heard in order, and the manager stops.
TEST_F(CSoundManagerTest, TwoCallersAtOnceStartOneSoundThread)
{
    int starts = 0;
    std::unique_ptr<CSoundManager> manager;
    const std::shared_ptr<AudioInput> second = Sound("b.wav", 10);
    manager = std::make_unique<CSoundManager>(Dispatcher(),
                                              [&](std::function<void()> loop)
                                              {
                                                  if (++starts == 1)
                                                      std::thread([&] { manager->Play(second); }).join();
                                                  return PAL::StartClockThread(std::move(loop), "CSoundManager",
                                                                               CLowThread::Priority::Normal);
                                              });
    manager->SetStatusCallback([this](ERunStatus status) { m_reports.OnRun(status); });
    manager->Play(Sound("a.wav", 300));
    EXPECT_EQ(starts, 1);
    ASSERT_TRUE(Reported(2, 2));
    EXPECT_EQ(m_reports.Inputs(), (std::vector<int>{0, 0}));
    const auto played = m_sink->Played();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].bytes, 4800u);
    EXPECT_EQ(played[1].bytes, 160u);
    manager.reset();
}

// The timeline on the engine's clock: each sound starts and ends at the end of an output period (5 ms past a whole
// 10 ms), an instruction that would come too late behind a notice cuts it, and a stale one is dropped unheard.
TEST_F(CSoundManagerTest, TheTimelineHearsWhenEachSoundStartsEndsOrIsCutOrDropped)
{
    std::mutex mutex;
    std::vector<std::string> events;
    const auto start = CLowTime::TimeGetTickApp();
    m_manager->SetTimeline(
        [&](const Audio::SoundEvent& event)
        {
            static const char* const kWhat[] = {"queued", "started", "ended", "cut", "dropped"};
            std::string line = std::to_string(CLowTime::TimeGetTickApp() - start) + " " + kWhat[event.what] + " #" +
                               std::to_string(event.input->m_nSerial);
            if (event.what == Audio::SoundEvent::Ended || event.what == Audio::SoundEvent::Cut)
                line += " " + std::to_string(event.heardMs) + " ms";
            if (event.what == Audio::SoundEvent::Cut || event.what == Audio::SoundEvent::Dropped)
                line += std::string(" ") + Audio::CauseName(event.cause);
            std::lock_guard lock(mutex);
            events.push_back(line);
        });
    const auto instruction = [&](const std::string& name, uint32_t ms, uint32_t reachIn)
    {
        std::shared_ptr<AudioInput> input = Sound(name, ms);
        input->m_role = {Audio::SoundRole::Instruction, 0, CLowTime::TimeGetTickApp() + reachIn};
        return input;
    };
    m_manager->Play(Sound("notice.wav", 3000));
    ASSERT_TRUE(m_time.Advance(std::chrono::milliseconds(1000)));
    // Its junction 6 s ahead: behind the notice's 2 s left it would start 4 s ahead.
    m_manager->Play(instruction("prepare.wav", 1000, 6000));
    std::shared_ptr<AudioInput> camera = Sound("camera.wav", 10);
    camera->m_role.kind = Audio::SoundRole::Warning;
    m_manager->Play(camera);
    // 500 ms long, 400 ms ahead: its junction is passed before it could end.
    m_manager->Play(instruction("late.wav", 500, 400));
    ASSERT_TRUE(InputsReported(4));
    ASSERT_TRUE(RunUntil([&] { return m_reports.Runs().size() >= 2; }));
    std::lock_guard lock(mutex);
    EXPECT_EQ(events, (std::vector<std::string>{"0 queued #1", "5 started #1", "1000 queued #2", "1000 queued #3",
                                                "1000 queued #4", "1000 dropped #4 stale", "1005 cut #1 1000 ms late",
                                                "1005 started #2", "2005 ended #2 1000 ms", "2005 started #3",
                                                "2015 ended #3 10 ms"}));
    EXPECT_EQ(m_reports.Runs(), (std::vector<int>{0, 1}));
}

// An input whose output refuses to play, as a busy or broken device does.
class RefusedInput : public AudioInput
{
    struct Refused : Audio::AudioOutput
    {
        bool Play() override { return false; }
        bool Stop() override { return true; }
    };

public:
    std::shared_ptr<Audio::AudioOutput> Decode() override { return std::make_shared<Refused>(); }
    Root::CString Serialize(bool) override { return "refused"; }
};

TEST_F(CSoundManagerTest, AnOutputThatFailsToPlayIsReportedAndTheNextStartsANewRun)
{
    m_manager->Play(Watched(std::make_shared<RefusedInput>()));
    ASSERT_TRUE(InputsReported(1));
    m_manager->Play(Sound("a.wav", 10));
    ASSERT_TRUE(Reported(2, 4));
    EXPECT_EQ(m_reports.Inputs(), (std::vector<int>{4, 0}));
    EXPECT_EQ(m_reports.Runs(), (std::vector<int>{0, 2, 0, 1}));
}
}  // namespace
