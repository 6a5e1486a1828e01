/*
 * Plays a block by letting its duration pass on the sound clock while a record of it is kept. Play
 * adds the record before it waits and completes it once Heard has said whether the heard part was
 * kept, so Played can return a block that is still in progress. The records and the start count
 * are guarded by m_mutex; the wait holds only the stop signal's mutex.
 */
#include "PAL/Sound/SoundSink.h"

#include "PAL/Sound/SoundClock.h"

#include <algorithm>
#include <utility>

namespace PAL::Sound
{
bool CNullSoundSink::Play(const LowSoundPCM& pcm, StopSignal& stop)
{
    const uint64_t bytesPerSecond = uint64_t(pcm.nSamplesPerSec) * pcm.nBlockAlign;
    if (bytesPerSecond == 0 || pcm.nChannels == 0)
        return false;
    const uint64_t bytes = pcm.ByteCount();
    PlayedBlock block;
    block.rate = pcm.nSamplesPerSec;
    block.channels = pcm.nChannels;
    block.bits = pcm.wBitsPerSample;
    block.bytes = bytes;
    block.start = SoundClock::NowMs();
    uint64_t silence = 0;
    size_t index = 0;
    {
        std::lock_guard lock(m_mutex);
        if (!m_played.empty() && block.start > m_played.back().end)
            silence = block.start - m_played.back().end;
        // An index, not a reference: the vector may reallocate while the lock is released, but
        // records are only appended, so the position stays right.
        index = m_played.size();
        m_played.push_back(block);
        ++m_nStarted;
    }
    m_changed.notify_all();

    bool stopped = false;
    {
        std::unique_lock lock(stop.mutex);
        // 88,200 bytes at 22,050 Hz in 2-byte frames are due 2,000 ms after start.
        stopped = SoundClock::WaitUntil(lock, stop.wake, block.start + bytes * 1000 / bytesPerSecond,
                                        [&stop] { return stop.stopped; });
    }
    const uint64_t end = SoundClock::NowMs();
    // Whole frames of what was heard before a stop.
    uint64_t heard = bytes;
    // Stopped after 10 ms at 44,100 bytes per second, 441 bytes become 440 with 2-byte frames; min
    // covers a late wake.
    if (stopped)
        heard = std::min(bytes, (end - block.start) * bytesPerSecond / 1000 / pcm.nBlockAlign * pcm.nBlockAlign);
    std::string unkept = Heard(pcm, heard, silence);
    const bool taken = unkept.empty();
    {
        std::lock_guard lock(m_mutex);
        m_played[index].end = end;
        m_played[index].stopped = stopped;
        m_played[index].ended = true;
        m_played[index].taken = taken;
        m_played[index].unkept = std::move(unkept);
    }
    m_changed.notify_all();
    return taken;
}

std::vector<PlayedBlock> CNullSoundSink::Played() const
{
    std::lock_guard lock(m_mutex);
    return m_played;
}

void CNullSoundSink::WaitForStarted(size_t count) const
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_nStarted >= count; });
}

std::string CNullSoundSink::Heard(const LowSoundPCM& /*pcm*/, uint64_t /*heardBytes*/, uint64_t /*silenceBeforeMs*/)
{
    return {};
}
}  // namespace PAL::Sound
