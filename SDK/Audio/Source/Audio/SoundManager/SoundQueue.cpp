#include "Audio/Source/Audio/SoundManager/SoundQueue.h"

#include "Audio/Source/Audio/SoundInputs/AudioInput.h"
#include "Audio/Source/Audio/SoundOutputs/AudioOutput.h"

#include <algorithm>

namespace Audio
{
const char* CauseName(ESoundCause cause)
{
    switch (cause)
    {
    case ESoundCause::Replaced: return "replaced";
    case ESoundCause::NewRoute: return "newroute";
    case ESoundCause::Stale: return "stale";
    case ESoundCause::Late: return "late";
    case ESoundCause::Cleared: return "cleared";
    case ESoundCause::Stopped: return "stopped";
    }
    return "?";
}

CSoundQueue::Added CSoundQueue::Add(std::shared_ptr<AudioOutput> output, uint32_t now, const std::optional<Heard>& heard)
{
    const SoundRole role = output->m_pInput ? output->m_pInput->m_role : SoundRole{};
    Added added;
    const bool newRoute = role.kind == SoundRole::Instruction && role.route != 0 && role.route != m_nRoute;
    Queued sound{std::move(output), role, now, newRoute};
    // An instruction that can no longer be heard in its time changes nothing.
    if (role.kind == SoundRole::Instruction && Passed(sound, now))
    {
        added.dropped.push_back({std::move(sound.output), ESoundCause::Stale});
        return added;
    }
    if (role.kind == SoundRole::Instruction)
    {
        if (role.route != 0)
            m_nRoute = role.route;
        std::erase_if(m_sounds,
                      [&](Queued& queued)
                      {
                          const bool instruction = queued.role.kind == SoundRole::Instruction;
                          if (!instruction && !(newRoute && queued.role.kind == SoundRole::Notice))
                              return false;
                          added.dropped.push_back({std::move(queued.output),
                                                   newRoute ? ESoundCause::NewRoute : ESoundCause::Replaced});
                          return true;
                      });
        // A sound due to end by now has been heard: it is cut by nothing.
        const uint64_t end = !heard ? 0 : heard->lengthMs ? uint64_t(heard->startedAt) + *heard->lengthMs : UINT64_MAX;
        if (end > now)
        {
            // An instruction is never cut by another of its route: the one heard is said whole and the new one waits
            // for it. A warning or a notice yields when waiting would leave the instruction late: ending less than
            // kLead before its junction.
            const bool ofThisRoute = heard->role.kind == SoundRole::Instruction && heard->role.route == role.route;
            const uint64_t length = sound.output->LengthMs().value_or(0);
            const bool late = role.reachAt != SoundRole::kNever && end != UINT64_MAX &&
                              end + length + kLead > uint64_t(role.reachAt);
            if (newRoute && !ofThisRoute)
                added.cut = ESoundCause::NewRoute;
            else if (late && heard->role.kind != SoundRole::Instruction)
                added.cut = ESoundCause::Late;
        }
    }
    m_sounds.push_back(std::move(sound));
    return added;
}

bool CSoundQueue::Passed(const Queued& sound, uint32_t now)
{
    const SoundRole& role = sound.role;
    if (role.listed)
        return false;
    if (role.kind != SoundRole::Instruction || role.reachAt == SoundRole::kNever)
        return now - sound.handedAt > kWait;
    // Started before its junction, and heard to its end before the last manoeuvre it says; the first words of a new
    // route only started before that.
    const uint32_t last = role.thenAt != SoundRole::kNever ? std::max(role.reachAt, role.thenAt) : role.reachAt;
    if (sound.firstOfRoute)
        return now >= last;
    return now >= role.reachAt || uint64_t(now) + sound.output->LengthMs().value_or(0) > last;
}

std::shared_ptr<AudioOutput> CSoundQueue::Next(uint32_t now, std::vector<Dropped>& dropped)
{
    while (!m_sounds.empty())
    {
        // The first of the highest kind.
        const auto first = std::max_element(m_sounds.begin(), m_sounds.end(), [](const Queued& a, const Queued& b)
                                            { return a.role.kind < b.role.kind; });
        Queued sound = std::move(*first);
        m_sounds.erase(first);
        if (!Passed(sound, now))
            return std::move(sound.output);
        dropped.push_back({std::move(sound.output), ESoundCause::Stale});
    }
    return nullptr;
}

std::vector<CSoundQueue::Dropped> CSoundQueue::Clear()
{
    std::vector<Dropped> dropped;
    for (Queued& sound : m_sounds)
        dropped.push_back({std::move(sound.output), ESoundCause::Cleared});
    m_sounds.clear();
    return dropped;
}
}  // namespace Audio
