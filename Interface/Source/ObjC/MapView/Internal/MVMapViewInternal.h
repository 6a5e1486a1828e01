#pragma once

// What the parts of MVMapView share and an application does not call: the camera, the completions kept by animation
// id, and the handlers of the camera's reports.

#import "ObjC/MapView/MVMapView+Camera.h"

#include "Core/Map/Camera/Camera.h"

#include <unordered_map>

struct MVMapAnimationCompletions
{
    std::unordered_map<unsigned int, MVMapAnimationCompletion> byId;
};

@interface MVMapView (Internal)
// Null until the engine's view is ready, and after releaseSdkView.
- (Morva::Map::Camera*)sdkCamera;
@end
