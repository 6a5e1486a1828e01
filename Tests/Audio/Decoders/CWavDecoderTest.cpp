/*
 * Builds small wave files in memory, varies a few header fields or the bytes at the end, and
 * checks which files the decoder accepts and what it returns. Accepted files must come back byte
 * for byte as the samples put in, refused ones as null. Variants are copied from a plain valid
 * builder, so a case differs from a playable file only in what is set after the copy. The last
 * test calls the header reader directly to see where it leaves its cursor.
 */
#include "Audio/Source/Audio/Decoders/CWavDecoder.h"

#include "Support/Audio/WavBuilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
using MorvaTest::Audio::CountingSamples;
using MorvaTest::Audio::WavBuilder;

// Callers pass a temporary string that is gone before they look at the result, so the sound must
// hold its own samples.
std::shared_ptr<PAL::Sound::LowSoundPCM> Decode(const std::string& file)
{
    return Audio::CWavDecoder::Decode(reinterpret_cast<const uint8_t*>(file.data()), uint32_t(file.size()));
}

std::string Bytes(const PAL::Sound::LowSoundPCM& pcm)
{
    std::string bytes;
    for (const auto& buffer : pcm.buffers)
        bytes.append(reinterpret_cast<const char*>(buffer.data.get()), buffer.size);
    return bytes;
}

TEST(CWavDecoderTest, AcceptedLayoutsGiveOneBufferOfTheSamples)
{
    struct Case
    {
        const char* name;
        WavBuilder wav;
        std::string expected;  // the sample bytes
    };
    const std::string samples = CountingSamples(10);
    WavBuilder plain;
    plain.samples = samples;
    WavBuilder extended = plain;
    extended.formatSize = 18;
    // RIFF chunks start at even offsets, so 17 bytes are followed by a pad byte. A reader that did
    // not skip it would look for the data chunk one byte early.
    WavBuilder odd = plain;
    odd.formatSize = 17;
    // The result still has to report 44100, which is 22050 frames times 2 bytes, so the rate must
    // be worked out and not copied from the header.
    WavBuilder lyingRate = plain;
    lyingRate.byteRate = 7;
    // Four extra bytes are two whole mono 16-bit frames and stay in the sound. The single byte of
    // the next variant is half a frame and is dropped.
    WavBuilder trailing = plain;
    trailing.tail = "LIST";
    WavBuilder halfFrame = plain;
    halfFrame.tail = "x";
    const Case cases[] = {
        {"canonical", plain, samples},
        {"format chunk of 18 bytes", extended, samples},
        {"format chunk of 17 bytes and its pad byte", odd, samples},
        {"a byte rate that lies", lyingRate, samples},
        {"bytes after the data chunk play too", trailing, samples + "LIST"},
        {"cut to whole frames", halfFrame, samples},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto pcm = Decode(c.wav.Build());
        ASSERT_TRUE(pcm);
        EXPECT_EQ(pcm->nChannels, 1);
        EXPECT_EQ(pcm->nSamplesPerSec, 22050u);
        EXPECT_EQ(pcm->wBitsPerSample, 16);
        EXPECT_EQ(pcm->nBlockAlign, 2);
        EXPECT_EQ(pcm->nAvgBytesPerSec, 44100u);
        // Unlike the Ogg decoder with its 16384-byte pieces, this one is expected to deliver the
        // sound in a single buffer.
        ASSERT_EQ(pcm->buffers.size(), 1u);
        EXPECT_EQ(Bytes(*pcm), c.expected);
    }
}

TEST(CWavDecoderTest, RefusedHeadersGiveNothing)
{
    struct Case
    {
        const char* name;
        WavBuilder wav;
    };
    WavBuilder plain;
    plain.samples = CountingSamples(10);
    // The data chunk has to follow the format chunk directly; other chunks between them are not
    // skipped.
    WavBuilder list = plain;
    list.extraChunk = "LIST";
    WavBuilder dataFirst = plain;
    dataFirst.dataFirst = true;
    WavBuilder shortFormat = plain;
    shortFormat.formatSize = 14;
    WavBuilder extensible = plain;
    extensible.formatTag = 0xFFFE;
    extensible.formatSize = 40;
    // Block align is set to 2 by hand so that the zero channel count alone has to cause the
    // refusal. The zero bits case does the same.
    WavBuilder noChannels = plain;
    noChannels.channels = 0;
    noChannels.blockAlign = 2;
    WavBuilder noRate = plain;
    noRate.rate = 0;
    WavBuilder noAlign = plain;
    noAlign.blockAlign = 0;
    WavBuilder noBits = plain;
    noBits.bits = 0;
    noBits.blockAlign = 2;
    // The format chunk's body starts at 12 + 8 = 20, so a cut at 30 leaves 10 of its bytes.
    WavBuilder cutHeader = plain;
    cutHeader.truncateTo = 30;
    WavBuilder cutFormat = plain;
    cutFormat.formatSize = 16;
    cutFormat.truncateTo = 12 + 8 + 16;  // no room for the data chunk's header
    const Case cases[] = {
        {"a LIST chunk between fmt and data", list},
        {"data before fmt", dataFirst},
        {"a format chunk under 16 bytes", shortFormat},
        {"only an extensible format", extensible},
        {"zero channels", noChannels},
        {"zero rate", noRate},
        {"zero block align", noAlign},
        {"zero bits", noBits},
        {"cut inside the format chunk", cutHeader},
        {"cut before the data chunk", cutFormat},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Decode(c.wav.Build()));
    }
    for (const char* bytes : {"", "RIFF", "RIFF\x10\0\0\0WAVE", "RIFX\x10\0\0\0WAVEfmt "})
        EXPECT_FALSE(Decode(std::string(bytes, std::strlen(bytes)))) << bytes;
}

TEST(CWavDecoderTest, HeaderReaderStopsBehindTheDataChunkHeader)
{
    WavBuilder wav;
    wav.formatSize = 18;
    wav.samples = CountingSamples(4);
    const std::string file = wav.Build();
    const auto* data = reinterpret_cast<const uint8_t*>(file.data());
    Audio::WAVEFORMATHEADER header;
    const uint8_t* cursor = nullptr;
    ASSERT_TRUE(Audio::ReadWavHeader(data, uint32_t(file.size()), header, cursor));
    // RIFF header 12, chunk header 8, format body 18 and data header 8 make 46, the offset of the
    // first sample.
    EXPECT_EQ(cursor - data, 12 + 8 + 18 + 8);
    EXPECT_EQ(header.wFormatTag, 1);
    EXPECT_EQ(header.nBlockAlign, 2u);
}
}  // namespace
