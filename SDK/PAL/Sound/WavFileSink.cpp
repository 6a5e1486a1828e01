#include "PAL/Sound/SoundSink.h"

#include "PAL/Filesystem/WholeFileWrite.h"
#include "PAL/Sound/WavBytes.h"

#include <algorithm>
#include <string>
#include <vector>

namespace PAL::Sound
{
namespace
{
// Whole-byte samples packed into frames of their channels, the only PCM the sound layer has; 8 bits unsigned, more
// signed. Any other size the file cannot hold as it was heard.
bool Readable(const LowSoundPCM& pcm)
{
    return pcm.wBitsPerSample >= 8 && pcm.wBitsPerSample % 8 == 0 &&
           pcm.nBlockAlign == uint32_t(pcm.nChannels) * (pcm.wBitsPerSample / 8);
}

// The signed value of one sample, scaled to 16 bits; 8-bit samples are unsigned.
int16_t SampleAt(const uint8_t* sample, uint16_t bits)
{
    if (bits == 8)
        return int16_t((int(sample[0]) - 128) * 256);
    const int bytes = bits / 8;
    // The two most significant bytes of a little-endian sample.
    return int16_t(uint16_t(sample[bytes - 2]) | uint16_t(sample[bytes - 1]) << 8);
}

// What is heard, in the file's format: 16 bits, its channel count and rate. Channels are averaged or repeated,
// frames taken at the nearest position of the file's rate.
class CWavFileSink : public CNullSoundSink
{
public:
    explicit CWavFileSink(std::string path) : m_strPath(std::move(path)) {}

protected:
    std::string Heard(const LowSoundPCM& pcm, uint64_t heardBytes, uint64_t silenceBeforeMs) override
    {
        // Not kept: neither it nor its format reaches the file.
        if (!Readable(pcm))
            return "cannot write " + m_strPath + ": a sound of " + std::to_string(pcm.wBitsPerSample) +
                   "-bit samples in frames of " + std::to_string(pcm.nBlockAlign) + " bytes";
        if (m_nChannels == 0)
        {
            m_nChannels = pcm.nChannels;
            m_nRate = pcm.nSamplesPerSec;
        }
        else
            AppendSilence(silenceBeforeMs);
        AppendConverted(pcm, heardBytes);
        return Write();
    }

private:
    void AppendSilence(uint64_t milliseconds)
    {
        m_vecSamples.insert(m_vecSamples.end(), size_t(milliseconds * m_nRate / 1000) * m_nChannels, int16_t(0));
    }

    void AppendConverted(const LowSoundPCM& pcm, uint64_t heardBytes)
    {
        const uint16_t sampleBytes = uint16_t(pcm.wBitsPerSample / 8);
        std::vector<uint8_t> bytes;
        bytes.reserve(size_t(heardBytes));
        for (const BufferData& buffer : pcm.buffers)
            bytes.insert(bytes.end(), buffer.data.get(), buffer.data.get() + buffer.size);
        bytes.resize(size_t(std::min<uint64_t>(heardBytes, bytes.size())));
        const uint64_t frames = bytes.size() / pcm.nBlockAlign;
        const uint64_t outFrames = frames * m_nRate / pcm.nSamplesPerSec;
        for (uint64_t out = 0; out < outFrames; ++out)
        {
            const uint8_t* frame = bytes.data() + size_t(out * pcm.nSamplesPerSec / m_nRate) * pcm.nBlockAlign;
            int mixed = 0;
            for (uint16_t channel = 0; channel < pcm.nChannels; ++channel)
                mixed += SampleAt(frame + channel * sampleBytes, pcm.wBitsPerSample);
            for (uint16_t channel = 0; channel < m_nChannels; ++channel)
            {
                const int16_t value = m_nChannels == pcm.nChannels
                                          ? SampleAt(frame + channel * sampleBytes, pcm.wBitsPerSample)
                                          : int16_t(mixed / pcm.nChannels);
                m_vecSamples.push_back(value);
            }
        }
    }

    // The whole file again, so that it is a complete WAVE whenever a reader looks; why it cannot be, empty when it
    // was. A file that cannot be written whole is not left cut or empty.
    std::string Write() const
    {
        const uint32_t dataBytes = uint32_t(m_vecSamples.size() * sizeof(int16_t));
        std::string bytes = RiffWaveHeader(m_nChannels, m_nRate, 16, dataBytes);
        bytes.reserve(bytes.size() + dataBytes);
        for (const int16_t sample : m_vecSamples)
        {
            bytes.push_back(char(uint16_t(sample) & 0xFF));
            bytes.push_back(char(uint16_t(sample) >> 8));
        }
        const std::string failed = Filesystem::WriteWholeFile(m_strPath, bytes);
        return failed.empty() ? failed : "cannot write " + m_strPath + ": " + failed;
    }

    std::string m_strPath;
    uint16_t m_nChannels = 0;
    uint32_t m_nRate = 0;
    std::vector<int16_t> m_vecSamples;
};
}  // namespace

std::shared_ptr<CNullSoundSink> MakeWavFileSink(const std::string& path)
{
    return std::make_shared<CWavFileSink>(path);
}
}  // namespace PAL::Sound
