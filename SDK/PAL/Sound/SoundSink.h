#pragma once

#include "PAL/Sound/LowSoundPCM.h"
#include "PAL/System/CClockCondition.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace PAL::Sound
{
// What ends a sound early: set by SoundStop from any thread, waited on by the sink that plays.
struct StopSignal
{
    std::mutex mutex;
    PAL::CClockCondition wake;
    bool stopped = false;
};

// The device a sound is heard on. Play blocks the calling thread until the block has played or the stop signal is
// set, and reports whether the device took the block.
class ISoundSink
{
public:
    virtual ~ISoundSink() = default;
    virtual bool Play(const LowSoundPCM& pcm, StopSignal& stop) = 0;
};

// One played block as a sink records it; times in SoundClock milliseconds.
struct PlayedBlock
{
    uint32_t rate = 0;
    uint16_t channels = 0;
    uint16_t bits = 0;
    uint64_t bytes = 0;  // of the block
    uint64_t start = 0;
    uint64_t end = 0;
    bool stopped = false;
    bool ended = false;  // heard to its end or stopped; until then end, stopped and taken say nothing
    bool taken = true;   // false: what was heard could not be kept (a WAV file that cannot be written or hold it)
    std::string unkept;  // why not: "cannot write say.wav: No space left on device"
};

// No device: each block takes its duration on the sound clock and is recorded. For tests and headless hosts. Play is
// false for a block whose heard part could not be kept.
class CNullSoundSink : public ISoundSink
{
public:
    bool Play(const LowSoundPCM& pcm, StopSignal& stop) override;

    std::vector<PlayedBlock> Played() const;
    // Blocks until count blocks have started playing (the last may still play).
    void WaitForStarted(size_t count) const;

protected:
    // Called with the block and the part of it that was heard (all of it unless stopped); why that part could not
    // be kept, empty when it was.
    virtual std::string Heard(const LowSoundPCM& pcm, uint64_t heardBytes, uint64_t silenceBeforeMs);

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<PlayedBlock> m_played;
    size_t m_nStarted = 0;
};

// The null sink that also appends what is heard to one WAV file, with the silences between blocks, in the format of
// the first block (later blocks converted to it). The file is a whole RIFF WAVE after every block; a block after which
// it could not be written is not taken, nor one whose samples are not whole bytes packed into its frames.
std::shared_ptr<CNullSoundSink> MakeWavFileSink(const std::string& path);
}  // namespace PAL::Sound
