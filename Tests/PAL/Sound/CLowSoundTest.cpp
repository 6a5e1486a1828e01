/*
 * Tests the sound layer through sinks that keep a record of the blocks they are given. The
 * fixture's sink writes no file, so its tests look at the order, length and stopping of blocks;
 * the later tests put a wave file sink behind the same calls and read the file back.
 * SoundInitialize installs the sink, SoundPlay returns when the sound has ended or failed, and
 * SoundDeinitialize comes before a file's final content is read.
 */
#include "PAL/Sound/CLowSound.h"
#include "PAL/Sound/SoundSink.h"

#include "Support/Audio/SoundTools.h"
#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <future>
#include <thread>

namespace
{
using namespace PAL::Sound;

// ms of 16-bit sound at the rate and channel count, every sample the value.
std::shared_ptr<LowSoundPCM> Block(uint32_t ms, uint32_t rate = 8000, uint16_t channels = 1, int16_t value = 1000)
{
    auto pcm = std::make_shared<LowSoundPCM>();
    pcm->nChannels = channels;
    pcm->nSamplesPerSec = rate;
    pcm->wBitsPerSample = 16;
    pcm->nBlockAlign = uint16_t(2 * channels);
    pcm->nAvgBytesPerSec = rate * pcm->nBlockAlign;
    BufferData buffer;
    // Whole frames first, then bytes: 40 ms at 8000 Hz mono is 8000 * 40 / 1000 = 320 frames of 2
    // bytes, 640 in all. The product of rate and ms has to fit 32 bits; a minute at 8000 Hz gives
    // 480000000, which does.
    buffer.size = rate * ms / 1000 * pcm->nBlockAlign;
    buffer.data = std::make_unique<uint8_t[]>(buffer.size);
    // The bound i + 1 keeps the two-byte copy inside the buffer, and an empty buffer is left
    // alone.
    for (uint32_t i = 0; i + 1 < buffer.size; i += 2)
        std::memcpy(buffer.data.get() + i, &value, 2);
    pcm->buffers.push_back(std::move(buffer));
    return pcm;
}

class CLowSoundTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(SoundInitialize(m_sink)); }
    void TearDown() override { SoundDeinitialize(); }

    // gtest builds a new fixture for each test, so the record starts empty every time.
    std::shared_ptr<CNullSoundSink> m_sink = std::make_shared<CNullSoundSink>();
};

TEST_F(CLowSoundTest, NothingToPlayIsFalseAndThereAreNoCapabilities)
{
    // A null block and an empty batch are both refused before anything reaches the sink, as the
    // empty record at the end confirms.
    EXPECT_FALSE(SoundPlay(std::shared_ptr<LowSoundPCM>()));
    EXPECT_FALSE(SoundPlay(std::vector<std::shared_ptr<LowSoundPCM>>()));
    EXPECT_TRUE(SoundStop());
    EXPECT_FALSE(SoundPlaying());
    EXPECT_EQ(SoundGetMPCapabilities(), 0u);
    LowSoundMPData data;
    // Set to true beforehand, so that false afterwards shows the call wrote the answer.
    data.bValue = true;
    SoundGetMPInfo(MPInfoHFPAvailable, &data);
    EXPECT_FALSE(data.bValue);
    SoundGetMPInfo(MPInfoOutputVolume, &data);
    EXPECT_EQ(data.fValue, 1.0f);
    EXPECT_TRUE(m_sink->Played().empty());
}

TEST_F(CLowSoundTest, TheNullSinkRecordsEveryBlockForItsDuration)
{
    ASSERT_TRUE(SoundPlay({Block(40), Block(20, 16000, 2)}));
    const std::vector<PlayedBlock> played = m_sink->Played();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].rate, 8000u);
    EXPECT_EQ(played[0].channels, 1);
    EXPECT_EQ(played[0].bytes, 640u);
    EXPECT_GE(played[0].end - played[0].start, 40u);
    EXPECT_EQ(played[1].rate, 16000u);
    EXPECT_EQ(played[1].channels, 2);
    // 16000 * 20 / 1000 = 320 frames, at 4 bytes for two channels: 1280 bytes.
    EXPECT_EQ(played[1].bytes, 1280u);
    // Blocks of a batch follow one another without overlap.
    EXPECT_GE(played[1].start, played[0].end);
    EXPECT_FALSE(played[1].stopped);
}

