#pragma once

// Catching an NSException, which only a plain Objective-C (.m) file can do with this runtime: in an Objective-C++
// file a @catch crashes once its handler touches the exception. Everything else that catches one calls this.
//
//   NSException* raised = ObjCRuntime::CatchException([&] { [array objectAtIndex:7]; });
//   if (raised != nil && [[raised name] isEqualToString:NSRangeException]) ...
//
// The body's C++ exceptions pass through untouched to the caller.

#import <Foundation/NSException.h>

#ifdef __cplusplus
extern "C" {
#endif
// Runs body(context); the NSException it raised (autoreleased into the caller's pool), or nil when it raised none.
NSException* ObjCRuntimeCatchException(void (*body)(void* context), void* context);
#ifdef __cplusplus
}

#include <type_traits>

namespace ObjCRuntime
{
template <class Body> NSException* CatchException(Body&& body)
{
    using Callable = std::remove_reference_t<Body>;
    return ObjCRuntimeCatchException([](void* callable) { (*static_cast<Callable*>(callable))(); },
                                     const_cast<std::remove_const_t<Callable>*>(&body));
}
}  // namespace ObjCRuntime
#endif
