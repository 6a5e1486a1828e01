#pragma once

#include "Routing/Source/Routing/Track/Junctions/CJunctionBaseData.h"

#include "Root/Source/Base/CBaseObject.h"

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

private:
    // Applies test to every road but the incoming and the outgoing one; true when any passes.
    template <class Test> bool AnyOtherRoad(Test test) const;
    // The roads carrying the priority-manoeuvre attribute.
    size_t PriorityRoadCount() const;
};
}  // namespace Routing
