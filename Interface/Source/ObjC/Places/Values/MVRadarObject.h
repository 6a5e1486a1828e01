#pragma once

// A speed camera picked on a map view: its position, its id in the camera data and its kind. Any thread.
//
//   if ([picked type] == MvProxyObjectTypeRadar)
//       NSLog(@"%@", [MVRadar radarTypeToString:[(MVRadarObject*)picked radarType]]);

#import "ObjC/MapView/ViewObject/MVProxyObject.h"
#import "ObjC/Navigation/Warnings/MVRadar.h"

#include "Core/Places/PickedObjects/ProxyObjects.h"

@interface MVRadarObject : MVProxyObject
{
    NSInteger _radarId;
    MVRadarType _radarType;
}

// The coordinate only when the picked camera's position is valid (else nil). A camera of no kind the interface
// names (the Morva:: None) is an unspecified one: a picked camera is never refused.
- (instancetype)initWithSdkRadarObject:(const Morva::Places::SpeedCamObject&)camera;

- (NSInteger)radarId;
- (MVRadarType)radarType;
// "\nCoordinate: {...}\nId: 7\nRadarType: MVRadarTypeRadarStaticSpeed\n"
- (NSString*)debugDescription;
@end
