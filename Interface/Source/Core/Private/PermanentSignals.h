#pragma once

#include "Core/Private/MorvaSigslot.h"

#include <unordered_set>

namespace Morva
{
// The process's registry of the signal adapters of the public interface (SignalToLambda), which owns every adapter in
// it: added once made, deleted (and so disconnected) when its owner removes it, when its handler says it is done, or
// when the public context's stop clears the registry. From any thread, serialised.
//
//   std::unordered_set<Morva::PermanentSignals::Slot*> slots{Morva::SignalToLambda<int>::Create(fn, signal)};
//   Morva::PermanentSignals::RemoveAndDestroySlots(slots);   // in the owner's dealloc
class PermanentSignals
{
public:
    using Slot = Sigslot::has_slots<Sigslot::single_threaded>;

    PermanentSignals() = delete;

    // Takes the adapter over; one added already is not added twice.
    static void AddSlot(Slot* slot);
    // Deletes each adapter of the set that the registry holds; the others are skipped.
    static void RemoveAndDestroySlots(const std::unordered_set<Slot*>& slots);
    // Deletes every adapter.
    static void Clear();
};
}  // namespace Morva
