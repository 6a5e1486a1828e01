#import "MorvaApiDemo/ObjC/SharedPositioning.h"

#import "ObjC/Positioning/MVPositioning.h"

namespace MorvaApiDemo
{
void StopSharedPositioning()
{
    MVPositioning* const positioning = [MVPositioning sharedPositioning];
    if (!positioning)
        return;
    [positioning stopUpdatingPosition];
    [positioning setDataSource:nil];
    [positioning setDelegate:nil];
}
}  // namespace MorvaApiDemo
