#pragma once

// The marker of the current position on a map view, with its accuracy circle: a handle that keeps nothing itself and
// reads and writes the position indicator of the view's Morva:: map view. Main thread: a getter waits for the engine,
// a setter is queued to it (a getter after it sees it). Until the engine's view is ready, and once it is released,
// getters answer NO, 0 or nil and setters do nothing.
//
//   MVMapPositionIndicator* indicator = [map positionIndicator];
//   [indicator setType:MVPositionIndicatorTypeRaw];
//   [indicator setAccuracyIndicatorColor:[UIColor colorWithRed:0 green:0 blue:1 alpha:0.3]];

#import <Foundation/NSObject.h>

#import "UIKit/UIColor.h"

#include "Core/Map/View/MapView.h"

typedef NS_ENUM(NSInteger, MVPositionIndicatorType) {
    // The position source's own position.
    MVPositionIndicatorTypeRaw = 0,
    // The position matched to the road.
    MVPositionIndicatorTypeMapMatched = 1,
};

typedef NS_ENUM(NSInteger, MVPositionIndicatorRotationMode) {
    // The course of the matched position.
    MVPositionIndicatorRotationModeMapMatched = 0,
    // The device's compass heading.
    MVPositionIndicatorRotationModeAttitude = 1,
};

@interface MVMapPositionIndicator : NSObject
{
    Morva::Map::MapView* _sdkMapView;
}

// The map view whose indicator this is, not retained; the view sets it when it is set up and clears it before its
// map view goes.
- (Morva::Map::MapView*)sdkMapView;
- (void)setSdkMapView:(Morva::Map::MapView*)mapView;

- (BOOL)visible;
- (void)setVisible:(BOOL)visible;
- (BOOL)accuracyIndicatorVisible;
- (void)setAccuracyIndicatorVisible:(BOOL)visible;
// Nil sets the skin's colour back, which the getter then answers.
- (UIColor*)accuracyIndicatorColor;
- (void)setAccuracyIndicatorColor:(UIColor*)color;
// An MVPositionIndicatorType; any other value changes nothing.
- (NSInteger)type;
- (void)setType:(NSInteger)type;
// An MVPositionIndicatorRotationMode; any other value changes nothing.
- (NSInteger)rotationMode;
- (void)setRotationMode:(NSInteger)rotationMode;
@end
