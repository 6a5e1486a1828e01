#pragma once

#include "Audio/Source/Audio/SoundManager/SoundQueue.h"

#include <cstdint>
#include <memory>

namespace Audio
{
class AudioInput;

// One moment of a sound's way through the queue, as the sound manager reports it on the thread where it happens:
// handed in, started, heard to its end, cut while heard, or dropped unheard.
struct SoundEvent
{
    enum EWhat : int32_t
    {
        Queued,
        Started,
        Ended,
        Cut,
        Dropped,
    };

    EWhat what = Queued;
    std::shared_ptr<AudioInput> input;  // its m_nSerial numbers the sound
    uint32_t heardMs = 0;               // Ended and Cut: how long it was heard
    ESoundCause cause = ESoundCause::Stale;  // Cut and Dropped
};
}  // namespace Audio