TEST_F(CLowSoundTest, StopEndsTheSoundAtOnceAndAnotherPlayMeanwhileIsBusy)
{
    // SoundPlay blocks, so it runs on another thread. Two minutes of sound leave ample time for
    // the stop to arrive during the first block.
    auto playing = std::async(std::launch::async, [] { return SoundPlay({Block(60000), Block(60000)}); });
    // Without this wait the short block below could start first and the long batch would be the
    // one turned away.
    m_sink->WaitForStarted(1);
    EXPECT_FALSE(SoundPlay(Block(10)));
    EXPECT_TRUE(SoundStop());
    // Being stopped is not a failure: the interrupted call still returns true.
    EXPECT_TRUE(playing.get());
    const std::vector<PlayedBlock> played = m_sink->Played();
    ASSERT_EQ(played.size(), 1u);  // the rest of the batch is not played
    EXPECT_TRUE(played[0].stopped);
    // The stop ends the current sound and does not linger to block the next one.
    EXPECT_TRUE(SoundPlay(Block(5)));
}

TEST_F(CLowSoundTest, ABlockTheSinkCannotTakeFailsTheSound)
{
    auto broken = Block(10);
    // A frame of zero bytes makes the format unusable, although the data itself is there.
    broken->nBlockAlign = 0;
    EXPECT_FALSE(SoundPlay(broken));
    EXPECT_FALSE(SoundPlay({Block(5), broken, Block(5)}));
    // The one entry is the first block of the batch. The broken block is not recorded by this
    // sink, and the block after it is not tried.
    EXPECT_EQ(m_sink->Played().size(), 1u);
}

TEST(WavFileSinkTest, WritesWhatIsHeardAsOneWaveFileThatSoxiReads)
{
    const MorvaTest::TempFolder folder;
    const std::string path = folder.Path("out.wav");
    ASSERT_TRUE(SoundInitialize(MakeWavFileSink(path)));
    // The first block fixes the file's format at 22050 Hz mono, so the stereo block after it has
    // to be converted.
    ASSERT_TRUE(SoundPlay(Block(200, 22050, 1)));
    ASSERT_TRUE(SoundPlay(Block(100, 44100, 2)));  // converted to the file's format
    SoundDeinitialize();
    const MorvaTest::Audio::SoxInfo info = MorvaTest::Audio::Soxi(path);
    ASSERT_EQ(info.failure, "");
    EXPECT_EQ(info.rate, 22050);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.bits, 16);
    // The two blocks and the silence between them, short here.
    EXPECT_GE(info.samples, 4410 + 2205);
    // 200 ms is 4410 samples and 100 ms is 2205 at the file's rate, 6615 together. The gap between
    // the two calls is written as silence and may add up to half a second, 11025 samples, so the
    // total stays under 17640.
    EXPECT_LT(info.samples, 4410 + 2205 + 22050 / 2);
    const std::vector<int16_t> samples = MorvaTest::Audio::WavSamples(folder.ReadFile("out.wav"));
    ASSERT_EQ(int64_t(samples.size()), info.samples);
    EXPECT_EQ(samples.front(), 1000);
    // The constant level survives the change of rate and the mix to mono, so the file ends on the
    // second block's value.
    EXPECT_EQ(samples.back(), 1000);
}

