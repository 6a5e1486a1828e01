#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace MorvaTest::Audio
{
// The sound tools the install script installs, run on files of a test's temporary folder (paths without quotes).
// Every call returns a failure text, empty on success: a missing tool is a failure, never a skip.

// sox: a sine tone of that many frames, rate and channel count, 16-bit WAV.
std::string SoxTone(const std::string& wavPath, int64_t frames, int rate, int channels, int frequency);
// oggenc: the WAV as Ogg Vorbis.
std::string OggEncode(const std::string& wavPath, const std::string& oggPath);
// espeak-ng's command line: the text spoken by the voice at the rate (words per minute) into a WAV.
std::string EspeakWav(const std::string& text, const std::string& voice, int rate, const std::string& wavPath);

struct SoxInfo
{
    int rate = 0;
    int channels = 0;
    int bits = 0;
    int64_t samples = 0;  // per channel
    std::string failure;
};
// soxi: what a WAV file says of itself.
SoxInfo Soxi(const std::string& wavPath);

// libvorbisfile, the reference Vorbis decoder, in a process of its own (it shares its names with Tremor): the
// file's 16-bit little-endian interleaved samples.
struct ReferenceDecode
{
    std::vector<int16_t> samples;
    int channels = 0;
    int rate = 0;
    std::string failure;
};
ReferenceDecode VorbisFileDecode(const std::string& oggPath);

// The 16-bit samples of a WAV file's data chunk (the canonical 44-byte header).
std::vector<int16_t> WavSamples(const std::string& bytes);
}  // namespace MorvaTest::Audio
