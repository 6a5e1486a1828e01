#pragma once

// The base of the content an application adds to the maps and the search (MVCustomJsonPoiContent). Main thread.

#import <Foundation/NSObject.h>

@interface MVCustomContent : NSObject
// Takes the content off the maps and out of the search. A kind of content overrides it: this one raises
// NSInternalInconsistencyException "You must override unload in a subclass".
- (void)unload;
@end
