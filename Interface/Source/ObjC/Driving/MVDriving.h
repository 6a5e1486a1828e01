#pragma once

// Events of the way the vehicle is driven, found by the engine in the positions of MVPositioning's source: bends too
// fast, speeding, hard braking and hard accelerating, each in its delegate method. Every object has analyzers of its
// own, from init to its release; nothing arrives once it is released. On the main thread, where the delegate is
// called too.
//
//   MVDriving* driving = [[MVDriving alloc] init];
//   [driving setDelegate:self];
//   ...
//   - (void)driving:(MVDriving*)driving didDetectHardBraking:(MVDrivingHardBraking*)event { ... }
//
// Made while the framework does not run, it is logged and reports nothing.

#import <Foundation/NSObject.h>

#import "ObjC/Driving/MVDrivingFastCornering.h"
#import "ObjC/Driving/MVDrivingHardAccelerating.h"
#import "ObjC/Driving/MVDrivingHardBraking.h"
#import "ObjC/Driving/MVDrivingSpeeding.h"
#import "ObjCRuntime/WeakReference.h"

#include "Core/Driving/DriverBehavior.h"
#include "Core/Private/PermanentSignals.h"

#include <memory>
#include <unordered_set>

@class MVDriving;

@protocol MVDrivingDelegate <NSObject>
@optional
- (void)driving:(MVDriving*)driving didDetectFastCornering:(MVDrivingFastCornering*)event;
- (void)driving:(MVDriving*)driving didDetectSpeeding:(MVDrivingSpeeding*)event;
- (void)driving:(MVDriving*)driving didDetectHardBraking:(MVDrivingHardBraking*)event;
- (void)driving:(MVDriving*)driving didDetectHardAccelerating:(MVDrivingHardAccelerating*)event;
@end

@interface MVDriving : NSObject
{
    std::unordered_set<Morva::PermanentSignals::Slot*> _slots;
    std::shared_ptr<Morva::Driving::DriverBehavior> _ptrSdkDriverBehavior;
    ObjCRuntime::WeakReference _delegate;
}

// Waits for the engine, which makes the analyzers.
- (instancetype)init;
// Not retained; a delegate that goes reads as nil and is called no more.
- (id<MVDrivingDelegate>)delegate;
- (void)setDelegate:(id<MVDrivingDelegate>)delegate;
@end
