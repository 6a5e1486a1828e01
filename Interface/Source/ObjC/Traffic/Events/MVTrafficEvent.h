#pragma once

// One traffic event on a route: how much it delays the route, where it starts on it and how much of it it covers,
// how severe it is, and the area it lies in. Immutable once made by the framework from the Morva:: record, which it
// keeps (a dynamic penalty avoids the event by it). Any thread.
//
//   for (MVTrafficEvent* event in [info events]) ... [event delay] ... [event severity] ...
//   [penalty setAvoidTrafficElements:[NSSet setWithArray:[info events]]];

#import <Foundation/NSObject.h>

#import "ObjC/Position/MVGeoBoundingBox.h"

#include "Core/Traffic/Events/TrafficNotificationInfo.h"

@class NSString;

typedef NS_ENUM(NSUInteger, MVTrafficSeverity) {
    MVTrafficSeverityUndefined = 0,
    MVTrafficSeverityNormal = 1,
    MVTrafficSeverityHigh = 2,
    MVTrafficSeverityVeryHigh = 3,
    MVTrafficSeverityBlocking = 4,
};

@interface MVTrafficEvent : NSObject
{
    NSString* _uniqueId;
    MVGeoBoundingBox* _affectedArea;
    Morva::Traffic::TrafficNotificationInfo _sdkTrafficNotificationInfo;
}

// A copy of the record; its id's text nil when it is not UTF-8, its area nil when that is no valid box.
- (instancetype)initWithTrafficNotificationInfo:(const Morva::Traffic::TrafficNotificationInfo&)info;

// The constant's name; "Unknown MVTrafficSeverity <value>" beyond them.
+ (NSString*)severityTypeToString:(MVTrafficSeverity)severity;

// Copies of the record, out and in (the id and the area stay those made from the first).
- (Morva::Traffic::TrafficNotificationInfo)sdkTrafficNotificationInfo;
- (void)setSdkTrafficNotificationInfo:(const Morva::Traffic::TrafficNotificationInfo&)info;
// Seconds it adds.
- (double)delay;
// Metres from the route's start to where it starts, and of the route it covers; truncated, a negative or NaN length
// as 0.
- (NSUInteger)distance;
- (NSUInteger)affectedLength;
- (NSString*)uniqueId;
// The record's 1 to 4; 0 (undefined) for any other.
- (MVTrafficSeverity)severity;
- (MVGeoBoundingBox*)affectedArea;
// "UniqueId: ...\nDelay: ...s\nArea {...}\nLength ...m\nDistance ...m\nSeverity ...\n".
- (NSString*)debugDescription;
@end
