#pragma once

// What navigation's manager asks before a sound is heard, answered by the audio-feedback delegate of the MVNavigation
// that holds it: the record made the object of its kind (MVInstruction, MVRailwayCrossing, MVSharpCurve, MVRadar,
// MVSpeedLimit, MVAlternativeRoute, MVTrafficInfo) and the delegate's method for it asked; YES where there is no
// delegate, it lacks the method, or the kind has no object. On the main thread.

#import <Foundation/NSObject.h>

#include "Core/Navigation/NavigationManagerDelegate.h"

@class MVNavigation;

class NavigationDelegate : public Morva::Navigation::NavigationManagerDelegate
{
public:
    explicit NavigationDelegate(MVNavigation* owner) : m_owner(owner) {}

    bool ShouldPlayAudioWarning(Morva::Navigation::WarningInfo* warning) override;
    bool ShouldPlayAudioInstruction(const Morva::Navigation::VoiceInstruction& instruction) override;

private:
    MVNavigation* const m_owner;  // which holds this object, so outlives it
};