// Samples of each size the sound layer's PCM has (whole bytes, packed) reach the file as 16 bits; any other size is
// not kept, so the sound fails, and the next block still sets the file's format.
TEST(WavFileSinkTest, ASampleSizeItCannotReadFailsTheSound)
{
    const struct
    {
        uint16_t bits;
        uint16_t blockAlign;  // mono
        // 8-bit samples are unsigned around 128, so 0x40 becomes (64 - 128) * 256 = -16384. The
        // wider sizes are signed and keep their top two bytes, 0x4040. Twelve bits are not whole
        // bytes, and 16 bits in 3 bytes are not packed, so neither is taken.
        int16_t first;        // of the file, every byte of the block 0x40; 0 when not taken
    } cases[] = {
        {8, 1, -16384}, {16, 2, 0x4040}, {24, 3, 0x4040}, {32, 4, 0x4040}, {9, 2, 0}, {12, 2, 0},
        {15, 2, 0},     {16, 1, 0},      {24, 2, 0},      {16, 3, 0},      {4, 1, 0}, {0, 1, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.bits) + " bits in " + std::to_string(c.blockAlign) + " bytes");
        const MorvaTest::TempFolder folder;
        auto pcm = std::make_shared<LowSoundPCM>();
        pcm->nChannels = 1;
        pcm->nSamplesPerSec = 16000;
        pcm->wBitsPerSample = c.bits;
        pcm->nBlockAlign = c.blockAlign;
        pcm->nAvgBytesPerSec = 16000u * c.blockAlign;
        BufferData buffer;
        buffer.size = 160u * c.blockAlign;  // 10 ms
        buffer.data = std::make_unique<uint8_t[]>(buffer.size);
        std::memset(buffer.data.get(), 0x40, buffer.size);
        pcm->buffers.push_back(std::move(buffer));

        const std::shared_ptr<CNullSoundSink> sink = MakeWavFileSink(folder.Path("out.wav"));
        ASSERT_TRUE(SoundInitialize(sink));
        const bool taken = c.first != 0;
        EXPECT_EQ(SoundPlay(pcm), taken);
        // Checked before the next block is played, since that one creates the file.
        if (!taken)
            EXPECT_FALSE(std::filesystem::exists(folder.Path("out.wav")));
        EXPECT_TRUE(SoundPlay(Block(10)));
        SoundDeinitialize();
        const std::vector<PlayedBlock> played = sink->Played();
        // Unlike the plain null sink's record above, this one includes the refused block, marked
        // as not taken.
        ASSERT_EQ(played.size(), 2u);
        EXPECT_EQ(played[0].taken, taken);
        const std::vector<int16_t> samples = MorvaTest::Audio::WavSamples(folder.ReadFile("out.wav"));
        ASSERT_FALSE(samples.empty());
        // A taken block is followed in the file by the second one, so just the first sample is
        // compared. After a refusal the file holds the second block alone, 8000 * 10 / 1000 = 80
        // samples.
        if (taken)
            EXPECT_EQ(samples.front(), c.first);
        else
            EXPECT_EQ(samples, std::vector<int16_t>(80, 1000)) << "the next block alone, at its own rate";
    }
}

// A file the sink cannot write fails the sound and is recorded as not taken, so that no caller counts it as written.
TEST(WavFileSinkTest, AFileItCannotWriteFailsTheSound)
{
    const MorvaTest::TempFolder folder;
    // A plain file and a folder are put where the sink expects the opposite, to provoke two
    // different errors from the system.
    folder.WriteFile("file", "x");
    std::filesystem::create_directory(folder.Path("folder"));
    const struct
    {
        const char* what;
        std::string path;
        std::string reason;
    } cases[] = {
        {"a folder that does not exist", folder.Path("no/such/out.wav"), "No such file or directory"},
        {"a file where the folder should be", folder.Path("file/out.wav"), "Not a directory"},
        {"a path that is a folder", folder.Path("folder"), "Is a directory"},
        {"a device that is full", "/dev/full", "No space left on device"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::shared_ptr<CNullSoundSink> sink = MakeWavFileSink(c.path);
        ASSERT_TRUE(SoundInitialize(sink));
        EXPECT_FALSE(SoundPlay(Block(10)));
        EXPECT_FALSE(SoundPlay({Block(10), Block(10)}));
        SoundDeinitialize();
        const std::vector<PlayedBlock> played = sink->Played();
        // One entry comes from the single block and one from the batch of two.
        ASSERT_EQ(played.size(), 2u);  // the batch ends at its first failed block
        EXPECT_FALSE(played[0].taken);
        EXPECT_FALSE(played[1].taken);
        EXPECT_EQ(played[0].unkept, "cannot write " + c.path + ": " + c.reason);
    }
    // The failed attempt must leave the folder that stood at its path in place.
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("folder")));

    // Once the folder exists, the next block writes the whole file: both blocks and the silence between them.
    const std::string late = folder.Path("late/out.wav");
    const std::shared_ptr<CNullSoundSink> sink = MakeWavFileSink(late);
    ASSERT_TRUE(SoundInitialize(sink));
    // This block is reported as failed, yet its sound is kept for a later write.
    EXPECT_FALSE(SoundPlay(Block(100)));
    std::filesystem::create_directory(folder.Path("late"));
    EXPECT_TRUE(SoundPlay(Block(100)));
    SoundDeinitialize();
    EXPECT_TRUE(sink->Played().back().taken);
    // 100 ms at 8000 Hz is 800 samples, so the two blocks reach 1600 and the silence can only add
    // to it.
    EXPECT_GE(MorvaTest::Audio::WavSamples(folder.ReadFile("late/out.wav")).size(), 1600u);
}
}  // namespace
