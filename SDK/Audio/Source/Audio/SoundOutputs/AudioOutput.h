#pragma once

#include <memory>

namespace Audio
{
class AudioInput;

// The decoded, playable form of an audio input. Play blocks until the sound has been heard (true) and returns
// early when Stop is called from another thread.
class AudioOutput
{
public:
    virtual ~AudioOutput() = default;
    virtual bool Play() = 0;
    virtual bool Stop() = 0;

    // The input it came from, set by the sound manager before it queues the output.
    std::shared_ptr<AudioInput> m_pInput;
};
}  // namespace Audio
