#pragma once

#include "Audio/Source/Audio/SoundInputs/SoundRole.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Audio
{
class AudioInput;
class AudioOutput;

// Why a sound was dropped before it was heard, or cut while it was heard.
enum class ESoundCause : int32_t
{
    Replaced,  // dropped: a newer instruction came
    NewRoute,  // dropped or cut: the first instruction of a new route came
    Stale,     // dropped: its time passed before it could start
    Late,      // cut: an instruction behind it would have come too late
    Cleared,   // dropped: the queue was cleared
    Stopped,   // cut: the sound was skipped or stopped
};
const char* CauseName(ESoundCause cause);

// The decoded sounds waiting to be heard, and the rules by which they are heard: which goes first, which is dropped
// and which cuts the sound being heard. Times are milliseconds of the application tick. It holds no lock and
// starts no thread: the sound manager asks it under its own lock.
//
// - Instructions go first, then warnings, then notices; sounds of one kind in the order they were handed in.
// - An instruction that could no longer start before the vehicle reaches its junction (a roundabout's exit), or end
//   before it reaches the last manoeuvre it says (its junction's, or the one said after it), is dropped as it comes,
//   and changes nothing else. The first instruction of a new route only has to start before that last manoeuvre: a
//   new route is always heard while it is of use.
// - An instruction drops the instructions queued before it: it says the situation as it is now.
// - The first instruction of a new route drops the notices queued too, and cuts the sound being heard unless it is
//   an instruction of that route.
// - An instruction never cuts another instruction of its route: it waits for its end. It cuts a warning or a notice
//   being heard when waiting for its end would have it end less than kLead before its junction: a warning yields to
//   an instruction.
// - A sound is dropped when its time has passed by the time it could start: an instruction by the same measure as
//   when it came, any other sound once it has waited longer than kWait. A sound of a listing (SoundRole::Listed)
//   is a notice that is never dropped: it is heard in its turn, however long it waits.
class CSoundQueue
{
public:
    static constexpr uint32_t kLead = 5000;
    static constexpr uint32_t kWait = 10000;

    struct Dropped
    {
        std::shared_ptr<AudioOutput> output;
        ESoundCause cause;
    };
    // The sound being heard: its role, when it started and how long it is (none when not known).
    struct Heard
    {
        SoundRole role;
        uint32_t startedAt = 0;
        std::optional<uint32_t> lengthMs;
    };
    // What adding a sound did: the sounds it dropped, and whether (and why) it cuts the sound being heard.
    struct Added
    {
        std::vector<Dropped> dropped;
        std::optional<ESoundCause> cut;
    };

    // output->m_pInput gives its role.
    Added Add(std::shared_ptr<AudioOutput> output, uint32_t now, const std::optional<Heard>& heard);
    // The sound to hear now, first dropping those whose time has passed; empty when none is left.
    std::shared_ptr<AudioOutput> Next(uint32_t now, std::vector<Dropped>& dropped);
    std::vector<Dropped> Clear();
    bool Empty() const { return m_sounds.empty(); }

private:
    struct Queued
    {
        std::shared_ptr<AudioOutput> output;
        SoundRole role;
        uint32_t handedAt = 0;
        bool firstOfRoute = false;  // the first instruction of a new route
    };

    static bool Passed(const Queued& sound, uint32_t now);

    std::vector<Queued> m_sounds;  // in the order handed in
    uint32_t m_nRoute = 0;         // of the last instruction with a route
};
}  // namespace Audio
