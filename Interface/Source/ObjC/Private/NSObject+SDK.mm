#import "ObjC/Private/NSObject+SDK.h"

@implementation NSObject (SDK)

+ (id)cast:(id)object
{
    return [object isKindOfClass:self] ? object : nil;
}

@end
