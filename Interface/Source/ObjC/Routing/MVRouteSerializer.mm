#import "ObjC/Routing/MVRouteSerializer.h"

#include "Core/Routing/RouteSerializator.h"

#include <memory>
#include <string>

namespace
{
NSString* Written(const std::shared_ptr<Morva::Router::RouteSerializator>& serializator, MVRoute* route)
{
    const std::string text =
        Morva::Router::Route::Serialize(serializator, route != nil ? [route sdkRoutePtr] : nullptr);
    return [NSString stringWithUTF8String:text.c_str()];
}
}  // namespace

@implementation MVRouteSerializerBrief

- (NSString*)serializeRoute:(MVRoute*)route
{
    return Written(std::make_shared<Morva::Router::RouteBriefSerializator>(), route);
}

@end

@implementation MVRouteSerializerFull

- (NSString*)serializeRoute:(MVRoute*)route
{
    return Written(std::make_shared<Morva::Router::RouteFullSerializator>(), route);
}

@end
