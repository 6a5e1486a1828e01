#pragma once

// Where MVPositioning's positions come from: the base of the device, custom and replayed sources, each over its
// Morva:: source. MVPositioning starts and stops the source it was given. On the main thread.
//
//   MVCustomPositionSource* custom = [[MVCustomPositionSource alloc] init];
//   [[MVPositioning sharedPositioning] setDataSource:custom];
//   [custom setBackgroundUpdatesEnabled:YES];

#import <Foundation/NSObject.h>

#include "Core/Position/Sources/PositionDataSource.h"

#include <memory>

@interface MVPositionDataSource : NSObject
{
    BOOL _backgroundUpdatesEnabled;
}

// Nothing here; a subclass's source starts or stops.
- (void)start;
- (void)stop;
// The Morva:: source. This class has none: it raises NSGenericException ("Use class derived from
// MVPositionDataSource, not MVPositionDataSource itself!").
- (std::shared_ptr<Morva::Position::PositionDataSource>)sdkDataSource;
// As last set (NO at first), whatever the source makes of it.
- (BOOL)backgroundUpdatesEnabled;
// Kept, then handed to the source (sdkDataSource, so this class raises after keeping it).
- (void)setBackgroundUpdatesEnabled:(BOOL)enabled;
@end
