/*
 * Gathers PCM buffers into one sound, measures its length and loudness, checks these against what
 * speech would give, and joins sounds or writes them as a WAV file. The samples stay raw bytes
 * throughout; Measure alone reads them as 16-bit numbers. The checks and the writing answer with a
 * reason in words, where an empty string means success.
 */
#include "MorvaApiDemo/Common/SoundFiles.h"

#include "PAL/Sound/WavBytes.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace MorvaApiDemo
{
void HeardSound::Append(const std::uint8_t* bytes, std::size_t count, unsigned bufferRate, unsigned bufferChannels,
                        unsigned bufferBits)
{
    // The latest buffer's format stands for the whole sound, so the buffers of one sound must
    // share it.
    samples.insert(samples.end(), bytes, bytes + count);
    rate = bufferRate;
    channels = bufferChannels;
    bits = bufferBits;
}

SoundMeasures Measure(const HeardSound& sound)
{
    SoundMeasures measures;
    // Two bytes make a sample and one sample per channel a frame: 44100 bytes in one channel are
    // 22050 frames, 1 s at 22050 Hz. The lower bound of 1 avoids a division by zero for a sound
    // that received no buffer.
    const size_t frames = sound.samples.size() / 2 / std::max(sound.channels, 1u);
    measures.seconds = sound.rate ? static_cast<double>(frames) / sound.rate : 0;
    double peak = 0;
    double squares = 0;
    const size_t count = sound.samples.size() / 2;
    for (size_t i = 0; i < count; ++i)
    {
        // Low byte first; the cast restores the sign: the bytes 0x00 0x80 make 32768, which
        // becomes -32768 and so -1.0 of full scale.
        const auto sample = static_cast<int16_t>(sound.samples[2 * i] | (sound.samples[2 * i + 1] << 8));
        const double value = sample / 32768.0;
        peak = std::max(peak, std::fabs(value));
        squares += value * value;
    }
    // The logarithm of zero is avoided: without samples, or with zeros alone, both levels keep
    // their initial minus infinity.
    if (count > 0 && peak > 0)
    {
        // The peak is an amplitude, hence the factor 20, and the mean of the squares a power,
        // hence 10: a steady 0.5 gives about -6.0 dB in both.
        measures.peakDb = 20 * std::log10(peak);
        measures.rmsDb = 10 * std::log10(squares / count);
    }
    return measures;
}

std::string DescribeSound(const HeardSound& sound, const SoundMeasures& measures)
{
    return Fixed(measures.seconds, 2) + " s at " + std::to_string(sound.rate) + " Hz, " +
           std::to_string(sound.channels) + " channel(s), peak " + Fixed(measures.peakDb, 1) + " dBFS, RMS " +
           Fixed(measures.rmsDb, 1) + " dBFS";
}

std::string NotSpeech(const SoundMeasures& measures, double shortestSeconds, double longestSeconds)
{
    constexpr double kQuietestRmsDb = -40.0;
    if (measures.seconds < shortestSeconds || measures.seconds > longestSeconds)
        return "lasted " + Fixed(measures.seconds, 2) + " s, not between " + Fixed(shortestSeconds, 0) + " and " +
               Fixed(longestSeconds, 0);
    // Minus infinity, the level of full silence, falls under this bound too.
    if (measures.rmsDb < kQuietestRmsDb)
        return "is silent: RMS " + Fixed(measures.rmsDb, 1) + " dBFS";
    return {};
}

std::string JoinSounds(const std::vector<HeardSound>& sounds, HeardSound& joined)
{
    joined = {};
    for (const HeardSound& sound : sounds)
    {
        // Leading sounds without samples are passed over, so the format comes from the first sound
        // that has some.
        if (joined.samples.empty())
            joined = sound;
        else if (sound.rate != joined.rate || sound.channels != joined.channels || sound.bits != joined.bits)
            return "a sentence came at " + std::to_string(sound.rate) + " Hz, " + std::to_string(sound.channels) +
                   " channel(s), " + std::to_string(sound.bits) + " bits, the first at " + std::to_string(joined.rate) +
                   " Hz, " + std::to_string(joined.channels) + " channel(s), " + std::to_string(joined.bits) + " bits";
        else
            joined.samples.insert(joined.samples.end(), sound.samples.begin(), sound.samples.end());
    }
    return {};
}

std::string WriteWave(const std::filesystem::path& path, const HeardSound& sound)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << PAL::Sound::RiffWaveHeader(static_cast<uint16_t>(sound.channels), sound.rate,
                                       static_cast<uint16_t>(sound.bits), static_cast<uint32_t>(sound.samples.size()));
    file.write(reinterpret_cast<const char*>(sound.samples.data()), static_cast<std::streamsize>(sound.samples.size()));
    // Closed before the check, so that a failure to write the last buffered bytes also shows in
    // the stream's state, as a failed opening does.
    file.close();
    return file ? std::string() : "the WAV file " + path.string() + " could not be written";
}

std::string Fixed(double value, int decimals)
{
    char text[32];
    // Minus infinity comes out as "-inf" here, and a text over 31 characters is cut.
    std::snprintf(text, sizeof(text), "%.*f", decimals, value);
    return text;
}
}  // namespace MorvaApiDemo
