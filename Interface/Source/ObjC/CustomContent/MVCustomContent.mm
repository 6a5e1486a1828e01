#import "ObjC/CustomContent/MVCustomContent.h"

#import <Foundation/NSException.h>
#import <Foundation/NSString.h>

@implementation MVCustomContent

- (void)unload
{
    [NSException raise:NSInternalInconsistencyException
                format:@"You must override %@ in a subclass", NSStringFromSelector(_cmd)];
}

@end
