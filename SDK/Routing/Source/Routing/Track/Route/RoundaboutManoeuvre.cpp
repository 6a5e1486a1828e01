/*
 * Treats entering a roundabout and leaving it as one manoeuvre, although the part stores them as
 * two neighbouring junctions. The part-level lookup of the exit is the base: stepping to the next
 * manoeuvre and finding its end both rest on it. The route-level functions first locate the
 * junction in its part and then work by index.
 */
#include "Routing/Source/Routing/Track/Route/RoundaboutManoeuvre.h"

#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <utility>

namespace Routing
{
namespace
{
bool LeavesTheRing(const CJunctionEntry& junction)
{
    return junction.info == CJunctionBaseData::JIRoundaboutexit ||
           junction.info == CJunctionBaseData::JIRoundaboutInExit;
}
}  // namespace

// Only the junction directly after the entry is considered. Null means that index is out of range,
// is no roundabout entry, or is not followed by an exit.
CJunctionEntry* RoundaboutExitOf(const CTrackWPPartInterface& part, size_t index)
{
    const CJunctionEntry* entry = index < part.GetJunctionsCount() ? part.GetJunctionAt(int(index)) : nullptr;
    if (!entry || entry->info != CJunctionBaseData::JIRoundaboutenter || index + 1 >= part.GetJunctionsCount())
        return nullptr;
    CJunctionEntry* exit = part.GetJunctionAt(int(index + 1));
    return exit && LeavesTheRing(*exit) ? exit : nullptr;
}

namespace
{
// The part of the junction and its index there; no part for a junction not of the route.
std::pair<IRoute::PartPtr, size_t> PlaceOf(const IRoute& route, const CJunctionEntry& junction)
{
    if (junction.partIndex >= route.PartCount())
        return {};
    const IRoute::PartPtr part = route.At(size_t(junction.partIndex));
    for (size_t j = 0; part && j < part->GetJunctionsCount(); ++j)
    {
        // Compares addresses, not values, so the junction has to be the route's own object; a copy
        // is not found.
        if (part->GetJunctionAt(int(j)) == &junction)
            return {part, j};
    }
    return {};
}
}  // namespace

const CJunctionEntry* RoundaboutExitOf(const IRoute& route, const CJunctionEntry& entry)
{
    const auto [part, index] = PlaceOf(route, entry);
    // A failed lookup also carries index 0, so the part has to be tested before the index is used.
    return part ? RoundaboutExitOf(*part, index) : nullptr;
}

bool EndsOnTheRing(const IRoute& route, const CJunctionEntry& entry)
{
    const auto [part, index] = PlaceOf(route, entry);
    if (!part || entry.info != CJunctionBaseData::JIRoundaboutenter || index + 1 >= part->GetJunctionsCount())
        return false;
    const CJunctionEntry* after = part->GetJunctionAt(int(index + 1));
    // The route part stops inside the roundabout: its end follows the entry with no exit between
    // them.
    return after && after->type == CJunctionBaseData::JTEnd;
}

size_t NextManoeuvre(const CTrackWPPartInterface& part, size_t index)
{
    // With an entry at 3 and its exit at 4 the next manoeuvre is 5. The junction count as result
    // means there is none left.
    const size_t next = index + (RoundaboutExitOf(part, index) ? 2 : 1);
    return next < part.GetJunctionsCount() ? next : part.GetJunctionsCount();
}

double ManoeuvreEnd(const CTrackWPPartInterface& part, size_t index)
{
    if (const CJunctionEntry* exit = RoundaboutExitOf(part, index))
        return exit->fromStartDistance;
    // Here index has to name an existing junction. With an entry at 400 and its exit at 460, the
    // line above has already returned 460.
    return part.GetJunctionAt(int(index))->fromStartDistance;
}
}  // namespace Routing
