#pragma once

// How far ahead navigation warns and how much speeding it tolerates, by topic. The topics hold no values: each of
// their accessors reads or changes navigation's settings at once, which hold their defaults from the framework's
// start on. On the main thread. While the framework does not run, reads are 0 and changes are dropped, both logged.
//
//   MVWarningSettings* settings = [[MVWarningSettings alloc] init];
//   [[settings speedCamera] setSearchDistance:1500];
//   [settings resetToDefault];

#import <Foundation/NSObject.h>

#import "ObjC/Navigation/Settings/MVDirectionSettings.h"
#import "ObjC/Navigation/Settings/MVPoiOnRouteSettings.h"
#import "ObjC/Navigation/Settings/MVPoisSettings.h"
#import "ObjC/Navigation/Settings/MVRailwayCrossingWarningSettings.h"
#import "ObjC/Navigation/Settings/MVSpeedCameraWarningSettings.h"
#import "ObjC/Navigation/Settings/MVSpeedLimitWarningSettings.h"

@interface MVWarningSettings : NSObject
{
    MVPoisSettings* _pois;
    MVPoiOnRouteSettings* _poiOnRoute;
    MVDirectionSettings* _direction;
    MVSpeedLimitWarningSettings* _speedLimit;
    MVSpeedCameraWarningSettings* _speedCamera;
    MVRailwayCrossingWarningSettings* _railwayCrossing;
}

- (instancetype)init;
- (MVPoisSettings*)pois;
- (MVPoiOnRouteSettings*)poiOnRoute;
- (MVDirectionSettings*)direction;
- (MVSpeedLimitWarningSettings*)speedLimit;
- (MVSpeedCameraWarningSettings*)speedCamera;
- (MVRailwayCrossingWarningSettings*)railwayCrossing;
// Every value of every topic back to its default.
- (void)resetToDefault;
@end
