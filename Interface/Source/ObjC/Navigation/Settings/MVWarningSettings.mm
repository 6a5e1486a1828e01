#import "ObjC/Navigation/Settings/MVWarningSettings.h"

#import "ObjC/Navigation/Settings/Internal/WarningsSettingsAccess.h"

@implementation MVWarningSettings

- (instancetype)init
{
    if (!(self = [super init]))
        return nil;
    _pois = [MVPoisSettings new];
    _poiOnRoute = [MVPoiOnRouteSettings new];
    _direction = [MVDirectionSettings new];
    _speedLimit = [MVSpeedLimitWarningSettings new];
    _speedCamera = [MVSpeedCameraWarningSettings new];
    _railwayCrossing = [MVRailwayCrossingWarningSettings new];
    return self;
}

- (void)dealloc
{
    [_pois release];
    [_poiOnRoute release];
    [_direction release];
    [_speedLimit release];
    [_speedCamera release];
    [_railwayCrossing release];
    [super dealloc];
}

- (MVPoisSettings*)pois
{
    return _pois;
}

- (MVPoiOnRouteSettings*)poiOnRoute
{
    return _poiOnRoute;
}

- (MVDirectionSettings*)direction
{
    return _direction;
}

- (MVSpeedLimitWarningSettings*)speedLimit
{
    return _speedLimit;
}

- (MVSpeedCameraWarningSettings*)speedCamera
{
    return _speedCamera;
}

- (MVRailwayCrossingWarningSettings*)railwayCrossing
{
    return _railwayCrossing;
}

- (void)resetToDefault
{
    ObjCNavigation::ResetSettings();
}

@end
