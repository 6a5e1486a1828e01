#pragma once

// A signpost ahead of the vehicle: its colours, where it stands and how far, its content in reading order and the
// junction picture it may have. Immutable; made by the framework from the Morva:: record. Any thread.
//
//   for (NSUInteger i = 0; i < [[signpost elements] count]; ++i) ... [[signpost elements] objectAtIndex:i] ...

#import <Foundation/NSArray.h>
#import <Foundation/NSObject.h>

#import "ObjC/Navigation/Guidance/MVJunctionInfo.h"
#import "ObjC/Navigation/Guidance/MVSignpostElement.h"
#import "ObjC/Position/MVGeoCoordinate.h"
#import "UIKit/UIColor.h"

#include "Core/Navigation/GuidanceInfo.h"

@interface MVSignpost : NSObject
{
    UIColor* _textColor;
    UIColor* _backgroundColor;
    UIColor* _borderColor;
    NSUInteger _distance;
    MVGeoCoordinate* _position;
    BOOL _isOnRoute;
    NSArray* _elements;
    MVJunctionInfo* _junctionInfo;
    NSInteger _priority;
}

- (instancetype)initWithSignpostInfo:(const Morva::Navigation::NaviSignInfo&)sign;

// Nil where the sign has no such colour.
- (UIColor*)textColor;
- (UIColor*)backgroundColor;
- (UIColor*)borderColor;
// Metres from the vehicle.
- (NSUInteger)distance;
- (MVGeoCoordinate*)position;
- (BOOL)isOnRoute;
// MVSignpostElement objects; empty for a sign without content.
- (NSArray*)elements;
// Nil for a sign without a junction picture (no lanes from).
- (MVJunctionInfo*)junctionInfo;
// 0 for a sign with a junction picture, else its highest element priority.
- (NSInteger)priority;
- (NSString*)debugDescription;
@end
