#pragma once

// The device's location service as MVPositioning's source; the one it takes when it starts without another. On the
// main thread.

#import "ObjC/Position/Sources/MVPositionDataSource.h"

#include "Core/Position/Sources/DevicePositionSource.h"

@interface MVDevicePositionSource : MVPositionDataSource
{
    std::shared_ptr<Morva::Position::DevicePositionSource> _sdkPositionSource;
}

// A new Morva:: device source.
- (instancetype)init;
- (std::shared_ptr<Morva::Position::DevicePositionSource>)sdkPositionSource;
- (void)setSdkPositionSource:(const std::shared_ptr<Morva::Position::DevicePositionSource>&)source;
@end
