/*
 * Joins the buffers' samples into one sound in the order given, passing each buffer's rate,
 * channels and bit width along.
 */
#include "MorvaApiDemo/Cpp/HeardBuffers.h"

namespace MorvaApiDemo
{
void AppendBuffers(const std::vector<std::shared_ptr<Morva::Audio::PCMData>>& buffers, HeardSound& sound)
{
    for (const std::shared_ptr<Morva::Audio::PCMData>& buffer : buffers)
        sound.Append(buffer->data.data(), buffer->data.size(), buffer->samplesPerSecond, buffer->channels,
                     buffer->bitsPerSample);
}
}  // namespace MorvaApiDemo
