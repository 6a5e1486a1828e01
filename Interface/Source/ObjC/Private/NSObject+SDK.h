#pragma once

#import <Foundation/NSObject.h>

// The class-testing cast of the value classes' isEqual: methods. Any thread.
//
//   MVRoute* route = [MVRoute cast:other];   // nil unless other is an MVRoute or of a subclass
@interface NSObject (SDK)
// The object when it is an instance of the receiving class or of a subclass of it; else (and for nil) nil.
+ (id)cast:(id)object;
@end
