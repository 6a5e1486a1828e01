#pragma once

// Routes written as JSON text, to be stored and read back: the brief form holds the options and the waypoints,
// which -[MVRouting computeRouteFromJson:] computes again; the full form holds the whole route as it was computed.
// Main thread; a nil route gives the empty text.
//
//   NSString* brief = [[[[MVRouteSerializerBrief alloc] init] autorelease] serializeRoute:route];
//   [routing computeRouteFromJson:brief];

#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

#import "ObjC/Routing/MVRoute.h"

@protocol MVRouteSerializer <NSObject>
- (NSString*)serializeRoute:(MVRoute*)route;
@end

@interface MVRouteSerializerBrief : NSObject <MVRouteSerializer>
@end

@interface MVRouteSerializerFull : NSObject <MVRouteSerializer>
@end
