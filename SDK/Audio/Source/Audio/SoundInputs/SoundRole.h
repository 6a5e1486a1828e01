#pragma once

#include <cstdint>
#include <limits>

namespace Audio
{
// What the sound queue knows of an input (CSoundManager's rules): what kind of sound it is, the route it is about
// and, for an announcement of a junction, when the vehicle reaches that junction at the speed driven, and the
// manoeuvre said after it ("then ...").
struct SoundRole
{
    // In the order they give way: a notice to a warning, a warning to an instruction.
    enum EKind : int32_t
    {
        Notice = 0,       // traffic on the route, a faster route, the last mile, a sample
        Warning = 1,      // of the road ahead: a speed limit, a camera, a level crossing, a dangerous turn
        Instruction = 2,  // a voice instruction
    };
    static constexpr uint32_t kNever = std::numeric_limits<uint32_t>::max();

    EKind kind = Notice;
    uint32_t route = 0;        // the id of the route an instruction is of; 0 for none
    uint32_t reachAt = kNever;  // application tick (ms) the vehicle reaches the junction announced
    uint32_t thenAt = kNever;   // the same of the manoeuvre said after it; kNever for none
    uint64_t junction = 0;      // what tells the junction announced from another of its route; 0 for none
    uint64_t thenJunction = 0;  // the same of the manoeuvre said after it
    // One of a listing heard whole, in order (a route's sentences read out): dropped by nothing, however it waits.
    bool listed = false;

    static SoundRole Listed() { return {Notice, 0, kNever, kNever, 0, 0, true}; }
};
}  // namespace Audio
