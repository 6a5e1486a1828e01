#pragma once

#import <Foundation/NSObject.h>

// Core Animation's transactions: begin and commit nest per thread, and the outermost commit commits what changed
// within (here nothing is animated, so a commit is counted, for the tests of what brackets its work in one).
@interface CATransaction : NSObject
+ (void)begin;
// Refused (NSInternalInconsistencyException) without a begin on the same thread.
+ (void)commit;

// Of the calling thread: the begins not yet committed.
+ (NSUInteger)nestingDepth;
// Of the process: the outermost commits so far.
+ (NSUInteger)commitCount;
@end
