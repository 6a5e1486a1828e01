#pragma once

#import <Foundation/NSString.h>

// The application's notifications, posted on the default NSNotificationCenter by whatever stands for the system here
// (a host program, a test) as the application becomes active or goes to the background.
extern NSString* const UIApplicationDidBecomeActiveNotification;
extern NSString* const UIApplicationDidEnterBackgroundNotification;
