#pragma once

// What the demo hears through a PCM redirect, the same in both flavours: a sound's samples joined from its buffers,
// its measures, and a WAV file of it.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace MorvaApiDemo
{
// What a PCM redirect received, its buffers joined: interleaved signed little-endian samples.
struct HeardSound
{
    std::vector<std::uint8_t> samples;
    unsigned rate = 0;
    unsigned channels = 0;
    unsigned bits = 0;

    // A buffer of the redirect appended: its format is the sound's.
    void Append(const std::uint8_t* bytes, std::size_t count, unsigned bufferRate, unsigned bufferChannels,
                unsigned bufferBits);
};

// Of 16-bit samples: seconds, and the loudness of the peak and of the whole in dB of full scale (minus infinity for
// silence).
struct SoundMeasures
{
    double seconds = 0;
    double peakDb = -INFINITY;
    double rmsDb = -INFINITY;
};
SoundMeasures Measure(const HeardSound& sound);

// "3.89 s at 22050 Hz, 1 channel(s), peak -2.3 dBFS, RMS -21.2 dBFS".
std::string DescribeSound(const HeardSound& sound, const SoundMeasures& measures);

// Why the measures are not those of speech: shorter or longer than the bounds, in seconds, or silent (its whole
// quieter than -40 dBFS); nothing when they are.
std::string NotSpeech(const SoundMeasures& measures, double shortestSeconds, double longestSeconds);

// The sounds one after the other, in the format of the first, which each must have; the reason when they differ.
std::string JoinSounds(const std::vector<HeardSound>& sounds, HeardSound& joined);

// The sound as a RIFF WAVE file; the reason when the file could not be written, else nothing.
std::string WriteWave(const std::filesystem::path& path, const HeardSound& sound);

// "1.50" of 1.5 with two decimals.
std::string Fixed(double value, int decimals);
}  // namespace MorvaApiDemo
