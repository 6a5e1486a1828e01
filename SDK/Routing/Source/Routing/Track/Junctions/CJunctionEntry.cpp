/*
 * Picks the icon of a junction, judges from the attributes and names of its roads whether there is
 * something to tell the driver, and keeps what guidance has announced. The judging methods only
 * read the record. The announcement state is one 64-bit word, guidanceFlags: the low half holds
 * the announced flags, the high half a tick, with 0 for not yet seen. Every access here goes
 * through VoiceWord, so flags and tick are read and changed as one atomic unit.
 */
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"

#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <atomic>

namespace Routing
{
namespace
{
constexpr uint64_t kSetMask = 0xFFFFFFFFu;

// guidanceFlags as the word guidance reads and writes from several threads; the junction itself is never moved
// while its route lives.
std::atomic_ref<uint64_t> VoiceWord(const CJunctionBaseData& junction)
{
    // The cast lets const methods reach the word too; they only load it.
    return std::atomic_ref<uint64_t>(const_cast<uint64_t&>(junction.guidanceFlags));
}

uint64_t WithTick(uint64_t word, uint32_t tick)
{
    // Replaces the tick and keeps the flags: flags 3 with tick 5 become flags 3 with tick 9 when
    // tick is 9.
    return (word & kSetMask) | (uint64_t(tick) << 32);
}

using MapReader::CRoadFerryAttribute;

int32_t RoadClass(const CRoadFerryAttribute& attributes)
{
    // Signed, because the callers subtract classes and the difference may be negative.
    return static_cast<int32_t>(attributes.GetAttribute(MapReader::RoadClass));
}

bool IsRamp(const CRoadFerryAttribute& attributes)
{
    return attributes.GetAttribute(MapReader::Ramp) != 0;
}

bool HasPriority(const CRoadFerryAttribute& attributes)
{
    return attributes.GetAttribute(MapReader::PriorityManeuver) != 0;
}

CJunctionBaseData::EDirectionIcon TypeIcon(CJunctionBaseData::EJunctionType type, CJunctionBaseData::EJunctionInfo info)
{
    using J = CJunctionBaseData;
    switch (type)
    {
    case J::JTNone:
    case J::JTUnassigned:
        return J::NoIcon;
    case J::JTStart:
        return J::Start;
    case J::JTEnd:
        // An end marked as a waypoint is a stop on the way, not the end of the route.
        return info == J::JIWaypoint ? J::ViaPoint : J::End;
    case J::JTSectionstart:
    case J::JTSectionend:
    case J::JTFollowTheRoute:
        return J::FollowTheRoute;
    case J::JTStraight:
        return J::Straight;
    case J::JTEALeft:
        return J::EasyLeft;
    case J::JTLeft:
        return J::Left;
    case J::JTSharpleft:
        return J::SharpLeft;
    case J::JTUTurnleft:
        return J::UTurnLeft;
    case J::JTEARight:
        return J::EasyRight;
    case J::JTRight:
        return J::Right;
    case J::JTSharpright:
        return J::SharpRight;
    case J::JTUTurnright:
        return J::UTurnRight;
    case J::JTStateboundary:
        return J::StateBorder;
    case J::JTPubtStop:
        return J::ViaPoint;
    default:
        break;
    }
    // The enum names only the ends of the two roundabout ranges, so they are mapped by offset, in
    // the same order as the icons: type 16 gives 16 - 14 + 23 = 25, and type 29 gives 38.
    if (type >= J::JTRoundabout_SE && type <= J::JTRoundabout_S_left)
    {
        return static_cast<J::EDirectionIcon>(int32_t(type) - J::JTRoundabout_SE + int32_t(J::RoundaboutFirst));
    }
    MORVA_LOG(Error) << "Unknown junction type";
    return J::KeepRight;
}
}  // namespace

CJunctionBaseData::EDirectionIcon CJunctionEntry::GetJunctionStatus(bool) const
{
    // Only the fallback: the info below overrides it, so a left turn onto a ferry shows Ferry.
    const EDirectionIcon icon = TypeIcon(type, info);
    switch (info)
    {
    case JIKeepleft:
        return KeepLeft;
    case JIFerry:
        return Ferry;
    case JIExit:
        // Only easy and plain turns have an exit icon; a sharp left exit keeps SharpLeft.
        if (type == JTEALeft || type == JTLeft)
            return ExitLeft;
        if (type == JTEARight || type == JTRight)
            return ExitRight;
        return icon;
    case JIKeepright:
        return KeepRight;
    case JIMotorway:
        return Motorway;
    default:
        return icon;
    }
}

// True if a road other than the two the route uses passes the test. An index left at kNoRoad
// matches no road, so nothing is left out for it.
template <class Test> bool CJunctionEntry::AnyOtherRoad(Test test) const
{
    for (size_t i = 0; i < roads.size(); ++i)
    {
        if (i != toRoadIndex && i != fromRoadIndex && test(roads[i].m_attributes))
        {
            return true;
        }
    }
    return false;
}

size_t CJunctionEntry::PriorityRoadCount() const
{
    // Counts the route's own two roads as well, unlike AnyOtherRoad.
    return static_cast<size_t>(std::count_if(
        roads.begin(), roads.end(), [](const CRoadElementAttribute& road) { return HasPriority(road.m_attributes); }));
}

bool CJunctionEntry::IsValidInternal() const
{
    const int32_t fromClass = RoadClass(fromAttributes);
    // The limit is one-sided: from class 3, other roads of class 4 or any lower number count,
    // class 5 does not.
    if (fromAttributes.IsValid() && AnyOtherRoad([fromClass](const CRoadFerryAttribute& other)
                                                 { return other.IsValid() && RoadClass(other) - fromClass < 2; }))
    {
        return true;
    }
    return (fromAttributes.IsValid() && IsRamp(fromAttributes)) || (toAttributes.IsValid() && IsRamp(toAttributes));
}

bool CJunctionEntry::IsValidNonInternal() const
{
    // A change of class or driving onto a ramp is enough by itself, even when no roads are
    // recorded.
    if (RoadClass(fromAttributes) != RoadClass(toAttributes) || (!IsRamp(fromAttributes) && IsRamp(toAttributes)))
    {
        return true;
    }
    if (roads.empty())
    {
        return false;
    }
    const int32_t fromClass = RoadClass(fromAttributes);
    const bool bothRamps = IsRamp(fromAttributes) && IsRamp(toAttributes);
    // Between two ramps another ramp counts whatever its class; otherwise only the class limit
    // decides.
    return AnyOtherRoad([fromClass, bothRamps](const CRoadFerryAttribute& other)
                        { return RoadClass(other) - fromClass < 2 || (bothRamps && IsRamp(other)); });
}

bool CJunctionEntry::StreetNameChanged() const
{
    if (!nextRoad.IsEmpty() && !fromRoad.IsEmpty())
    {
        return nextRoad.CompareNoCase(fromRoad) != 0;
    }
    // Numbers are compared only when a name is missing on either side. If a number is missing too,
    // nothing can be compared and the answer is no change.
    if (!nextRoadNumber.IsEmpty() && !fromRoadNumber.IsEmpty())
    {
        return nextRoadNumber.CompareNoCase(fromRoadNumber) != 0;
    }
    return false;
}

bool CJunctionEntry::DontSayManeuver() const
{
    // Staying on the priority road settles it before classes or a fork are looked at.
    if (HasPriority(fromAttributes) && HasPriority(toAttributes))
    {
        return true;
    }
    if (RoadClass(fromAttributes) != RoadClass(toAttributes) || toAttributes.GetAttribute(MapReader::Bifurcation) != 0)
    {
        return false;
    }
    // Here the class stays the same and there is no fork, so only two or more priority roads keep
    // the manoeuvre spoken.
    return roads.empty() || PriorityRoadCount() < 2;
}

bool CJunctionEntry::IsTherePriorityManeuver() const
{
    if ((HasPriority(fromAttributes) && HasPriority(toAttributes)) || roads.empty())
    {
        return false;
    }
    return PriorityRoadCount() >= 2;
}

uint32_t CJunctionEntry::AnnouncedSet() const
{
    return static_cast<uint32_t>(VoiceWord(*this).load() & kSetMask);
}

uint32_t CJunctionEntry::FirstSeenTick() const
{
    return static_cast<uint32_t>(VoiceWord(*this).load() >> 32);
}

void CJunctionEntry::AddAnnounced(uint32_t flags)
{
    // The flags widen to 64 bits with a zero upper half, so the tick cannot change.
    VoiceWord(*this).fetch_or(flags);
}

uint32_t CJunctionEntry::MarkFirstSeen(uint32_t tick)
{
    std::atomic_ref<uint64_t> word = VoiceWord(*this);
    uint64_t old = word.load();
    // A failed exchange reloads old, so the loop ends either with this tick stored or on finding
    // one from another thread; the first tick stays.
    while ((old >> 32) == 0 && !word.compare_exchange_weak(old, WithTick(old, tick)))
    {
    }
    // After a successful exchange old still holds the word from before it, with tick 0, so the new
    // tick is returned.
    return (old >> 32) == 0 ? tick : static_cast<uint32_t>(old >> 32);
}

// Clears the first flag in list order that is set and restarts the tick, in one exchange. With
// flags 2 and 4 set and the list {4, 2}, it takes 4 and leaves 2. If none is set it returns 0, but
// the tick is still replaced.
uint32_t CJunctionEntry::Rearm(std::initializer_list<uint32_t> flags, uint32_t tick)
{
    std::atomic_ref<uint64_t> word = VoiceWord(*this);
    uint64_t old = word.load();
    uint32_t taken = 0;
    do
    {
        // Chosen anew on each try, since another thread may have changed the flags in between.
        taken = 0;
        for (const uint32_t flag : flags)
            if ((old & flag) != 0)
            {
                taken = flag;
                break;
            }
    } while (!word.compare_exchange_weak(old, WithTick(old & ~uint64_t(taken), tick)));
    return taken;
}
}  // namespace Routing
