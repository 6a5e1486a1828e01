#pragma once

#import <Foundation/NSAutoreleasePool.h>

namespace ObjCRuntime
{
// An autorelease pool for the lifetime of the object, in place of an @autoreleasepool block, which this runtime does
// not have: one in every thread entry that reaches Objective-C, around each main-queue delivery and each engine
// handler that can reach Objective-C code. Without one the runtime prints "autorelease called without pool" and
// keeps the objects for ever.
//
//   ObjCRuntime::AutoreleasePool pool;
//   NSString* text = [NSString stringWithFormat:@"%d", 7];   // released when pool goes
class AutoreleasePool
{
public:
    AutoreleasePool() : m_pool([NSAutoreleasePool new]) {}
    ~AutoreleasePool() { [m_pool release]; }
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

private:
    NSAutoreleasePool* m_pool;
};
}  // namespace ObjCRuntime
