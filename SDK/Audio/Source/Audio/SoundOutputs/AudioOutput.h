#pragma once

#include <cstdint>
#include <memory>
#include <optional>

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
    // Milliseconds it takes to be heard; none when that is not known before it is heard (a text the platform
    // speaks itself).
    virtual std::optional<uint32_t> LengthMs() const { return std::nullopt; }

    // The input it came from, set by the sound manager before it queues the output.
    std::shared_ptr<AudioInput> m_pInput;
};
}  // namespace Audio
