/*
 * Helps a voice builder decide whether to repeat an announcement or hold it back. The car builder
 * re-arms the junction in a forced run before it reads the announced set, and asks about the
 * junction area only after the announcements that cannot wait.
 */
#include "Navigation/Source/Instructions/CVoiceInstructions.h"

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include "Audio/Source/Audio/Instructions/CInstructionData.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <cmath>
#include <limits>

namespace Navigation
{
namespace
{
using Audio::CInstructionData;

bool IsInternal(const std::shared_ptr<MapReader::IRoadSimple>& road)
{
    return road && road->GetAttribute().GetAttribute(MapReader::IntersectionInternal) != 0;
}
}  // namespace

bool IsMinusOne(double value)
{
    const double off = std::fabs(value + 1.0);
    // The first test takes an exact -1, the second a rounding error: near -1 the factor is about
    // 2, so roughly 4.4e-16 passes, while 0 is off by 1 and fails.
    return off < std::numeric_limits<double>::min() ||
           off < std::numeric_limits<double>::epsilon() * std::fabs(value - 1.0);
}

void CVoiceInstructions::PrepareForceInstruction(Routing::CJunctionEntry* junction) const
{
    // Under permanent forcing, re-arming here would make the same announcement due again in every
    // run.
    if (!junction || !m_bForced || m_bAlwaysForced)
        return;
    // Start is never said twice.
    junction->Rearm({CInstructionData::SoundFlagFrontier, CInstructionData::SoundFlagApproaching,
                     CInstructionData::SoundFlagPrepare, CInstructionData::SoundFlagEarly,
                     CInstructionData::SoundFlagFollow},
                    /*tick=*/1);
}

bool CVoiceInstructions::IsInsideJunction(const std::shared_ptr<Routing::CRouteTrace>& routeTrace,
                                          const std::shared_ptr<Position::ITrajectory>& trajectory,
                                          int junctionIndex) const
{
    if (!routeTrace || !trajectory || !IsInternal(trajectory->CurrentRoad()))
        return false;
    // Ends at the first road that is not internal, or where the trajectory has no next road. The
    // cursor stays moved even when a check below returns false.
    while (IsInternal(trajectory->CurrentRoad()) && trajectory->NextRoad())
    {
    }
    Routing::CTrackWPPartInterface* part = routeTrace->GetAssociatedWPPart();
    // Index 0 has no junction before it, so the vehicle cannot be inside that one's area.
    if (!part || !part->IsValid() || junctionIndex < 1 || junctionIndex >= int(part->GetJunctionsCount()))
        return false;
    const Routing::CJunctionEntry* junction = part->GetJunctionAt(junctionIndex);
    return junction && junction->type != Routing::CJunctionBaseData::JTEnd &&
           part->GetJunctionAt(junctionIndex - 1) != nullptr;
}
}  // namespace Navigation
