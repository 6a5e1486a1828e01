#pragma once

#import "ObjC/Routing/MVManeuver.h"

#include "Core/Routing/Maneuver.h"

namespace MorvaApiDemo
{
// The Morva:: type of a maneuver, which the steps' words are chosen by: a roundabout by the compass direction of its
// exit, an exit by its side.
Morva::Router::EManeuverType SdkManeuverType(MVManeuver* maneuver);
}  // namespace MorvaApiDemo
