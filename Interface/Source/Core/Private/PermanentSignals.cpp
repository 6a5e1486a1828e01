/*
 * Holds the adapters in one mutex-guarded set, where membership decides who may delete: a pointer
 * leaves the set under the same lock that covers its deletion, so removal and clearing from two
 * threads cannot both delete it.
 */
#include "Core/Private/PermanentSignals.h"

#include <mutex>

namespace Morva
{
namespace
{
struct Registry
{
    std::mutex syncGuard;
    std::unordered_set<PermanentSignals::Slot*> permanentSlots;
};

Registry& Slots()
{
    static Registry registry;
    return registry;
}
}  // namespace

void PermanentSignals::AddSlot(Slot* slot)
{
    Registry& registry = Slots();
    std::lock_guard lock(registry.syncGuard);
    registry.permanentSlots.insert(slot);
}

void PermanentSignals::RemoveAndDestroySlots(const std::unordered_set<Slot*>& slots)
{
    Registry& registry = Slots();
    std::lock_guard lock(registry.syncGuard);
    for (Slot* const slot : slots)
    {
        // Erasing by pointer value touches no adapter, so a pointer already deleted through
        // another path is harmless here.
        if (registry.permanentSlots.erase(slot) != 0)
            delete slot;
    }
}

void PermanentSignals::Clear()
{
    Registry& registry = Slots();
    std::lock_guard lock(registry.syncGuard);
    for (Slot* const slot : registry.permanentSlots)
        delete slot;
    registry.permanentSlots.clear();
}

}  // namespace Morva
