#pragma once

// An NMEA log (RMC and GGA sentences) replayed at its recorded pace as MVPositioning's source, loaded in the
// background. On the main thread.
//
//   NSURL* url = [NSURL fileURLWithPath:@"/path/drive.nmea"];
//   MVLoggedPositionSource* log = [[MVLoggedPositionSource alloc] initWithLogFile:url];

#import <Foundation/NSURL.h>

#import "ObjC/Position/Sources/MVSimulatorPositionSource.h"

@interface MVLoggedPositionSource : MVSimulatorPositionSource

// The log at the file URL's path (an absolute path below one of the framework's folders, as every file of the
// engine). Nil, a URL that is no file URL and a start while the framework does not run are logged, and the source
// replays nothing.
- (instancetype)initWithLogFile:(NSURL*)logFile;
@end
