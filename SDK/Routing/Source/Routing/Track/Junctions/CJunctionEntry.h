#pragma once

#include "Routing/Source/Routing/Track/Junctions/CJunctionBaseData.h"

#include "Root/Source/Base/CBaseObject.h"

#include <cstdint>
#include <initializer_list>

namespace Routing
{
// A junction as a route part holds it, with the tests the junction generators and guidance ask of it.
class CJunctionEntry : public Root::CBaseObject, public CJunctionBaseData
{
public:
    CJunctionEntry() = default;
    explicit CJunctionEntry(const CJunctionBaseData& data) : CJunctionBaseData(data) {}

    // The icon of the type, overridden by some qualifiers; the argument plays no part.
    EDirectionIcon GetJunctionStatus(bool unused = false) const;
    const Library::CIso& GetFromMapIso() const { return fromMapIso; }
    const Library::CIso& GetToMapIso() const { return toMapIso; }

    // Whether the junction is significant enough to be a manoeuvre.
    bool IsValidInternal() const;
    bool IsValidNonInternal() const;
    // The street name, else the road number, differs ignoring case; false where either is missing.
    bool StreetNameChanged() const;
    // The route follows a priority road: no need to announce the manoeuvre.
    bool DontSayManeuver() const;
    bool IsTherePriorityManeuver() const;

    // Voice guidance's state of the junction, one atomic word (guidanceFlags) so that the analyzers' workers and the
    // dispatcher never see a tick without its set: the announced sound flags in the low 32 bits, the application
    // tick at which guidance first took the junction as the next one in the high 32 bits (0: not yet).
    uint32_t AnnouncedSet() const;
    uint32_t FirstSeenTick() const;
    void AddAnnounced(uint32_t flags);
    // The first seen tick, set to tick when it is still 0; the tick it holds afterwards.
    uint32_t MarkFirstSeen(uint32_t tick);
    // Takes the first of the flags, in their order, that the set holds out of it and sets the first seen tick to
    // tick, both at once; the flag taken, 0 for none.
    uint32_t Rearm(std::initializer_list<uint32_t> flags, uint32_t tick);

private:
    // Applies test to every road but the incoming and the outgoing one; true when any passes.
    template <class Test> bool AnyOtherRoad(Test test) const;
    // The roads carrying the priority-manoeuvre attribute.
    size_t PriorityRoadCount() const;
};
}  // namespace Routing
