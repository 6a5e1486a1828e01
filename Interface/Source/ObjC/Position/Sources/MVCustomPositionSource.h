#pragma once

// Positions the application feeds itself (from an external receiver, a recorded trip) as MVPositioning's source. On
// the main thread; the positions reach the engine in call order.
//
//   MVCustomPositionSource* custom = [[MVCustomPositionSource alloc] init];
//   [[MVPositioning sharedPositioning] setDataSource:custom];
//   [custom updateCurrentPosition:fix];

#import "ObjC/Position/MVPosition.h"
#import "ObjC/Position/Sources/MVPositionDataSource.h"

#include "Core/Position/Sources/CustomPositionDataSource.h"

@interface MVCustomPositionSource : MVPositionDataSource
{
    std::shared_ptr<Morva::Position::CustomPositionDataSource> _sdkPositionSource;
}

// A new Morva:: custom source.
- (instancetype)init;
- (std::shared_ptr<Morva::Position::CustomPositionDataSource>)sdkPositionSource;
- (void)setSdkPositionSource:(const std::shared_ptr<Morva::Position::CustomPositionDataSource>&)source;
// The position as the engine's next fix (its accuracy the longitude accuracy); nil sends a position of zeros. While
// the framework does not run it is logged and dropped.
- (void)updateCurrentPosition:(MVPosition*)position;
@end
