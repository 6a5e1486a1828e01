/*
 * Picks the spoken instruction for a walker: one run stores the current route trace, the next step
 * finds the junction ahead on it and decides whether to announce it now. A junction gets at most a
 * far and a near announcement, and the distance recorded in the junction entry itself carries that
 * state between runs. The output record is filled only when the answer is true.
 */
#include "Navigation/Source/Instructions/CVoiceInstructionsPed.h"

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include "Audio/Source/Audio/Instructions/CInstructionData.h"

#include <algorithm>

namespace Navigation
{
namespace
{
using Audio::CInstructionData;
using Routing::CJunctionBaseData;

constexpr double kQuietAfterJunction = 5.0;  // metres
constexpr double kCloser = 20.0;             // metres nearer before a second announcement
constexpr double kFar = 70.0;                // metres; nothing is said farther out
constexpr double kNear = 20.0;               // metres; the second announcement's range

// Whether a walker hears of the junction at all.
bool IsAnnounced(const Routing::CJunctionEntry& junction)
{
    switch (junction.type)
    {
    case CJunctionBaseData::JTStart:
    case CJunctionBaseData::JTStraight:
    case CJunctionBaseData::JTLeft:
    case CJunctionBaseData::JTRight:
        return true;
    // A waypoint also ends a part but stays silent; another kind of end is announced.
    case CJunctionBaseData::JTEnd:
        return junction.info != CJunctionBaseData::JIWaypoint;
    default:
        return false;
    }
}

// The far and the near chance; a junction that passes has its distance recorded, announced kind or not.
bool ShouldSayInstruction(Routing::CJunctionEntry& junction, double distance)
{
    const bool due = distance > kNear ? IsMinusOne(junction.announcedDistance) : junction.announcedDistance > kNear;
    if (due)
        junction.announcedDistance = distance;
    return due;
}
}  // namespace

void CVoiceInstructionsPed::PrepareParams(std::unique_ptr<Position::ITrajectory>&&)
{
    // UpdateStatus works on this stored trace, so this has to run first; the trajectory is left
    // untouched with the caller.
    m_pRouteTrace = m_position.GetCurrentRouteTrace();
}

bool CVoiceInstructionsPed::UpdateStatus(CInstructionData& data, const Position::CLocationBundle&)
{
    if (!m_pRouteTrace)
        return false;
    const uint64_t element = m_pRouteTrace->GetStatus().m_nElementIndex;
    if (element == Routing::COnRouteStatus::kNone)
        return false;
    double distance = std::max(0.0, m_pRouteTrace->GetDistanceToPartEnd());
    int index = -1;
    m_pRouteTrace->GetValidSectionInfo(static_cast<int>(element), distance, index);
    Routing::CTrackWPPartInterface* part = m_pRouteTrace->GetAssociatedWPPart();
    // An index still at -1 means no junction was found and is rejected here.
    if (!part || index < 0 || index >= int(part->GetJunctionsCount()))
        return false;
    Routing::CJunctionEntry* junction = part->GetJunctionAt(index);
    if (!junction)
        return false;
    PrepareForceInstruction(junction);

    const Routing::CJunctionEntry* previous = index > 0 ? part->GetJunctionAt(index - 1) : nullptr;
    // For the first junction the part's start stands in, so its first 5 m are quiet too.
    const double previousAt = previous ? previous->fromStartDistance : 0.0;
    if (m_pRouteTrace->GetDistanceFromWPPartStart() - previousAt < kQuietAfterJunction)
        return false;
    const double last = junction->announcedDistance;
    // After an announcement at 30 m, 15 m is still too soon (15 nearer); 10 m passes.
    if (!IsMinusOne(last) && last - distance < kCloser)
        return false;
    // The range test must come first: ShouldSayInstruction records the distance, so a call at 90 m
    // would use up the far chance unheard.
    if (distance >= kFar || !ShouldSayInstruction(*junction, distance) || !IsAnnounced(*junction))
        return false;

    junction->AddAnnounced(CInstructionData::SoundFlagPrepare);
    data.m_eSoundFlag = CInstructionData::SoundFlagPrepare;
    data.m_eVehicle = Routing::Pedestrian;
    data.m_pJunction = junction;
    data.m_pRoute = m_pRouteTrace->GetRoute();
    data.m_dJunctionDistance = distance;
    return true;
}
}  // namespace Navigation
