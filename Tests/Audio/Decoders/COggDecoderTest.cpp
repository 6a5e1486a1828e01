/*
 * Encodes generated tones to Ogg Vorbis in a temporary folder, decodes them in memory and checks
 * buffer sizes, format fields and samples, with libvorbisfile as the reference for the samples.
 * MakeOgg has to run before DecodeFile with the same name, since the two share nothing but the
 * file in the folder. Samples then joins the decoded buffers into one list that can be compared
 * index by index. Broken or empty input has to give a null result.
 */
#include "Audio/Source/Audio/Decoders/COggDecoder.h"

#include "Support/Audio/SoundTools.h"
#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

namespace
{
using namespace MorvaTest::Audio;

// The file's bytes are freed on return, so the tests rely on the decoded sound not pointing into
// them.
std::shared_ptr<PAL::Sound::LowSoundPCM> DecodeFile(const MorvaTest::TempFolder& folder, const char* name)
{
    const std::string bytes = folder.ReadFile(name);
    return Audio::COggDecoder::Decode(reinterpret_cast<const uint8_t*>(bytes.data()), uint32_t(bytes.size()));
}

std::vector<int16_t> Samples(const PAL::Sound::LowSoundPCM& pcm)
{
    std::vector<int16_t> samples;
    for (const auto& buffer : pcm.buffers)
    {
        const auto* first = reinterpret_cast<const int16_t*>(buffer.data.get());
        // The size is in bytes and a sample takes two, so a buffer of 7232 bytes adds 3616
        // samples.
        samples.insert(samples.end(), first, first + buffer.size / 2);
    }
    return samples;
}

// A tone of frames frames encoded by oggenc.
void MakeOgg(const MorvaTest::TempFolder& folder, const char* name, int64_t frames, int rate, int channels,
             int frequency)
{
    const std::string wav = folder.Path(std::string(name) + ".wav");
    // ASSERT_EQ needs a function that returns void and leaves only this helper, so a failed tone
    // skips the encoding.
    ASSERT_EQ(SoxTone(wav, frames, rate, channels, frequency), "");
    ASSERT_EQ(OggEncode(wav, folder.Path(name)), "");
}

TEST(COggDecoderTest, BuffersHold16384BytesAndTheLastTheRest)
{
    const MorvaTest::TempFolder folder;
    struct Case
    {
        int64_t frames;
        // 20000 frames are 40000 bytes: two full buffers take 32768 and 7232 remain. 8192 frames
        // fill one buffer exactly, and no empty one may follow it.
        std::vector<uint32_t> sizes;
    };
    // Mono 16-bit: two bytes a frame.
    const Case cases[] = {{20000, {16384, 16384, 7232}}, {8192, {16384}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.frames);
        // Both cases use one name, so the second encoding has to replace the first file.
        MakeOgg(folder, "tone.ogg", c.frames, 22050, 1, 440);
        const auto pcm = DecodeFile(folder, "tone.ogg");
        ASSERT_TRUE(pcm);
        std::vector<uint32_t> sizes;
        for (const auto& buffer : pcm->buffers)
            sizes.push_back(buffer.size);
        EXPECT_EQ(sizes, c.sizes);
        EXPECT_EQ(pcm->nChannels, 1);
        EXPECT_EQ(pcm->nSamplesPerSec, 22050u);
        EXPECT_EQ(pcm->wBitsPerSample, 16);
        EXPECT_EQ(pcm->nBlockAlign, 2);
        EXPECT_EQ(pcm->nAvgBytesPerSec, 44100u);
    }
}

// libvorbisfile on the same files, seeded random lengths, rates and channel counts: the same sample count and
// samples within a few units of the last place (Tremor computes in fixed point).
TEST(COggDecoderTest, AgreesWithLibvorbisfile)
{
    const MorvaTest::TempFolder folder;
    // A fixed seed makes each run draw the same rounds, so a failure can be repeated. An added or
    // moved draw changes the rounds that follow it.
    std::mt19937 random(61);
    const int rates[] = {8000, 16000, 22050, 44100, 48000};
    for (int round = 0; round < 6; ++round)
    {
        const int rate = rates[random() % 5];
        const int channels = 1 + int(random() % 2);
        const int64_t frames = 1000 + int64_t(random() % 60000);
        SCOPED_TRACE(std::to_string(rate) + " Hz, " + std::to_string(channels) + " channels, " +
                     std::to_string(frames) + " frames");
        // The tone lies between 200 and 2199 Hz, below the 4000 Hz that the lowest rate, 8000, can
        // carry.
        MakeOgg(folder, "random.ogg", frames, rate, channels, 200 + int(random() % 2000));
        const ReferenceDecode reference = VorbisFileDecode(folder.Path("random.ogg"));
        ASSERT_EQ(reference.failure, "");
        const auto pcm = DecodeFile(folder, "random.ogg");
        ASSERT_TRUE(pcm);
        EXPECT_EQ(pcm->nChannels, reference.channels);
        EXPECT_EQ(int(pcm->nSamplesPerSec), reference.rate);
        const std::vector<int16_t> samples = Samples(*pcm);
        // Has to stop the test on a mismatch, because the loop below indexes both lists with one
        // counter.
        ASSERT_EQ(samples.size(), reference.samples.size());
        ASSERT_EQ(samples.size(), size_t(frames * channels));
        // Keeping the largest difference gives one failure per file instead of one per sample.
        int worst = 0;
        for (size_t i = 0; i < samples.size(); ++i)
            worst = std::max(worst, std::abs(int(samples[i]) - int(reference.samples[i])));
        EXPECT_LE(worst, 8);
    }
}

TEST(COggDecoderTest, WhatIsNoVorbisStreamGivesNothing)
{
    const MorvaTest::TempFolder folder;
    MakeOgg(folder, "tone.ogg", 4000, 22050, 1, 440);
    const std::string whole = folder.ReadFile("tone.ogg");
    // The first page holds only the identification header: no audio packet follows it.
    const size_t secondPage = whole.find("OggS", 4);
    ASSERT_NE(secondPage, std::string::npos);
    // In turn: a bare page mark, bytes without a mark, a complete first page alone, and a mark
    // followed by zeros.
    for (const std::string& bytes : {std::string("OggS"), std::string(200, 'x'), whole.substr(0, secondPage),
                                     std::string("OggS") + std::string(100, '\0')})
    {
        EXPECT_FALSE(Audio::COggDecoder::Decode(reinterpret_cast<const uint8_t*>(bytes.data()),
                                                uint32_t(bytes.size())));
    }
    EXPECT_FALSE(Audio::COggDecoder::Decode(nullptr, 0));
}
}  // namespace
