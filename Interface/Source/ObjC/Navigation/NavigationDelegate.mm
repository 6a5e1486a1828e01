#import "ObjC/Navigation/NavigationDelegate.h"

#import "ObjC/Navigation/MVNavigation.h"
#import "ObjC/Private/ValueClasses.h"

#include "Core/Navigation/TrafficNotification.h"

bool NavigationDelegate::ShouldPlayAudioInstruction(const Morva::Navigation::VoiceInstruction& instruction)
{
    const id<MVNavigationAudioFeedbackDelegate> delegate = [m_owner audioFeedbackDelegate];
    if (![delegate respondsToSelector:@selector(navigation:shouldPlayInstructionAudioFeedback:)])
        return true;
    MVInstruction* const asked =
        [[[MVInstruction alloc] initWithManeuvers:instruction.primaryManeuver
                                         distance:ObjCPrivate::Widened(instruction.distance)
                                secondaryManeuver:instruction.secondaryManeuver
                                secondaryDistance:ObjCPrivate::Widened(instruction.secondaryDistance)] autorelease];
    return [delegate navigation:m_owner shouldPlayInstructionAudioFeedback:asked];
}

bool NavigationDelegate::ShouldPlayAudioWarning(Morva::Navigation::WarningInfo* warning)
{
    using namespace Morva::Navigation;
    const id<MVNavigationAudioFeedbackDelegate> delegate = [m_owner audioFeedbackDelegate];
    if (delegate == nil || warning == nullptr)
        return true;
    MVWarning* placed = nil;
    if (const auto* crossing = dynamic_cast<RailwayInfo*>(warning))
        placed = [[[MVRailwayCrossing alloc] initWithRailway:*crossing] autorelease];
    else if (const auto* curve = dynamic_cast<TurnInfo*>(warning))
        placed = [[[MVSharpCurve alloc] initWithTurnInfo:*curve] autorelease];
    // A camera of no kind has no object: asked about as a warning of no record.
    else if (const auto* camera = dynamic_cast<RadarInfo*>(warning); camera && camera->type != ERadarType::None)
        placed = [[[MVRadar alloc] initWithRadar:*camera] autorelease];
    if (placed != nil)
        return ![delegate respondsToSelector:@selector(navigation:shouldPlayWarningAudioFeedback:)] ||
               [delegate navigation:m_owner shouldPlayWarningAudioFeedback:placed];
    if (const auto* limit = dynamic_cast<SpeedLimitInfo*>(warning))
        return ![delegate respondsToSelector:@selector(navigation:shouldPlaySpeedLimitAudioFeedback:)] ||
               [delegate navigation:m_owner
                   shouldPlaySpeedLimitAudioFeedback:[[[MVSpeedLimit alloc] initWithSpeedLimit:*limit] autorelease]];
    if (const auto* alternative = dynamic_cast<AlternativeRouteInfo*>(warning))
        return ![delegate respondsToSelector:@selector(navigation:shouldPlayBetterRouteAudioFeedback:)] ||
               [delegate navigation:m_owner
                   shouldPlayBetterRouteAudioFeedback:alternative->route
                                                          ? [[[MVAlternativeRoute alloc] initWithRouteInfo:*alternative]
                                                                autorelease]
                                                          : nil];
    if (const auto* traffic = dynamic_cast<Morva::Traffic::TrafficNotification*>(warning))
        return ![delegate respondsToSelector:@selector(navigation:shouldPlayTrafficAudioFeedback:)] ||
               [delegate navigation:m_owner
                   shouldPlayTrafficAudioFeedback:[[[MVTrafficInfo alloc] initWithTrafficNotification:*traffic]
                                                      autorelease]];
    return true;
}
