#pragma once

// The application's positioning: position updates started and stopped, received in the delegate, the last known
// position, the source chosen, and the position log. The one object is reached through sharedPositioning while the
// framework runs. On the main thread, where the delegate is called too, after the engine call that led to it has
// returned.
//
//   MVPositioning* positioning = [MVPositioning sharedPositioning];   // nil while the framework does not run
//   [positioning setDelegate:self];
//   [positioning setDataSource:[[[MVCustomPositionSource alloc] init] autorelease]];
//   [positioning startUpdatingPosition];
//   ...
//   - (void)positioning:(MVPositioning*)positioning didUpdatePosition:(MVPosition*)position { ... }
//
// While the framework does not run, the calls that reach the engine are logged and do nothing.

#import <Foundation/NSObject.h>
#import <Foundation/NSValue.h>

#import "ObjC/Position/MVPosition.h"
#import "ObjC/Position/Sources/MVPositionDataSource.h"
#import "ObjCRuntime/WeakReference.h"

#include "Core/Private/PermanentSignals.h"

#include <unordered_set>

typedef NS_ENUM(NSUInteger, MVLogType) {
    MVLogTypeNone = 0,
    // An NMEA log in the application's documents folder, named after the date it began.
    MVLogTypeNmea = 1,
};

@class MVPositioning;

@protocol MVPositioningDelegate <NSObject>
@optional
// Each position the engine processed, from whichever source: speed in km/h, course 0 when the fix had none.
- (void)positioning:(MVPositioning*)positioning didUpdatePosition:(MVPosition*)position;
@end

@interface MVPositioning : NSObject
{
    std::unordered_set<Morva::PermanentSignals::Slot*> _slots;
    ObjCRuntime::WeakReference _delegate;
    MVPositionDataSource* _dataSource;
    MVLogType _logType;
}

// The one object, made on first use while the framework runs; nil while it does not.
+ (MVPositioning*)sharedPositioning;
// Releases it (the framework's terminate does); the next sharedPositioning makes a new one.
+ (void)destroySharedInstance;
- (instancetype)initSingleton;

// Not retained; a delegate that goes reads as nil and is called no more.
- (id<MVPositioningDelegate>)delegate;
- (void)setDelegate:(id<MVPositioningDelegate>)delegate;

// Without a source chosen, the device's is chosen first. The positions arrive in the delegate.
- (void)startUpdatingPosition;
- (void)stopUpdatingPosition;
// The latest position, the engine's best estimate (interpolated, else on the road, else as the source gave it);
// nil before the first.
- (MVPosition*)lastKnownLocation;

// Retained; nil until chosen.
- (MVPositionDataSource*)dataSource;
// The source before stops first; nil leaves the engine without a source. A plain MVPositionDataSource raises
// NSGenericException.
- (void)setDataSource:(MVPositionDataSource*)dataSource;

- (MVLogType)logType;
// MVLogTypeNmea starts a new log file "<date>.nmea" (the date as the system's locale describes it, each ":" a "-") in
// the application's documents folder, in place of a log that runs; MVLogTypeNone stops the log; any other value is
// kept and does nothing. A file that cannot be made is logged by the engine, and the type stays.
- (void)setLogType:(MVLogType)logType;

// The developer remote control switched on (a true number) or off (false, or nil): its servers on the loopback
// interface, with the debug interface's command language behind them (Core/Debug/Debug.h). Queued for the engine.
- (void)enableRemotePositioningService:(NSNumber*)enable;
@end
