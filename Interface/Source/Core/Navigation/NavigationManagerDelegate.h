#pragma once

// What the application says about each sound of navigation before it is heard: asked on the main thread, the sound
// is played when the answer is true. Without a delegate every sound plays. Set as the navigation manager's m_delegate
// (not owned); a sound asked about while the delegate goes is dropped.
//
//   class Quiet : public Morva::Navigation::NavigationManagerDelegate
//   {
//       bool ShouldPlayAudioWarning(Morva::Navigation::WarningInfo* warning) override
//       {
//           return !dynamic_cast<Morva::Navigation::RadarInfo*>(warning);   // no speed cameras
//       }
//       bool ShouldPlayAudioInstruction(const Morva::Navigation::VoiceInstruction&) override { return true; }
//   };

#include "Core/Navigation/VoiceInstruction.h"
#include "Core/Navigation/WarningInfo.h"

namespace Morva::Navigation
{
class NavigationManagerDelegate
{
public:
    virtual ~NavigationManagerDelegate() = default;

    // The warning's record by its dynamic type (SpeedLimitInfo when speeding, RadarInfo, RailwayInfo, TurnInfo,
    // AlternativeRouteInfo, Morva::Traffic::TrafficNotification); null for a kind that has no public record.
    virtual bool ShouldPlayAudioWarning(WarningInfo* warning) = 0;
    virtual bool ShouldPlayAudioInstruction(const VoiceInstruction& instruction) = 0;
};
}  // namespace Morva::Navigation
