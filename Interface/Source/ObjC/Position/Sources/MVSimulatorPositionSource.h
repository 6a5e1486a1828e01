#pragma once

// A source that replays positions with transport controls, over a Morva:: simulated source that a subclass gives it
// (MVLoggedPositionSource). MVPositioning receives the replayed positions as any others. On the main thread; each
// control waits for the engine. While the framework does not run the controls are logged and do nothing but keep
// their values.
//
//   MVLoggedPositionSource* log = [[MVLoggedPositionSource alloc] initWithLogFile:url];
//   [[MVPositioning sharedPositioning] setDataSource:log];
//   [[MVPositioning sharedPositioning] startUpdatingPosition];
//   [log setSpeedMultiplier:2.0];
//   [log seekTo:50];   // the middle of the recording

#import "ObjC/Position/Sources/MVPositionDataSource.h"

#include "Core/Position/Simulation/PositionDataSourceSimulator.h"

@interface MVSimulatorPositionSource : MVPositionDataSource
{
    BOOL _repeat;
    double _speedMultiplier;
    BOOL _isPaused;
    std::shared_ptr<Morva::Position::PositionDataSourceSimulator> _sdkPositionSource;
}

// Not repeating, at the recorded pace (1.0), paused; without a Morva:: source until one is set.
- (instancetype)init;
- (std::shared_ptr<Morva::Position::PositionDataSourceSimulator>)sdkPositionSource;
- (void)setSdkPositionSource:(const std::shared_ptr<Morva::Position::PositionDataSourceSimulator>&)source;

// From the start again after the end.
- (BOOL)repeat;
- (void)setRepeat:(BOOL)repeat;
// At least 0.5, and the source runs at what this reports (in single precision); a NaN changes nothing.
- (double)speedMultiplier;
- (void)setSpeedMultiplier:(double)multiplier;
// As this object's controls left it (YES until the first start or stop), not as the engine reports it.
- (BOOL)isPaused;
// Both leave isPaused NO.
- (void)start;
- (void)stop;
// Once: a second pause before a start does nothing.
- (void)pause;
// Percent of the recording, 0 to 100 (more is 100).
- (void)seekTo:(NSUInteger)percent;
// "\nRepeat: %d\nSpeedMultiplier: %0.2f\nIsPaused: %d\n".
- (NSString*)debugDescription;
@end
